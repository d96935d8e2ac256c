#include "platform/services/analytics.h"

#include <SDL.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/run_state.h"
#include "platform/services/log.h"

namespace tt {

namespace {

constexpr const char* kFileName = "analytics.jsonl";

bool enabled = true;
std::vector<AnalyticsEvent> events;
int flushes = 0;
int64_t sequence = 0;
std::string openPath;
std::string queued;  // complete lines waiting for the file
size_t queuedLines = 0;

void writeQueued() {
  if (openPath.empty() || queued.empty()) return;
  SDL_RWops* file = SDL_RWFromFile(openPath.c_str(), "ab");
  bool written = false;
  if (file) {
    written = SDL_RWwrite(file, queued.data(), 1, queued.size()) == queued.size();
    written = SDL_RWclose(file) == 0 && written;
  }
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
}

void Analytics::close() {
  writeQueued();
  openPath.clear();
}

std::string Analytics::filePath() {
  return openPath;
}

std::vector<AnalyticsEvent> Analytics::captured() {
  return events;
}

int Analytics::flushCount() {
  return flushes;
}

void Analytics::clearCapture() {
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
