// A draggable, dressable person. Dropped into the scene it shows its hands and lands in an
// area that accepts it or on the ground; when nothing takes it, it goes back to where it was
// picked up, or into the character bar if it came from there. A seat (a chair, a bed, a
// towel) takes it whenever its body overlaps the seat, before the ground does. It also holds the
// alternative dress and pants objects that garments switch, and its two hands (areas tagged
// "handObject") that hold items.
#pragma once

#include <memory>
#include <vector>

#include "items/interactable.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace tt {
class AudioClip;
}  // namespace tt

class PlacingObjectData;

class CharacterManager : public Interactable {
 public:
  // The lowest pick-up height that still counts as "in the scene"; below it the character
  // was taken from the character bar.
  static constexpr float kCharacterBarTopY = -3.66f;

  std::vector<tt::Ref<tt::GameObject>> arrayOfDress;  // one active at a time
  std::vector<tt::Ref<tt::GameObject>> arrayOfPants;  // one active at a time
  int currentDressNumber = 0;
  int currentPantNumber = 0;
  bool AutoGetParts = false;  // find the hands under "LeftArm_3" / "RightArm_3"
  // [0] left hand, [1] right hand: each an area whose first child is its placing point.
  std::vector<tt::Ref<tt::GameObject>> arrayOfHands;
  std::vector<tt::Ref<PlacingObjectData>> arrayOfBodyParts;
  bool stopRecursion = false;  // allows only one renewed drop inside ResetMyCharacter
  bool stopAnimationEvent = false;
  bool isInCharacterBar = true;
  bool isMale = false;
  bool isFemale = false;
  std::shared_ptr<tt::AudioClip> bounceSound;
  // The character's own copy of half the screen height in pixels (the item's copy holds the
  // same value).
  float screenHeightFromCenter = 0;

  void InteractedWith() override;
  void ResetMyCharacter();
  void ResetToCharacterBar();
  // Sorts by height like an item, in front of any other character standing on the same spot.
  void ChangeMySortingOrderAccordingToWorld();
  void GetActiveDressNumber();
  void GetActivePantNumber();
  void ChangeMyDressTo(int index);
  void ChangeMyPantTo(int index);
  void ResetMyAnimatorEventValues();
  void BounceSoundPlay();

  void Start() override;

 private:
  // How a character follows the drop rule: areas count switched off too, and one met below
  // her ends her standing on the floor.
  bool onlySwitchedOnAreas() const override { return false; }
  void sawArea(PlacingObjectData& area, bool listed, size_t index, drop::Look look) override;
  void enterArea(PlacingObjectData& area, drop::Look look) override;
  bool takePoint(PlacingObjectData& area, int point, drop::Look look) override;
  // A seat the character's body overlaps takes her even when the release point (her middle)
  // is not over it: a finger let go on a chair's seat holds her in front of it.
  bool sitOnOverlappedSeat();
  // Sends the character to the nearest free point of `area` with the 0.25 s travel.
  void travelToPoint(PlacingObjectData& area, int pointIndex);
  void showHands(bool on);
};
