// The app shell as the game runs it: the real menus, loading screen and bedroom from scenes/,
// driven by touches on their buttons, headless frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/main_script.h"
#include "core/pan_lock.h"
#include "core/scene_flow.h"
#include "core/screen_fader.h"
#include "items/item_mover.h"
#include "platform/ads/ads.h"
#include "platform/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/log.h"
#include "platform/physics/physics_world.h"
#include "platform/render/art_preload.h"
#include "platform/render/sprite.h"
#include "platform/run_state.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/scene_loader.h"
#include "platform/services/analytics.h"
#include "platform/services/device.h"
#include "platform/services/network.h"
#include "platform/services/prefs.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"
#include "shell/app.h"
#include "shell/drop_down_menu_script.h"
#include "shell/grown_ups_corner.h"
#include "shell/loading_scene.h"
#include "shell/mob_ads_network.h"
#include "shell/parental_gate.h"
#include "shell/play_time.h"
#include "shell/selection_manager.h"
#include "shell/setting_script.h"
#include "tests/common/test_paths.h"
#include "tests/platform/services/temp_directory.h"

namespace {

// Runs the game headless, a fixed step at a time: a test opens a scene, injects touches or keys on
// named objects, steps some frames, then reads the outcome from scene objects, static game state,
// stored preferences, and the captured log and analytics. Those statics outlive a test, so the
// fixture resets them at both ends. Preferences and statics that a scene reads while starting must
// be set before it is opened. Opening a scene directly skips the game's own transitions; waiting
// to reach one lets them run. The final test does without the fixture and starts the whole program
// from files in a temporary folder.
const std::string kRoot = tt::testing::testDataDir() + "/..";
const std::string kStandIn = "examples/Minigame Stand-in";

class AppShell : public ::testing::Test {
 protected:
  AppShell() : engine(config()) {
    tt::RunState::reset();
    tt::Prefs::close();
    tt::Log::setEcho(false);
    tt::Network::force(true);
    std::string error;
    EXPECT_TRUE(tt::ProjectSettings::load(kRoot + "/project.json", settings, error)) << error;
    tt::Assets::setRoot(kRoot + "/assets");
    tt::InputSystem::addTo(engine);
    tt::PhysicsWorld::of(engine);
    tt::AudioSystem::ensure(engine);
    PlayTime::addTo(engine);
    settings.apply();
    tt::SceneLoader::install(engine, tt::SceneFiles(kRoot), &settings);
  }
  ~AppShell() override {
    tt::RunState::reset();
    tt::Prefs::close();
    tt::Log::setEcho(true);
  }
  static tt::EngineConfig config() {
    tt::EngineConfig c;
    c.headless = true;
    return c;
  }

  void open(const std::string& scene) {
    std::string error;
    ASSERT_TRUE(engine.loadSceneNow(scene, &error)) << error;
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(engine.config().frameTime);
  }
  void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
  std::string scene() { return engine.activeScene().name(); }
  // Runs until the scene is `name` (at most `limit` seconds); true when it got there.
  bool reach(const std::string& name, float limit = 12) {
    for (int i = 0; i < limit * 60 && scene() != name; ++i) frames(1);
    frames(2);
    return scene() == name;
  }
  tt::GameObject* object(const std::string& path) {
    const size_t slash = path.find('/');
    tt::GameObject* g = engine.find(path.substr(0, slash));
    if (g && slash != std::string::npos) {
      tt::Transform* t = g->transform().find(path.substr(slash + 1));
      g = t ? &t->gameObject() : nullptr;
    }
    return g;
  }
  bool shown(const std::string& path) {
    tt::GameObject* g = object(path);
    return g && g->activeInHierarchy();
  }
  // A finger on the middle of a UI element, held for two frames.
  void tap(const std::string& path) {
    tt::GameObject* g = object(path);
    ASSERT_TRUE(g && g->activeInHierarchy()) << path << " is not on screen";
    tt::Vec2 at = g->getComponent<tt::RectTransform>()->screenRect().center();
    tt::Input::injectTouch(0, tt::TouchPhase::Began, at);
    frames(2);
    tt::Input::injectTouch(0, tt::TouchPhase::Ended, at);
    frames(2);
  }
  void key(tt::Key k) {
    tt::Input::injectKey(k, true);
    frames(1);
    tt::Input::injectKey(k, false);
    frames(1);
  }
  int reports(const std::string& event, const std::string& key) {
    int n = 0;
    for (const auto& e : tt::Analytics::captured())
      if (e.name == event && e.parameters.count(key)) ++n;
    return n;
  }
  bool logged(const std::string& text) {
    for (const auto& line : tt::Log::captured())
      if (line.text.find(text) != std::string::npos) return true;
    return false;
  }
  tt::AudioSource* music() {
    tt::GameObject* g = engine.find("BGMusic");
    return g ? g->getComponent<tt::AudioSource>() : nullptr;
  }
  int musicObjects() {
    int n = 0;
    engine.forEachRoot([&](tt::GameObject& g) { n += g.name() == "BGMusic"; });
    return n;
  }
  bool usable(const std::string& path) {
    tt::GameObject* g = object(path);
    auto* b = g ? g->getComponent<tt::Button>() : nullptr;
    return b && b->isInteractable();
  }

