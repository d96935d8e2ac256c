// The pan lock: while it is set no camera pan starts and a pan in progress does not move the
// camera. Whatever takes a touch (dragging, the character bar, tap activities, the crane,
// ...) sets it, and clears it when it lets go.
//
// Stage code reaches it as `CameraController::stop` (the same variable); code below the stage
// (items/) uses `panLock` from here.
#pragma once

inline bool panLock = false;
