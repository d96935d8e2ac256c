// A circle; under non-uniform scale the radius grows with the larger of |scale.x|, |scale.y|.
#pragma once

#include "platform/physics/collider_2d.h"

namespace tt {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;  // "radius": local units

  void setRadius(float r) {
    radius = r;
    refresh();
  }

 protected:
  void describeShape(LocalShape2D& out) const override;
};

}  // namespace tt
