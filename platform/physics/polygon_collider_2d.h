// A polygon given by its corners in local units, in order (either winding). Concave
// outlines are fine: they are split into triangles. Fewer than 3 usable corners, or no
// area, means no shape (the collider then is in no query).
#pragma once

#include <vector>

#include "platform/physics/collider_2d.h"

namespace tt {

class PolygonCollider2D : public Collider2D {
 public:
  // "points": corners, local units; the default is a unit square around the object.
  std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

  void setPoints(std::vector<Vec2> p) {
    points = std::move(p);
    refresh();
  }

 protected:
  void describeShape(LocalShape2D& out) const override;
};

}  // namespace tt
