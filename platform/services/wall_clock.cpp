/*
 * Gives local time as whole seconds and day numbers, from the device's clock or from a test start
 * time. The calendar arithmetic in daysFromCivil serves both the device's time and parsed text, so
 * the two can be compared directly. The test start is shared static state: once set, localSeconds
 * and today follow it until it is cleared.
 */
#include "platform/services/wall_clock.h"

#include <cstdio>
#include <ctime>

#include "platform/run_state.h"
#include "platform/time.h"

namespace tt {

namespace {

std::optional<int64_t> testStart;

const RunStateReset kReset("WallClock", [] { testStart.reset(); });

// Division rounding down, where C++ rounds toward zero: -1 / 400 is 0, but floorDiv(-1, 400) is
// -1.
int64_t floorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

}  // namespace

int64_t WallClock::daysFromCivil(int year, int month, int day) {
  // Howard Hinnant's days_from_civil: exact for every Gregorian date.
  const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
  const int64_t era = floorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  // Months count from March (0) to February (11), so a leap day falls at the end of the counted
  // year.
  const int64_t mp = (month + 9) % 12;
  const int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468 is
  // 0.
  return era * 146097 + doe - 719468;
}

int64_t WallClock::localSeconds() {
  if (testStart) return *testStart + static_cast<int64_t>(Time::realtimeSinceStartup());
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#if defined(_WIN32)
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return daysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * kSecondsPerDay +
         local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

int64_t WallClock::today() {
  return floorDiv(localSeconds(), kSecondsPerDay);
}

void WallClock::setTestStart(std::optional<int64_t> localSeconds) {
  testStart = localSeconds;
}

bool WallClock::parse(const std::string& text, int64_t& out, std::string& error) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
  // %n stores how many characters were consumed; comparing it with the length rejects trailing
  // text.
  const bool withSeconds = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h,
                                       &mi, &s, &used) == 6 &&
                           used == static_cast<int>(text.size());
  if (!withSeconds) {
    s = 0;
    used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &y, &mo, &d, &h, &mi, &used) != 5 ||
        used != static_cast<int>(text.size())) {
      error = "expected a local time as YYYY-MM-DDTHH:MM[:SS], got \"" + text + "\"";
      return false;
    }
  }
  // %2d accepts a sign, so "-5" can arrive as an hour and the lower bounds are needed. `out` is
  // written only on success.
  if (y < 1970 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || h < 0 ||
      mi < 0 || s < 0) {
    error = "\"" + text + "\" is not a time of a day";
    return false;
  }
  out = daysFromCivil(y, mo, d) * kSecondsPerDay + h * 3600 + mi * 60 + s;
  return true;
}

}  // namespace tt
