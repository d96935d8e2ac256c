// The tinytrips app: what the command line makes of the exit code.
#include <gtest/gtest.h>

#include "platform/app/monkey.h"
#include "platform/json.h"
#include "platform/scene_data/text_file.h"
#include "shell/app.h"
#include "tests/common/test_paths.h"
#include "tests/platform/services/temp_directory.h"

namespace tt {
namespace {

TEST(AppTest, CommandLineOutcomesGiveTheirExitCodes) {
  const std::vector<std::pair<std::vector<const char*>, int>> cases = {
      {{"tinytrips", "--frames", "many"}, 2},
      {{"tinytrips", "--help"}, 0},
      {{"tinytrips", "--headless", "--frames", "1", "--scene", "No Such Scene"}, 1},
  };
  for (auto& [argv, code] : cases) {
    SCOPED_TRACE(argv[1]);
    EXPECT_EQ(runApp(static_cast<int>(argv.size()), const_cast<char**>(argv.data())), code);
  }
}

// Random play ends by itself once its events are played and the scene has settled, and the
// same seed gives the same dump.
TEST(AppTest, RandomPlayEndsOnItsOwnAndTheSameSeedGivesTheSameDump) {
  test::TempDirectory dir;
  const std::string scene = testing::testDataDir() + "/fixtures/scenes/touches.scene.json";
  auto play = [&](const char* plan, const std::string& dump) {
    const std::vector<const char*> argv = {"tinytrips", "--headless", "--scene-file", scene.c_str(),
                                           "--size",    "640x360",    "--monkey",     plan,
                                           "--dump",    dump.c_str()};
    EXPECT_EQ(runApp(static_cast<int>(argv.size()), const_cast<char**>(argv.data())), 0);
    std::string text, error;
    EXPECT_TRUE(readTextFile(dump, text, error)) << error;
    return text;
  };
  const std::string a = play("5:400", dir.file("a.json")), b = play("5:400", dir.file("b.json"));
  EXPECT_EQ(a, b);
  EXPECT_NE(a, play("6:400", dir.file("c.json")));
  const Json dump = Json::parse(a);
  EXPECT_GT(dump["frame"].get<int>(), 100 + Monkey::kSettleFrames);
  EXPECT_LT(dump["frame"].get<int>(), 400 * 10 + Monkey::kSettleFrames);
}

// A child who quits the game starts it again: random play that reaches the exit pop-up's yes
// goes on in its first scene until its events are played.
TEST(AppTest, RandomPlayThatQuitsTheGameOpensItsFirstSceneAgainAndPlaysOn) {
  test::TempDirectory dir;
  const std::string input = dir.file("quit.input.json"), dump = dir.file("quit.dump.json");
  std::string error;
  ASSERT_TRUE(writeTextFile(
      input, R"([{"frame": 30, "call": "MenuCanvas/ExitPopUp#ExitPopUp.YesButton"}])", error))
      << error;
  const std::vector<const char*> argv = {"tinytrips", "--headless",  "--scene",  "Main Menu",
                                         "--size",    "640x360",     "--monkey", "2:300",
                                         "--input",   input.c_str(), "--dump",   dump.c_str()};
  EXPECT_EQ(runApp(static_cast<int>(argv.size()), const_cast<char**>(argv.data())), 0);
  std::string text;
  ASSERT_TRUE(readTextFile(dump, text, error)) << error;
  const Json d = Json::parse(text);
  ASSERT_GE(d["sceneLoads"].size(), 2u);
  EXPECT_EQ(d["sceneLoads"][1]["scene"], "Main Menu");
  EXPECT_EQ(d["sceneLoads"][1]["frame"], 30);
  int reopened = 0;
  for (const Json& l : d["log"])
    reopened += l["text"] == "run: the game quit; \"Main Menu\" opens again";
  EXPECT_GE(reopened, 1);
  EXPECT_GT(d["frame"].get<int>(), 30 + Monkey::kSettleFrames) << "the run went on to its end";
}

}  // namespace
}  // namespace tt
