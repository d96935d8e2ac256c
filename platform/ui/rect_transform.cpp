/*
 * Works out where a UI object stands on screen from its anchors, pivot, offsets and scale.
 * childLayout makes one step from a parent's layout to a child's; layoutOf climbs to the nearest
 * Canvas, or the topmost object, and applies that step on the way back down. A layout holds a
 * rectangle without object scaling (local) and, apart from it, the map that adds the scaling
 * (toScreen). Nothing is cached, so each call follows the current settings and screen size.
 */
#include "platform/ui/rect_transform.h"

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"

namespace tt {

static const Registration<RectTransform> kRectTransformType(
    "RectTransform", [](ComponentTable<RectTransform>& t) {
      t.setting("anchorMin", &RectTransform::anchorMin,
                "lower-left anchor, as a share of the parent's rectangle", "0..1 each");
      t.setting("anchorMax", &RectTransform::anchorMax,
                "upper-right anchor, as a share of the parent's rectangle", "0..1 each");
      t.setting("pivot", &RectTransform::pivot,
                "the point of its own rectangle it is placed and turned by", "0..1 each");
      t.setting("anchoredPosition", &RectTransform::anchoredPosition,
                "where its pivot stands from the anchors", "reference pixels");
      t.setting("sizeDelta", &RectTransform::sizeDelta,
                "its size beyond the anchors' span (its size when both anchors are equal)",
                "reference pixels");
    });

Rect UiSpace::apply(Rect r) const {
  Vec2 a = apply(r.min), b = apply(r.max);
  // A negative scale swaps the corners, so they are sorted again: x 10..30 scaled by -1 becomes
  // -30..-10.
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

namespace {

UiLayout screenLayout(Canvas* canvas) {
  UiLayout l;
  l.local = {{0, 0}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
  l.canvas = canvas;
  l.canvasScale = canvas ? canvas->scaleFactor() : 1;
  return l;
}

}  // namespace

UiLayout RectTransform::childLayout(const UiLayout& parent, const GameObject& child) {
  // A canvas ignores its parent's layout and starts again from the whole screen.
  if (Canvas* c = child.getComponent<Canvas>()) return screenLayout(c);
  UiLayout l = parent;
  const RectTransform* rt = child.getComponent<RectTransform>();
  // An object without a RectTransform passes its parent's layout on unchanged, its own scale
  // included in what is ignored.
  if (!rt) return l;
  const float s = parent.canvasScale;
  const Rect& p = parent.local;
  Vec2 span = p.size();
  Vec2 aMin{p.min.x + span.x * rt->anchorMin.x, p.min.y + span.y * rt->anchorMin.y};
  Vec2 aMax{p.min.x + span.x * rt->anchorMax.x, p.min.y + span.y * rt->anchorMax.y};
  // Offsets are in reference pixels, hence the factor s: a 1000 pixel parent with anchors 0 and 1,
  // sizeDelta -100 and s = 2 gives 800, which a centred pivot places at 100..900.
  Vec2 size = (aMax - aMin) + rt->sizeDelta * s;
  Vec2 pivotPos{lerp(aMin.x, aMax.x, rt->pivot.x) + rt->anchoredPosition.x * s,
                lerp(aMin.y, aMax.y, rt->pivot.y) + rt->anchoredPosition.y * s};
  Vec2 min{pivotPos.x - size.x * rt->pivot.x, pivotPos.y - size.y * rt->pivot.y};
  l.local = {min, min + size};
  // Own scale about the pivot, then the parent's map: screen = A (ls p + pivot (1 - ls)) + B.
  Vec3 ls = child.transform().localScale();
  const UiSpace& m = parent.toScreen;
  l.toScreen.scale = {m.scale.x * ls.x, m.scale.y * ls.y};
  // The offset keeps the pivot still while scaling: with an unscaled parent, a pivot at 300 and
  // scale 2 give -300, and 300 * 2 - 300 is 300 again.
  l.toScreen.offset = {m.scale.x * pivotPos.x * (1 - ls.x) + m.offset.x,
                       m.scale.y * pivotPos.y * (1 - ls.y) + m.offset.y};
  return l;
}

UiLayout RectTransform::layoutOf(const GameObject& object) {
  if (Canvas* c = object.getComponent<Canvas>()) return screenLayout(c);
  const Transform* parent = object.transform().parent();
  if (!parent) return childLayout(screenLayout(nullptr), object);
  return childLayout(layoutOf(parent->gameObject()), object);
}

Rect RectTransform::screenRect() const {
  return layoutOf(gameObject()).screen();
}

Vec2 RectTransform::size() const {
  UiLayout l = layoutOf(gameObject());
  // Back to reference pixels, without any object's localScale because local leaves it out.
  return l.local.size() / (l.canvasScale > 0 ? l.canvasScale : 1);
}

void RectTransform::stretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

}  // namespace tt
