/*
 * Registers the polygon's corners as a setting and hands them over as the outline for its
 * fixtures.
 */
#include "platform/physics/polygon_collider_2d.h"

#include "platform/component_type.h"

namespace tt {

namespace {
const Registration<PolygonCollider2D> kPolygonCollider2DType(
    "PolygonCollider2D",
    [](ComponentTable<PolygonCollider2D>& t) {
      t.setting("points", &PolygonCollider2D::points,
                "the corners of its outline, in order (a concave one is cut into convex pieces)",
                "local units, 3 points or more");
    },
    "Collider2D");
}

// offset is added in local units, so the object's scale and rotation act on it too.
void PolygonCollider2D::describeShape(LocalShape2D& out) const {
  out.isCircle = false;
  out.outline.clear();
  for (Vec2 p : points) out.outline.push_back(p + offset);
}

}  // namespace tt
