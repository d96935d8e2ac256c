// Two copies of the game on one data folder (two windows, two browser tabs): the first owns
// the folder and keeps every find; the second says it plays without saving and writes
// nothing, so it cannot overwrite the first's progress.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/json.h"
#include "platform/scene_data/text_file.h"
#include "platform/services/data_folder_lock.h"
#include "tests/common/test_paths.h"
#include "tests/platform/services/temp_directory.h"
#include "tests/platform/services/writer_process.h"

namespace {

const char* const kScene = "1_kitchen & lounge";
const char* const kMarked[] = {"Drum", "Xylophone", "Guitar", "Trumpet", "Tambourine"};

// A copy of the game playing a lounge visit headless on the folder, its log on the pipe.
std::vector<std::string> visit(const tt::test::TempDirectory& data, const std::string& input,
                               int frames) {
  return {"--headless",
          "--scene",
          kScene,
          "--input",
          tt::testing::testDataDir() + "/fixtures/input/" + input,
          "--frames",
          std::to_string(frames),
          "--size",
          "960x540",  // the visits' pixel positions are written for this screen
          "--data-dir",
          data.str()};
}

tt::Json prefsIn(const tt::test::TempDirectory& data) {
  std::string text, error;
  EXPECT_TRUE(tt::readTextFile(data.file("prefs.json"), tt::FileKind::Preferences, text, error))
      << error;
  return text.empty() ? tt::Json::object() : tt::Json::parse(text);
}

// The instruments whose find the file holds.
std::vector<std::string> foundIn(const tt::Json& prefs) {
  std::vector<std::string> found;
  for (const char* name : kMarked)
    if (prefs.value(std::string(name) + " isForHiddenGame", 0) == 1) found.push_back(name);
  return found;
}

TEST(TwoCopiesOnOneFolder, TheOwnerKeepsEveryFindAndTheSecondSaysItPlaysWithoutSaving) {
  tt::test::TempDirectory data;
  std::ofstream(data.file("prefs.json")) << "{\"1_kitchen & lounge\": 1}";  // music earned
  // The first finds the drum, the xylophone and the trumpet, and plays on long after.
  tt::test::WriterProcess first(TT_TOOL_game_copy, visit(data, "kitchen_hidden_first.json", 1400),
                                true);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!std::filesystem::exists(data.file(tt::DataFolderLock::kFileName)) &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(std::filesystem::exists(data.file(tt::DataFolderLock::kFileName)));
  // The second, started while the first plays, finds the guitar and the tambourine.
  tt::test::WriterProcess second(TT_TOOL_game_copy, visit(data, "kitchen_hidden_second.json", 480),
                                 true);
  EXPECT_EQ(second.wait(), 0) << second.output();
  EXPECT_NE(second.output().find("this one plays without saving"), std::string::npos)
      << second.output();
  EXPECT_EQ(first.wait(), 0) << first.output();
  EXPECT_EQ(first.output().find("without saving"), std::string::npos) << first.output();

  // Everything the first found is there, the count agreeing with the flags.
  const tt::Json owned = prefsIn(data);
  EXPECT_EQ(foundIn(owned), (std::vector<std::string>{"Drum", "Xylophone", "Trumpet"}));
  EXPECT_EQ(owned.value("InstrumentPlayed", -1), 3);
  EXPECT_FALSE(owned.contains("Boombox"));

  // Alone on the folder, the second visit's finds are kept and complete the game.
  tt::test::WriterProcess again(TT_TOOL_game_copy, visit(data, "kitchen_hidden_second.json", 480),
                                true);
  EXPECT_EQ(again.wait(), 0) << again.output();
  const tt::Json after = prefsIn(data);
  EXPECT_EQ(foundIn(after).size(), 5u);
  EXPECT_EQ(after.value("InstrumentPlayed", -1), 5);
  EXPECT_EQ(after.value("Boombox", 0), 1);
}

}  // namespace