  // Declared before the engine, and so destroyed after it: the scene loader installed in the
  // engine holds a pointer to these settings.
  tt::ProjectSettings settings;
  tt::Engine engine;
};

// A whole first visit, touch by touch: first launch with the consent dialog and the privacy
// panel, the menu, the selection screen, the bedroom through the loading screen, the settings
// (pause), music off, back to the selection, and the bedroom once more: the third scene change
// makes an interstitial due, shown at 50 % of the loading bar when online and not offline.
class FirstVisit : public AppShell, public ::testing::WithParamInterface<bool> {};

TEST_P(FirstVisit, FromTheFirstLaunchToTheBedroomAndBackByTouchAlone) {
  const bool online = GetParam();
  tt::Network::force(online);
  open("Main Menu");
  EXPECT_EQ(tt::Prefs::getInt("AdsPopUp"), 1);
  EXPECT_TRUE(shown("MenuCanvas/ConsentPanel"));
  EXPECT_TRUE(shown("MenuCanvas/PolicyPanel"));
  EXPECT_EQ(reports("MainMenu", "EnterInGame"), 1);
  EXPECT_FALSE(tt::Prefs::hasKey("ConsentSet")) << "only the parent's answer is stored";
  EXPECT_FALSE(tt::Ads::localNetwork()->stats().mediationConsent);
  tap("MenuCanvas/PolicyPanel/Card/Ok");
  EXPECT_FALSE(shown("MenuCanvas/PolicyPanel"));
  key(tt::Key::Escape);
  EXPECT_FALSE(shown("MenuCanvas/ExitPopUp/ExitPopBg")) << "no exit prompt over the question";
  EXPECT_TRUE(shown("MenuCanvas/ConsentPanel"));

  tap("MenuCanvas/ConsentPanel/Card/No");
  EXPECT_EQ(tt::Prefs::getInt("ConsentSet", -1), 0);
  EXPECT_FALSE(shown("MenuCanvas/ConsentPanel"));
  EXPECT_FALSE(usable("MenuCanvas/PlayButton")) << "the intro is still running";
  seconds(4.6f);
  ASSERT_TRUE(usable("MenuCanvas/PlayButton"));
  tap("MenuCanvas/PlayButton");
  EXPECT_TRUE(logged("Show Ads On Home: False"));
  ASSERT_TRUE(reach(SceneFlow::kLoadingScene, 3));
  ASSERT_TRUE(reach("Selection"));
  EXPECT_EQ(musicObjects(), 1);

  // The first visit demonstrates the scroll (the buttons usable all the while).
  EXPECT_TRUE(usable("SelectionCanvas/Scroll/Viewport/Content/Bedroom"));
  seconds(2.5f);
  EXPECT_EQ(tt::Prefs::getInt("Scroll"), 1);
  tap("SelectionCanvas/Scroll/Viewport/Content/Bedroom");
  EXPECT_EQ(GameManager::sceneCounter, 1);
  ASSERT_TRUE(reach(SceneFlow::kLoadingScene, 3));
  ASSERT_TRUE(reach("1_Bed Chamber"));
  EXPECT_EQ(tt::Ads::localNetwork()->stats().interstitialsShown, 0);

  // Settings: paused, touches and time stand still; music off.
  frames(60);
  tap("Canvas/CharacterButton/SettingsButton");
  EXPECT_TRUE(GameManager::gamePaused);
  EXPECT_EQ(tt::Time::timeScale(), 0);
  const double pausedAt = tt::Time::time();
  int touches = 0;
  MainScript::OnMouseDown.add(this, "count", [&](int, tt::Vec3) { ++touches; });
  tt::Input::injectTouch(0, tt::TouchPhase::Began, {960, 300});
  frames(30);
  tt::Input::injectTouch(0, tt::TouchPhase::Ended, {960, 300});
  frames(2);
  EXPECT_EQ(touches, 0);
  EXPECT_EQ(tt::Time::time(), pausedAt);
  tap("ShellCanvas/SettingsPanel/Card/Music");
  EXPECT_FALSE(GameManager::musicState);
  EXPECT_EQ(tt::Prefs::getInt("MusicOn", -1), 0);
  ASSERT_NE(music(), nullptr);
  EXPECT_EQ(music()->volume, 0);
  tap("ShellCanvas/SettingsPanel/Card/Resume");
  EXPECT_FALSE(GameManager::gamePaused);
  EXPECT_EQ(tt::Time::timeScale(), 1);
  MainScript::OnMouseDown.clear();

  tap("Canvas/CharacterButton/BackButton");
  EXPECT_EQ(reports("GamePlay", "ReturnToSelectionFromPause"), 1);
  EXPECT_EQ(GameManager::sceneCounter, 2);
  ASSERT_TRUE(reach("Selection"));
  EXPECT_EQ(music()->volume, 0) << "music switched off stays off in the next scene";
  EXPECT_EQ(musicObjects(), 1);

  // The third scene change decides: online, the next loading screen shows the advert (the
  // launch's clock is moved past its first two minutes, in which none opens).
  MobAdsNetwork::clockShift = 200;
  tap("SelectionCanvas/Scroll/Viewport/Content/Bedroom");
  EXPECT_EQ(GameManager::showAds, online);
  ASSERT_TRUE(reach(SceneFlow::kLoadingScene, 3));
  EXPECT_EQ(shown("LoadingCanvas/AdsText"), online);
  EXPECT_NE(shown("LoadingCanvas/LoadingText"), online);
  if (online) {
    // Our house advert covers the screen and holds the game; its close button comes within
    // 5 s, and closing it lets the loading screen go on.
    for (int i = 0; i < 300 && !engine.find("HouseInterstitial"); ++i) frames(1);
    ASSERT_TRUE(shown("HouseInterstitial"));
    EXPECT_FALSE(shown("HouseInterstitial/Close"));
    EXPECT_EQ(tt::Time::timeScale(), 0);
    seconds(5);
    tap("HouseInterstitial/Close");
    frames(2);
    EXPECT_EQ(engine.find("HouseInterstitial"), nullptr);
    EXPECT_EQ(tt::Time::timeScale(), 1);
  }
  ASSERT_TRUE(reach("1_Bed Chamber"));
  EXPECT_EQ(tt::Ads::localNetwork()->stats().interstitialsShown, online ? 1 : 0);
  EXPECT_EQ(logged("HandleInterstitialClosed event received"), online);
  EXPECT_EQ(logged("Enter Show ADs "), online);
  EXPECT_EQ(reports("Loading", "Interstitial"), online ? 1 : 0);
  EXPECT_EQ(reports("Loading", "LoadingStarted"), 4);
}

// The kitchen's music is earned by a rewarded video: the offer, yes, our rewarded card to
// the end of its countdown, its close; the unlock is there on the next launch too.
TEST_F(AppShell, TheKitchensRewardedOfferUnlocksItsMusicForGood) {
  tt::Prefs::setInt("AdsPopUp", 1);
  tt::Prefs::setInt("ConsentSet", 0);
  open("Main Menu");
  frames(90);  // the ad layer started and its adverts loaded
  open("1_kitchen & lounge");
  const std::string offer = "Canvas/CharacterButton/MusicButton/1_kitchen & lounge";
  EXPECT_FALSE(usable("Canvas/CharacterButton/MusicButton"));
  tap(offer);
  ASSERT_TRUE(shown("OfferCanvas/VideoAdPopUp"));
  tap("OfferCanvas/VideoAdPopUp/Card/Yes");
  // A grown-up first: the gate asks, and its right digits start the video.
  ParentalGate* gate = engine.find("ShellCanvas")->getComponent<ParentalGate>();
  ASSERT_TRUE(gate->isOpen);
  EXPECT_EQ(engine.find("HouseRewarded"), nullptr);
  const std::vector<int> digits = gate->asked;
  for (int d : digits) tap("ShellCanvas/Gate/Card/Key" + std::to_string(d));
  for (int i = 0; i < 60 && !engine.find("HouseRewarded"); ++i) frames(1);
  ASSERT_TRUE(shown("HouseRewarded/Close")) << "the rewarded card can be closed at once";
  seconds(5.5f);
  tap("HouseRewarded/Close");
  frames(40);
  EXPECT_EQ(tt::Prefs::getInt("1_kitchen & lounge"), 1);
  EXPECT_TRUE(usable("Canvas/CharacterButton/MusicButton"));
  EXPECT_FALSE(shown("Canvas/CharacterButton/MusicButton/Lock"));
  EXPECT_FALSE(shown(offer));
  EXPECT_FALSE(shown("OfferCanvas/VideoAdPopUp"));
  EXPECT_EQ(reports("GamePlay", "RewardGiven"), 1);

  // The next visit, as after a restart: the scene starts from the stored key alone.
  open("Selection");
  open("1_kitchen & lounge");
  EXPECT_FALSE(shown(offer));
  EXPECT_TRUE(usable("Canvas/CharacterButton/MusicButton"));
}

// The name generator turns the parameter into a suffix, true into Online and false into Offline.
// googletest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Network, FirstVisit, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Online" : "Offline"; });

TEST_F(AppShell, AParentsNoSurvivesTheNextVisitOfTheMenu) {
  tt::Prefs::setInt("AdsPopUp", 1);
  tt::Prefs::setInt("ConsentSet", 0);
  open("Main Menu");
  EXPECT_FALSE(shown("MenuCanvas/ConsentPanel"));
  EXPECT_FALSE(shown("MenuCanvas/PolicyPanel"));
  EXPECT_EQ(reports("MainMenu", "EnterInGame"), 0);
  open("Main Menu");
  EXPECT_EQ(tt::Prefs::getInt("ConsentSet"), 0);
  EXPECT_FALSE(tt::Ads::localNetwork()->stats().mediationConsent);
  EXPECT_EQ(musicObjects(), 1) << "a new visit replaces the music, never doubles it";
}

// A place or a minigame opened without the menu first (a relaunch into a saved place) was
// silent: only the menu started the music. Each starts it when none plays, once, at the
// music switch's volume, and the menu's next visit still leaves one music.
TEST_F(AppShell, APlaceOrAMinigameOpenedFirstHasItsMusicToo) {
  tt::Prefs::setInt("AdsPopUp", 1);
  GameManager::musicState = true;
  for (const char* first : {"1_kitchen & lounge", "14. Hangman Scene"}) {
    open(first);
    frames(2);
    ASSERT_NE(music(), nullptr) << first;
    EXPECT_TRUE(music()->isPlaying()) << first;
    EXPECT_GT(music()->volume, 0.0f) << first;
    open("1_Bed Chamber");
    EXPECT_EQ(musicObjects(), 1) << first << ", then a place: the same music goes on";
    open("Main Menu");
    frames(2);
    EXPECT_EQ(musicObjects(), 1) << first << ", then the menu";
    EXPECT_TRUE(music()->isPlaying()) << first;
    tt::destroy(engine.find("BGMusic"));
    frames(1);
  }
  tt::Prefs::setInt("MusicOn", 0);  // the music switch off, as kept from the last visit
  GameManager::musicState = false;
  open("2_terminal");
  frames(2);
  ASSERT_NE(music(), nullptr);
  EXPECT_EQ(music()->volume, 0.0f) << "the music switch is off";
}

TEST_F(AppShell, TheMusicObjectSurvivesSceneLoadsAndIsReplacedByTheNextMenu) {
  tt::Prefs::setInt("AdsPopUp", 1);
  open("Main Menu");
  tt::GameObject* first = engine.find("BGMusic");
  open("Selection");
  EXPECT_EQ(engine.find("BGMusic"), first);
  open("Main Menu");
  frames(2);
  EXPECT_EQ(musicObjects(), 1);
  EXPECT_NE(engine.find("BGMusic"), nullptr);
  EXPECT_TRUE(music()->isPlaying());
}

TEST_F(AppShell, StoredSwitchesAreAppliedWhenAPlaceOpens) {
  tt::Prefs::setInt("MusicOn", 0);
  tt::Prefs::setInt("SoundOn", 0);
  tt::Prefs::setInt("VibrationOn", 0);
  open("1_Bed Chamber");
  EXPECT_FALSE(GameManager::musicState);
  EXPECT_FALSE(GameManager::soundState);
  EXPECT_TRUE(GameManager::disableVibration);
  for (tt::AudioSource* s : engine.findObjectsOfType<tt::AudioSource>())
    EXPECT_EQ(s->volume, 0) << s->gameObject().path();
}

TEST_F(AppShell, TheScrollDemonstrationRunsOnlyOnTheFirstVisit) {
  open("Selection");
  auto* bar = object("SelectionCanvas/Scroll/Scrollbar")->getComponent<tt::Scrollbar>();
  const std::string bedroom = "SelectionCanvas/Scroll/Viewport/Content/Bedroom";
  frames(30);
  EXPECT_GT(bar->value, 0.1f);
  EXPECT_TRUE(usable(bedroom)) << "usable while the row moves";
  seconds(2);
  EXPECT_EQ(bar->value, 0);
  EXPECT_EQ(tt::Prefs::getInt("Scroll"), 1);
  EXPECT_TRUE(usable(bedroom));
  open("Selection");
  EXPECT_TRUE(usable(bedroom));
  frames(30);
  EXPECT_EQ(bar = object("SelectionCanvas/Scroll/Scrollbar")->getComponent<tt::Scrollbar>(), bar);
  EXPECT_EQ(bar->value, 0);
}

// The first tap on the selection screen is never lost: a tap during the demonstration stops
// it where it is and opens what the finger touched.
TEST_F(AppShell, ATapDuringTheScrollDemonstrationOpensWhatItTouched) {
  open("Selection");
  auto* bar = object("SelectionCanvas/Scroll/Scrollbar")->getComponent<tt::Scrollbar>();
  frames(30);
  const float moving = bar->value;
  ASSERT_GT(moving, 0.1f);
  ASSERT_LT(moving, 0.9f);
  tap("SelectionCanvas/Scroll/Viewport/Content/Island");
  EXPECT_TRUE(SceneFlow::leaving());
  EXPECT_EQ(tt::Prefs::getInt("Scroll"), 1) << "the demonstration is over";
  EXPECT_NEAR(bar->value, moving, 0.03f) << "the row stays where the finger found it";
  EXPECT_TRUE(reach("3_island"));
}

TEST_F(AppShell, AButtonOfAnUnbuiltSceneIsLockedAndLoadsNothing) {
  tt::Prefs::setInt("Scroll", 1);
  open("Selection");
  auto& manager = *engine.find("Selection")->getComponent<SelectionManager>();
  for (size_t i = 0; i < manager.levels.size(); ++i) {
    const bool built = SceneFlow::isBuilt(manager.levels[i]);
    const std::string path = manager.levelHandler[i]->path();
    EXPECT_EQ(usable(path), built) << path;
    EXPECT_EQ(shown(path + "/Lock"), !built) << path;
    if (!built) {
      manager.LevelSelection(static_cast<int>(i));
      EXPECT_FALSE(SceneFlow::leaving()) << path;
    }
  }
  manager.LevelSelection(99);
  EXPECT_TRUE(logged("Selection: no level button 99"));
  EXPECT_EQ(ScreenFader::instance->FadingDirection, -1) << "checked before any fade";
  seconds(3);
  EXPECT_EQ(scene(), "Selection");
}

// Every way to a scene that is not there ends on the selection screen, with an error line.
TEST_F(AppShell, UnknownScenesOpenTheSelectionScreen) {
  struct Case {
    const char* what;
    std::function<void()> go;
  };
  const std::vector<Case> cases = {
      {"number 42", [] { SceneFlow::LoadThroughLoadingScreen(42); }},
      {"number -1", [] { SceneFlow::LoadThroughLoadingScreen(-1); }},
      {"name", [] { SceneFlow::LoadDirect("No Such Scene"); }},
      {"empty return scene", [] { SceneFlow::LoadReturnScene(""); }},
      {"loading screen number",
       [] {
         // OpenNumberedScene takes no argument and works from this static, so the test sets it
         // directly.
         SceneFlow::SceneNumber = 11;
         SceneFlow::OpenNumberedScene();
       }},
  };
  for (const Case& c : cases) {
    // Starting over in the bedroom means that the selection screen can only come from the case at
    // hand. Clearing the capture keeps the error line of the previous case from satisfying this
    // one.
    open("1_Bed Chamber");
    tt::Log::clearCapture();
    c.go();
    EXPECT_TRUE(reach("Selection")) << c.what;
    bool error = false;
    for (const auto& line : tt::Log::captured())
      error |= line.level == tt::LogLevel::Error &&
               line.text.find("opening the selection screen instead") != std::string::npos;
    EXPECT_TRUE(error) << c.what;
  }
}

// The wait for the menu grows with its length: four panels of 0.25 s would take 1 s, plus 0.2 s to
// spare, which is 72 frames. The minigame is then started through the handler directly, twice in a
// row, to check that the first start wins.
TEST_F(AppShell, TheDropDownMenuOpensAMinigameOnceAndItComesBack) {
  open("1_Bed Chamber");
  auto& menu = *object("Canvas/CharacterButton/MinigameMenu")->getComponent<DropDownMenuScript>();
  tap("Canvas/CharacterButton/MinigameMenu/MainButton");
  // Every panel unfolds after the one before it.
  seconds(menu.dropDownTime * static_cast<float>(menu.optionScenes.size()) + 0.2f);
  EXPECT_TRUE(menu.isOptionShown);
  // Must hold before the loop, which looks up one Option object per scene and dereferences it.
  ASSERT_EQ(object("Canvas/CharacterButton/MinigameMenu/Content")->transform().childCount(),
            static_cast<int>(menu.optionScenes.size()));
  for (int i = 0; i < static_cast<int>(menu.optionScenes.size()); ++i) {
    const std::string option =
        "Canvas/CharacterButton/MinigameMenu/Content/Option" + std::to_string(i);
    EXPECT_EQ(object(option)->transform().localScale().x, 1);
    EXPECT_EQ(usable(option), SceneFlow::isBuilt(menu.optionScenes[i])) << option;
  }
  menu.OptionButtonPressed(kStandIn);
  menu.OptionButtonPressed("14. Hangman Scene");  // a second start while leaving: ignored
  tap("Canvas/CharacterButton/SettingsButton");   // and no pause while leaving
  EXPECT_FALSE(GameManager::gamePaused);
  EXPECT_EQ(reports("GamePlay", "MinigameButtonPressed"), 1);
  // The latest event still being the first start shows that neither the second start nor the
  // settings tap sent a report.
  EXPECT_EQ(tt::Analytics::captured().back().parameters.at("MinigameButtonPressed"),
            "1_Bed Chamber " + kStandIn + " pressed From Drop Down Minigame Menu");
  EXPECT_EQ(GameManager::currentSceneToReturnTo, "1_Bed Chamber");
  ASSERT_TRUE(reach(kStandIn, 3));
  // The ignored second start was not counted as a scene change.
  EXPECT_EQ(GameManager::sceneCounter, 1);
  tap("StandInCanvas/BackButton");
  EXPECT_TRUE(reach("1_Bed Chamber", 3));
}

// Along the bottom edge only the round buttons' circles take a touch: a pan or a toy started
// in the corner of a button's square is the place's.
TEST_F(AppShell, OnlyTheCirclesOfTheRoundButtonsTakeATouch) {
  open("3_island");
  frames(60);
  tt::EventSystem* ui = tt::EventSystem::current();
  ASSERT_TRUE(ui);
  const std::string row = "Canvas/CharacterButton";
  for (const std::string& path :
       {row, row + "/BackButton", row + "/SettingsButton", row + "/MinigameMenu/MainButton"}) {
    const tt::Rect r = object(path)->getComponent<tt::RectTransform>()->screenRect();
    const tt::Vec2 size = r.size();
    EXPECT_EQ(ui->raycastTopmost(r.center()), object(path)) << path;
    EXPECT_EQ(ui->raycastTopmost({r.max.x - size.x * 0.5f, r.max.y - 2}), object(path))
        << path << ": the top of its circle";
    for (tt::Vec2 corner : {r.min + size * 0.08f, r.max - size * 0.08f,
                            tt::Vec2{r.min.x + size.x * 0.08f, r.max.y - size.y * 0.08f}})
      EXPECT_EQ(ui->raycastTopmost(corner), nullptr) << path << ": a corner of its square";
  }
}

// Each minigame of the drop-down menu shows its own picture, none a place's; the selection
// screen lists the places only.
TEST_F(AppShell, EveryMinigameHasItsOwnPictureAndTheSelectionListsPlaces) {
  open("1_Bed Chamber");
  auto& menu = *object("Canvas/CharacterButton/MinigameMenu")->getComponent<DropDownMenuScript>();
  std::set<std::string> pictures;
  for (size_t i = 0; i < menu.optionScenes.size(); ++i) {
    const std::string option =
        "Canvas/CharacterButton/MinigameMenu/Content/Option" + std::to_string(i) + "/Picture";
    const auto& sprite = object(option)->getComponent<tt::Image>()->sprite;
    ASSERT_TRUE(sprite) << option;
    pictures.insert(sprite->name());
  }
  EXPECT_EQ(pictures.size(), menu.optionScenes.size()) << "one picture per minigame";
  const std::vector<std::string> minigames = menu.optionScenes;  // the menu goes with its scene
  tt::Prefs::setInt("Scroll", 1);
  open("Selection");
  auto& selection = *engine.find("Selection")->getComponent<SelectionManager>();
  for (size_t i = 0; i < selection.levels.size(); ++i) {
    const std::string name = SceneFlow::sceneName(selection.levels[i]);
    EXPECT_TRUE(std::find(minigames.begin(), minigames.end(), name) == minigames.end())
        << name << " is a minigame: the menu has it";
    const auto& sprite = selection.levelHandler[i]->getComponent<tt::Image>()->sprite;
    EXPECT_FALSE(pictures.count(sprite->name())) << name << " shares a minigame's picture";
  }
}

TEST_F(AppShell, APauseOrAHeldViewNeverSurvivesASceneLoad) {
  open("1_Bed Chamber");
  tap("Canvas/CharacterButton/BackButton");
  auto& panel = *object("ShellCanvas/SettingsPanel")->getComponent<SettingScript>();
  panel.SettingButtonPressed();  // a settings button still live during the fade
  EXPECT_FALSE(GameManager::gamePaused);
  EXPECT_EQ(tt::Time::timeScale(), 1);
  ASSERT_TRUE(reach("Selection"));
  // Whatever paused the last scene, the next one starts with time running.
  GameManager::gamePaused = true;
  tt::Time::setTimeScale(0);
  open("1_Bed Chamber");
  EXPECT_FALSE(GameManager::gamePaused);
  EXPECT_EQ(tt::Time::timeScale(), 1);
  EXPECT_FALSE(SceneFlow::leaving());
  // Nor does a pan lock: a drag cut short by a leave would freeze the next place's view.
  panLock = true;
  open("Selection");
  EXPECT_FALSE(panLock);
}

TEST_F(AppShell, AFadeWhilePausedStillCompletesInRealTime) {
  open("1_Bed Chamber");
  seconds(1);
  EXPECT_EQ(ScreenFader::instance->a, 0) << "a new scene fades in by itself";
  tap("Canvas/CharacterButton/SettingsButton");
  ASSERT_EQ(tt::Time::timeScale(), 0);
  ScreenFader::instance->FadingDirection = 1;
  // FadingSpeed serves as a duration in seconds: a goes from 0, transparent, to 1 in that time.
  // Game time stands still here, so the fade has to count real frame time.
  seconds(ScreenFader::instance->FadingSpeed);
  EXPECT_EQ(ScreenFader::instance->a, 1);
}

TEST_F(AppShell, TheLoadingScreenRequestsOneAdvertAndTheNextSceneOnce) {
  GameManager::showAds = true;
  GameManager::showAdsOnHome = true;
  // The loading scene takes its target and the advert flags from these statics, so they are set
  // before it opens. Number 1 leads to the selection screen.
  SceneFlow::SceneNumber = 1;
  open(SceneFlow::kLoadingScene);
  auto& loading = *engine.find("LoadingCanvas")->getComponent<LoadingScene>();
  auto* percentage = object("LoadingCanvas/Bar/Percentage")->getComponent<tt::Text>();
  EXPECT_TRUE(shown("LoadingCanvas/AdsText"));
  int requested = 0;
  // The cap of 400 frames is twice the expected length and ends the loop if the scene does not
  // change.
  while (scene() == SceneFlow::kLoadingScene && requested < 400) {
    frames(1);
    ++requested;
    // The scene is checked again because the frame just run may have replaced it, and the bar and
    // the text are gone with the old one. While the bar is below full, the text is its fill
    // rounded to a whole percentage: 0.456 reads 46.
    if (scene() == SceneFlow::kLoadingScene && loading.LoadingBar->fillAmount < 1) {
      EXPECT_EQ(
          percentage->text,
          std::to_string(static_cast<int>(std::lround(loading.LoadingBar->fillAmount * 100))));
    }
  }
  EXPECT_EQ(scene(), "Selection");
  // A bar filling at 0.3 per second needs 3.33 s, or 200 frames. The tolerance allows about 6
  // frames either way.
  EXPECT_NEAR(requested / 60.0, 1 / 0.3, 0.1);
  EXPECT_TRUE(logged("Enter Show ADs "));
  // The request is used up here, so the following loading screen does not repeat it.
  EXPECT_FALSE(GameManager::showAds);
  EXPECT_TRUE(GameManager::showAdsOnHome) << "kept for the next loading screen";
  int loads = 0;
  for (const auto& line : tt::Log::captured())
    loads += line.text == ".....................Loading The Desired Scene.....................";
  EXPECT_EQ(loads, 1);
}

TEST_F(AppShell, TheLoadingBarIsFullOnlyOnceTheNextScenesArtIsMade) {
  SceneFlow::SceneNumber = 2;  // the bedroom, the most art of any place
  open(SceneFlow::kLoadingScene);
  frames(1);
  auto& loading = *engine.find("LoadingCanvas")->getComponent<LoadingScene>();
  ASSERT_TRUE(loading.preloading);
  EXPECT_GT(tt::ArtPreload::requested(), 40);
  int n = 0;
  while (scene() == SceneFlow::kLoadingScene && n < 400) {
    // Holds in one direction: a full bar means finished art, while finished art may still wait for
    // the bar.
    if (loading.LoadingBar->fillAmount >= 1) {
      EXPECT_TRUE(tt::ArtPreload::done());
    }
    frames(1);
    ++n;
  }
  EXPECT_EQ(scene(), "1_Bed Chamber");
  EXPECT_NEAR(n / 60.0, 1 / 0.3, 0.1) << "a headless run waits for the art, not frames";
}

TEST_F(AppShell, LinksOutWaitBehindTheGrownUpCheck) {
  tt::Prefs::setInt("AdsPopUp", 1);
  tt::Prefs::setInt("ConsentSet", 1);
  std::vector<std::string> opened;
  tt::Device::setOpenURLHandler([&](std::string_view url) {
    opened.emplace_back(url);
    return true;
  });
  open("Main Menu");
  seconds(4.6f);
  tap("MenuCanvas/PrivacyButton");
  tap("MenuCanvas/PolicyPanel/Card/Online");
  ASSERT_TRUE(shown("MenuCanvas/Gate"));
  auto& gate = *engine.find("MenuCanvas")->getComponent<ParentalGate>();
  // A child tapping the keys one after another, twice over, never gets through.
  for (int round = 0; round < 2; ++round)
    for (int d = 0; d < 10; ++d) tap("MenuCanvas/Gate/Card/Key" + std::to_string(d));
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(object("MenuCanvas/Gate/Card/Key0")->getComponent<tt::Button>()->interactable)
      << "after a wrong digit the keys wait";
  // A grown-up starts afresh, waits for the keys and reads the digits.
  tap("MenuCanvas/Gate/Card/Close");
  EXPECT_FALSE(shown("MenuCanvas/Gate"));
  tap("MenuCanvas/PolicyPanel/Card/Online");
  seconds(ParentalGate::kWaitAfterWrong);
  const std::vector<int> asked = gate.asked;
  const std::string question = gate.questionText->text;
  for (int d : asked) EXPECT_NE(question.find(ParentalGate::wordOf(d)), std::string::npos);
  for (int d : asked) tap("MenuCanvas/Gate/Card/Key" + std::to_string(d));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], tt::Device::configuredLink("privacy"));
  EXPECT_FALSE(shown("MenuCanvas/Gate"));
  tt::Device::setOpenURLHandler({});
}

