// Moving from one screen of the game to the next.
//
// Rules:
// - Numbered scenes (0 "Main Menu", 1 "Selection", 2.. the places and minigames, as listed in
//   project.json) open through the loading screen: LoadThroughLoadingScreen stores the number
//   and opens "LoadingScene", which opens the scene of the number when its bar is full.
// - A number or name that is unknown or not built yet never leaves the child on a dead
//   screen: an error line is logged and the selection screen opens through the loading
//   screen instead.
// - Leaving: wait 0.8 s of game time, cover the screen with the fader (FadingDirection 1),
//   wait FadingSpeed seconds of real time, load. From the moment a leave starts until the next
//   scene has started, leaving() is true: nothing may start a second leave or open a pause.
// - Every scene starts with time running (time scale 1), no pause, the listener unmuted, the
//   view free to pan (no pan lock) and leaving() false, whatever the scene before was doing.
//
// The minigames and the dart board reach the same flow through the namespace scene_flow
// below; a test may catch the loading screen's numbers with loadingScreenHook, or stand in
// for the fader with fadeOutHook.
#pragma once

#include <functional>
#include <string>

#include "core/durations.h"
#include "core/names.h"
#include "platform/sequence.h"

class SceneFlow {
 public:
  static constexpr const char* kLoadingScene = scene::kLoadingScene;
  static constexpr int kMainMenu = static_cast<int>(::SceneNumber::MainMenu);
  static constexpr int kSelection = static_cast<int>(::SceneNumber::Selection);
  static constexpr float kLeaveWait = duration::kLeaveSceneWait;  // game time before the fade

  // The number the loading screen opens next ("LoadingScene.SceneNumber").
  static inline int SceneNumber = 0;

  // A leave is under way (set by beginLeaving, cleared when the next scene starts).
  static inline bool isLeaving = false;
  static bool leaving() { return isLeaving; }
  // Marks a leave as under way (the leave sequences do it themselves).
  static void beginLeaving() { isLeaving = true; }

  // The name of a numbered scene, "" outside 0..10.
  static std::string sceneName(int number);
  // Whether the scene has a file to load (a listed scene may not be built yet).
  static bool isBuilt(const std::string& name);
  static bool isBuilt(int number) { return isBuilt(sceneName(number)); }

  // Stores the number and opens the loading screen (LoadingScene.LoadScene).
  static void LoadThroughLoadingScreen(int number);
  // Opens a scene by name without the loading screen.
  static void LoadDirect(const std::string& name);
  // The loading screen's last step: opens the scene of SceneNumber (else the selection).
  static void OpenNumberedScene();
  // A minigame going home: the scene it was opened from, else the selection screen.
  static void LoadReturnScene(const std::string& returnScene);

  // The leave sequences; start them on the component that leaves (startSequence).
  static tt::Sequence Leave(int number);
  static tt::Sequence LeaveDirect(std::string name);
  // Covers the screen and waits for the cover (steps 2 of a leave, for callers with their
  // own order of steps).
  static tt::Sequence FadeOut();

  // Puts the per-scene state back; run at every scene change.
  static void sceneStarting();
};

namespace scene_flow {

inline constexpr float kLeaveWait = SceneFlow::kLeaveWait;
// The scene that lists every location: where a minigame goes when nothing says where to
// return.
inline constexpr int kSelectionSceneNumber = SceneFlow::kSelection;

// Stand-ins for tests; empty, the scene's fader and the loading screen are used.
inline std::function<float()> fadeOutHook;
inline std::function<void(int)> loadingScreenHook;

// Starts the fade out; returns the seconds of real time it takes (0 without a fader).
float FadeOut();
// Opens scene `number` through the loading screen.
void LoadThroughLoadingScreen(int number);
// Loads the scene a minigame returns to: `name`, or the selection screen through the loading
// screen when `name` is empty or not built.
void ReturnTo(const std::string& name);

}  // namespace scene_flow
