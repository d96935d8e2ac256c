// An axis-aligned box in the object's local space (rotated and scaled with the object).
#pragma once

#include "platform/physics/collider_2d.h"

namespace tt {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};  // "size": width and height, local units

  void setSize(Vec2 s) {
    size = s;
    refresh();
  }

 protected:
  void describeShape(LocalShape2D& out) const override;
};

}  // namespace tt
