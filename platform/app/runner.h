// The run loop of a project (scenes/, assets/, project.json): in a window, or headless for
// tests, scripted input and bug reports. It knows no game: the program that uses it (the
// game's app in shell/) chooses the first scene and adds its own steps through RunHooks.
//
// Rules:
// - Start-up: project settings are read and applied, scene files installed (scene_loader.h),
//   subsystems added in frame order: InputSystem, PhysicsWorld, AudioSystem, Renderer.
// - The first scene: the first of sceneFiles (named after its file), else `scene`, else what
//   RunHooks::startScene chooses. Further sceneFiles can be loaded by name from the game.
// - Scene loads are followed: the game loads other scenes during the run, frames keep
//   counting across loads (--frames is the whole run), timeline frames are frames of the
//   run, and every load is listed in the dump ("sceneLoads") and in the trace.
// - Window mode: real frame times (SDL_GetPerformanceCounter), vsync and a FramePacer at the
//   display rate (never more frames than it shows, frame_pacer.h), until
//   Device::quitRequested() or `frames`. Headless, or with `fixedStep`:
//   EngineConfig::frameTime (1/60 s) per frame. A window played by hand (no fixed step, no
//   timeline, no random play) holds back frames whose only changes are ambient
//   (Renderer::setHoldsAmbientFrames) and, after a frame that showed nothing new, sleeps until
//   input arrives or the held-back frame is due (at most FramePacer::kLongestIdle).
// - In a browser (the wasm build) a window run does not block: runProject hands the frames
//   to the browser's frame callback and returns at once (the run lives on the heap); the page
//   hears of every frame and of the end (web_page.h). Headless runs block as everywhere.
// - Data: dataDir, else in a window the platform's data directory (DataDirectory::resolve(""));
//   the run claims it (data_folder_lock.h): a folder another copy of the game owns is read
//   but never written (prefs read-only, no analytics file, no disk art cache), and the log
//   and the window's title (kNotSavingTitle) say so; the claim is let go at the end of the run;
//   the ArtCache keeps its disk entries in its "art-cache" folder;
//   headless without dataDir keeps prefs and analytics in memory only, so test runs never
//   touch the player's data.
// - Revisits (a timeline's "revisit" entry, or every `revisitEvery` frames): the active scene
//   is loaded again at the end of that frame, as if the child left and came back. With
//   `revisitDumps`, the state dump as the scene is left (after the game heard of the leave)
//   is written to DIR/revisit-N.before.json, and the dump two frames after it is back (the
//   game puts a place back in its first two frames) to DIR/revisit-N.after.json.
// - Data also holds the saves (SaveStore, in its "world" folder), kept in memory only where
//   prefs are.
// - The run ends after its frames, when the game quits (Device::quitRequested(): the exit
//   pop-up's yes, the window closed), or when asked from outside: SIGTERM or SIGINT
//   (stop_signals.h), the browser's page closing (tt_web_page_closing(), from the page's
//   pagehide; the run ends within that call). Every way ends the same, in order.
// - On exit: Engine::endRun (the game keeps what it must, the scene still whole), trace
//   closed, screenshot and dump written (when asked), the engine and its scenes gone; then
//   whatever has a thread or a queue: Ads::shutdown(), the art workers stopped
//   (ArtCache::stopWorkers()), the saves under way written (SaveStore::close()); then
//   Analytics::close() and Prefs::close(). When runProject returns no worker runs and no
//   advert answer waits, so the program's exit has nothing to tear down.
// - Exit codes: 0 ok, 1 the run failed (no scene could be loaded, a file could not be
//   written, a bad input file, RunHooks::afterRun said so).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ads.h"
#include "platform/render/screen.h"

namespace tt {

class Engine;
class SceneFiles;
struct ProjectSettings;

// The window's title in a copy that found its data folder used by another (it saves nothing).
inline constexpr const char* kNotSavingTitle =
    "Tiny Trips - open in another window: this one does not save";

struct RunOptions {
  std::string scene;                     // a scene name of the project; "" = the start scene
  std::vector<std::string> sceneFiles;   // scene files outside scenes/; the first starts
  bool headless = false;                 // no window, fixed 1/60 s frames, silent audio
  bool fixedStep = false;                // in a window too: fixed 1/60 s frames (scripted play)
  int frames = -1;                       // frames to run; -1 = headless 60, window until quit
  std::string inputFile;                 // an input timeline (input_timeline.h)
  std::string screenshot;                // PNG of the last frame
  std::string dump;                      // state dump (state_dump.h) after the last frame
  std::string trace;                     // one JSON line per frame (run_trace.h)
  std::vector<std::string> traceFields;  // "Path#Type.field" written in every trace line
  int width = 1920;                      // screen (headless) or window size, pixels
  int height = 1080;
  std::optional<uint64_t> seed;    // tt::Random::seed
  std::optional<bool> online;      // tt::Network::force
  std::string dataDir;             // where prefs, analytics and saves are kept
  int revisitEvery = 0;            // > 0: leave the scene and come back every N frames
  std::string revisitDumps;        // a folder for the dumps before and after each revisit
  AdsNetworkOverrides adsNetwork;  // the local ad network's behaviour (--ads-* options)

  // The frame count to run: `frames`, or 60 headless / -1 (until quit) in a window.
  int framesToRun() const { return frames >= 0 ? frames : (headless ? 60 : -1); }
};

// What the program adds to a run. Every hook may be empty.
struct RunHooks {
  std::string programName = "run";  // starts every message on stderr
  // The first scene when the options name none.
  std::function<std::string(const SceneFiles&, const ProjectSettings&)> startScene;
  // Before the engine is made (services are already reset): the program's per-run state.
  std::function<void()> beforeStart;
  // Once the engine and its subsystems are made, before the first scene loads: the
  // program's own subsystems.
  std::function<void(Engine&)> engineMade;
  // Before each frame, after the timeline's events of that frame were injected.
  std::function<void(Engine&, int64_t frame)> beforeFrame;
  // After each frame: true ends the run there (random play that has played its events).
  std::function<bool()> finished;
  // When the game quits: true forgets the quit and opens the first scene again, and the run
  // goes on (random play, like a child who starts the game anew); the log says so.
  bool reopenAfterQuit = false;
  // After the last frame, before the screenshot and dump; false fails the run (exit 1).
  std::function<bool(Engine&)> afterRun;
};

// Runs; messages go to stderr. Returns the exit code.
int runProject(const RunOptions& options, const RunHooks& hooks = {});

// The scene name of an outside file: its file name without ".scene.json" / ".json".
std::string sceneNameOfFile(const std::string& path);

}  // namespace tt
