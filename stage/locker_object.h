// A locker (a door or lid with placing areas inside) that opens and closes with a tap. While
// closed its areas refuse drops and the items inside cannot be dragged.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/tap_activity.h"
#include "platform/field_codec.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace tt {
class Sprite;
class AudioClip;
class Collider2D;
}  // namespace tt

enum class lockerState : int32_t { open = 0, close = 1 };

template <>
struct tt::EnumNames<lockerState> {
  static constexpr std::array<const char*, 2> names{"open", "close"};
};

class LockerObject : public TapActivity {
 public:
  lockerState currentState = lockerState::open;
  std::vector<tt::Ref<tt::Collider2D>> arrayOfAreaUnderConsidration;  // placing areas inside
  bool isToHideAlsoWhenClosed = false;
  std::shared_ptr<tt::Sprite> openStateImage;
  std::shared_ptr<tt::Sprite> closeStateImage;
  tt::Ref<tt::GameObject> openStateObject;  // for a locker without its own sprite renderer
  tt::Ref<tt::GameObject> closeStateObject;
  tt::Vec2 openOffset{0, 0};
  tt::Vec2 openSize{1, 1};
  tt::Vec2 closeOffset{0, 0};
  tt::Vec2 closeSize{1, 1};
  std::shared_ptr<tt::AudioClip> openingSound;
  std::shared_ptr<tt::AudioClip> closingSound;

  // Reading gives the present state; writing applies it at once, silently.
  lockerState CurrentState() const { return currentState; }
  void CurrentState(lockerState value);
  void CurrentState(int value) { CurrentState(static_cast<lockerState>(value)); }

  void StartActivity() override;
  void StopActivity() override;
  int dispatchRank() const override { return kLocker; }

  void OpenTheLocker();
  void CloseTheLocker();
  void LockObjects();
  void UnlockObjects();
  void ActivateButtons();

  void Start() override;

 private:
  void setContentsDraggable(bool allow);
};
