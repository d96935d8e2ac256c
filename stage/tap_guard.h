// The guard shared by the tap activities: a tap is ignored while an item is being dragged or
// when the UI takes the pointer (core/pointer.h).
#pragma once

namespace stage {

// True when a tap activity must ignore the current tap.
bool isTapBlockedByDragOrUi();

}  // namespace stage
