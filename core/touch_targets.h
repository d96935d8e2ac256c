// How big the things a child touches must be. Sizes are physical, millimetres on the glass,
// so they hold on a small phone and a large tablet alike; the game is sized for a 6.4-inch
// 2340 x 1080 phone, where one world unit (108 pixels) is about 6.8 mm.
//
// A touch picks what lies within the pick radius of the finger, so a target answers over its
// collider grown by that radius on every side: a collider's smaller side plus two radii must
// reach the minimum target size.
#pragma once

namespace tt {
class Camera;
}

namespace touch {

constexpr float kMinTargetMillimetres = 10.0f;
constexpr float kPickRadiusMillimetres = 2.5f;
// Below this the pick radius never goes (a mouse on a large monitor still gets a little slack).
constexpr float kMinPickRadiusWorld = 0.1f;

// World units one millimetre of the screen spans through `camera` (the display's density
// from the screen, a phone's when unknown).
float worldUnitsPerMillimetre(const tt::Camera& camera);
// The same on the reference phone with the usual camera (10 units tall on 1080 pixels).
float phoneWorldUnitsPerMillimetre();
// How far from the finger a touch still picks something, in world units.
float pickRadius(const tt::Camera& camera);

}  // namespace touch
