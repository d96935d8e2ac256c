// The washroom game: a dirty, broken basement washroom that the child puts right in four
// stages, always in this order:
//   1. cleaning: mop the puddles, brush the cobwebs, soap the sponge and scrub the dirt (the
//      three groups in any order);
//   2. repair: tap the broken heater; in its close-up pop-up close the valves, swap the
//      broken joint for the new one, connect the cable and the two transmitter wires, watch
//      the voltage count up, open the valves again;
//   3. tidying: drag each loose object onto a free point of a place that takes it;
//   4. the game in the game pop-up (a PopUpGame); leaving it the first time finishes the
//      stage.
// Then the level-complete buttons show and the preference "LevelPassed" is set to 4.
//
// The component polls the pointer itself (the first finger, else the mouse). Every contact
// test is made on the axis-aligned world boxes of the objects' 2D colliders: an object
// contains the pointer when its box does, two objects touch when their boxes meet. `stop`
// is the busy flag: from a pick-up to its release, and during every automatic movement,
// presses are ignored.
//
// Scene layout: tools named "mop", "brush" and "sponge"; the cable named "wire", the new
// joint "new joint", the transmitter wires tagged "transWire". The repair pop-up and the
// game pop-up are inactive at start and have different names. Hint marks are inactive.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/demo_move.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/sequence.h"

namespace tt {
class AudioClip;
class GameObject;
class ParticleSystem;
}  // namespace tt
class PopUpGame;

class WashroomScript : public tt::Component, public DemoMove {
 public:
  using Objects = std::vector<tt::Ref<tt::GameObject>>;

  // --- Settings: the room and its tasks -----------------------------------------------
  tt::Ref<tt::GameObject> mop, brush, sponge;
  tt::Ref<tt::GameObject> mopCollider, brushCollider;  // the heads that scrub
  tt::Ref<tt::GameObject> soapBottle;
  std::shared_ptr<tt::AudioClip> squeezeSound;
  tt::Ref<tt::ParticleSystem> soapPS;
  Objects puddles, webs, dirts;
  Objects puddleIndicators, webIndicators, dirtIndicators;  // one per dirt item, same order
  tt::Ref<tt::GameObject> soapBottleIndicator;
  int NumberOfCleaningTask = 3;
  Objects objectsToPlace, areaToPlaceObjects, placingIndicators;
  tt::Ref<tt::GameObject> toRepairObject, repairObjectIndicator;
  tt::Ref<tt::GameObject> repairPopUp, numText;
  tt::Ref<tt::GameObject> minigameObject, minigameObjectIndicator;
  tt::Ref<tt::GameObject> minigamePopUp;
  Objects valveIndicators, repairingIndicators, wireIndicators;
  std::shared_ptr<tt::AudioClip> completeSound, endSound;
  tt::Ref<tt::ParticleSystem> completePS, endPS, levelEndPS;
  tt::Ref<tt::GameObject> button, homeButton;
  std::vector<std::string> tasks;
  // The sounds of scrubbing, looped while a tool scrubs: mop, brush, sponge.
  std::shared_ptr<tt::AudioClip> mopSound, brushSound, spongeSound;
  // What the room looks like as it is put right: shown or hidden when a stage ends.
  Objects hideWhenCleaned, showWhenRepaired, hideWhenRepaired;
  // Hidden while the game pop-up is open (the room's back button, where the game shows its
  // lives).
  Objects hideWhileGameOpen;
  // Where finished tools are put aside.
  tt::Vec3 asidePosition{6, 0, 0};
  // How much of a puddle, a web or a spot of dirt goes per world unit the tool's head travels
  // over it (a whole one in 1 / scrubPerUnit units of strokes, however the finger pauses).
  float scrubPerUnit = 0.15f;

