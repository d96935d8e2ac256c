/*
 * Registers the box collider and describes its shape as four corners, counter-clockwise for a
 * positive size, around the offset. With size {2, 1} and no offset they run from (-1, -0.5) to (1,
 * 0.5).
 */
#include "platform/physics/box_collider_2d.h"

#include "platform/component_type.h"

namespace tt {

namespace {
const Registration<BoxCollider2D> kBoxCollider2DType(
    "BoxCollider2D",
    [](ComponentTable<BoxCollider2D>& t) {
      t.setting("size", &BoxCollider2D::size, "width and height of the box", "local units");
    },
    "Collider2D");
}

void BoxCollider2D::describeShape(LocalShape2D& out) const {
  Vec2 h = size * 0.5f;
  out.isCircle = false;
  out.outline = {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y},
                 offset + Vec2{-h.x, h.y}};
}

}  // namespace tt
