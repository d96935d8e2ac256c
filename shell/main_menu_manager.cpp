/*
 * Drives the menu scene from Start, which settles the music and the first-launch panel, sets off
 * the intro and starts the ad layer. The intro is a chain: introStep passes itself on through each
 * tween's completion, and its last step enables the buttons. After that the registered ops answer
 * the presses. The handlers for play, links and the privacy panel first ask buttonsBlocked and do
 * nothing while it holds; the exit handler does not ask. What the menu shares with other scenes
 * sits in static fields, and the saved "AdsPopUp" key tells a first visit from later ones.
 */
#include "shell/main_menu_manager.h"

#include "core/analytics_reporter.h"
#include "core/game_manager.h"
#include "core/scene_flow.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/services/device.h"
#include "platform/services/prefs.h"
#include "platform/transform.h"
#include "platform/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "shell/concent_and_policy.h"
#include "shell/mob_ads_network.h"
#include "shell/parental_gate.h"
#include "shell/setting_handler.h"
#include "stage/enable_disable_items.h"

namespace {

// A reference left empty in the scene is skipped here, so callers need no check of their own.
void setActive(const tt::Ref<tt::GameObject>& g, bool on) {
  if (g) g->setActive(on);
}

// Switches only the Button component: the object itself stays active. An empty reference, or an
// object without a Button, is passed over.
void enableButton(const tt::Ref<tt::GameObject>& g, bool on) {
  if (!g) return;
  if (auto* b = g->getComponent<tt::Button>()) b->setEnabled(on);
}

// Moves a piece of the intro: UI elements by their anchored position, others locally.
tt::Tween& slide(tt::GameObject& g, tt::Vec3 to, float seconds) {
  // For a UI element only x and y count: the target {0, -204, 0} becomes the anchored position (0,
  // -204) and z is dropped.
  if (auto* rect = g.getComponent<tt::RectTransform>())
    return tt::tween::anchorPos(*rect, {to.x, to.y}, seconds);
  return tt::tween::moveLocal(g.transform(), to, seconds);
}

const char* trueFalse(bool b) {
  return b ? "True" : "False";
}

}  // namespace

void MainMenuManager::Start() {
  tt::Device::setScreenSleepTimeout(tt::Device::kScreenSleepNever);
  // A minigame's audio script switches multi-touch on and the flag is static, so each visit of the
  // menu has to switch it off again.
  tt::Input::multiTouchEnabled = false;

  // Exactly one music object: the one of the latest visit of the menu.
  if (bgMusic && bgMusic.get() != bgMusicInstance.get()) tt::destroy(bgMusic.get());
  // The comparison above keeps Start from destroying the very object it is about to store. With no
  // bgMusicInstance the earlier music is still destroyed, and bgMusic ends up empty.
  bgMusic = bgMusicInstance;
  if (bgMusicInstance) {
    tt::Engine::current().dontDestroyOnLoad(bgMusicInstance.get());
    // With the music switched off the source is silenced through its volume; it is not stopped.
    if (auto* source = bgMusicInstance->getComponent<tt::AudioSource>())
      source->volume = GameManager::musicState ? GameManager::bgMusicVolume : 0;
  }
  setActive(ExitPopBg, false);
  setActive(blackTexture, false);

  // Only the key's presence counts here, not its value. The two branches set stopEscacpe to
  // opposite values: false while the policy panel is open, true otherwise.
  if (tt::Prefs::hasKey("AdsPopUp")) {
    GameManager::stopEscacpe = true;
  } else {
    // Stored when the panel opens, not when it is answered, so a later Start that finds the key
    // takes the other branch even if PolicyOk was never pressed.
    tt::Prefs::setInt("AdsPopUp", 1);
    setActive(playPolicyPanel, true);
    setActive(exitPopUp, true);
    GameManager::stopEscacpe = false;
    AnalyticsReporter::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::EnterInGame,
                                   "First Time Enter in Game");
  }
  // The intro continues through tween callbacks, so the lines below do not wait for it. If every
  // piece is missing, it runs to its last step inside this call.
  introStep(0);
  // The ad layer reads the parent's consent itself (and, children first, asks for no
  // personalised adverts at all in this game).
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->InitializeAds();
  AnalyticsReporter::EventReportAds(analyticsScenes::MainMenu, analyticsAdsEvents::Banner,
                                    "Show Banner");
}

