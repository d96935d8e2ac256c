// The darts minigame: a crosshair drifts round the board on its own; the hit button throws
// the dart in hand at it. A dart on the board is a hit, one off the board a miss that costs
// a life. The game is lost when the last life goes and won when the last dart has been thrown
// with a life left; a pop-up then offers to play again or to leave.
//
// Scene data holds the darts (`arrow`), their collider objects (`arrowCol`), their on-screen
// icons (`arrowList`) and the life icons (`lives`), each with a full copy (`...R`) in the same
// order, used to restore them on a reset. The lists are checked against each other at start.
#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/sequence.h"

namespace tt {
class AudioClip;
class GameObject;
class ParticleSystem;
}  // namespace tt

class DartGameScript : public tt::Component {
 public:
  // Settings.
  tt::Ref<tt::GameObject> dartBoard;  // carries the board's circle collider
  tt::Ref<tt::GameObject> crosshair;
  tt::Ref<tt::GameObject> circle;  // centre of the drift area
  std::vector<tt::Ref<tt::GameObject>> arrow, arrowCol, arrowList, lives;
  std::vector<tt::Ref<tt::GameObject>> arrowR, arrowColR, arrowListR, livesR;
  std::shared_ptr<tt::AudioClip> dartHitSound, dartMissedSound, endSound;
  tt::Ref<tt::ParticleSystem> endPS;
  float speed = 1;        // drift: interpolation factor per second
  float arrowSpeed = 5;   // flight: interpolation factor per second
  float driftRadius = 2;  // world units round `circle` the crosshair wanders in
  tt::Ref<tt::GameObject> hitButton;
  tt::Ref<tt::GameObject> VictoryPopUp, TRyAgainPopUp;
  tt::Ref<tt::GameObject> closeButton;
  tt::Ref<tt::GameObject> backButton;

  // Working state.
  tt::Vec3 previousPosition{0, 0, 0};
  tt::Vec2 circlePosition{0, 0};
  tt::Vec3 circlePreviousPosition{0, 0, 0};
  bool hitPressed = false;
  bool throwDart = false;
  bool resetActive = false;

  // Bound to UI buttons.
  void HitBoard();
  void ResetDart();
  void CloseButtonPressed();
  void BackButtonPressed();

  void Start() override;
  void Update() override;

 private:
  void CheckLists();
  void Aim();
  void Fly();
  void Land();
  bool OnBoard(tt::Vec3 point) const;
  void TaskComplete();
  void ShowNextDart(bool fromThrowPosition);
  void SetHitButton(bool usable);
  void PlayEffect(const std::shared_ptr<tt::AudioClip>& clip);
  void DisableInteractiveItems();

  tt::Sequence GoBack();
  tt::Sequence GoBackToSelectionScene();
};
