// The game's app: the `tinytrips` command line (command_line.h) on the project runner
// (platform/app/runner.h), starting at the main menu (or the first built scene without one).
//
// Rules:
// - The first scene: --scene-file, else --scene, else "Main Menu"; while that file does not
//   exist, the first scene of the numbered list whose file exists.
// - --help and --list-components print to stdout and exit with 0; a bad command line exits
//   with 2; otherwise the runner's exit code.
#pragma once

#include "shell/command_line.h"

namespace tt {

int runApp(int argc, char** argv);
// Runs with parsed options (tests run headless games in-process this way).
int runApp(const AppOptions& options);

}  // namespace tt
