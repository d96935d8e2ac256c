#include "platform/services/analytics.h"

#include <SDL.h>

#include <deque>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/log.h"
#include "platform/run_state.h"
#include "platform/services/browser_storage.h"
#include "platform/services/small_file.h"

namespace tt {

namespace {

constexpr const char* kFileName = "analytics.jsonl";

bool enabled = true;
std::deque<AnalyticsEvent> events;  // the last kCaptureLimit
int flushes = 0;
// Advances even with no file open: after three events that were only captured, the first line
// written carries seq 4.
int64_t sequence = 0;
std::string openPath;
std::string queued;  // complete lines waiting for the file
size_t queuedLines = 0;
bool tornTail = false;  // the open file's last line has no end yet

// Whether the file ends inside a line (a write cut short by a kill or a crash).
bool endsInsideALine(const std::string& path) {
  std::error_code ec;
  // An empty file has no last byte to seek to, so it is answered before opening.
  if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) == 0)
    return false;
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return false;
  char last = '\n';
  const bool read = SDL_RWseek(file, -1, RW_SEEK_END) >= 0 && SDL_RWread(file, &last, 1, 1) == 1;
  SDL_RWclose(file);
  return read && last != '\n';
}

// Whether appending to `path` writes to a regular file (or makes one); else `why` not.
bool appendable(const std::string& path, std::string& why) {
  why = whyNotAFile(path);
  return why.empty();
}

// Stops writing to the file for the rest of the run (events are still captured).
void giveUpOn(const std::string& why) {
  Log::error("Analytics: cannot write to " + openPath + " (" + why +
             "); events are no longer kept on disk");
  openPath.clear();
  tornTail = false;
}

void writeQueued() {
  if (openPath.empty() || queued.empty()) return;
  if (std::string why; !appendable(openPath, why)) {
    giveUpOn(why);
    queued.clear();
    queuedLines = 0;
    return;
  }
  // The torn piece stays a line of its own; the next whole line starts after it.
  if (tornTail) queued.insert(queued.begin(), '\n');
  SDL_RWops* file = SDL_RWFromFile(openPath.c_str(), "ab");
  bool written = false;
  if (file) {
    written = SDL_RWwrite(file, queued.data(), 1, queued.size()) == queued.size();
    written = SDL_RWclose(file) == 0 && written;
  }
  BrowserStorage::changed();
  // A write cut short may itself have left a torn line.
  tornTail = written ? false : endsInsideALine(openPath);
  if (!written) {
    Log::error("Analytics: could not append to " + openPath + " (" + SDL_GetError() + ")");
  }
  // Dropped even after a failure: analytics must never pile up memory or retry forever.
  queued.clear();
  queuedLines = 0;
}

}  // namespace

AnalyticsResult Analytics::customEvent(const std::string& name,
                                       const std::map<std::string, std::string>& parameters) {
  if (!enabled) return AnalyticsResult::NotInitialized;
  if (events.size() >= Analytics::kCaptureLimit) events.pop_front();
  events.push_back(AnalyticsEvent{name, parameters});
  ++sequence;
  if (openPath.empty()) return AnalyticsResult::Ok;

  const nlohmann::json line = {{"event", name}, {"parameters", parameters}, {"seq", sequence}};
  queued += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  queued += '\n';
  if (++queuedLines >= kQueueLimit) writeQueued();
  return AnalyticsResult::Ok;
}

void Analytics::flush() {
  // Counts the call even when nothing is queued or no file is open.
  ++flushes;
  writeQueued();
}

bool Analytics::initializeOnStartup() {
  return enabled;
}

void Analytics::setInitializeOnStartup(bool initialize) {
  enabled = initialize;
}

void Analytics::open(const std::string& directory) {
  close();
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  openPath = (std::filesystem::path(directory) / kFileName).string();
  if (std::string why; !appendable(openPath, why)) {
    giveUpOn(why);
    return;
  }
  tornTail = endsInsideALine(openPath);
}

void Analytics::close() {
  writeQueued();
  openPath.clear();
  tornTail = false;
}

std::string Analytics::filePath() {
  return openPath;
}

bool Analytics::readFile(const std::string& path, std::vector<AnalyticsRecord>& out, int* skipped,
                         std::string& error) {
  std::string text, why;
  if (readSmallFile(path, kMaxReadBytes, text, why) != SmallFileRead::Read) {
    error = readError(path, why);
    return false;
  }
  out.clear();
  int bad = 0;
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + begin, end - begin);
    begin = end + 1;
    if (line.empty()) continue;
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
    AnalyticsRecord r;
    bool whole = j.is_object() && j.contains("event") && j["event"].is_string() &&
                 j.contains("parameters") && j["parameters"].is_object() && j.contains("seq") &&
                 j["seq"].is_number_integer();
    if (whole) {
      r.event.name = j["event"].get<std::string>();
      r.seq = j["seq"].get<int64_t>();
      for (const auto& [k, v] : j["parameters"].items()) {
        if (!v.is_string())
          whole = false;
        else
          r.event.parameters[k] = v.get<std::string>();
      }
    }
    if (whole)
      out.push_back(std::move(r));
    else
      ++bad;
  }
  if (skipped) *skipped = bad;
  return true;
}

std::vector<AnalyticsEvent> Analytics::captured() {
  return {events.begin(), events.end()};
}

int64_t Analytics::eventCount() {
  return sequence;
}

int Analytics::flushCount() {
  return flushes;
}

void Analytics::clearCapture() {
  // Queued lines and the open file stay as they are, so seq can start again from 1 within one
  // file.
  events.clear();
  flushes = 0;
  sequence = 0;
}

// Back to the start of a run (platform/run_state.h).
static const RunStateReset kRunStateReset("Analytics capture", [] {
  Analytics::clearCapture();
  Analytics::setInitializeOnStartup(true);
});

}  // namespace tt
