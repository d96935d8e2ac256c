// Kills a process in the middle of appending analytics events, again and again, and checks
// that reading the file back always gives every event the process had flushed, in order:
// a kill may tear the last line, never an earlier one, and the next run starts a new line.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/log.h"
#include "platform/services/analytics.h"
#include "temp_directory.h"
#include "writer_process.h"

namespace tt {
namespace {

using test::WriterProcess;

TEST(AnalyticsCrashSafety, NoFlushedLineIsLostToAKillAtAnyMoment) {
  Log::setEcho(false);
  Log::clearCapture();
  test::TempDirectory dir;
  std::mt19937 rng(20261225);  // fixed, so a failure can be replayed
  std::uniform_int_distribution<int> delayUs(0, 30000);

  long completed = -1;  // events 0..completed were flushed and must all be read back
  int torn = 0, tornInAll = 0, killsInFile = 0;
  size_t total = 0, reported = 0;
  constexpr uintmax_t kFreshFileAfterBytes = 16u << 20;
  constexpr int kKills = 30;
  for (int round = 0; round < kKills; ++round) {
    {
      WriterProcess writer(TT_TOOL_analytics_writer, dir.str(), completed + 1);
      ASSERT_TRUE(writer.waitForFirstWrite(10000)) << "the writer never wrote, round " << round;
      std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
      writer.killAndWait();
      ASSERT_GT(writer.lastCompleted(), completed);
      completed = writer.lastCompleted();
    }

    std::vector<AnalyticsRecord> records;
    std::string error;
    ASSERT_TRUE(Analytics::readFile(dir.file("analytics.jsonl"), records, &torn, error)) << error;
    // Every flushed event, in order, each once; one more may have been flushed unreported.
    ASSERT_GE(static_cast<long>(records.size()), completed + 1) << "round " << round;
    ASSERT_LE(static_cast<long>(records.size()), completed + 2) << "round " << round;
    for (size_t i = 0; i < records.size(); ++i) {
      ASSERT_EQ(records[i].event.name, "tick");
      ASSERT_EQ(records[i].event.parameters.at("i"), std::to_string(i)) << "round " << round;
    }
    // At most one torn piece per kill, each a line of its own.
    ++killsInFile;
    EXPECT_LE(torn, killsInFile);
    completed = static_cast<long>(records.size()) - 1;
    total += records.size() - reported;
    reported = records.size();
    // A fast machine writes megabytes a round: start a new file long before the reader's
    // size limit, so the check does not depend on the machine's speed.
    if (std::filesystem::file_size(dir.file("analytics.jsonl")) > kFreshFileAfterBytes) {
      std::filesystem::remove(dir.file("analytics.jsonl"));
      completed = -1;
      reported = 0;
      tornInAll += torn;
      killsInFile = 0;
    }
  }
  RecordProperty("events", std::to_string(total));
  RecordProperty("tornLines", std::to_string(tornInAll + torn));
  Log::setEcho(true);
}

}  // namespace
}  // namespace tt
