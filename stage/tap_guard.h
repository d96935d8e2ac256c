// The guard shared by the tap activities: a tap is ignored while the tapping finger's hand
// carries an item or when the UI takes that finger (core/pointer.h). Another finger carrying
// something does not stop a tap (two children play at once). Outside a touch (a scripted
// call) the first finger counts, and any hand carrying something stops it.
#pragma once

namespace stage {

// True when a tap activity must ignore the current tap.
bool isTapBlockedByDragOrUi();

}  // namespace stage
