// How a scene hands over to the next one, for the game parts that leave a scene (minigames,
// the dart board) without knowing the shell that draws the fade and the loading screen.
//
// Rules:
// - The screen fader registers its side here when it wakes (fadeOutHook): starting a fade
//   out sets its direction to 1 and returns its FadingSpeed, the seconds of real time the
//   caller waits before loading. Without a fader, FadeOut returns 0 and nothing is drawn.
// - The loading screen registers loadingScreenHook: store the scene number, open
//   "LoadingScene". Without it, the number is loaded directly.
// - kLeaveWait (0.8 s of game time) is the pause before every leave sequence fades out.
#pragma once

#include <functional>
#include <string>

#include "core/durations.h"
#include "core/names.h"

namespace scene_flow {

inline constexpr float kLeaveWait = duration::kLeaveSceneWait;
// The scene that lists every location ("Selection"): where a minigame goes when nothing says
// where to return.
inline constexpr int kSelectionSceneNumber = static_cast<int>(SceneNumber::Selection);

inline std::function<float()> fadeOutHook;
inline std::function<void(int)> loadingScreenHook;

// Starts the fade out; returns the seconds of real time it takes (0 without a fader).
float FadeOut();
// Opens scene `number` through the loading screen.
void LoadThroughLoadingScreen(int number);
// Loads the scene a minigame returns to: `name`, or the selection screen through the loading
// screen when `name` is empty (the game was opened from somewhere that left no return).
void ReturnTo(const std::string& name);

}  // namespace scene_flow
