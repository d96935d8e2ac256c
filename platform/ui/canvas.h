// A screen-space overlay canvas: the root of a UI tree.
//
// Rules:
// - The canvas covers the whole screen. Its scaleFactor (screen pixels per reference pixel)
//   blends, in log space, width / referenceResolution.x and height / referenceResolution.y
//   by matchWidthOrHeight (0 = match width, 1 = match height).
// - Canvases draw after the world, in (sorting layer, sortingOrder, creation) order; inside a
//   canvas, elements draw in hierarchy order, depth first, a parent before its children.
//   Inactive objects and disabled graphics are skipped with their subtrees / alone.
// - Only active-and-enabled canvases draw and take pointer hits.
// - Canvases are not nested: an object below a Canvas that holds another Canvas starts a
//   separate tree (drawn and hit by its own canvas, with its own sort key).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/render/drawable.h"

namespace tt {

class GameObject;
struct UiLayout;

class Canvas : public Component, public Drawable {
 public:
  // Settings (scene-data names as written).
  Vec2 referenceResolution{1920, 1080};      // "referenceResolution": reference pixels
  float matchWidthOrHeight = 1;              // "matchWidthOrHeight": 0..1
  std::string sortingLayerName = "Default";  // "sortingLayerName"
  int sortingOrder = 0;                      // "sortingOrder"

  // Screen pixels per reference pixel at the current Screen size.
  float scaleFactor() const;

  // Active-and-enabled canvases, topmost first (reverse draw order).
  static std::vector<Canvas*> activeTopmostFirst();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  int drawLayer() const override;
  int drawOrder() const override { return sortingOrder; }
  bool screenSpaceOverlay() const override { return true; }
  void draw(Renderer& renderer) override;

  // Visits the canvas's elements in draw order with their layouts and the clip rect in force
  // (screen pixels y up; nullptr = none). The visitor returns false to skip the subtree.
  using Visitor = std::function<bool(const GameObject&, const UiLayout&, const Rect* clip)>;
  void walk(const Visitor& visit) const;

 private:
  void walkFrom(const GameObject& g, const UiLayout& layout, const Rect* clip,
                const Visitor& visit) const;
};

}  // namespace tt
