/*
 * Registers the circle collider and describes its shape as a centre and a radius in local units.
 * The radius is passed on unscaled, and the polygon outline is left untouched.
 */
#include "platform/physics/circle_collider_2d.h"

#include "platform/component_type.h"

namespace tt {

namespace {
const Registration<CircleCollider2D> kCircleCollider2DType(
    "CircleCollider2D",
    [](ComponentTable<CircleCollider2D>& t) {
      t.setting("radius", &CircleCollider2D::radius,
                "radius of the circle, scaled by the larger of the object's scales", "local units");
    },
    "Collider2D");
}

void CircleCollider2D::describeShape(LocalShape2D& out) const {
  out.isCircle = true;
  out.center = offset;
  out.radius = radius;
}

}  // namespace tt
