// A child's whole first visit in one headless run of the game, as a recorded session drives
// it: a timeline of taps on the buttons by their paths (wherever the screen puts them), from
// the first launch to the back key's "leave".
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/json.h"
#include "platform/scene_data/text_file.h"
#include "shell/app.h"
#include "tests/platform/services/temp_directory.h"

namespace {

void tap(tt::Json& timeline, int frame, const std::string& path) {
  timeline.push_back({{"frame", frame}, {"touch", "down"}, {"at", path}});
  timeline.push_back({{"frame", frame + 3}, {"touch", "up"}, {"at", path}});
}

TEST(WholeVisitThroughTheRunner, FromTheFirstLaunchThroughThePlacesAndAMinigameToQuitting) {
  tt::Json t = tt::Json::array({{{"frame", 1}, {"network", "online"}}});
  tap(t, 10, "MenuCanvas/PolicyPanel/Card/Ok");  // the privacy note, in front of the question
  tap(t, 30, "MenuCanvas/ConsentPanel/Card/No");
  tap(t, 340, "MenuCanvas/PlayButton");  // once the intro has brought it in
  tap(t, 900, "SelectionCanvas/Scroll/Viewport/Content/Bedroom");  // after the scroll demo
  tap(t, 1350, "Canvas/CharacterButton/SettingsButton");
  tap(t, 1380, "ShellCanvas/SettingsPanel/Card/Music");
  tap(t, 1410, "ShellCanvas/SettingsPanel/Card/Resume");
  tap(t, 1450, "Canvas/CharacterButton/MinigameMenu/MainButton");
  tap(t, 1520, "Canvas/CharacterButton/MinigameMenu/Content/Option0");  // hangman, unfolded
  tap(t, 1850, "Canvas/StartPopUp/Panel/StartButton");
  tap(t, 1950, "Canvas/BackButton");
  // Past the launch's first two minutes (the timeline moves its clock on), the third change:
  // an advert is due.
  t.push_back({{"frame", 2100}, {"set", "MobAdsNetwork.clockShift"}, {"value", 200}});
  tap(t, 2200, "Canvas/CharacterButton/BackButton");
  tap(t, 2600, "HouseInterstitial/Close");  // our house advert, closed after its delay
  // The back key: from the selection to the main menu, which asks; leave.
  for (int frame : {2850, 3250}) {
    t.push_back({{"frame", frame}, {"key", "back"}});
    t.push_back({{"frame", frame + 2}, {"key", "back"}, {"down", false}});
  }
  tap(t, 3280, "MenuCanvas/ExitPopUp/ExitPopBg/Leave");

  tt::test::TempDirectory dir;
  tt::AppOptions o;
  o.headless = true;
  o.scene = "Main Menu";
  o.frames = 3600;
  o.inputFile = dir.file("visit.input.json");
  o.dump = dir.file("visit.dump.json");
  std::string error;
  ASSERT_TRUE(tt::writeTextFile(o.inputFile, t.dump(), error)) << error;
  ASSERT_EQ(tt::runApp(o), 0) << "every tap found its button and yes quit";
  std::string text;
  ASSERT_TRUE(tt::readTextFile(o.dump, tt::FileKind::RunOutput, text, error)) << error;
  const tt::Json dump = tt::Json::parse(text);

  std::vector<std::string> loads;
  for (const tt::Json& l : dump["sceneLoads"]) loads.push_back(l["scene"]);
  EXPECT_EQ(loads,
            (std::vector<std::string>{"Main Menu", "LoadingScene", "Selection", "LoadingScene",
                                      "1_Bed Chamber", "14. Hangman Scene", "1_Bed Chamber",
                                      "LoadingScene", "Selection", "LoadingScene", "Main Menu"}));
  EXPECT_LT(dump["frame"].get<int>(), 3300) << "the run ends at the leave";
  EXPECT_EQ(dump["prefs"]["ConsentSet"], 0) << "the parent's no is kept";
  EXPECT_EQ(dump["prefs"]["MusicOn"], 0);
  EXPECT_EQ(dump["timeScale"], 1);
  for (const tt::Json& o : dump["objects"]) {
    if (o["path"] == "BGMusic") {
      EXPECT_EQ(o["components"][0]["volume"], 0) << "music stays off";
    }
  }

  // The selection, the drop-down and the back button count three scene changes: online, the
  // last loading screen shows the interstitial at 50 %.
  std::vector<std::pair<std::string, int>> lines;
  for (const tt::Json& l : dump["log"])
    if (l["text"] == "Enter Show ADs " || l["text"] == "Quit")
      lines.emplace_back(l["text"], l["frame"]);
  ASSERT_EQ(lines.size(), 2u);
  int closed = 0;
  for (const tt::Json& l : dump["log"])
    closed += l["text"] == "HandleInterstitialClosed event received";
  EXPECT_EQ(closed, 1) << "the house advert was shown and closed";
  EXPECT_EQ(lines[0].first, "Enter Show ADs ");
  EXPECT_GT(lines[0].second, 2299);
  EXPECT_LT(lines[0].second, 2501);
  EXPECT_EQ(lines[1].first, "Quit");
  int quits = 0;
  for (const tt::Json& e : dump["analytics"])
    quits += e["parameters"].value("QuitedGame", "") == "Quit Game From Main Menu";
  EXPECT_EQ(quits, 1);
}

}  // namespace
