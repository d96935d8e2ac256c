// Layout of a UI element inside its parent's rectangle.
//
// Rules:
// - Sizes and positions are in reference pixels (the Canvas's referenceResolution); the
//   canvas's scaleFactor turns them into screen pixels.
// - The anchors are fractions (0..1) of the parent rectangle; between anchorMin and
//   anchorMax the element stretches with its parent, and sizeDelta is added to that span.
//   With equal anchors sizeDelta is simply the size. anchoredPosition moves the pivot away
//   from the anchor point (anchors lerped by the pivot). The pivot is a fraction of the
//   element's own size from its bottom-left corner.
// - The parent rectangle is the parent's RectTransform, or the whole screen for the object
//   that holds the Canvas. An object inside a canvas without a RectTransform takes its
//   parent's rectangle.
// - The object's Transform local scale scales the element and its children about its pivot
//   (UI tweens scale buttons); rotation and position of the Transform are ignored.
// - Screen rectangles are in screen pixels with y UP from the bottom-left corner.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace tt {

class Canvas;
class GameObject;

// Maps an element's layout space to the screen, per axis: screen = scale * p + offset.
struct UiSpace {
  Vec2 scale{1, 1};
  Vec2 offset{0, 0};
  Vec2 apply(Vec2 p) const { return {scale.x * p.x + offset.x, scale.y * p.y + offset.y}; }
  Rect apply(Rect r) const;  // sorted min/max
};

// Where an element lies: its rectangle in layout pixels (screen pixels before the scales of
// the element and its parents), the map of that space to the screen, and the canvas.
struct UiLayout {
  Rect local;
  UiSpace toScreen;
  float canvasScale = 1;     // screen pixels per reference pixel
  Canvas* canvas = nullptr;  // nullptr outside any canvas (the rect is then the screen)
  Rect screen() const { return toScreen.apply(local); }
};

class RectTransform : public Component {
 public:
  // Settings (scene-data names as written).
  Vec2 anchorMin{0.5f, 0.5f};   // "anchorMin": 0..1 of the parent rect
  Vec2 anchorMax{0.5f, 0.5f};   // "anchorMax": 0..1 of the parent rect
  Vec2 pivot{0.5f, 0.5f};       // "pivot": 0..1 of the own size
  Vec2 anchoredPosition{0, 0};  // "anchoredPosition": reference pixels
  Vec2 sizeDelta{100, 100};     // "sizeDelta": reference pixels

  // Screen pixels, y up.
  Rect screenRect() const;
  // The size in reference pixels (anchor span + sizeDelta), without any scale.
  Vec2 size() const;
  bool containsScreenPoint(Vec2 pixelsYUp) const { return screenRect().contains(pixelsYUp); }
  // Stretches over the whole parent: anchors 0..1, no sizeDelta, no offset.
  void stretchToParent();

  // The layout of any object (with or without a RectTransform).
  static UiLayout layoutOf(const GameObject& object);
  // The layout of `child` from its parent's layout (walks down the hierarchy cheaply).
  static UiLayout childLayout(const UiLayout& parent, const GameObject& child);
};

}  // namespace tt
