// Draws a polyline through points as a strip with a width and colour running from the
// first point to the last (linearly along the line's length).
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/render/drawable.h"

namespace tt {

class LineRenderer : public Component, public Drawable {
 public:
  // Settings.
  std::vector<Vec3> points;                  // "points"; world units (local when !useWorldSpace)
  bool useWorldSpace = true;                 // "useWorldSpace"
  float startWidth = 0.1f;                   // "startWidth", world units
  float endWidth = 0.1f;                     // "endWidth", world units
  Color startColor = Color::white();         // "startColor"
  Color endColor = Color::white();           // "endColor"
  std::string sortingLayerName = "Default";  // "sortingLayerName"
  int sortingOrder = 0;                      // "sortingOrder"

  int positionCount() const { return static_cast<int>(points.size()); }
  // Grows or shrinks the point list (new points at the origin).
  void setPositionCount(int n) { points.resize(n < 0 ? 0 : n); }
  // Sets point i (ignored when out of range).
  void setPosition(int i, Vec3 p) {
    if (i >= 0 && i < positionCount()) points[i] = p;
  }
  Vec3 getPosition(int i) const { return points.at(i); }

  void OnEnable() override { beginDrawing(); }
  void OnDisable() override { endDrawing(); }
  int drawLayer() const override;
  int drawOrder() const override { return sortingOrder; }
  void draw(Renderer& renderer) override;
};

}  // namespace tt
