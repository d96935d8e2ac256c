/*
 * Silences the scene once when it starts, then asks PlayTime each frame whether the rest is still
 * due. There are two ways out, and both end in leave(): Update sees that the rest is no longer
 * due, or the gate's callback runs after AskGrownUp. The flag leaving_ is what the two entry
 * points share.
 */
#include "shell/rest_screen.h"

#include "core/scene_flow.h"
#include "core/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "shell/audio_switches.h"
#include "shell/main_menu_manager.h"
#include "shell/mob_ads_network.h"
#include "shell/parental_gate.h"
#include "shell/play_time.h"

void RestScreen::Start() {
  // The music of the menus goes (the main menu starts it anew); nothing else plays here.
  if (MainMenuManager::bgMusic) {
    tt::destroy(MainMenuManager::bgMusic.get());
    MainMenuManager::bgMusic = nullptr;
  }
  AudioSwitches::setVolume(AudioSwitches::musicSources(), 0);
  if (SoundManager* s = SoundManager::instance.get())
    if (s->loopSource) s->loopSource->Stop();
  MobAdsNetwork::holdBannerWhileOpen(gameObject());
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->HideBanner();
  tt::Log::info("Rest screen: play time is over for today");
}

// Without the leaving_ test, each frame after the first would start another leave sequence.
void RestScreen::Update() {
  // A new day (or a grown-up's change of the minutes) ends the rest.
  if (!leaving_ && !PlayTime::restDue()) leave();
}

void RestScreen::AskGrownUp() {
  ParentalGate* g = gate.get();
  if (!g || g->isOpen || leaving_) return;
  // The callback may outlive this screen, so it holds a Ref and tests it before calling leave().
  // Freeing the day needs no screen and happens either way.
  tt::Ref<RestScreen> self(this);
  g->AskThen([self] {
    PlayTime::freeToday();
    if (self) self->leave();
  });
}

void RestScreen::leave() {
  leaving_ = true;
  startSequence(SceneFlow::LeaveDirect(scene::kMainMenu));
}

static const tt::Registration<RestScreen> kType(
    "RestScreen", [](tt::ComponentTable<RestScreen>& t) {
      t.setting("gate", &RestScreen::gate,
                "the parental gate that lets a grown-up end the rest for today");
      t.op("AskGrownUp", &RestScreen::AskGrownUp);
    });
