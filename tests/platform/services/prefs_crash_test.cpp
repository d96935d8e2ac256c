// Kills a process in the middle of writing preferences, again and again, and checks that
// the file always parses and holds every write the process had finished.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/log.h"
#include "platform/services/prefs.h"
#include "temp_directory.h"
#include "writer_process.h"

namespace tt {
namespace {

using test::WriterProcess;

TEST(PrefsCrashSafety, EveryCompletedWriteSurvivesAKillAtAnyMoment) {
  Log::setEcho(false);
  Log::clearCapture();
  test::TempDirectory dir;
  std::mt19937 rng(20240611);  // fixed, so a failure can be replayed
  std::uniform_int_distribution<int> delayUs(0, 30000);

  long completed = -1;  // every k0..k<completed> must be in the file
  constexpr int kKills = 40;
  for (int round = 0; round < kKills; ++round) {
    {
      WriterProcess writer(TT_TOOL_prefs_writer, dir.str(), completed + 1);
      ASSERT_TRUE(writer.waitForFirstWrite(10000)) << "the writer never wrote, round " << round;
      std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
      writer.killAndWait();
      ASSERT_GT(writer.lastCompleted(), completed);
      completed = writer.lastCompleted();
    }

    Prefs::open(dir.str());
    ASSERT_FALSE(std::filesystem::exists(dir.file("prefs.json.corrupt-1")))
        << "the file did not parse after round " << round;
    for (long i = 0; i <= completed; ++i) {
      ASSERT_EQ(Prefs::getInt("k" + std::to_string(i), -1), i) << "round " << round;
    }
    // A write the child finished but was killed before reporting may be there too, no more.
    EXPECT_LE(Prefs::all().size(), size_t(completed + 2));
    Prefs::close();
  }
  EXPECT_TRUE(Log::captured().empty());
  Log::setEcho(true);
  RecordProperty("writes", std::to_string(completed + 1));
}

}  // namespace
}  // namespace tt
