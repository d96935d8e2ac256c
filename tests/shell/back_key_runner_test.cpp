// The back key on every kind of screen, through the runner as a player meets it: one screen
// up (a place or a minigame does what its own back button does, the selection screen goes to
// the main menu), an open pop-up or panel closed first, and only the main menu asks to leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "platform/scene_data/text_file.h"
#include "platform/services/prefs.h"
#include "shell/app.h"
#include "tests/platform/services/temp_directory.h"

namespace {

// Each row of a table here becomes one complete headless run of the app. play() writes the row's
// prefs and an input timeline with the back key into a temporary directory, runs the app and
// returns the JSON dump it leaves. The tests then judge the run by the dump alone: the last scene
// loaded, and which objects were active at the end. Global run state and prefs are cleared after
// each run, since all rows share one process.
struct Screen {
  const char* what;
  const char* scene;
  // The whole text of prefs.json for the run; "{}" plays a first launch, while kKnown has the
  // first-launch questions already answered.
  const char* prefs;
  // Entries before the key (taps, calls), as timeline JSON without the brackets.
  const char* before;
  // The key goes down here and up two frames later, so the entries in `before` must be finished by
  // then: a tap at 20 to 23 goes with a key at 40 or later.
  int keyFrame;
  // The scene the run ends in, and objects that must be shown / hidden then.
  const char* endScene;
  // Full object paths. A path in `hidden` also passes when the final scene has no such object,
  // because shownIn() answers false for it.
  std::vector<std::string> shown, hidden;
};

const char* kKnown = R"({"AdsPopUp": 1, "ConsentSet": 0, "Scroll": 1})";
// The trailing comma is required: play() appends the key entries directly after this text. Frame 1
// sets the return scene well before the key at frame 60.
const char* kFromBedroom = R"({"frame": 1, "set": "GameManager.currentSceneToReturnTo",
                                "value": "1_Bed Chamber"},)";

// Runs the screen, presses the back key once (twice with `again`), returns the dump.
tt::Json play(const Screen& s, bool again = false) {
  // A new directory for each call, so prefs saved during one row cannot reach the next.
  tt::test::TempDirectory dir;
  std::string error;
  EXPECT_TRUE(tt::writeTextFile(dir.file("prefs.json"), s.prefs, error)) << error;
  std::string timeline = std::string("[") + s.before;
  // -1 stands for no second press and is skipped. With `again` and keyFrame 300, the key is down
  // at 300 and 320 and up at 302 and 322.
  for (int k : {s.keyFrame, again ? s.keyFrame + 20 : -1}) {
    if (k < 0) continue;
    timeline += R"({"frame": )" + std::to_string(k) + R"(, "key": "back", "down": true},
                 {"frame": )" +
                std::to_string(k + 2) + R"(, "key": "back", "down": false},)";
  }
  // Every entry ends in a comma, so the last one is turned into the closing bracket. This relies
  // on at least one press having been added; with an empty `before` and no press it would
  // overwrite the opening bracket.
  timeline.back() = ']';
  EXPECT_TRUE(tt::writeTextFile(dir.file("input.json"), timeline, error)) << error;
  tt::AppOptions o;
  o.headless = true;
  o.scene = s.scene;
  // Leaves 300 frames after the press for fades and scene loads to finish before the dump: a key
  // at 60 gives a run of 360 frames.
  o.frames = s.keyFrame + 300;
  o.width = 640;  // small: the table is about routes, not pixels
  o.height = 360;
  o.dataDir = dir.path().string();
  o.inputFile = dir.file("input.json");
  o.dump = dir.file("dump.json");
  tt::Log::setEcho(false);
  EXPECT_EQ(tt::runApp(o), 0) << s.what;
  tt::Log::setEcho(true);
  // The app ran inside this process, so its statics and open prefs would otherwise carry over into
  // the next row.
  tt::RunState::reset();
  tt::Prefs::close();
  std::string text;
  EXPECT_TRUE(tt::readTextFile(o.dump, tt::FileKind::RunOutput, text, error)) << error;
  return tt::Json::parse(text);
}

// Takes the first object with this path; a missing object counts as not shown.
bool shownIn(const tt::Json& dump, const std::string& path) {
  for (const tt::Json& o : dump["objects"])
    if (o["path"] == path) return o["activeInHierarchy"].get<bool>();
  return false;
}

