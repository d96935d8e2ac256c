// The `tinytrips` command line.
//
//   tinytrips [--scene NAME | --scene-file PATH] [--headless] [--frames N] [--input FILE]
//             [--screenshot PATH] [--dump PATH] [--size WxH] [--seed N]
//             [--offline | --online] [--data-dir DIR] [--list-components] [--help]
//
// Both "--opt value" and "--opt=value" are accepted. Unknown options, missing or bad values
// are refused with a message (the app then prints it with the usage and exits with 2).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tt {

struct AppOptions {
  std::string scene;       // --scene: a scene name of the project; "" = the start scene
  std::string sceneFile;   // --scene-file: a scene file outside scenes/ (assets from the project)
  bool headless = false;   // --headless: no window, fixed 1/60 s frames, silent audio
  int frames = -1;         // --frames: frames to run; -1 = headless 60, window until quit
  std::string inputFile;   // --input: an input timeline (input_timeline.h)
  std::string screenshot;  // --screenshot: PNG of the last frame
  std::string dump;        // --dump: state dump (state_dump.h) after the last frame
  int width = 1920;        // --size WxH: screen (headless) or window size, pixels
  int height = 1080;
  std::optional<uint64_t> seed;  // --seed: tt::Random::seed
  std::optional<bool> online;    // --online / --offline: tt::Network::force
  std::string dataDir;           // --data-dir: where prefs and analytics are kept
  bool listComponents = false;   // --list-components: print the registry and exit
  bool help = false;             // --help

  // The frame count to run: `frames`, or 60 headless / -1 (until quit) in a window.
  int framesToRun() const { return frames >= 0 ? frames : (headless ? 60 : -1); }
};

// Parses argv[1..argc-1]. False with a one-line message on a bad command line.
bool parseCommandLine(int argc, const char* const* argv, AppOptions& out, std::string& error);
bool parseCommandLine(const std::vector<std::string>& args, AppOptions& out, std::string& error);
// The --help text.
std::string usageText();

}  // namespace tt
