// The `tinytrips` command line: one table of options (command_line.cpp), from which both the
// parser and the --help text are made. A new option is one row there and, when it needs
// one, a field here.
//
// Unknown options, missing or bad values are refused with a message (the app then prints it
// with a hint and exits with 2).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/monkey.h"
#include "platform/app/runner.h"

namespace tt {

// The ads diagnostics panel's scene, opened only by --ads-diagnostics.
inline constexpr const char* kAdsDiagnosticsScene = "Ads Diagnostics";

struct AppOptions : RunOptions {
  bool listComponents = false;   // --list-components: print the registry and exit
  bool componentsPage = false;   // --components-page: print docs/components.md and exit
  bool help = false;             // --help
  bool adsDiagnostics = false;   // --ads-diagnostics: start in the ads diagnostics panel
  bool tapToLift = false;        // --tap-to-lift: a tap lifts a toy, the next puts it down
  std::string language;          // --language: this run's language code, "" = the kept choice
  std::optional<int64_t> clock;  // --clock: the local time when the run starts (WallClock)
  // --monkey: random play (monkey.h); it runs until its events are played and the scene
  // has settled, or for --frames if given.
  std::optional<MonkeyPlan> monkey;
};

// Parses argv[1..argc-1]. False with a one-line message on a bad command line; `out` is then
// unchanged.
bool parseCommandLine(int argc, const char* const* argv, AppOptions& out, std::string& error);
bool parseCommandLine(const std::vector<std::string>& args, AppOptions& out, std::string& error);
// The --help text.
std::string usageText();

}  // namespace tt
