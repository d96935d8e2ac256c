/*
 * Turns the program's arguments into an AppOptions value and builds the help text from the same
 * table. Each row pairs an option's name and help with a function that writes its value into the
 * options, or fills in an error and returns false. parseCommandLine runs the rows over a fresh set
 * of defaults, then checks how the scene options combine, and hands the result over only when
 * everything passed. Small builders make the rows that differ just in name, text and target field.
 */
#include "shell/command_line.h"

#include <cstdlib>

#include "platform/app/option_table.h"
#include "platform/services/wall_clock.h"
#include "shell/language_choice.h"

namespace tt {

namespace {

using Table = OptionTable<AppOptions>;

// Sets a text option.
Table::Row text(std::string name, std::string valueName, std::string help,
                std::string AppOptions::*field) {
  // The pointer to member is captured by value, so one builder can serve different string fields.
  // The value is stored unchecked: a misspelt scene or a missing file is not noticed at this
  // point.
  return {std::move(name), std::move(valueName), std::move(help),
          [field](AppOptions& o, const std::string& v, std::string&) {
            o.*field = v;
            return true;
          }};
}
// Sets a flag.
Table::Row flag(std::string name, std::string help, bool AppOptions::*field,
                std::vector<std::string> aliases = {}) {
  // A flag row leaves the value name empty and ignores the value passed to it. It can only switch
  // its field on, so repeating the option changes nothing.
  return {std::move(name), "", std::move(help),
          [field](AppOptions& o, const std::string&, std::string&) {
            o.*field = true;
            return true;
          },
          std::move(aliases)};
}
// --online / --offline.
Table::Row network(bool online) {
  return {online ? "--online" : "--offline", "",
          online ? "pretend the internet is reachable" : "pretend the internet is not reachable",
          [online](AppOptions& o, const std::string&, std::string& error) {
            // The first of the two options fills the optional, and a later one is compared with
            // it. --offline --offline passes, while --offline --online is refused in either order.
            if (o.online && *o.online != online) {
              error = "--offline and --online exclude each other";
              return false;
            }
            o.online = online;
            return true;
          }};
}

// A share from 0 to 1 (--ads-fill 0.5).
bool readShare(const std::string& option, const std::string& text, double& out,
               std::string& error) {
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // Three tests, each for a case the others miss: empty text would parse as 0 with nothing left
  // over, "0.5x" leaves end at the x, and "1.5" or "nan" fails the range. The negated form of the
  // range matters for NaN, since v < 0 || v > 1 would let it through.
  if (text.empty() || *end || !(v >= 0 && v <= 1)) {
    error = option + ": expected a number from 0 to 1, got \"" + text + "\"";
    return false;
  }
  out = v;
  return true;
}
// Sets one share of the local ad network.
Table::Row adsShare(std::string name, std::string help,
                    std::optional<double> AdsNetworkOverrides::*field) {
  // name is copied rather than moved, because the lambda captures it after this first element is
  // built; moving it would leave the error messages without the option's name.
  return {name, "RATE", std::move(help),
          [name, field](AppOptions& o, const std::string& v, std::string& error) {
            double share = 0;
            if (!readShare(name, v, share, error)) return false;
            // The target is an optional, so --ads-fill 0 stores a real 0, which stays distinct
            // from a share that was not given.
            o.adsNetwork.*field = share;
            return true;
          }};
}

const Table& table() {
  // Built on the first call and kept for the rest of the run, so parsing and help read the same
  // rows.
  static const Table t({
      text("--scene", "NAME", "start in a scene of the project (e.g. \"1_Bed Chamber\")",
           &AppOptions::scene),
      {"--scene-file", "PATH",
       "start in a scene file outside scenes/ (assets come from the project); more than one: "
       "the first starts, the others can be loaded by name",
       [](AppOptions& o, const std::string& v, std::string&) {
         // Repeats are appended in the order given, which is what lets the first file be the
         // starting scene.
         o.sceneFiles.push_back(v);
         return true;
       }},
      flag("--headless", "no window: fixed 1/60 s frames, software drawing, no sound",
           &AppOptions::headless),
      flag("--fixed-step",
           "in a window too: fixed 1/60 s frames, so scripted play matches "
           "a headless run",
           &AppOptions::fixedStep),
      {"--frames", "N",
       "frames to run, across scene loads (headless default 60; in a window: quit after N)",
       [](AppOptions& o, const std::string& v, std::string& error) {
         long long n = 0;
         // Zero is accepted here, unlike in --revisit-every, which starts at 1. The upper limit of
         // 100000000 fits a 32-bit int, so the cast below keeps the value.
         if (!readWholeNumber("--frames", v, 0, 100000000, n, error)) return false;
         o.frames = static_cast<int>(n);
         return true;
       }},
      text("--input", "FILE", "scripted touches, keys, calls and settings (a JSON timeline)",
           &AppOptions::inputFile),
      text("--screenshot", "PATH", "write a PNG of the last frame", &AppOptions::screenshot),
      text("--dump", "PATH", "write the game's state as JSON after the last frame",
           &AppOptions::dump),
      text("--trace", "FILE", "write one JSON line per frame: events, scene loads, fields",
           &AppOptions::trace),
      {"--trace-field", "Path#Type.field",
       "a field written in every trace line (more than one may be given)",
       [](AppOptions& o, const std::string& v, std::string&) {
         o.traceFields.push_back(v);
         return true;
       }},
      {"--size", "WxH",
       "screen size in pixels (default 1920x1080; each side at most " +
           std::to_string(kMaxScreenSide) + ", what the renderer draws)",
       [](AppOptions& o, const std::string& v, std::string& error) {
         // Width and height are written straight into the options. A failed read cannot reach the
         // caller, since parseCommandLine then drops this object.
         return readSize("--size", v, kMaxScreenSide, o.width, o.height, error);
       }},
      {"--seed", "N", "seed of the game's random numbers",
       [](AppOptions& o, const std::string& v, std::string& error) {
         unsigned long long s = 0;
         if (!readUnsigned("--seed", v, s, error)) return false;
         o.seed = s;
         return true;
       }},
      network(false),
      network(true),
      text("--data-dir", "DIR",
           "keep preferences, analytics and the places' saves in DIR (headless: in memory)",
           &AppOptions::dataDir),
      {"--revisit-every", "N",
       "leave the scene and come back every N frames (the places are kept as they were left)",
       [](AppOptions& o, const std::string& v, std::string& error) {
         long long n = 0;
         if (!readWholeNumber("--revisit-every", v, 1, 100000000, n, error)) return false;
         o.revisitEvery = static_cast<int>(n);
         return true;
       }},
      text("--revisit-dumps", "DIR",
           "write the state dumps before and after each revisit to DIR (revisit-N.before.json, "
           "revisit-N.after.json)",
           &AppOptions::revisitDumps),
      {"--monkey", "SEED[:EVENTS]",
       "random play: EVENTS (default 10000) seeded taps, drags, keys and worse, then all "
       "released and 5 s to settle; the run ends there (the game's --seed is SEED unless given)",
       [](AppOptions& o, const std::string& v, std::string& error) {
         MonkeyPlan plan;
         // The plan is parsed into a local, so o.monkey stays as it was unless the whole text is
         // accepted.
         if (!MonkeyPlan::parse(v, plan, error)) return false;
         o.monkey = plan;
         return true;
       }},
      adsShare("--ads-fill", "share of advert loads the local ad network fills (0 to 1)",
               &AdsNetworkOverrides::fillRate),
      adsShare("--ads-load-failures", "share of advert loads that fail with a network error",
               &AdsNetworkOverrides::loadFailureRate),
      adsShare("--ads-show-failures", "share of advert shows that fail",
               &AdsNetworkOverrides::showFailureRate),
      {"--ads-latency", "N",
       "answer latency of the local ad network: frames headless, milliseconds in a window",
       [](AppOptions& o, const std::string& v, std::string& error) {
         long long n = 0;
         if (!readWholeNumber("--ads-latency", v, 1, 60000, n, error)) return false;
         o.adsNetwork.latency = static_cast<int>(n);
         return true;
       }},
      {"--ads-seed", "N", "seed of the local ad network's answers",
       [](AppOptions& o, const std::string& v, std::string& error) {
         unsigned long long s = 0;
         if (!readUnsigned("--ads-seed", v, s, error)) return false;
         o.adsNetwork.seed = s;
         return true;
       }},
      flag("--ads-diagnostics",
           "start in the ads diagnostics panel (\"Ads Diagnostics\"), which no child can reach",
           &AppOptions::adsDiagnostics),
      flag("--tap-to-lift",
           "a tap lifts a toy or a child and the next tap puts it down (for the youngest; "
           "as project.json's \"game\": {\"tapToLift\": true})",
           &AppOptions::tapToLift),
      {"--language", "CODE",
       "play in this language for this run only (en, es, fr, de, pt-BR, it, pl, tr; "
       "\"de-AT\" is de); otherwise the one kept, or the system's at the first launch",
       [](AppOptions& o, const std::string& v, std::string& error) {
         // Stores the game's own code, not the typed text: "de-AT" ends up as "de". A locale
         // without a match stops the parse instead of falling back to a default language.
         auto code = languageOfLocale(v);
         if (!code) {
           error = "--language: the game does not speak \"" + v +
                   "\" (en, es, fr, de, pt-BR, it, pl, tr)";
           return false;
         }
         o.language = *code;
         return true;
       }},
      {"--clock", "YYYY-MM-DDTHH:MM[:SS]",
       "the local date and time when the run starts; the clock then runs with the game's time "
       "(play time a day, reached at a known frame)",
       [](AppOptions& o, const std::string& v, std::string& error) {
         int64_t t = 0;
         if (!WallClock::parse(v, t, error)) {
           // The parser's reason is kept and the option's name put in front, so the message tells
           // which argument was wrong.
           error = "--clock: " + error;
           return false;
         }
         o.clock = t;
         return true;
       }},
      flag("--list-components", "print every component with its settings and operations",
           &AppOptions::listComponents),
      flag("--components-page", "print the components page for level designers (Markdown)",
           &AppOptions::componentsPage),
      flag("--help", "print this text", &AppOptions::help, {"-h"}),
  });
  return t;
}

}  // namespace

bool parseCommandLine(int argc, const char* const* argv, AppOptions& out, std::string& error) {
  std::vector<std::string> args;
  // argv[0] is the program's own name and is skipped; with argc 1 the list is empty and the
  // defaults apply.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parseCommandLine(args, out, error);
}

bool parseCommandLine(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
  // Work starts from defaults, not from what out holds, so on success the values a caller had put
  // in out are replaced as a whole.
  AppOptions o;
  if (!table().parse(args, o, error)) return false;
  // Checked after the whole line is read, so the order of the two options makes no difference. An
  // empty --scene value counts as not given.
  if (!o.scene.empty() && !o.sceneFiles.empty()) {
    error = "--scene and --scene-file exclude each other";
    return false;
  }
  if (o.adsDiagnostics) {
    // Has to come before o.scene is set below, or the panel's own scene name would trigger the
    // refusal.
    if (!o.scene.empty() || !o.sceneFiles.empty()) {
      error = "--ads-diagnostics starts its own scene: no --scene or --scene-file with it";
      return false;
    }
    // The flag becomes a plain scene name, as if --scene had given it; adsDiagnostics stays true
    // as well.
    o.scene = kAdsDiagnosticsScene;
  }
  out = std::move(o);
  return true;
}

std::string usageText() {
  // The option list in the middle comes from the table, so a new row shows up by itself. The text
  // around it is fixed and must be edited by hand when the start rules or the project lookup
  // change.
  return "Usage: tinytrips [options]\n\n"
         "Starts Tiny Trips in a window, or runs a scene headless. Without --scene or "
         "--scene-file\nthe game starts at the main menu, or, while the main menu is not built, "
         "at the first\nbuilt scene of project.json's list (the bedroom).\n\n" +
         table().describe() +
         "\nThe project (scenes/, assets/, project.json) is found through TINYTRIPS_ROOT, next "
         "to the\nexecutable, or in the source folder of the build. The formats of --input, "
         "--dump and\n--trace are in docs/runner.md.\n";
}

}  // namespace tt
