// Play time read from preferences that may be damaged or from another day: anything it
// cannot use reads as no limit or as a fresh count, never as a rest the child did not earn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/run_state.h"
#include "platform/services/prefs.h"
#include "platform/services/wall_clock.h"
#include "shell/play_time.h"

namespace {

// Checks what PlayTime makes of the minutes, day and used seconds stored in Prefs. The fixture
// resets the shared run state and closes Prefs before and after each test, and sets the clock to a
// fixed morning. Each test then stores values first and asks PlayTime afterwards, moving the clock
// to reach another day.
class PlayTimeFromPrefs : public ::testing::Test {
 protected:
  PlayTimeFromPrefs() {
    tt::RunState::reset();
    tt::Prefs::close();
    tt::WallClock::setTestStart(tt::WallClock::daysFromCivil(2027, 1, 4) * 86400 + 10 * 3600);
  }
  ~PlayTimeFromPrefs() override {
    tt::RunState::reset();
    tt::Prefs::close();
  }
  static int today() { return static_cast<int>(tt::WallClock::today()); }
};

TEST_F(PlayTimeFromPrefs, BadOrOldValuesGiveSafeDefaults) {
  struct Case {
    const char* what;
    // Used time is in seconds: 900 is exactly 15 minutes, so a rest is due on reaching the limit,
    // not only past it.
    int minutes, day, used;  // as stored; day -1: today
    int minutesRead;
    bool rest;
  };
  const std::vector<Case> cases = {
      {"15 minutes used up", 15, -1, 900, 15, true},
      {"not a choice: no limit", 7, -1, 900, 0, false},
      {"negative: no limit", -15, -1, 900, 0, false},
      {"a count from yesterday starts again", 15, 20000, 900, 15, false},
      {"a negative count is none", 15, -1, -50, 15, false},
      {"a count beyond a day is a full day", 60, -1, 1 << 30, 60, true},
  };
  for (const Case& c : cases) {
    // The fixture's constructor runs once per test, not per case, so its set-up is repeated here
    // to keep cases apart.
    tt::RunState::reset();
    tt::Prefs::close();
    tt::WallClock::setTestStart(tt::WallClock::daysFromCivil(2027, 1, 4) * 86400 + 10 * 3600);
    tt::Prefs::setInts({{"PlayTimeMinutes", c.minutes},
                        {"PlayTimeDay", c.day < 0 ? today() : c.day},
                        {"PlayTimeUsed", c.used}});
    EXPECT_EQ(PlayTime::minutes(), c.minutesRead) << c.what;
    EXPECT_EQ(PlayTime::restDue(), c.rest) << c.what;
    EXPECT_GE(PlayTime::usedSeconds, 0) << c.what;
    EXPECT_LE(PlayTime::usedSeconds, 24 * 60 * 60) << c.what;
  }
}

TEST_F(PlayTimeFromPrefs, AFreedDayEndsTheRestForThatDayOnly) {
  tt::Prefs::setInts({{"PlayTimeMinutes", 30}, {"PlayTimeDay", today()}, {"PlayTimeUsed", 1800}});
  ASSERT_TRUE(PlayTime::restDue());
  PlayTime::freeToday();
  EXPECT_FALSE(PlayTime::restDue());
  // 1800 + 3600 seconds is far past the 30 minutes, so only the freed day holds the rest back.
  PlayTime::count(3600);
  EXPECT_FALSE(PlayTime::restDue()) << "freed: the count goes on, the rest does not come";
  tt::WallClock::setTestStart(tt::WallClock::daysFromCivil(2027, 1, 5) * 86400 + 10 * 3600);
  // Exactly 30 minutes again, enough only if the freeing ended with the old day.
  PlayTime::count(1800);
  EXPECT_TRUE(PlayTime::restDue()) << "the next day has its own minutes";
}

}  // namespace