// The grown-ups' corner opens only through the gate: a wrong digit brings a new question and
// the corner stays shut, three wrong answers lock the keys, the right digits open it; it asks
// again each time, and the back key closes it back to the menu as it was.
TEST_F(AppShell, TheGrownUpsCornerOpensOnlyThroughTheGate) {
  tt::Prefs::setInt("AdsPopUp", 1);
  tt::Prefs::setInt("ConsentSet", 0);
  open("Main Menu");
  seconds(4.6f);
  const std::string c = "MenuCanvas/GrownUps";
  auto& gate = *object(c)->getComponent<ParentalGate>();
  auto key_ = [&](int d) { return c + "/Gate/Card/Key" + std::to_string(d); };
  tap("MenuCanvas/GrownUpsButton");
  ASSERT_TRUE(shown(c + "/Gate"));
  EXPECT_FALSE(shown(c + "/Panel"));
  for (int wrong = 1; wrong <= ParentalGate::kWrongBeforeLock; ++wrong) {
    const std::vector<int> asked = gate.asked;
    tap(key_((asked[0] + 1) % 10));
    EXPECT_FALSE(shown(c + "/Panel")) << "wrong answer " << wrong;
    EXPECT_TRUE(shown(c + "/Gate"));
    EXPECT_EQ(ParentalGate::wrongAnswers, wrong);
    seconds(ParentalGate::kWaitAfterWrong + 0.1f);
  }
  EXPECT_NE(gate.questionText->text.find("Too many wrong answers"), std::string::npos);
  EXPECT_FALSE(usable(key_(0))) << "three wrong answers lock the keys";
  seconds(ParentalGate::kFirstLock);
  ASSERT_TRUE(usable(key_(0)));
  for (int d : gate.asked) tap(key_(d));
  EXPECT_TRUE(shown(c + "/Panel"));
  EXPECT_FALSE(shown(c + "/Gate"));
  EXPECT_NE(object(c + "/Panel/Card/Version")->getComponent<tt::Text>()->text.find("Version 1"),
            std::string::npos);

  key(tt::Key::Back);
  EXPECT_FALSE(shown(c + "/Panel"));
  EXPECT_FALSE(shown("MenuCanvas/ExitPopUp/ExitPopBg")) << "the key closed the corner only";
  tap("MenuCanvas/GrownUpsButton");
  EXPECT_TRUE(shown(c + "/Gate")) << "a new question each time";
  EXPECT_FALSE(shown(c + "/Panel"));
}