TEST(BackKeyThroughTheRunner, GoesOneScreenUpAndClosesWhatIsOpenFirst) {
  const std::string exitCard = "MenuCanvas/ExitPopUp/ExitPopBg";
  // Rows with something open must end in the scene they began in, which proves that the key was
  // used up by the panel. For example, with settings open in Selection, the tap is at 20 to 23,
  // the key at 40, and the run ends at 340 still in Selection rather than in Main Menu.
  const std::vector<Screen> screens = {
      {"main menu: asks to leave", "Main Menu", kKnown, "", 300, "Main Menu", {exitCard}, {}},
      {"main menu, first launch: the privacy note closes, the consent question stays",
       "Main Menu",
       "{}",
       "",
       30,
       "Main Menu",
       {"MenuCanvas/ConsentPanel"},
       {"MenuCanvas/PolicyPanel", exitCard}},
      {"main menu, settings open: they close",
       "Main Menu",
       kKnown,
       R"({"frame": 300, "touch": "down", "at": "MenuCanvas/SettingsButton"},
          {"frame": 303, "touch": "up", "at": "MenuCanvas/SettingsButton"},)",
       330,
       "Main Menu",
       {},
       {"MenuCanvas/SettingsPanel", exitCard}},
      {"selection: the main menu", "Selection", kKnown, "", 30, "Main Menu", {}, {}},
      {"selection, settings open: they close",
       "Selection",
       kKnown,
       R"({"frame": 20, "touch": "down", "at": "SelectionCanvas/SettingsButton"},
          {"frame": 23, "touch": "up", "at": "SelectionCanvas/SettingsButton"},)",
       40,
       "Selection",
       {},
       {"SelectionCanvas/SettingsPanel"}},
      {"a place: the selection", "1_Bed Chamber", kKnown, "", 30, "Selection", {}, {}},
      {"a place, the minigame menu open: it folds",
       "1_Bed Chamber",
       kKnown,
       R"({"frame": 20, "touch": "down", "at": "Canvas/CharacterButton/MinigameMenu/MainButton"},
          {"frame": 23, "touch": "up", "at": "Canvas/CharacterButton/MinigameMenu/MainButton"},)",
       80,
       "1_Bed Chamber",
       {"Canvas/CharacterButton/BackButton"},
       {}},
      {"a place, the character bar open: it closes",
       "1_Bed Chamber",
       kKnown,
       R"({"frame": 20, "touch": "down", "at": "Canvas/CharacterButton"},
          {"frame": 23, "touch": "up", "at": "Canvas/CharacterButton"},)",
       90,
       "1_Bed Chamber",
       {"Canvas/CharacterButton/BackButton"},
       {"Main Camera/CharacterBar"}},
      {"the hut: walks out",
       "3_island",
       kKnown,
       R"({"frame": 20, "call": "Hut#HutLoaderScript.StartActivity"},)",
       300,
       "3_island",
       {"Canvas/CharacterButton/BackButton"},
       {"Canvas/CharacterButton/HutBackButton"}},
      {"hangman: back where it was opened",
       "14. Hangman Scene",
       kKnown,
       kFromBedroom,
       60,
       "1_Bed Chamber",
       {},
       {}},
      {"memory", "10. Memory Matching Game", kKnown, kFromBedroom, 60, "1_Bed Chamber", {}, {}},
      {"darts", "DartGameMiniGame", kKnown, kFromBedroom, 60, "1_Bed Chamber", {}, {}},
      {"dragon", "Dragon Mini Game", kKnown, kFromBedroom, 60, "1_Bed Chamber", {}, {}},
      {"washroom", "Basement Mini Game", kKnown, kFromBedroom, 60, "1_Bed Chamber", {}, {}},
      {"the washroom's germ game: back in the washroom, as its home button leaves it",
       "Basement Mini Game",
       kKnown,
       R"({"frame": 10, "set": "Washroom#WashroomScript.playMiniGame", "value": true},
          {"frame": 20, "touch": "down", "at": "Room/Console"},
          {"frame": 23, "touch": "up", "at": "Room/Console"},)",
       60,
       "Basement Mini Game",
       {"Canvas/BackButton"},
       {"GamePopUp"}},
      {"a minigame, settings open: they close",
       "Dragon Mini Game",
       kKnown,
       R"({"frame": 20, "touch": "down", "at": "Canvas/SettingsButton"},
          {"frame": 23, "touch": "up", "at": "Canvas/SettingsButton"},)",
       40,
       "Dragon Mini Game",
       {},
       {"ShellCanvas/SettingsPanel"}},
  };
  for (const Screen& s : screens) {
    const tt::Json dump = play(s);
    // The list includes the starting scene, so a row that stays put passes on that first load.
    EXPECT_EQ(dump["sceneLoads"].back()["scene"], s.endScene) << s.what;
    for (const std::string& p : s.shown) EXPECT_TRUE(shownIn(dump, p)) << s.what << ": " << p;
    for (const std::string& p : s.hidden) EXPECT_FALSE(shownIn(dump, p)) << s.what << ": " << p;
    // Rows that expect the exit card must name it first in `shown`, as only that element is
    // compared. The empty check has to come before the index.
    if (s.shown.empty() || s.shown[0] != exitCard) {
      EXPECT_FALSE(shownIn(dump, exitCard)) << s.what << ": only the main menu asks to leave";
    }
  }
}

TEST(BackKeyThroughTheRunner, AtTheMainMenuASecondPressStays) {
  // The first press at 300 opens the exit card and the second at 320 has to close it again.
  const tt::Json dump = play({"twice", "Main Menu", kKnown, "", 300, "Main Menu", {}, {}}, true);
  // One load is the start itself, so neither press reloaded the menu or went to another scene.
  EXPECT_EQ(dump["sceneLoads"].size(), 1u);
  EXPECT_FALSE(shownIn(dump, "MenuCanvas/ExitPopUp/ExitPopBg")) << "the back key is stay";
  // 600 is keyFrame 300 plus the 300 frames play() adds; an app that had quit on the second press
  // would have stopped near 320.
  EXPECT_EQ(dump["frame"], 600) << "the game went on";
}

}  // namespace
