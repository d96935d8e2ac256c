// The tinytrips app: what the command line makes of the exit code.
#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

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
    EXPECT_TRUE(readTextFile(dump, tt::FileKind::RunOutput, text, error)) << error;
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
  ASSERT_TRUE(readTextFile(dump, tt::FileKind::RunOutput, text, error)) << error;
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

// A scripted visit in a window with fixed frame steps (how the browser build is checked)
// ends in the state a headless run of the same visit ends in.
TEST(AppTest, AWindowRunWithFixedStepsEndsLikeTheHeadlessRun) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  test::TempDirectory dir;
  const std::string visit = testing::testDataDir() + "/fixtures/input/bedroom_play.json";
  auto play = [&](bool headless, const std::string& name) {
    AppOptions o;
    o.headless = headless;
    o.fixedStep = true;
    o.scene = "1_Bed Chamber";
    o.frames = 240;  // the bar opened, Lily out of it, the view panned, the wardrobe open
    o.inputFile = visit;
    o.dataDir = dir.file(name + "-data");  // never the player's own data
    o.dump = dir.file(name + ".json");
    EXPECT_EQ(runApp(o), 0);
    std::string text, error;
    EXPECT_TRUE(readTextFile(o.dump, tt::FileKind::RunOutput, text, error)) << error;
    return text;
  };
  std::string window;
  {
#if defined(__SANITIZE_ADDRESS__)
    // A window loads system libraries (the GL driver and what SDL opens at run time) that
    // keep a few bytes after they are unloaded, where no suppression can name them.
    __lsan::ScopedDisabler systemLibraries;
#endif
    window = play(false, "window");
  }
  EXPECT_NE(window.find("contains On Close"), std::string::npos);  // the wardrobe opened
  const std::string headless = play(true, "headless");
  if (window == headless) return;
  // Shows where the two runs part, not two whole dumps.
  std::istringstream a(window), b(headless);
  std::string lineA, lineB, before;
  int line = 1;
  while (std::getline(a, lineA) && std::getline(b, lineB) && lineA == lineB) {
    before = lineA;
    ++line;
  }
  ADD_FAILURE() << "the dumps part at line " << line << " (after \"" << before << "\"): window \""
                << lineA << "\", headless \"" << lineB << "\"";
}

}  // namespace
}  // namespace tt