// Handles one piece per step. A missing piece calls next directly and costs no time; with all four
// present the buttons come alive after 1 + 1 + 1 + 1.4 = 4.4 seconds.
void MainMenuManager::introStep(int step) {
  // The callback holds a Ref and tests it, so a tween that completes after the menu is gone ends
  // the chain there.
  tt::Ref<MainMenuManager> self(this);
  auto next = [self, step] {
    if (self) self->introStep(step + 1);
  };
  switch (step) {
    case 0:
      if (ship) {
        // Uses move, which takes a world position, and not slide, which would read the target as
        // an anchored or local one.
        tt::tween::move(ship->transform(), shipTarget, 1).onComplete(next);
        return;
      }
      return next();
    case 1:
      if (character) {
        slide(*character, characterTarget, 1).onComplete(next);
        return;
      }
      return next();
    case 2:
      if (title) {
        slide(*title, titleTarget, 1).onComplete(next);
        return;
      }
      return next();
    case 3:
      if (play) {
        slide(*play, playTarget, 1.4f).onComplete(next);
        return;
      }
      return next();
    default:
      // The animators are enabled only after both slides have ended; any earlier, an animation and
      // a tween could drive the same object at once.
      for (auto* g : {play.get(), title.get()})
        if (g)
          if (auto* animator = g->getComponent<tt::Animator>()) animator->setEnabled(true);
      // Lists the addresses of the Refs and not the objects, so an empty one needs no check here:
      // enableButton makes it.
      for (auto* g : {&play, &SettinBtn, &RateBTN, &policyPanel, &exitBtn}) enableButton(*g, true);
      return;
  }
}

// Read afresh at each press. SceneFlow::leaving() keeps further presses out once a scene change is
// under way.
bool MainMenuManager::buttonsBlocked() const {
  return SettingHandler::isDrag || GameManager::gamePaused || SceneFlow::leaving();
}

void MainMenuManager::Playbtn() {
  if (buttonsBlocked()) return;
  tt::Log::info(std::string("Show Ads On Home: ") + trueFalse(GameManager::showAdsOnHome));
  tt::Log::info(std::string("Show Ads: ") + trueFalse(GameManager::showAds));
  setActive(SettinBtn, false);
  setActive(miniGameBtn, false);
  startSequence(SceneFlow::Leave(SceneFlow::kSelection));
  // The settings and minigame buttons were hidden above; these three stay in view and only stop
  // responding while the leave sequence runs.
  for (auto* g : {&play, &policyPanel, &RateBTN}) enableButton(*g, false);
  AnalyticsReporter::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::PlayButtonClicked,
                                 "MainMenuPlayButton");
}

// Takes a name, not an address: "store" is looked up among the configured links. Nothing is opened
// here. A link that is found goes to the gate, and a missing link or a missing gate ends in a
// warning.
void MainMenuManager::openLink(const std::string& name) {
  const std::string link = tt::Device::configuredLink(name);
  if (link.empty()) {
    tt::Log::warning("No link \"" + name + "\" is configured");
    return;
  }
  if (ParentalGate* gate = parentalGate.get())
    gate->Ask(link);
  else
    tt::Log::warning("No parental gate in the menu: the link stays closed");
}

void MainMenuManager::RateUs() {
  if (buttonsBlocked()) return;
  openLink(rateLink);
}

void MainMenuManager::PrivacyOnline() {
  if (buttonsBlocked()) return;
  openLink(privacyLink);
}

// Reopens the panel of the first launch with the same stopEscacpe value as then; PolicyOk sets it
// back to true.
void MainMenuManager::PrivacyPanel() {
  if (buttonsBlocked()) return;
  GameManager::stopEscacpe = false;
  setActive(playPolicyPanel, true);
  setActive(exitPanel, false);
}