// Over a place's settings panel the corner switches the panel's own switches (the panel
// shows them so at once), and closing the corner leaves the grown-up in the paused panel.
TEST_F(AppShell, TheCornerOverTheSettingsSharesTheirSwitchesAndClosesBackToThem) {
  tt::Prefs::setInt("AdsPopUp", 1);
  open("1_Bed Chamber");
  seconds(1);
  tap("Canvas/CharacterButton/SettingsButton");
  ASSERT_TRUE(shown("ShellCanvas/SettingsPanel"));
  const std::string c = "ShellCanvas/GrownUps";
  tap("ShellCanvas/SettingsPanel/Card/GrownUpsButton");
  for (int d : object(c)->getComponent<ParentalGate>()->asked)
    tap(c + "/Gate/Card/Key" + std::to_string(d));
  ASSERT_TRUE(shown(c + "/Panel"));
  auto words = [&](const std::string& s) {
    return object(c + "/Panel/Card/" + s + "/Label")->getComponent<tt::Text>()->text;
  };
  EXPECT_EQ(words("Music"), "On");
  tap(c + "/Panel/Card/Music");
  EXPECT_FALSE(GameManager::musicState);
  EXPECT_EQ(words("Music"), "Off");
  EXPECT_EQ(tt::Prefs::getInt("MusicOn", 1), 0);
  auto* musicImage = object("ShellCanvas/SettingsPanel/Card/Music")->getComponent<tt::Image>();
  EXPECT_EQ(musicImage->sprite->name(), "music_off") << "the panel shows it too";
  tap(c + "/Panel/Card/Vibration");
  EXPECT_TRUE(GameManager::disableVibration);
  tap(c + "/Panel/Card/TapToLift");
  EXPECT_TRUE(ItemMover::tapToLift);
  tap(c + "/Panel/Card/PlayTime3");
  EXPECT_EQ(tt::Prefs::getInt("PlayTimeMinutes"), 60);
  seconds(5);
  EXPECT_EQ(PlayTime::usedSeconds, 0) << "no play time passes in the corner";

  key(tt::Key::Back);
  EXPECT_FALSE(shown(c + "/Panel"));
  EXPECT_TRUE(shown("ShellCanvas/SettingsPanel")) << "back where the grown-up was";
  EXPECT_TRUE(GameManager::gamePaused);
  EXPECT_EQ(scene(), "1_Bed Chamber");
}

