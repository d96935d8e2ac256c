// Game analytics: named events with text parameters, kept on the device.
//
// Rules:
// - customEvent records the event in the capture of this run (the last kCaptureLimit events,
//   so that a long session cannot grow it without end) and, when a directory is open,
//   queues it for "analytics.jsonl" there: one JSON object per line,
//   {"event": name, "parameters": {...}, "seq": n}, with n counting the events of the run
//   from 1. Text that is not valid UTF-8 is written with replacement characters.
// - Queued lines reach the file on flush(), on close(), and by themselves once kQueueLimit
//   lines are waiting. The file is only ever appended to. Appends are not synced: a kill or
//   a crash in the middle of one can leave a torn last line, never harm an earlier one. A
//   file whose last line is torn gets its line ended before the next append, so the torn
//   piece stays a line of its own.
// - Only a regular file is appended to (or made): a FIFO, a device or a folder where the file
//   goes is refused at open and at every write, with a Log::error naming it, and the run goes
//   on capturing events only (a FIFO would otherwise hang the game at its first flush).
// - readFile() is how the file is read back: it keeps every whole line and skips torn or
//   garbled ones, counting them.
// - While initializeOnStartup() is false, analytics is off: customEvent returns
//   NotInitialized and records nothing. It is true unless setInitializeOnStartup(false).
// - Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tt {

enum class AnalyticsResult { Ok, NotInitialized };

struct AnalyticsEvent {
  std::string name;
  std::map<std::string, std::string> parameters;
  bool operator==(const AnalyticsEvent&) const = default;
};

// One line of "analytics.jsonl".
struct AnalyticsRecord {
  AnalyticsEvent event;
  int64_t seq = 0;
};

class Analytics {
 public:
  // Queued lines that trigger a write to the file without waiting for flush().
  static constexpr size_t kQueueLimit = 64;
  // Events the capture keeps; older ones are forgotten (the file keeps them all).
  static constexpr size_t kCaptureLimit = 1000;

  // Records one event. Callers may ignore the result.
  static AnalyticsResult customEvent(const std::string& name,
                                     const std::map<std::string, std::string>& parameters = {});
  // Writes the queued lines to the file (if one is open) and counts the flush.
  static void flush();

  // Whether analytics runs (see the rules above).
  static bool initializeOnStartup();
  static void setInitializeOnStartup(bool initialize);

  // Writes events to "analytics.jsonl" in `directory` (created if missing) from now on. Any
  // directory open before is closed first.
  static void open(const std::string& directory);
  // Writes what is queued and stops writing to the file; events are then only captured.
  static void close();
  // The path of the open "analytics.jsonl", or "" when events are only captured.
  static std::string filePath();
  // The whole lines of an "analytics.jsonl", in order; torn or garbled lines are skipped and
  // counted in *skipped. False with a message when the file cannot be read (it must be a
  // regular file of at most kMaxReadBytes).
  static constexpr size_t kMaxReadBytes = 64u << 20;
  static bool readFile(const std::string& path, std::vector<AnalyticsRecord>& out, int* skipped,
                       std::string& error);

  // The last kCaptureLimit events recorded in this run (since the last clearCapture),
  // oldest first.
  static std::vector<AnalyticsEvent> captured();
  // How many events were recorded in this run (since the last clearCapture), the forgotten
  // ones included.
  static int64_t eventCount();
  // How many times flush() was called in this run (since the last clearCapture).
  static int flushCount();
  // Forgets the captured events, and restarts the flush count and the event numbering.
  static void clearCapture();
};

}  // namespace tt
