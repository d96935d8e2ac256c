// Clips the drawing and the pointer hits of an element's children to its rectangle
// (a scroll view's viewport).
#pragma once

#include "platform/component.h"

namespace tt {

class RectMask2D : public Component {};

}  // namespace tt