// The consent answer changed in the corner reaches the ad layer at once; a game for children
// still asks for child-directed, non-personalised adverts whatever it says.
TEST_F(AppShell, TheConsentChangedInTheCornerReachesTheAdLayerAtOnce) {
  tt::Prefs::setInt("AdsPopUp", 1);
  tt::Prefs::setInt("ConsentSet", 0);
  for (bool children : {false, true}) {
    tt::AdsSettings ads = tt::Ads::settings();
    ads.childDirected = children;
    tt::Ads::configure(ads);
    open("Main Menu");
    seconds(4.6f);
    const std::string c = "MenuCanvas/GrownUps";
    tap("MenuCanvas/GrownUpsButton");
    for (int d : object(c)->getComponent<ParentalGate>()->asked)
      tap(c + "/Gate/Card/Key" + std::to_string(d));
    const int before = tt::Ads::localNetwork()->stats().consentCalls;
    const bool yes = tt::Prefs::getInt("ConsentSet") == 0;
    tap(c + "/Panel/Card/PersonalisedAds");
    EXPECT_EQ(tt::Prefs::getInt("ConsentSet"), yes ? 1 : 0);
    const auto& stats = tt::Ads::localNetwork()->stats();
    EXPECT_EQ(stats.consentCalls, before + 1) << "at once, not at the next start";
    EXPECT_EQ(stats.mediationConsent, yes && !children);
    EXPECT_EQ(object(c + "/Panel/Card/PersonalisedAds/Label")->getComponent<tt::Text>()->text,
              yes ? "On" : "Off");
  }
}

