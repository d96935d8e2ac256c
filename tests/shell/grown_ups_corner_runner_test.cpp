// The grown-ups' corner and play time through the runner, launch after launch from one data
// folder, as a family meets them: what the corner switches stays switched, a place started
// again comes back as its scene says, and the day's play time ends in the rest screen, which
// stays over a relaunch the same day and is gone the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "platform/scene_data/text_file.h"
#include "platform/services/prefs.h"
#include "platform/services/wall_clock.h"
#include "shell/app.h"
#include "tests/common/test_paths.h"
#include "tests/platform/services/temp_directory.h"

namespace {

const char* kKnown = R"({"AdsPopUp": 1, "ConsentSet": 0, "Scroll": 1})";
const int kJan4 = static_cast<int>(tt::WallClock::daysFromCivil(2027, 1, 4));

// A timeline written entry by entry, taps three frames long.
struct Timeline {
  tt::Json entries = tt::Json::array();
  int frame = 10;
  void tap(const std::string& path, int after = 12) {
    entries.push_back({{"frame", frame}, {"touch", "down"}, {"at", path}});
    entries.push_back({{"frame", frame + 3}, {"touch", "up"}, {"at", path}});
    frame += after;
  }
  void set(const std::string& field, tt::Json value) {
    entries.push_back({{"frame", frame++}, {"set", field}, {"value", std::move(value)}});
  }
  void back() {
    entries.push_back({{"frame", frame}, {"key", "back"}, {"down", true}});
    entries.push_back({{"frame", frame + 2}, {"key", "back"}, {"down", false}});
    frame += 12;
  }
  // The gate of `gate` (an object with a ParentalGate) after a tap on `button`: the runner
  // cannot read, so the question's digits are made known, then tapped key by key.
  void passGate(const std::string& button, const std::string& gate) {
    tap(button);
    set(gate + "#ParentalGate.asked", {3, 1, 4, 1, 5});
    for (int d : {3, 1, 4, 1, 5}) tap(gate + "/Gate/Card/Key" + std::to_string(d), 8);
  }
};

struct Launch {
  Launch(std::string scene, int frames = 60, std::string clock = "", bool tapToLift = false)
      : scene(std::move(scene)), frames(frames), clock(std::move(clock)), tapToLift(tapToLift) {}
  std::string scene;  // "" the game's first scene
  int frames;
  std::string clock;  // "" the device's clock
  bool tapToLift;     // --tap-to-lift
};

class CornerThroughTheRunner : public ::testing::Test {
 protected:
  CornerThroughTheRunner() { tt::Log::setEcho(false); }
  ~CornerThroughTheRunner() override { tt::Log::setEcho(true); }

  void prefs(const std::string& json) {
    std::filesystem::create_directories(dir.file("data"));
    std::string error;
    ASSERT_TRUE(tt::writeTextFile(dir.file("data/prefs.json"), json, error)) << error;
  }
  // One launch from the data folder; returns its dump.
  tt::Json launch(const Launch& l, const Timeline& t = {}) {
    std::string error;
    EXPECT_TRUE(tt::writeTextFile(dir.file("input.json"), t.entries.dump(), error)) << error;
    tt::AppOptions o;
    o.headless = true;
    o.scene = l.scene;
    o.frames = l.frames;
    o.width = 1024;
    o.height = 768;
    o.dataDir = dir.file("data");
    o.inputFile = dir.file("input.json");
    o.dump = dir.file("dump.json");
    o.tapToLift = l.tapToLift;
    if (!l.clock.empty()) {
      int64_t at = 0;
      EXPECT_TRUE(tt::WallClock::parse(l.clock, at, error)) << error;
      o.clock = at;
    }
    EXPECT_EQ(tt::runApp(o), 0) << l.scene;
    tt::RunState::reset();
    tt::Prefs::close();
    std::string text;
    EXPECT_TRUE(tt::readTextFile(o.dump, tt::FileKind::RunOutput, text, error)) << error;
    return text.empty() ? tt::Json() : tt::Json::parse(text);
  }

  static const tt::Json* objectAt(const tt::Json& dump, const std::string& path) {
    for (const tt::Json& o : dump["objects"])
      if (o["path"] == path) return &o;
    return nullptr;
  }
  static bool shown(const tt::Json& dump, const std::string& path) {
    const tt::Json* o = objectAt(dump, path);
    return o && (*o)["activeInHierarchy"].get<bool>();
  }
  static bool logged(const tt::Json& dump, const std::string& words) {
    for (const tt::Json& l : dump["log"])
      if (l["text"].get<std::string>().find(words) != std::string::npos) return true;
    return false;
  }
  // The frame at which `scene` was last loaded, or -1.
  static int loadedAt(const tt::Json& dump, const std::string& scene) {
    int at = -1;
    for (const tt::Json& l : dump["sceneLoads"])
      if (l["scene"] == scene) at = l["frame"].get<int>();
    return at;
  }

