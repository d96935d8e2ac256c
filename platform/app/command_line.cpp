/*
 * Turns the argument list into AppOptions in one pass, one branch per option. Two small lambdas do
 * the shared work: takeValue fetches a value from either spelling, flag refuses one. Number
 * options go through strict parsers that want the whole text to be a number in range. The result
 * is built in a local and handed over only at the end, so a refused command line leaves the
 * caller's options as they were.
 */
#include "platform/app/command_line.h"

#include <cerrno>
#include <cstdlib>

namespace tt {

namespace {

// False on empty text, overflow, trailing characters or a value outside min..max, with out
// untouched. "12x" fails because strtoll stops at the x and *end is not the terminator.
bool parseInt(const std::string& s, long long min, long long max, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old value would look
  // like a failure.
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 10);
  if (errno || *end || v < min || v > max) return false;
  out = v;
  return true;
}

bool parseUnsigned(const std::string& s, uint64_t& out) {
  // strtoull would take "-1" and wrap it to 18446744073709551615, so a leading sign is refused
  // first.
  if (s.empty() || s[0] == '-' || s[0] == '+') return false;
  char* end = nullptr;
  errno = 0;
  unsigned long long v = std::strtoull(s.c_str(), &end, 10);
  if (errno || *end) return false;
  out = v;
  return true;
}

}  // namespace

bool parseCommandLine(int argc, const char* const* argv, AppOptions& out, std::string& error) {
  std::vector<std::string> args;
  // Starts at 1 because argv[0] is the program itself.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parseCommandLine(args, out, error);
}

bool parseCommandLine(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string opt = args[i];
    std::string value;
    bool hasInlineValue = false;
    if (opt.rfind("--", 0) == 0) {
      // Only the first '=' splits: "--dump=a=b.json" gives the value "a=b.json". Short options are
      // not split, so "-h=1" ends as unknown.
      if (auto eq = opt.find('='); eq != std::string::npos) {
        value = opt.substr(eq + 1);
        opt = opt.substr(0, eq);
        hasInlineValue = true;
      }
    }
    auto takeValue = [&](std::string& v) {
      if (hasInlineValue) {
        v = value;
      } else if (i + 1 < args.size()) {
        // Stepping i here consumes the next argument, so the loop doesn't read it again as an
        // option.
        v = args[++i];
      } else {
        error = opt + " needs a value";
        return false;
      }
      // Covers "--scene=" as well as an empty separate argument. Since no option accepts an empty
      // value, an empty string in AppOptions reliably means "not given".
      if (v.empty()) {
        error = opt + " needs a value";
        return false;
      }
      return true;
    };
    auto flag = [&](bool& f) {
      if (hasInlineValue) {
        error = opt + " takes no value";
        return false;
      }
      f = true;
      return true;
    };
    std::string v;
    if (opt == "--scene") {
      if (!takeValue(o.scene)) return false;
    } else if (opt == "--scene-file") {
      if (!takeValue(o.sceneFile)) return false;
    } else if (opt == "--headless") {
      if (!flag(o.headless)) return false;
    } else if (opt == "--frames") {
      long long n = 0;
      if (!takeValue(v)) return false;
      // The upper bound keeps n inside an int for the cast below. 0 is allowed and runs no frame
      // at all.
      if (!parseInt(v, 0, 100000000, n)) {
        error = "--frames: \"" + v + "\" is not a frame count (0 or more)";
        return false;
      }
      o.frames = static_cast<int>(n);
    } else if (opt == "--input") {
      if (!takeValue(o.inputFile)) return false;
    } else if (opt == "--screenshot") {
      if (!takeValue(o.screenshot)) return false;
    } else if (opt == "--dump") {
      if (!takeValue(o.dump)) return false;
    } else if (opt == "--size") {
      if (!takeValue(v)) return false;
      // "1920x1080" splits at index 4 into 1920 and 1080. In "1920x10x5" the second part is
      // "10x5", which parseInt refuses.
      auto x = v.find_first_of("xX");
      long long w = 0, h = 0;
      if (x == std::string::npos || !parseInt(v.substr(0, x), 1, 16384, w) ||
          !parseInt(v.substr(x + 1), 1, 16384, h)) {
        error = "--size: \"" + v + "\" is not WIDTHxHEIGHT (e.g. 1920x1080, each 1..16384)";
        return false;
      }
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else if (opt == "--seed") {
      uint64_t s = 0;
      if (!takeValue(v)) return false;
      if (!parseUnsigned(v, s)) {
        error = "--seed: \"" + v + "\" is not a whole number 0 or more";
        return false;
      }
      o.seed = s;
    } else if (opt == "--offline" || opt == "--online") {
      // f only satisfies flag(); the real answer is taken from the option's name.
      bool f = false;
      if (!flag(f)) return false;
      bool online = opt == "--online";
      // Repeating the same option is fine, only the opposite one is refused. The optional tells
      // "not given yet" from false.
      if (o.online && *o.online != online) {
        error = "--offline and --online exclude each other";
        return false;
      }
      o.online = online;
    } else if (opt == "--data-dir") {
      if (!takeValue(o.dataDir)) return false;
    } else if (opt == "--list-components") {
      if (!flag(o.listComponents)) return false;
    } else if (opt == "--help" || opt == "-h") {
      if (!flag(o.help)) return false;
    } else {
      // Quotes the argument as typed, including any "=value" already cut off opt.
      error = "unknown option \"" + args[i] + "\"";
      return false;
    }
  }
  // Checked after the loop because the two options may come in either order.
  if (!o.scene.empty() && !o.sceneFile.empty()) {
    error = "--scene and --scene-file exclude each other";
    return false;
  }
  out = std::move(o);
  return true;
}

// The defaults named in this text (60 frames, 1920x1080) are set in AppOptions, so a change there
// has to be repeated here by hand.
std::string usageText() {
  return R"(Usage: tinytrips [options]

Starts Tiny Trips in a window at the main menu, or runs a scene headless.

  --scene NAME         start in a scene of the project (e.g. "1_Bed Chamber")
  --scene-file PATH    start in a scene file outside scenes/ (assets come from the project)
  --headless           no window: fixed 1/60 s frames, software drawing, no sound
  --frames N           frames to run (headless default 60; in a window: quit after N)
  --input FILE         scripted touches, mouse and keys (a JSON timeline)
  --screenshot PATH    write a PNG of the last frame
  --dump PATH          write the game's state as JSON after the last frame
  --size WxH           screen size in pixels (default 1920x1080)
  --seed N             seed of the game's random numbers
  --offline, --online  pretend the internet is / is not reachable
  --data-dir DIR       keep preferences and analytics in DIR (headless default: in memory)
  --list-components    print every component with its settings and operations, then exit
  --help               print this text

The project (scenes/, assets/, project.json) is found through TINYTRIPS_ROOT, next to the
executable, or in the source folder of the build.
)";
}

}  // namespace tt
