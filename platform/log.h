// The engine's log: one line per message, on stderr and in an in-memory capture.
//
// Rules:
// - info, warning and error each write one line to stderr with the prefix "[info] ",
//   "[warn] " or "[error] " (on Android they go to logcat instead), unless echo is off.
// - Every line is also kept, without prefix, in the capture of this run, in order, with its
//   level and frame number. Tests and the state dump read it. The capture holds the last
//   kCaptureLimit lines so that a long session cannot grow it without end.
// - Any thread may log: appending and echoing happen under one lock, so lines never mix.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;   // without the level prefix
  int64_t frame = 0;  // Time::frameCount() when it was logged (0 before the first frame)
  // The same words at the same level are the same line, whatever frame said them.
  bool operator==(const LogLine& o) const { return level == o.level && text == o.text; }
};

class Log {
 public:
  // How many of the latest lines the capture keeps.
  static constexpr std::size_t kCaptureLimit = 10000;

  // Logs one line of normal progress ("Vibrate", "Quit", a scene loaded).
  static void info(std::string_view text);
  // Logs something unexpected that the game works around (a refused link).
  static void warning(std::string_view text);
  // Logs a failure that lost data or a feature (a corrupt preferences file).
  static void error(std::string_view text);

  // The lines logged in this run (since the last clearCapture), oldest first.
  static std::vector<LogLine> captured();
  // Forgets the captured lines.
  static void clearCapture();
  // Turns the stderr echo on (the default) or off; the capture is kept either way.
  static void setEcho(bool echo);
};

}  // namespace tt
