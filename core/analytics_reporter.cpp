/*
 * Each report becomes one custom event with a single key and value, flushed at once. The scene
 * gives the event's name and the event type gives the key, both looked up in the enums' name
 * tables. The reporting methods share send() and differ in the value they pass and in whether they
 * log the startup setting first.
 */
#include "core/analytics_reporter.h"

#include "platform/log.h"
#include "platform/services/analytics.h"

namespace {
template <class E>
const char* memberName(E v) {
  const auto& names = tt::EnumNames<E>::names;
  // A negative value becomes a huge size_t, so one comparison guards both ends: scene 4 gives
  // "Loading", 5 or -1 gives "".
  auto i = static_cast<size_t>(v);
  return i < names.size() ? names[i] : "";
}

void logStartupSetting() {
  tt::Log::info(tt::Analytics::initializeOnStartup() ? "Initialize on Startup"
                                                     : "Not Initialize on Startup");
}

void send(const char* eventName, const char* key, const std::string& value) {
  // The result is ignored: a report never fails towards the caller.
  tt::Analytics::customEvent(eventName, {{key, value}});
  tt::Analytics::flush();
}
}  // namespace

const char* nameOf(analyticsScenes v) {
  return memberName(v);
}
const char* nameOf(analyticsGameEvents v) {
  return memberName(v);
}
const char* nameOf(analyticsAdsEvents v) {
  return memberName(v);
}

void AnalyticsReporter::EventReport(analyticsScenes scene, analyticsGameEvents eventType,
                                    const std::string& parametersRequired) {
  logStartupSetting();
  send(nameOf(scene), nameOf(eventType), parametersRequired);
}

void AnalyticsReporter::EventReport(analyticsScenes scene, analyticsGameEvents eventType) {
  send(nameOf(scene), nameOf(eventType), "None");
}

void AnalyticsReporter::EventReportAds(analyticsScenes scene, analyticsAdsEvents eventType,
                                       const std::string& abc) {
  logStartupSetting();
  send(nameOf(scene), nameOf(eventType), "None");
}
