// Tweens: values that move from where they are to a target over a duration.
//
// Rules:
// - The start value is read when the tween is created; each frame, in the tween phase, the
//   elapsed time grows by the frame's scaled delta (real delta with setRealTime) and the
//   eased progress is applied. A tween created during a frame's updates is first advanced in
//   that frame's tween phase.
// - The default easing is OutQuad. Loops: setLoops(n) repeats n times in all (-1: forever).
// - When a tween reaches its end the final value is applied, then its completion callback
//   runs. A killed tween never calls it unless kill(true) asks to jump to the end.
// - A tween's target is the Object it changes (a GameObject for moves, scales and
//   rotations; the renderer or UI element for colours). A tween whose target has been
//   destroyed ends silently, without applying or calling anything.
// - Tweens::pauseAll(target) pauses every tween of the target; playAll resumes them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"

namespace tt {

class Transform;
class GameObject;

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutSine,
  OutBack,
  InBack,
  OutBounce
};
enum class LoopType { Restart, Yoyo };

float applyEase(Ease e, float t);

class Tween {
 public:
  Tween& setEase(Ease e) {
    ease_ = e;
    return *this;
  }
  Tween& setDelay(float seconds) {
    delay_ = seconds;
    return *this;
  }
  Tween& setRealTime(bool real = true) {
    realTime_ = real;
    return *this;
  }
  Tween& setLoops(int loops, LoopType type = LoopType::Restart) {
    loops_ = loops;
    loopType_ = type;
    return *this;
  }
  Tween& onComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
  }
  // Stops the tween; with complete, the final value is applied and the callback runs first.
  void kill(bool complete = false);
  bool isActive() const { return !finished_; }
  bool isPaused() const { return paused_; }
  float duration() const { return duration_; }
  const Object* target() const { return targetRaw_; }

 private:
  friend class Tweens;
  Ref<Object> target_;
  const Object* targetRaw_ = nullptr;
  float duration_ = 0;
  float elapsed_ = 0;
  float delay_ = 0;
  int loops_ = 1;
  int loopsDone_ = 0;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  bool realTime_ = false;
  bool paused_ = false;
  bool finished_ = false;
  std::function<void(float)> apply_;
  std::function<void()> onComplete_;
};

using TweenHandle = std::shared_ptr<Tween>;

// The engine's tween list. The free functions below are the usual way in.
class Tweens {
 public:
  // A tween of `target` that calls apply(easedProgress) each frame, progress 0..1.
  Tween& add(Object& target, float duration, std::function<void(float)> apply);
  TweenHandle handleOf(const Tween& t) const;
  void pauseAll(const Object& target);
  void playAll(const Object& target);
  void killAll(const Object& target, bool complete = false);
  int countOf(const Object& target) const;
  void update(float scaledDelta, float realDelta);
  void clear() { tweens_.clear(); }
  size_t size() const { return tweens_.size(); }

 private:
  std::vector<TweenHandle> tweens_;
};

namespace tween {
// World-space and local moves, of all axes or one.
Tween& move(Transform& t, Vec3 to, float duration);
Tween& moveX(Transform& t, float x, float duration);
Tween& moveY(Transform& t, float y, float duration);
Tween& moveLocal(Transform& t, Vec3 to, float duration);
Tween& moveLocalX(Transform& t, float x, float duration);
Tween& moveLocalY(Transform& t, float y, float duration);
// Uniform scale (all three axes to `s`), or to a vector.
Tween& scale(Transform& t, float s, float duration);
Tween& scale(Transform& t, Vec3 s, float duration);
// World rotation to Euler angles (degrees), each axis the shortest way round.
Tween& rotate(Transform& t, Vec3 euler, float duration);
Tween& rotateLocal(Transform& t, Vec3 euler, float duration);
// A plain number or colour, for anything else (renderers add their fades on top of this).
Tween& value(Object& target, float from, float to, float duration, std::function<void(float)> set);
Tween& color(Object& target, Color from, Color to, float duration, std::function<void(Color)> set);
}  // namespace tween

}  // namespace tt
