// Kills the lounge's hidden game again and again while it stores its finds, and checks after
// every kill that the count of found instruments equals the flags stored (it once ran one
// ahead, and a restart then counted a found instrument twice) and that the cassette player
// is unlocked exactly when five are found.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/log.h"
#include "platform/services/prefs.h"
#include "stage/music/play_drum_sound_script.h"
#include "tests/platform/services/temp_directory.h"
#include "tests/platform/services/writer_process.h"

namespace {

const char* const kMarked[] = {"Drum", "Xylophone", "Guitar", "Trumpet", "Tambourine"};

// tools/test runs a few hundred kills; TT_HIDDEN_GAME_KILLS=2000 the long run (README).
int killsToRun() {
  const char* asked = std::getenv("TT_HIDDEN_GAME_KILLS");
  return asked && std::atoi(asked) > 0 ? std::atoi(asked) : 100;
}

TEST(HiddenInstrumentsCrashSafety, TheCountAlwaysEqualsTheFlagsAfterAKillAtAnyMoment) {
  tt::Log::setEcho(false);
  tt::Log::clearCapture();
  tt::test::TempDirectory dir;
  std::mt19937 rng(20270104);  // fixed, so a failure can be replayed
  // Five finds take a few milliseconds (two fsyncs each): most kills land among them.
  std::uniform_int_distribution<int> delayUs(0, 12000);
  const int kills = killsToRun();
  int games = 0, midGame = 0;
  for (int round = 0; round < kills; ++round) {
    int reported = -1;
    {
      tt::test::WriterProcess writer(TT_TOOL_hidden_game_writer, {dir.str()});
      ASSERT_TRUE(writer.waitForFirstWrite(10000)) << "the writer never started, round " << round;
      std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
      writer.killAndWait();
      reported = static_cast<int>(writer.lastCompleted());
    }
    tt::Prefs::open(dir.str());
    ASSERT_FALSE(std::filesystem::exists(dir.file("prefs.json.corrupt-1"))) << "round " << round;
    const int count = tt::Prefs::getInt(PlayDrumSoundScript::kInstrumentPlayedKey);
    int flags = 0;
    for (const char* name : kMarked)
      flags += tt::Prefs::getInt(std::string(name) + PlayDrumSoundScript::kHiddenGameSuffix);
    ASSERT_EQ(count, flags) << "round " << round;
    ASSERT_EQ(tt::Prefs::getInt("Boombox"), count >= 5 ? 1 : 0) << "round " << round;
    // Every find the writer reported is there; one more may have landed unreported.
    ASSERT_GE(count, reported) << "round " << round;
    ASSERT_LE(count, reported + 1) << "round " << round;
    tt::Prefs::close();
    if (count < 5) {
      ++midGame;
    } else {  // a new child starts a new game
      ++games;
      std::filesystem::remove(dir.file("prefs.json"));
    }
  }
  EXPECT_TRUE(tt::Log::captured().empty());
  tt::Log::setEcho(true);
  RecordProperty("kills", std::to_string(kills));
  RecordProperty("killsMidGame", std::to_string(midGame));
  RecordProperty("gamesCompleted", std::to_string(games));
  std::printf("%d kills: %d in the middle of a game, %d games completed\n", kills, midGame, games);
}

}  // namespace
