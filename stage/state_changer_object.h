// A tappable object that shows the next sprite or animation state on every tap.
#pragma once

#include <memory>
#include <vector>

#include "core/tap_activity.h"
#include "platform/ref.h"

namespace tt {
class Sprite;
class SpriteRenderer;
class AnimationClip;
class Animator;
class AudioClip;
}  // namespace tt

class StateChangerObject : public TapActivity {
 public:
  bool isSpriteBased = false;
  std::vector<std::shared_ptr<tt::Sprite>> arrayOfSpritesToChangeWith;
  tt::Ref<tt::SpriteRenderer> mySpriteRenderer;
  std::vector<std::shared_ptr<tt::AnimationClip>> arrayOfAnimatioinClips;
  tt::Ref<tt::Animator> myAnimator;
  std::shared_ptr<tt::AudioClip> tappingSound;
  int touchCount = 0;  // the entry the next tap shows

  void StartActivity() override;
  void StopActivity() override;
  int dispatchRank() const override { return kStateChanger; }

  void Start() override;
};
