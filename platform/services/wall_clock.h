// The date and time of day where the device is, for what counts per day (a day's play time).
//
// Rules:
// - Times are seconds since 1970-01-01 00:00 of the local calendar (the device's time zone
//   already added), so a day is simply localSeconds / 86400 and changes at local midnight.
// - setTestStart(t) makes the clock read t when the run starts and then run with the game's
//   real time (in a headless run, the frames' time): a test reaches midnight at a known
//   frame. The runner's --clock sets it; per run, the device's clock is used again.
// - Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tt {

class WallClock {
 public:
  static constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

  static int64_t localSeconds();
  // The day number of localSeconds (days since 1970-01-01).
  static int64_t today();
  static void setTestStart(std::optional<int64_t> localSeconds);

  // Reads "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS" (a local time); false with the reason.
  static bool parse(const std::string& text, int64_t& localSeconds, std::string& error);
  // Days since 1970-01-01 of a date of the Gregorian calendar.
  static int64_t daysFromCivil(int year, int month, int day);
};

}  // namespace tt
