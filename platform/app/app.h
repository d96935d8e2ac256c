// The game's run loop, for the `tinytrips` executable (shell/main.cpp) and for tests.
//
// Rules:
// - Start-up: project settings are read and applied, scene files installed (scene_loader.h),
//   subsystems added in frame order: InputSystem, PhysicsWorld, AudioSystem, Renderer.
// - The first scene: --scene-file, else --scene, else "Main Menu"; while that file does not
//   exist, the first scene of the numbered list whose file exists.
// - Window mode: real frame times (SDL_GetPerformanceCounter), vsync, until
//   Device::quitRequested() or --frames. Headless: EngineConfig::frameTime (1/60 s) per frame.
// - Data: --data-dir, else in a window the platform's data directory
//   (DataDirectory::resolve("")); headless without --data-dir keeps prefs and analytics in
//   memory only, so test runs never touch the player's data.
// - On exit: screenshot and dump are written (when asked), then Analytics::close() and
//   Prefs::close().
// - Exit codes: 0 ok, 1 the run failed (no scene could be loaded, a file could not be
//   written, a bad input file), 2 a bad command line.
#pragma once

#include <string>

#include "platform/app/command_line.h"

namespace tt {

// Parses the command line and runs; messages go to stderr, --help / --list-components to
// stdout.
int runApp(int argc, char** argv);
// Runs with parsed options (tests run headless games in-process this way).
int runApp(const AppOptions& options);

// The --list-components text: every registered component, its settings (name, type,
// default), state fields and operations.
std::string componentListing();

}  // namespace tt
