// The washroom's platform game, played in a pop-up: the child steers a little germ left and
// right and makes it jump (on-screen buttons, or the keys through the virtual axis
// "Horizontal" and the button "Jump"), collects every mushroom, keeps clear of obstacles and
// enemies, may pick up a power mushroom that knocks enemies out for a while, and leaves by
// the door that shows once the last mushroom is collected. Each bump costs a life; with none
// left a game-over panel offers restart and exit. The back key leaves at any moment.
//
// The component sits on the pop-up's root, so it runs only while the room shows the pop-up;
// it meets the room as a PopUpGame (pop_up_game.h): Open() shows the control buttons and the
// opening dialogue and starts the game 5 s later; leaving by the door or by Exit raises
// OnLeave once; Close() puts the level back and tells whether it was the first leave.
//
// Contacts are tested by the game itself, every frame, on the axis-aligned world boxes of the
// objects' 2D colliders (two objects touch when their boxes intersect); the germ stands on
// the platforms through its 2D rigid body. Within one frame, once a contact has stopped the
// run (a hit, the power mushroom, the door), the later contacts of that frame are not tested,
// so two hazards touched together cost one life.
//
// Layouts the game expects: the control buttons are left, right and jump, in this order; the
// germ has five picture children (0 to 4) with sprite
// renderers; `germSprite` and `germSpriteR` hold one sprite per child (powered up, normal).
// The door has a sprite renderer and a child 0 with one. Each life icon has the filled heart
// at child 0. The timer's child 0 is a text. The game-over panel is a UI element (it slides
// to the middle of the screen) or a world object (it slides to the world origin).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/demo_move.h"
#include "minigames/washroom/pop_up_game.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/sequence.h"

namespace tt {
class AudioClip;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class Sprite;
}  // namespace tt

class PlatformGame : public PopUpGame, public DemoMove {
 public:
  // Settings.
  tt::Ref<tt::GameObject> dialogueBox;
  std::vector<tt::Ref<tt::GameObject>> controlButtons;
  tt::Ref<tt::GameObject> germ;
  std::vector<std::shared_ptr<tt::Sprite>> germSprite, germSpriteR;
  float moveSpeed = 3;
  float jumpForce = 7;
  std::vector<tt::Ref<tt::GameObject>> mushrooms, mushroomsR;
  tt::Ref<tt::GameObject> door;
  tt::Ref<tt::ParticleSystem> doorPS;
  std::vector<tt::Ref<tt::GameObject>> obstacles;
  std::vector<tt::Ref<tt::GameObject>> enemies, enemiesR;
  tt::Ref<tt::GameObject> triggerBox;
  tt::Ref<tt::GameObject> powerMushroom, powerMushroomR;
  tt::Ref<tt::GameObject> timer;
  float maxTimer = 10;
  float differenceTimer = 1;
  std::vector<tt::Ref<tt::GameObject>> health, healthR;
  tt::Ref<tt::GameObject> gameOverScreen;
  std::vector<tt::Ref<tt::GameObject>> gameOverButtons;
  std::shared_ptr<tt::AudioClip> itemSound, jumpSound, obstacleHitSound, fallingSound,
      specialItemSound, revertSound, powerMushroomSound, hitSound, gameOverSound;
  tt::Ref<tt::ParticleSystem> hitPS;

  // Working state.
  tt::Ref<tt::Rigidbody2D> rb;
  float dirX = 0;
  bool minigameStart = false;
  bool powerUp = false;
  bool timerStart = false;
  float timerCount = 0;
  bool rotateOnce = false;
  bool firstTime = false;
  bool stop = false;
  // Set by the first press of Restart or Exit on the game-over panel; both buttons do
  // nothing more until the panel comes in again.
  bool gameOverButtonsLocked = false;
  bool left = false;  // left (by the door, Exit or the back key) and not closed yet
  tt::Vec3 germPosition, powerMushroomPosition, gameOverScreenPosition;
  std::vector<tt::Vec3> enemiesRotation;

  // Called by the room right after it has shown the pop-up.
  void Open() override;
  // Called by the room 1 s after OnLeave: the level is put back, the controls hidden. True
  // when this is the first time the game has been left.
  bool Close() override;
  // Bound to the game-over panel's buttons.
  void OnClickRestart();
  void OnClickExit();
  // The back key: leaves the game wherever it is (the dialogue, a run, a fall, the game-over
  // panel), as Exit does at its end; nothing once it has been left.
  void LeaveNow();
  // The demo hand's move: during a run, the arrow towards the nearest mushroom left; at the
  // end, restart.
  bool demoMove(tt::GameObject*& from, tt::GameObject*& to) const override;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  void SetUp();
  // The frame step's checks; each returns false when it stopped the run.
  void CollectMushroom();
  bool CheckObstacles();
  void CheckTriggerBox();
  bool CheckPowerMushroom();
  bool CheckEnemies();
  void CheckDoor();
  void DoJump();
  void CheckWhereToFace();
  void resetMinigameValues();
  void EndPowerUpAtOnce();
  void Leave();

  void PlayEffect(const std::shared_ptr<tt::AudioClip>& clip);
  void SetControlButtons(bool interactable);
  void SetGameOverButtons(bool interactable);
  void SetGravity(float scale);
  void StopGerm();
  void MoveGameOverScreen(tt::Vec3 to, float duration, std::function<void()> done);
  // Fades the germ's picture out, gives it `sprites`, fades it in, then calls `done`.
  void SwapGermPicture(const std::vector<std::shared_ptr<tt::Sprite>>& sprites,
                       std::function<void()> done);
  void SetGermPicture(const std::vector<std::shared_ptr<tt::Sprite>>& sprites);
  void WriteTimerText(const std::string& text);

  tt::Sequence DisableDialogueBox();
  tt::Sequence hit();
  tt::Sequence timerContinue();

  bool setUpDone_ = false;
};
