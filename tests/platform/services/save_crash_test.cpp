// Kills a process in the middle of saving places, again and again, and checks that every
// place still reads and is never older than the last save the process had finished.
// TT_SAVE_KILLS sets the number of kills (the documented campaign runs 2,000).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "platform/log.h"
#include "platform/services/save_store.h"
#include "temp_directory.h"
#include "writer_process.h"

namespace tt {
namespace {

using test::WriterProcess;

TEST(SaveCrashSafety, EveryPlaceReadsAndIsNeverOlderThanTheLastFinishedSave) {
  Log::setEcho(false);
  Log::clearCapture();
  test::TempDirectory dir;
  std::mt19937 rng(20270104);  // fixed, so a failure can be replayed
  std::uniform_int_distribution<int> delayUs(0, 30000);
  const char* env = std::getenv("TT_SAVE_KILLS");
  const int kills = env ? std::max(1, std::atoi(env)) : 40;

  long completed = -1;
  int unreadable = 0, older = 0;
  for (int round = 0; round < kills; ++round) {
    {
      WriterProcess writer(TT_TOOL_save_writer, dir.str(), completed + 1);
      ASSERT_TRUE(writer.waitForFirstWrite(10000)) << "the writer never wrote, round " << round;
      std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
      writer.killAndWait();
      ASSERT_GT(writer.lastCompleted(), completed);
      completed = writer.lastCompleted();
    }
    SaveStore::open(dir.str());
    for (const char* place : {"1_Bed Chamber", "4_beach"}) {
      const auto loaded = SaveStore::read(place);
      if (!loaded) {
        ++unreadable;
        ADD_FAILURE() << place << " did not read after round " << round;
        continue;
      }
      const long generation = loaded->contents.value("generation", -1L);
      if (generation < completed) {
        ++older;
        ADD_FAILURE() << place << " holds generation " << generation << ", older than " << completed
                      << ", after round " << round;
      }
    }
    SaveStore::close();
  }
  // A kill between keeping the old copy and writing the new one is read from the old copy
  // (a warning); nothing is ever set aside.
  for (const auto& line : Log::captured()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  Log::setEcho(true);
  RecordProperty("kills", std::to_string(kills));
  RecordProperty("unreadable", std::to_string(unreadable));
  RecordProperty("older", std::to_string(older));
  std::printf("%d kills: %d unreadable places, %d older than the last finished save\n", kills,
              unreadable, older);
}

}  // namespace
}  // namespace tt
