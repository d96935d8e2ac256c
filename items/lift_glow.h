// The glow behind a thing lifted by a tap (tap-to-lift): a soft warm disc drawn just under
// the lifted thing on the drag layer, a little larger than its pictures, breathing slowly, so
// a child sees at once that the tap took it.
#pragma once

#include "platform/game_object.h"
#include "platform/ref.h"

namespace lift_glow {

constexpr const char* kSprite = "ui/lift_glow.svg";
// How much larger than the thing's pictures the glow is, and how fast it breathes.
constexpr float kGrowth = 2.2f;
constexpr float kBreathsPerSecond = 0.8f;

// Shows the glow behind `item` (the one object `glow`, made on first use).
void show(tt::Ref<tt::GameObject>& glow, tt::GameObject& item);
// One frame of breathing, `seconds` after it was shown.
void breathe(tt::GameObject& glow, float seconds);
// Hides it (it is kept for the next lift).
void hide(tt::Ref<tt::GameObject>& glow);

}  // namespace lift_glow