  tt::test::TempDirectory dir;
};

TEST_F(CornerThroughTheRunner, EverySwitchAndChoiceIsKeptForTheNextLaunch) {
  prefs(kKnown);
  const std::string c = "MenuCanvas/GrownUps";
  const std::string p = c + "/Panel/Card/";
  Timeline t;
  t.frame = 300;  // after the menu's intro
  t.passGate("MenuCanvas/GrownUpsButton", c);
  for (const char* s : {"Sound", "Music", "Vibration", "TapToLift", "PersonalisedAds", "PlayTime2"})
    t.tap(p + s);
  tt::Json dump = launch({"Main Menu", t.frame + 20}, t);
  EXPECT_TRUE(shown(dump, c + "/Panel")) << "the gate was passed";

  dump = launch({"Main Menu", 5});
  const tt::Json& kept = dump["prefs"];
  EXPECT_EQ(kept["SoundOn"], 0);
  EXPECT_EQ(kept["MusicOn"], 0);
  EXPECT_EQ(kept["VibrationOn"], 0);
  EXPECT_EQ(kept["TapToLift"], 1);
  EXPECT_EQ(kept["ConsentSet"], 1);
  EXPECT_EQ(kept["PlayTimeMinutes"], 30);
  const tt::Json& statics = dump["statics"];
  EXPECT_EQ(statics["GameManager.soundState"], false);
  EXPECT_EQ(statics["GameManager.musicState"], false);
  EXPECT_EQ(statics["GameManager.disableVibration"], true);
  EXPECT_EQ(statics["ItemMover.tapToLift"], true);

  // Switched off again, tap-to-lift stays off; the command line still switches it on.
  t = Timeline();
  t.frame = 300;
  t.passGate("MenuCanvas/GrownUpsButton", c);
  t.tap(p + "TapToLift");
  dump = launch({"Main Menu", t.frame + 5}, t);
  EXPECT_EQ(dump["prefs"]["TapToLift"], 0);
  EXPECT_EQ(launch({"1_Bed Chamber", 3})["statics"]["ItemMover.tapToLift"], false);
  EXPECT_EQ(launch({"1_Bed Chamber", 3, "", true})["statics"]["ItemMover.tapToLift"], true);
}

// The language page names each language in its own words; a tap there switches the game at
// once and keeps the choice for the next launch.
TEST_F(CornerThroughTheRunner, TheLanguageChosenInTheCornerSpeaksAtOnceAndAfterARelaunch) {
  prefs(kKnown);
  const std::string c = "MenuCanvas/GrownUps";
  const std::string page = c + "/Language/Card/";
  auto textOf = [](const tt::Json& dump, const std::string& path) {
    if (const tt::Json* o = objectAt(dump, path))
      for (const tt::Json& comp : (*o)["components"])
        if (comp["type"] == "Text") return comp["text"].get<std::string>();
    return std::string("(no text at ") + path + ")";
  };
  Timeline t;
  t.frame = 300;
  t.passGate("MenuCanvas/GrownUpsButton", c);
  t.tap(c + "/Panel/Card/Language");
  const int shownAt = t.frame;
  t.tap(page + "Language6");  // Polski
  tt::Json dump = launch({"Main Menu", shownAt}, t);
  EXPECT_TRUE(shown(dump, c + "/Language"));
  const std::vector<std::string> names = {
      "English",  "Español", "Français", "Deutsch", "Português (Brasil)",
      "Italiano", "Polski",  "Türkçe"};
  for (size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(textOf(dump, page + "Language" + std::to_string(i) + "/Label"), names[i]);

  dump = launch({"Main Menu", t.frame + 5}, t);
  EXPECT_EQ(dump["prefs"]["language"], 6);
  EXPECT_EQ(textOf(dump, page + "Title"), "Język") << "the corner speaks Polish at once";
  EXPECT_EQ(textOf(dump, page + "Language0/Label"), "English") << "names stay their own";
  dump = launch({"Main Menu", 5});
  EXPECT_EQ(textOf(dump, "MenuCanvas/GrownUpsButton/Label"), "Dorośli") << "kept for the relaunch";
}

// The bedroom's save of an earlier format has the teddy on the desk; started again from the
// corner over the bedroom's settings, the bedroom opens anew as its scene has it, its save is
// gone, and a relaunch finds it so too.
TEST_F(CornerThroughTheRunner, APlaceStartedAgainComesBackAsItsSceneSays) {
  prefs(kKnown);
  std::filesystem::create_directories(dir.file("data/world"));
  std::filesystem::copy_file(tt::testing::testDataDir() + "/fixtures/saves/1_Bed_Chamber.v1.save",
                             dir.file("data/world/1_Bed_Chamber.save"));
  const std::string c = "ShellCanvas/GrownUps";
  Timeline t;
  t.tap("Canvas/CharacterButton/SettingsButton");
  t.passGate("ShellCanvas/SettingsPanel/Card/GrownUpsButton", c);
  t.tap(c + "/Panel/Card/StartAgain");
  t.tap(c + "/StartAgain/Card/Place0");
  t.tap(c + "/Confirm/Card/No");  // a change of mind keeps everything
  const int askedAgain = t.frame;
  t.tap(c + "/StartAgain/Card/Place0");
  t.tap(c + "/Confirm/Card/Yes");
  tt::Json dump = launch({"1_Bed Chamber", askedAgain - 1}, t);
  EXPECT_TRUE(objectAt(dump, "DeskTop/P2/Teddy")) << "no still keeps the teddy on the desk";
  dump = launch({"1_Bed Chamber", t.frame + 30}, t);
  EXPECT_TRUE(logged(dump, "Start again: \"1_Bed Chamber\" is as new"));
  EXPECT_GE(loadedAt(dump, "1_Bed Chamber"), askedAgain + 12) << "the bedroom opens anew";
  EXPECT_FALSE(objectAt(dump, "DeskTop/P2/Teddy"));
  EXPECT_FALSE(shown(dump, "ShellCanvas/SettingsPanel")) << "and plays on";

  dump = launch({"1_Bed Chamber", 3});
  EXPECT_FALSE(objectAt(dump, "DeskTop/P2/Teddy")) << "after a relaunch too";
  EXPECT_FALSE(logged(dump, "no longer in the place")) << "the old save was not read";
}

// 15 minutes a day; 10 s are left when the test sets the count. Only play counts.
TEST_F(CornerThroughTheRunner, PlayTimeEndsInTheRestScreenAtTheSetMinute) {
  prefs(R"({"AdsPopUp": 1, "ConsentSet": 0, "Scroll": 1, "PlayTimeMinutes": 15})");
  Timeline t;
  t.set("PlayTime.usedSeconds", 15 * 60 - 10);
  const int setAt = t.frame;
  tt::Json dump = launch({"Selection", setAt + 11 * 60, "2027-01-04T10:00"}, t);
  const int rest = loadedAt(dump, "Rest");
  EXPECT_GE(rest, setAt + 10 * 60) << "not before the minute";
  EXPECT_LE(rest, setAt + 10 * 60 + 60) << "at the minute, after a quiet fade";
  EXPECT_EQ(loadedAt(dump, "LoadingScene"), -1) << "straight there: no loading screen, no advert";
  EXPECT_EQ(dump["prefs"]["PlayTimeDay"], kJan4);
  EXPECT_GE(dump["prefs"]["PlayTimeUsed"].get<int>(), 15 * 60);

  // The same day, a relaunch opens the rest screen, and the back key does not leave it.
  t = Timeline();
  t.back();
  dump = launch({"", 120, "2027-01-04T18:00"}, t);
  EXPECT_EQ(dump["scene"], "Rest");
  EXPECT_EQ(dump["sceneLoads"].size(), 1u);
  EXPECT_TRUE(shown(dump, "RestCanvas/GrownUpsButton"));
  // Nor does any scene asked for on the command line.
  EXPECT_EQ(launch({"1_Bed Chamber", 60, "2027-01-04T18:00"})["scene"], "Rest");

  // At midnight the rest is over: the main menu, and the count starts again.
  dump = launch({"", 15 * 60, "2027-01-04T23:59:55"});
  EXPECT_GT(loadedAt(dump, "Main Menu"), 5 * 60);
  EXPECT_EQ(dump["scene"], "Main Menu");
  dump = launch({"", 5, "2027-01-05T08:00"});
  EXPECT_EQ(dump["scene"], "Main Menu") << "the next day starts at the menu";
  EXPECT_EQ(dump["prefs"]["PlayTimeDay"], kJan4 + 1);
  EXPECT_LT(dump["prefs"]["PlayTimeUsed"].get<int>(), 60);
}

TEST_F(CornerThroughTheRunner, PausedPlayDoesNotCount) {
  prefs(R"({"AdsPopUp": 1, "ConsentSet": 0, "Scroll": 1, "PlayTimeMinutes": 15})");
  Timeline t;
  t.set("PlayTime.usedSeconds", 15 * 60 - 10);
  t.tap("SelectionCanvas/SettingsButton");
  const tt::Json dump = launch({"Selection", 30 * 60, "2027-01-04T10:00"}, t);
  EXPECT_EQ(dump["scene"], "Selection") << "the settings panel paused the count";
  EXPECT_LT(dump["statics"]["PlayTime.usedSeconds"].get<double>(), 15 * 60 - 9);
}

// A grown-up who passes the gate on the rest screen lets the child play on today.
TEST_F(CornerThroughTheRunner, TheGateLiftsTheRestForToday) {
  prefs(R"({"AdsPopUp": 1, "ConsentSet": 0, "Scroll": 1, "PlayTimeMinutes": 15,
            "PlayTimeDay": )" +
        std::to_string(kJan4) + R"(, "PlayTimeUsed": 900})");
  Timeline t;
  t.passGate("RestCanvas/GrownUpsButton", "RestCanvas");
  tt::Json dump = launch({"", t.frame + 120, "2027-01-04T18:00"}, t);
  EXPECT_EQ(dump["scene"], "Main Menu");
  EXPECT_EQ(dump["prefs"]["PlayTimeFreeDay"], kJan4);
  EXPECT_EQ(launch({"", 5, "2027-01-04T19:00"})["scene"], "Main Menu") << "for the whole day";
}

}  // namespace
