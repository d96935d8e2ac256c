/*
 * Moves object values over time. The tween helpers read a start value, wrap it in a closure that
 * takes eased progress and pass it to the engine's list through Tweens::add. On each update a
 * running tween's elapsed time becomes progress, goes through applyEase and reaches the closure.
 * Finishing or killing a tween only sets finished_; update removes such entries after its loop, so
 * a killed tween can stay listed until then.
 */
#include "platform/tween.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace tt {

// Clamping t first makes every curve start at 0 and end at 1. Between the ends the Back curves
// leave that range: at t 0.5, OutBack gives about 1.088 and InBack about -0.088.
float applyEase(Ease e, float t) {
  t = clamp01(t);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::OutBack: {
      const float c1 = 1.70158f, c3 = c1 + 1;
      float u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
    case Ease::InBack: {
      const float c1 = 1.70158f, c3 = c1 + 1;
      return c3 * t * t * t - c1 * t * t;
    }
    case Ease::OutBounce: {
      // n1 is d1 squared, so the parabolas meet at 1: at t = 1 / d1 the first gives 1, and the
      // second gives 0.25 + 0.75. Changing one constant alone opens a jump.
      const float n1 = 7.5625f, d1 = 2.75f;
      if (t < 1 / d1) return n1 * t * t;
      if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
      }
      if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
      }
      t -= 2.625f / d1;
      return n1 * t * t + 0.984375f;
    }
  }
  return t;
}

void Tween::kill(bool complete) {
  if (finished_) return;
  finished_ = true;
  if (complete && target_) {
    // An even number of Yoyo passes ends back at the start, so with 2 loops the jump goes to
    // progress 0. Endless loops (-1) jump to progress 1.
    bool backwards = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
    if (apply_) apply_(applyEase(ease_, backwards ? 0.0f : 1.0f));
    if (onComplete_) onComplete_();
  }
}

// The list holds the tween by shared pointer, so the returned reference survives growth of tweens_
// but not the tween's removal; handleOf gives a handle that keeps it alive.
Tween& Tweens::add(Object& target, float duration, std::function<void(float)> apply) {
  auto t = std::make_shared<Tween>();
  t->target_ = &target;
  t->targetRaw_ = &target;
  t->duration_ = duration < 0 ? 0 : duration;
  t->apply_ = std::move(apply);
  tweens_.push_back(t);
  return *t;
}

TweenHandle Tweens::handleOf(const Tween& t) const {
  for (auto& h : tweens_)
    if (h.get() == &t) return h;
  return nullptr;
}

void Tweens::pauseAll(const Object& target) {
  for (auto& t : tweens_)
    if (t->targetRaw_ == &target) t->paused_ = true;
}
void Tweens::playAll(const Object& target) {
  for (auto& t : tweens_)
    if (t->targetRaw_ == &target) t->paused_ = false;
}
void Tweens::killAll(const Object& target, bool complete) {
  // Goes by index with a copied handle, because kill can run callbacks that add tweens and
  // reallocate the vector.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    auto t = tweens_[i];
    if (t->targetRaw_ == &target) t->kill(complete);
  }
}
int Tweens::countOf(const Object& target) const {
  int n = 0;
  for (auto& t : tweens_)
    if (t->targetRaw_ == &target && !t->finished_) ++n;
  return n;
}

void Tweens::update(float scaledDelta, float realDelta) {
  size_t n = tweens_.size();  // tweens made by callbacks start next frame
  for (size_t i = 0; i < n; ++i) {
    // The copy keeps the tween alive even if a callback makes tweens_ reallocate.
    TweenHandle t = tweens_[i];
    if (t->finished_) continue;
    if (!t->target_) {
      t->finished_ = true;  // the target is gone: end silently
      continue;
    }
    if (t->paused_) continue;
    float dt = t->realTime_ ? realDelta : scaledDelta;
    if (t->delay_ > 0) {
      t->delay_ -= dt;
      if (t->delay_ > 0) continue;
      // Time past the delay counts as progress: a 0.1 s delay and a 0.25 s frame leave 0.15 s.
      dt = -t->delay_;
      t->delay_ = 0;
    }
    t->elapsed_ += dt;
    // Finish whole loops that this frame went past.
    bool done = false;
    while (!done && t->elapsed_ >= t->duration_) {
      bool lastLoop = t->loops_ >= 0 && t->loopsDone_ + 1 >= t->loops_;
      // A zero duration must end here even with endless loops, since subtracting 0 would never
      // leave the while.
      if (lastLoop || t->duration_ <= 0) {
        done = true;
        break;
      }
      // With duration 0.5, 3 loops and elapsed 1.2, two subtractions leave 0.2 and loopsDone_ 2:
      // the third pass, at progress 0.4.
      t->elapsed_ -= t->duration_;
      ++t->loopsDone_;
    }
    bool backwards = t->loopType_ == LoopType::Yoyo && (t->loopsDone_ % 2 == 1);
    float p = done ? 1.0f : (t->duration_ > 0 ? t->elapsed_ / t->duration_ : 1.0f);
    // Flipped before easing, so a return pass retraces the same curve.
    if (backwards) p = 1 - p;
    if (t->apply_) t->apply_(applyEase(t->ease_, p));
    if (done) {
      t->finished_ = true;
      // apply_ may have destroyed the target, so it is tested again.
      if (t->onComplete_ && t->target_) t->onComplete_();
    }
  }
  std::erase_if(tweens_, [](const TweenHandle& t) { return t->finished_; });
}

