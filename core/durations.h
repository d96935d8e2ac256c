// The durations the game's motions share, in seconds of scaled game time. A motion that
// should feel like one of these uses the constant, so the game keeps one rhythm.
#pragma once

namespace duration {
// From a finger lifting to the drop decision (the character bar takes a character back first).
inline constexpr float kDropDelay = 0.05f;
// An item gliding onto a placing point, shrinking away, or stepping aside.
inline constexpr float kTravelToPoint = 0.25f;
// An item falling onto the floor strip or area below it.
inline constexpr float kTravelDown = 0.5f;
// The wait before a scene fades out to change.
inline constexpr float kLeaveSceneWait = 0.8f;
}  // namespace duration
