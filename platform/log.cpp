#include "platform/log.h"

#include "platform/run_state.h"

#include <cstdio>
#include <deque>
#include <mutex>

#include "platform/time.h"

#if defined(__ANDROID__)
#include <SDL.h>
#endif

namespace tt {

namespace {

struct LogState {
  std::mutex mutex;
  std::deque<LogLine> lines;
  bool echo = true;
};

// Built on first use, and never destroyed, so that code running during static destruction
// can still log.
LogState& state() {
  static LogState* s = new LogState();
  return *s;
}

[[maybe_unused]] const char* prefixOf(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "[info] ";
    case LogLevel::Warning:
      return "[warn] ";
    case LogLevel::Error:
      return "[error] ";
  }
  return "";
}

void echoLine(LogLevel level, std::string_view text) {
#if defined(__ANDROID__)
  // stderr is not shown anywhere on Android; logcat is.
  const std::string line(text);
  const SDL_LogPriority priority = level == LogLevel::Info      ? SDL_LOG_PRIORITY_INFO
                                   : level == LogLevel::Warning ? SDL_LOG_PRIORITY_WARN
                                                                : SDL_LOG_PRIORITY_ERROR;
  SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority, "%s", line.c_str());
#else
  // One write per line keeps lines whole even when another library writes to stderr too.
  std::string line = prefixOf(level);
  line.append(text);
  line.push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
#endif
}

void append(LogLevel level, std::string_view text) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  if (s.echo) echoLine(level, text);
  if (s.lines.size() >= Log::kCaptureLimit) s.lines.pop_front();
  s.lines.push_back(LogLine{level, std::string(text), Time::frameCount()});
}

}  // namespace

void Log::info(std::string_view text) {
  append(LogLevel::Info, text);
}
void Log::warning(std::string_view text) {
  append(LogLevel::Warning, text);
}
void Log::error(std::string_view text) {
  append(LogLevel::Error, text);
}

std::vector<LogLine> Log::captured() {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  return {s.lines.begin(), s.lines.end()};
}

void Log::clearCapture() {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.lines.clear();
}

void Log::setEcho(bool echo) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

// Back to the start of a run (platform/run_state.h).
static const RunStateReset kRunStateReset("Log capture", [] { Log::clearCapture(); });

}  // namespace tt