  // --- Settings: the repair pop-up ---------------------------------------------------
  Objects valve, valveR, valveIndicatorsR;
  std::shared_ptr<tt::AudioClip> valveSound;
  tt::Ref<tt::ParticleSystem> waterPS;
  tt::Ref<tt::GameObject> brokenJoint, newJoint, newJointArea;
  tt::Ref<tt::GameObject> wire, wireCollider, wireJoint, leftWire, connectedWire;
  float minY = -3, maxY = 3;
  Objects transmitterWire, transmitterWireR, transmitterWireCollider, wireArea;
  float transMinX = -5, transMaxX = 5, transMinY = -4, transMaxY = 4;
  float maxVoltage = 220, differenceToAdd = 20, delayTime = 0.1f;
  // The pop-up's fixed places: where the broken joint leaves by (y, then x), where the new
  // joint slides in, where the two transmitter wires wait to be plugged and rest after the
  // count, and where the count's effect plays.
  float jointOutY = -2, jointOutX = 6;
  tt::Vec3 newJointStart{3.075f, -2, 0};
  std::vector<tt::Vec3> transmitterWireStart{{-1.82f, -2.25f, 0}, {-1.53f, -2.25f, 0}};
  float transmitterWireRestY = -4.4f;
  tt::Vec3 voltagePSPosition{-3.5f, -2, 0};

  // --- Working state -----------------------------------------------------------------
  tt::Ref<tt::GameObject> selectedItem;
  tt::Vec3 previousPosition, location, lastPosition;
  bool stop = false;
  tt::Ref<tt::GameObject> popUp;
  bool popUpOn = false;
  int cleaningCounter = 0;
  bool putSoap = false, repairGeyser = false, placeObject = false, playMiniGame = false;
  bool exit = false;
  float sum = 0;
  bool openValve = false;
  int index = 0;
  bool plugWires = false;  // the transmitter wires' step is open: they may be picked up
  bool scrubLoopOn = false;
  int framesSinceScrub = 0;

  // Bound to the level-complete button: the washroom again from dirty.
  void PlayAgain();

  // The demo hand's move of the repair (the next step in the close-up) and of the tidying (a
  // loose thing onto a free point); none while anything moves by itself, and none in the
  // other stages, which the scene's hand entries show.
  bool demoMove(tt::GameObject*& from, tt::GameObject*& to) const override;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void CheckLists();
  void DispatchPointer();
  void OnTouchBegin();
  void OnTouchMoved();
  void OnTouchEnded();
  void BeginInRepairPopUp();
  void ReleaseInRepairPopUp();
  void PickUp(tt::GameObject* item, const char* layer);
  void OpenRepairPopUp();
  void OpenMinigamePopUp();
  void OnMinigameLeft();

  // `travelled`: how far the tool moved this frame, world units.
  bool Scrub(Objects& group, Objects& indicators, tt::GameObject* head, float travelled);
  // Where a dragged tool goes so that its head (the part that cleans) is under the finger.
  tt::Vec3 heldAt(tt::GameObject* item, tt::Vec3 finger) const;
  void FinishCleaningGroup(tt::Ref<tt::GameObject>& tool, bool isSponge);
  void SoapSponge();
  bool Tidy(tt::GameObject* item);
  bool FitNewJoint();
  bool ConnectCable();
  bool PlugTransmitterWire(tt::GameObject* item);
  void TurnValve(tt::GameObject* v);
  bool repairMove(tt::GameObject*& from, tt::GameObject*& to) const;
  void resetValue();

  void TaskComplete();
  void activateRepairIndicator();
  void LevelComplete();
  void PlayCheer();
  void PlayEffect(const std::shared_ptr<tt::AudioClip>& clip);
  void StopScrubLoop();

  tt::Sequence halt();
  tt::Sequence halt1();
  tt::Sequence addition();
  tt::Sequence ExitPopUp();
  tt::Sequence nextScene();

  bool closing_ = false;  // ExitPopUp is under way
  PopUpGame* game_ = nullptr;
  tt::Ref<tt::Component> gameRef_;
};