TEST_F(AppShell, ThePrivacyTextIsReadableInTheGame) {
  tt::Prefs::setInt("AdsPopUp", 1);
  tt::Prefs::setInt("ConsentSet", 0);
  open("Main Menu");
  seconds(4.6f);
  tap("MenuCanvas/PrivacyButton");
  ASSERT_TRUE(shown("MenuCanvas/PolicyPanel"));
  EXPECT_GT(object("MenuCanvas/PolicyPanel/Card/Body")->getComponent<tt::Text>()->text.size(),
            200u);
  key(tt::Key::Back);  // closes the note first
  EXPECT_FALSE(shown("MenuCanvas/ExitPopUp/ExitPopBg"));
  EXPECT_FALSE(shown("MenuCanvas/PolicyPanel"));
  tap("MenuCanvas/PrivacyButton");
  tap("MenuCanvas/PolicyPanel/Card/Ok");
  EXPECT_FALSE(shown("MenuCanvas/PolicyPanel"));
}

// The privacy button of the consent question opens the note in front of the question, and
// the note's OK goes back to it.
TEST_F(AppShell, ThePrivacyNoteOpensInFrontOfTheConsentQuestion) {
  tt::Prefs::setInt("AdsPopUp", 1);
  open("Main Menu");
  ASSERT_TRUE(shown("MenuCanvas/ConsentPanel"));
  tap("MenuCanvas/ConsentPanel/Card/Privacy");
  ASSERT_TRUE(shown("MenuCanvas/PolicyPanel"));
  EXPECT_GT(object("MenuCanvas/PolicyPanel")->transform().siblingIndex(),
            object("MenuCanvas/ConsentPanel")->transform().siblingIndex())
      << "drawn over the question, and taking its touches";
  tap("MenuCanvas/PolicyPanel/Card/Ok");
  EXPECT_FALSE(shown("MenuCanvas/PolicyPanel"));
  EXPECT_TRUE(shown("MenuCanvas/ConsentPanel")) << "back to the question, still to answer";
  tap("MenuCanvas/ConsentPanel/Card/No");
  EXPECT_EQ(tt::Prefs::getInt("ConsentSet"), 0);
}