void MainMenuManager::PolicyOk() {
  if (buttonsBlocked()) return;
  GameManager::stopEscacpe = true;
  setActive(playPolicyPanel, false);
  setActive(exitPanel, false);
  // Start stores 1 under this key on the first visit. With any other value exitPopUp is left as it
  // is.
  if (tt::Prefs::getInt("AdsPopUp") == 1) setActive(exitPopUp, true);
}

void MainMenuManager::ExitButtonPressed() {
  GameManager::stopEscacpe = true;
  tt::Log::info("Exit Button Pressed");
  setActive(ExitPopBg, true);
  setActive(blackTexture, true);
  // Reached through a static Ref that may be empty; the pop-up opens either way.
  if (EnableDisableItems* items = EnableDisableItems::instance.get())
    items->DisableInteractiveItems();
}

// This static object is built before main runs and ties each name to its member. The names are
// keys for scene data, so a spelling such as "SettinBtn" has to change there too if it changes
// here.
static const tt::Registration<MainMenuManager> kType(
    "MainMenuManager", [](tt::ComponentTable<MainMenuManager>& t) {
      t.setting("PakageID", &MainMenuManager::PakageID,
                "kept for scene data; the store page comes from project.json's links");
      t.setting("play", &MainMenuManager::play, "the play button");
      t.setting("playPolicyPanel", &MainMenuManager::playPolicyPanel,
                "the panel of the play button's first consent");
      t.setting("SettinBtn", &MainMenuManager::SettinBtn, "the settings button");
      t.setting("exitPanel", &MainMenuManager::exitPanel, "the leave question");
      t.setting("bgMusicInstance", &MainMenuManager::bgMusicInstance, "the menu's music");
      t.setting("title", &MainMenuManager::title, "the game's title");
      t.setting("RateBTN", &MainMenuManager::RateBTN, "the rate-us button");
      t.setting("policyPanel", &MainMenuManager::policyPanel, "the privacy note");
      t.setting("ship", &MainMenuManager::ship, "the ship that sails in with the intro");
      t.setting("character", &MainMenuManager::character, "the child who walks in with the intro");
      t.setting("miniGameBtn", &MainMenuManager::miniGameBtn, "the minigames button");
      t.setting("exitPopUp", &MainMenuManager::exitPopUp, "the leave pop-up");
      t.setting("exitBtn", &MainMenuManager::exitBtn, "the leave button");
      t.setting("ExitPopBg", &MainMenuManager::ExitPopBg, "the leave pop-up's card");
      t.setting("blackTexture", &MainMenuManager::blackTexture,
                "the darkening backdrop behind pop-ups");
      t.setting("shipTarget", &MainMenuManager::shipTarget, "where the intro brings the ship",
                "world position");
      t.setting("characterTarget", &MainMenuManager::characterTarget,
                "where the intro brings the child", "position in its parent");
      t.setting("titleTarget", &MainMenuManager::titleTarget, "where the intro brings the title",
                "position in its parent");
      t.setting("playTarget", &MainMenuManager::playTarget,
                "where the intro brings the play button", "reference pixels in its parent");
      t.setting("rateLink", &MainMenuManager::rateLink, "the link of the store page",
                "a name in project.json's links");
      t.setting("privacyLink", &MainMenuManager::privacyLink, "the link of the privacy page online",
                "a name in project.json's links");
      t.setting("parentalGate", &MainMenuManager::parentalGate,
                "the grown-ups' gate in front of every link out");
      t.staticState("bgMusic", &MainMenuManager::bgMusic);
      t.op("Playbtn", &MainMenuManager::Playbtn);
      t.op("RateUs", &MainMenuManager::RateUs);
      t.op("PrivacyPanel", &MainMenuManager::PrivacyPanel);
      t.op("PrivacyOnline", &MainMenuManager::PrivacyOnline);
      t.op("PolicyOk", &MainMenuManager::PolicyOk);
      t.op("ExitButtonPressed", &MainMenuManager::ExitButtonPressed);
    });
