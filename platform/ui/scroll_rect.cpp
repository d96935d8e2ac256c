/*
 * Turns two normalized positions into the content's anchoredPosition; drags, glides, scrollbars
 * and direct writes all scroll by changing those positions. They meet in applyPosition, which
 * clamps the state, measures content and viewport on screen, shifts the content, refreshes the
 * scrollbars and reports a change. Update advances a glide, and LateUpdate applies the state once
 * more. The applying_ flag marks the stretch in which the scrollbars are being refreshed, so their
 * callbacks do not scroll back.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"

namespace tt {

static const Registration<ScrollRect> kScrollRectType(
    "ScrollRect", [](ComponentTable<ScrollRect>& t) {
      t.event("onValueChanged", &ScrollRect::onValueChanged);
      t.setting("content", &ScrollRect::content, "what scrolls (needs a RectTransform)");
      t.setting("viewport", &ScrollRect::viewport,
                "the window it is seen through; empty: its own rectangle");
      t.setting("horizontal", &ScrollRect::horizontal, "scrolls left and right");
      t.setting("vertical", &ScrollRect::vertical, "scrolls up and down");
      t.setting("horizontalNormalizedPosition", &ScrollRect::horizontalNormalizedPosition,
                "where it stands across", "0 left .. 1 right");
      t.setting("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition,
                "where it stands down", "0 bottom .. 1 top");
      t.setting("horizontalScrollbar", &ScrollRect::horizontalScrollbar,
                "a scrollbar that follows and moves it across");
      t.setting("verticalScrollbar", &ScrollRect::verticalScrollbar,
                "a scrollbar that follows and moves it down");
      t.setting("inertia", &ScrollRect::inertia, "keeps gliding after the finger lets go");
      t.setting("decelerationRate", &ScrollRect::decelerationRate,
                "the share of its speed a glide keeps each second", "0..1");
      t.op("SetHorizontalNormalizedPosition", &ScrollRect::setHorizontalNormalizedPosition);
      t.op("SetVerticalNormalizedPosition", &ScrollRect::setVerticalNormalizedPosition);
    });

namespace {
const char* const kLinkKey = "ScrollRect";
}

// Takes effect within the call: the content and scrollbar have moved and listeners have run when
// it returns. If the content fits the viewport, applyPosition puts the position back to 0 whatever
// n was.
void ScrollRect::setHorizontalNormalizedPosition(float n) {
  horizontalNormalizedPosition = clamp01(n);
  applyPosition();
}

void ScrollRect::setVerticalNormalizedPosition(float n) {
  verticalNormalizedPosition = clamp01(n);
  applyPosition();
}

// Measured on screen, so the scales of both elements count: content 900 pixels wide in a viewport
// of 300 gives 600. Without content, or without its RectTransform, both axes give 0, which OnDrag
// takes as nothing to scroll.
Vec2 ScrollRect::scrollRange() const {
  GameObject* c = content.get();
  if (!c || !c->getComponent<RectTransform>()) return {0, 0};
  const GameObject& view = viewport ? *viewport.get() : gameObject();
  Rect cr = RectTransform::layoutOf(*c).screen(), vr = RectTransform::layoutOf(view).screen();
  return {std::max(0.f, cr.size().x - vr.size().x), std::max(0.f, cr.size().y - vr.size().y)};
}

void ScrollRect::applyPosition() {
  // A call that arrives while another is under way returns here, so refreshing the scrollbars
  // cannot start a second pass over half-updated state.
  if (applying_) return;
  applying_ = true;
  horizontalNormalizedPosition = clamp01(horizontalNormalizedPosition);
  verticalNormalizedPosition = clamp01(verticalNormalizedPosition);
  GameObject* c = content.get();
  RectTransform* rt = c ? c->getComponent<RectTransform>() : nullptr;
  Vec2 range{0, 0};
  Vec2 viewSize{0, 0}, contentSize{0, 0};
  if (rt) {
    const GameObject& view = viewport ? *viewport.get() : gameObject();
    UiLayout cl = RectTransform::layoutOf(*c);
    Rect cr = cl.screen(), vr = RectTransform::layoutOf(view).screen();
    viewSize = vr.size();
    contentSize = cr.size();
    range = {std::max(0.f, cr.size().x - vr.size().x), std::max(0.f, cr.size().y - vr.size().y)};
    // Screen pixels per reference pixel of anchoredPosition: the parent's map and the canvas.
    const Transform* parent = c->transform().parent();
    // anchoredPosition moves the content within its parent's space, so the parent's map converts
    // it; the content's own scale works about its pivot and must not enter. Without a parent the
    // map is the identity.
    UiSpace parentMap = parent ? RectTransform::layoutOf(parent->gameObject()).toScreen : UiSpace{};
    Vec2 perRef{parentMap.scale.x * cl.canvasScale, parentMap.scale.y * cl.canvasScale};
    // An axis with nothing to scroll returns to 0 and leaves the content's anchoredPosition alone.
    if (range.x <= 0) horizontalNormalizedPosition = 0;
    if (range.y <= 0) verticalNormalizedPosition = 0;
    if (range.x > 0 && std::fabs(perRef.x) > 1e-6f) {
      // The shift is relative to where the content stands now, so its anchors and pivot need no
      // special case. With the viewport's left edge at 100, a range of 600 and position 0.5, the
      // content's left edge belongs at 100 - 300 = -200; if it is at -50 and perRef is 2,
      // anchoredPosition.x changes by -150 / 2 = -75. The perRef test keeps a zero scale out of
      // the division.
      float wanted = vr.min.x - horizontalNormalizedPosition * range.x;
      rt->anchoredPosition.x += (wanted - cr.min.x) / perRef.x;
    }
    if (range.y > 0 && std::fabs(perRef.y) > 1e-6f) {
      float wanted = vr.min.y - verticalNormalizedPosition * range.y;
      rt->anchoredPosition.y += (wanted - cr.min.y) / perRef.y;
    }
  }
  // The handle covers the visible share, 300 / 900 = 1/3 for example, and the whole track when
  // there is no content to measure. The value is set without notifying, since the bar only mirrors
  // the position here.
  auto show = [](Scrollbar* bar, float n, float view, float whole) {
    if (!bar) return;
    bar->size = whole > 0 ? clamp01(view / whole) : 1;
    bar->setValueWithoutNotify(n);
  };
  show(horizontalScrollbar.get(), horizontalNormalizedPosition, viewSize.x, contentSize.x);
  show(verticalScrollbar.get(), verticalNormalizedPosition, viewSize.y, contentSize.y);
  applying_ = false;
  Vec2 now{horizontalNormalizedPosition, verticalNormalizedPosition};
  // lastReported_ starts at -1, outside the clamped range, so the first pass records the starting
  // position without an event. It is stored before the raise, so a listener that scrolls again is
  // compared with the newest position.
  if (!(now == lastReported_)) {
    bool first = lastReported_.x < 0;
    lastReported_ = now;
    if (!first) onValueChanged.raise(now);
  }
}

void ScrollRect::linkScrollbars() {
  // The callbacks hold a Ref and test it on each call instead of relying on `this`.
  Ref<ScrollRect> self(this);
  if (Scrollbar* h = horizontalScrollbar.get()) {
    h->onValueChanged.add(this, kLinkKey, [self](float v) {
      if (self && !self->applying_) self->setHorizontalNormalizedPosition(v);
    });
    linkedH_ = h;
  }
  if (Scrollbar* v = verticalScrollbar.get()) {
    v->onValueChanged.add(this, kLinkKey, [self](float val) {
      if (self && !self->applying_) self->setVerticalNormalizedPosition(val);
    });
    linkedV_ = v;
  }
}

void ScrollRect::OnEnable() {
  linkScrollbars();
}

// Works from the remembered bars, because the settings may already name different ones.
void ScrollRect::unlinkScrollbars() {
  if (Scrollbar* h = linkedH_.get()) h->onValueChanged.remove(this, kLinkKey);
  if (Scrollbar* v = linkedV_.get()) v->onValueChanged.remove(this, kLinkKey);
  linkedH_.reset();
  linkedV_.reset();
}

void ScrollRect::LateUpdate() {
  // Scrollbars assigned from code after OnEnable.
  if (!(linkedH_ == horizontalScrollbar) || !(linkedV_ == verticalScrollbar)) {
    // Unlinking has to come first: linkScrollbars overwrites linkedH_ and linkedV_, and the former
    // bars could then no longer be reached to remove their callbacks.
    unlinkScrollbars();
    linkScrollbars();
  }
  applyPosition();
}

void ScrollRect::OnDisable() {
  unlinkScrollbars();
  dragging_ = false;
  velocity_ = {0, 0};
}

void ScrollRect::Update() {
  if (dragging_ || !inertia || (velocity_.x == 0 && velocity_.y == 0)) return;
  const float dt = Time::unscaledDeltaTime();
  // The step may pass 0 or 1; the end test below relies on seeing that, and applyPosition clamps
  // it afterwards.
  horizontalNormalizedPosition += velocity_.x * dt;
  verticalNormalizedPosition += velocity_.y * dt;
  // Hitting an end stops that axis.
  if (horizontalNormalizedPosition <= 0 || horizontalNormalizedPosition >= 1) velocity_.x = 0;
  if (verticalNormalizedPosition <= 0 || verticalNormalizedPosition >= 1) velocity_.y = 0;
  // Raising the rate to the power dt makes the slowdown independent of the frame rate: at 0.135,
  // half a second keeps about 0.37 of the speed, and two such steps keep 0.135. The clamp stops a
  // rate above 1 from speeding the glide up.
  const float keep = std::pow(std::clamp(decelerationRate, 0.f, 1.f), dt);
  velocity_ = velocity_ * keep;
  // The power alone would approach zero without end; the cut-off lets the early return above take
  // over.
  if (std::fabs(velocity_.x) < 1e-3f) velocity_.x = 0;
  if (std::fabs(velocity_.y) < 1e-3f) velocity_.y = 0;
  applyPosition();
}

bool ScrollRect::OnBeginDrag(const PointerEventData&) {
  // Declines the drag when there is nothing to move; otherwise a running glide stops as the drag
  // starts.
  if (!isActiveAndEnabled() || !content) return false;
  dragging_ = true;
  velocity_ = {0, 0};
  return true;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  if (!dragging_) return;
  Vec2 range = scrollRange();
  Vec2 step{0, 0};
  // The sign is turned because the position grows as the content moves left or down: dragging 60
  // pixels to the left over a range of 600 adds 0.1.
  if (horizontal && range.x > 0) step.x = -e.delta.x / range.x;
  if (vertical && range.y > 0) step.y = -e.delta.y / range.y;
  horizontalNormalizedPosition = clamp01(horizontalNormalizedPosition + step.x);
  verticalNormalizedPosition = clamp01(verticalNormalizedPosition + step.y);
  const float dt = Time::unscaledDeltaTime();
  // Blends the newest speed with a fifth of the former one, so a single uneven frame does not
  // decide the glide. From rest, a step of 0.1 in 0.02 s is 5 per second and gives 4. A dt of 0
  // leaves the speed as it was.
  if (dt > 0) velocity_ = velocity_ * 0.2f + (step / dt) * 0.8f;
  applyPosition();
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
  dragging_ = false;
  if (!inertia) velocity_ = {0, 0};
}

}  // namespace tt