TEST_F(AppShell, TheBackKeyAsksAndNoCarriesOn) {
  tt::Prefs::setInt("AdsPopUp", 1);
  tt::Prefs::setInt("ConsentSet", 0);
  open("Main Menu");
  key(tt::Key::Back);  // during the intro too
  EXPECT_TRUE(shown("MenuCanvas/ExitPopUp/ExitPopBg"));
  EXPECT_TRUE(logged("Exit Button Pressed"));
  tap("MenuCanvas/ExitPopUp/ExitPopBg/Stay");
  EXPECT_FALSE(shown("MenuCanvas/ExitPopUp/ExitPopBg"));
  EXPECT_FALSE(tt::Device::quitRequested());
  key(tt::Key::Escape);
  tap("MenuCanvas/ExitPopUp/ExitPopBg/Leave");
  EXPECT_TRUE(tt::Device::quitRequested());
  EXPECT_EQ(reports("MainMenu", "QuitedGame"), 1);
}

}  // namespace

// The game itself, started as a player starts it: the back key and the pop-up's yes end it
// with exit code 0.
TEST(App, TheBackKeyAndYesQuitTheGameWithCodeZero) {
  // A folder of this run's own: other checkouts run the same test at the same time.
  const tt::test::TempDirectory temp;
  const std::filesystem::path dir = temp.path();
  std::ofstream(dir / "prefs.json") << R"({"AdsPopUp": 1, "ConsentSet": 0})";
  // The leave button: the exit card is centred, 620 px high; leave sits at its bottom, 50 px
  // up, 100 px high.
  std::ofstream(dir / "input.json") << R"([
    {"frame": 20, "key": "escape", "down": true}, {"frame": 22, "key": "escape", "down": false},
    {"frame": 40, "touch": "down", "pos": [960, 330]}, {"frame": 43, "touch": "up", "pos": [960, 330]}])";
  tt::AppOptions o;
  o.headless = true;
  o.frames = 600;
  o.dataDir = dir.string();
  o.inputFile = (dir / "input.json").string();
  o.dump = (dir / "dump.json").string();
  tt::Log::setEcho(false);
  EXPECT_EQ(tt::runApp(o), 0);
  tt::Log::setEcho(true);
  std::ifstream dump(dir / "dump.json");
  const std::string text((std::istreambuf_iterator<char>(dump)), {});
  EXPECT_NE(text.find("\"scene\": \"Main Menu\""), std::string::npos);
  EXPECT_NE(text.find("Quit Game From Main Menu"), std::string::npos);
  EXPECT_NE(text.find("\"frame\": 4"), std::string::npos) << "the run ends at the yes";
  tt::RunState::reset();
  tt::Prefs::close();
}
