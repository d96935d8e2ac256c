// Where the first finger (or, without a touch, the mouse) is, in screen pixels with z = 0.
#pragma once

#include "platform/math.h"

namespace stage {

tt::Vec3 primaryPointerPosition();

}  // namespace stage