namespace tween {

static Tweens& list() {
  return Engine::current().tweens();
}

static float shortestDelta(float from, float to) {
  // fmod keeps the sign of its dividend and stays within 360 either way, so one correction is
  // enough: 350 to 10 gives -340, then 20.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

Tween& move(Transform& t, Vec3 to, float duration) {
  Vec3 from = t.position();
  return list().add(t.gameObject(), duration,
                    [&t, from, to](float p) { t.setPosition(lerp(from, to, p)); });
}
Tween& moveX(Transform& t, float x, float duration) {
  float from = t.position().x;
  return list().add(t.gameObject(), duration, [&t, from, x](float p) {
    // The other axes are read afresh on each call, so a moveX and a moveY on one Transform can run
    // together without undoing each other.
    Vec3 cur = t.position();
    t.setPosition({lerp(from, x, p), cur.y, cur.z});
  });
}
Tween& moveY(Transform& t, float y, float duration) {
  float from = t.position().y;
  return list().add(t.gameObject(), duration, [&t, from, y](float p) {
    Vec3 cur = t.position();
    t.setPosition({cur.x, lerp(from, y, p), cur.z});
  });
}
Tween& moveLocal(Transform& t, Vec3 to, float duration) {
  Vec3 from = t.localPosition();
  return list().add(t.gameObject(), duration,
                    [&t, from, to](float p) { t.setLocalPosition(lerp(from, to, p)); });
}
Tween& moveLocalX(Transform& t, float x, float duration) {
  float from = t.localPosition().x;
  return list().add(t.gameObject(), duration, [&t, from, x](float p) {
    Vec3 cur = t.localPosition();
    t.setLocalPosition({lerp(from, x, p), cur.y, cur.z});
  });
}
Tween& moveLocalY(Transform& t, float y, float duration) {
  float from = t.localPosition().y;
  return list().add(t.gameObject(), duration, [&t, from, y](float p) {
    Vec3 cur = t.localPosition();
    t.setLocalPosition({cur.x, lerp(from, y, p), cur.z});
  });
}
Tween& scale(Transform& t, float s, float duration) {
  return scale(t, Vec3{s, s, s}, duration);
}
Tween& scale(Transform& t, Vec3 s, float duration) {
  Vec3 from = t.localScale();
  return list().add(t.gameObject(), duration,
                    [&t, from, s](float p) { t.setLocalScale(lerp(from, s, p)); });
}
Tween& rotate(Transform& t, Vec3 euler, float duration) {
  Vec3 from = t.eulerAngles();
  Vec3 d{shortestDelta(from.x, euler.x), shortestDelta(from.y, euler.y),
         shortestDelta(from.z, euler.z)};
  // Adds a share of the difference instead of blending the angles: 350 to 10 passes through 360
  // and ends at 370, the same direction as 10.
  return list().add(t.gameObject(), duration,
                    [&t, from, d](float p) { t.setEulerAngles(from + d * p); });
}
Tween& rotateLocal(Transform& t, Vec3 euler, float duration) {
  Vec3 from = t.localEulerAngles();
  Vec3 d{shortestDelta(from.x, euler.x), shortestDelta(from.y, euler.y),
         shortestDelta(from.z, euler.z)};
  return list().add(t.gameObject(), duration,
                    [&t, from, d](float p) { t.setLocalEulerAngles(from + d * p); });
}
Tween& value(Object& target, float from, float to, float duration, std::function<void(float)> set) {
  return list().add(target, duration,
                    [from, to, set = std::move(set)](float p) { set(lerp(from, to, p)); });
}
Tween& color(Object& target, Color from, Color to, float duration, std::function<void(Color)> set) {
  return list().add(target, duration,
                    [from, to, set = std::move(set)](float p) { set(lerp(from, to, p)); });
}

}  // namespace tween
}  // namespace tt
