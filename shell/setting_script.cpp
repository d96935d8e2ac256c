/*
 * Applies the stored sound, music and vibration choices when the scene starts, lets the player
 * change them, and pauses the game while the panel is open. The isSliderBased flag picks one of
 * two models: sliders use soundValue and musicValue, switches use soundState and musicState with
 * fixed volumes. These values live in GameManager, and each handler that changes one ends with
 * AudioSwitches::save(). open() mutes the sounds but not the music, so close() has to bring the
 * sounds back from the stored choice. HomeButtonPressed leaves without close() and therefore ends
 * the pause itself.
 */
#include "shell/setting_script.h"

#include "core/analytics_reporter.h"
#include "core/game_manager.h"
#include "core/scene_flow.h"
#include "core/sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/render/sprite.h"
#include "platform/services/device.h"
#include "platform/services/network.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "shell/audio_switches.h"
#include "stage/enable_disable_items.h"

namespace {

// The knob moves along x alone: 44 for on, 160 for off, so off lies 116 units further right.
const tt::Vec2 kKnobOn{44, -4};
const tt::Vec2 kKnobOff{160, -4};

std::string sceneName() {
  return tt::Engine::current().activeScene().name();
}

// A control may carry a Button, a Slider or both; whichever is there is set.
void setInteractable(tt::GameObject* g, bool on) {
  if (!g) return;
  if (auto* b = g->getComponent<tt::Button>()) b->interactable = on;
  if (auto* s = g->getComponent<tt::Slider>()) s->interactable = on;
}

void changeServiceVolume(float v) {
  if (SoundManager* s = SoundManager::instance.get()) s->ChangeVolume(v);
}

}  // namespace

bool SettingScript::inMainMenu() const {
  return sceneName() == SceneFlow::sceneName(SceneFlow::kMainMenu);
}

// Cleared first, so a second call does not list the same source twice.
void SettingScript::findSources() {
  audios.clear();
  for (tt::AudioSource* s : tt::Engine::current().findObjectsOfType<tt::AudioSource>())
    audios.emplace_back(s);
}

// A missing control or slider reads as 0, which the two change handlers would then store as the
// chosen volume.
float SettingScript::sliderValue(tt::GameObject* control) const {
  if (!control) return 0;
  auto* s = control->getComponent<tt::Slider>();
  return s ? s->value : 0;
}

void SettingScript::setSlider(tt::GameObject* control, float v) {
  if (!control) return;
  // A set that notifies could run the change handlers, which would store and save values while
  // Start is still applying them.
  if (auto* s = control->getComponent<tt::Slider>()) s->setValueWithoutNotify(v);
}

// The two styles are independent: with both flags set, the picture changes and the knob moves;
// with neither, nothing visible changes. Fewer than two sprites skips the picture step, since
// index 1 would lie outside the vector.
void SettingScript::showToggle(tt::GameObject* control, bool on,
                               const std::vector<std::shared_ptr<tt::Sprite>>& sprites) {
  if (!control) return;
  if (isSpriteBased && sprites.size() >= 2) {
    if (auto* image = control->getComponent<tt::Image>()) {
      image->sprite = sprites[on ? 0 : 1];
      image->SetNativeSize();
    }
  }
  if (isBarBased) {
    if (auto* rect = control->getComponent<tt::RectTransform>())
      rect->anchoredPosition = on ? kKnobOn : kKnobOff;
  }
}

// The order is the reverse of the other two switches: picture 0 stands for vibration off and
// picture 1 for on.
void SettingScript::showVibration() {
  if (!vibrateButton || vibrateSprite.size() < 2) return;
  if (auto* image = vibrateButton->getComponent<tt::Image>())
    image->sprite = vibrateSprite[GameManager::disableVibration ? 0 : 1];
}

void SettingScript::setMusicVolume(float v) {
  AudioSwitches::setVolume(AudioSwitches::musicSources(), v);
}

// Sets the volumes and the look of the controls from the stored choices, then hides the panel as
// its last step. The panel thus starts closed, in line with settingPopUpEnabled being false until
// open() runs.
void SettingScript::Start() {
  findSources();
  if (isSliderBased) {
    AudioSwitches::setVolume(AudioSwitches::otherSources(), GameManager::soundValue);
    setMusicVolume(GameManager::musicValue);
    changeServiceVolume(GameManager::soundValue);
    setSlider(soundButton.get(), GameManager::soundValue);
    setSlider(musicButton.get(), GameManager::musicValue);
  } else {
    showToggle(musicButton.get(), GameManager::musicState, musicSprite);
    setMusicVolume(GameManager::musicState ? GameManager::bgMusicVolume : 0);
    showToggle(soundButton.get(), GameManager::soundState, soundSprite);
    const float v = GameManager::soundState ? 1.0f : 0.0f;
    // The service's own effect and loop sources are added by hand, so they get the switch's volume
    // whether or not otherSources() lists them. Setting the same volume twice changes nothing.
    std::vector<tt::AudioSource*> notMusic = AudioSwitches::otherSources();
    if (SoundManager* s = SoundManager::instance.get()) {
      if (s->effectSource) notMusic.push_back(s->effectSource.get());
      if (s->loopSource) notMusic.push_back(s->loopSource.get());
    }
    AudioSwitches::setVolume(notMusic, v);
    changeServiceVolume(v);
  }
  showVibration();
  gameObject().setActive(false);
}

// One button serves both ways; settingPopUpEnabled tells which is due, and open() and close() are
// what change it.
void SettingScript::SettingButtonPressed() {
  if (settingPopUpEnabled)
    close();
  else
    open();
}

// A refused call returns before settingPopUpEnabled is set, so the next press tries to open again
// instead of closing a panel that never showed.
void SettingScript::open() {
  // A pause that began while the scene is being left would be carried into the next one.
  if (SceneFlow::leaving()) {
    tt::Log::info("Settings stay closed: the scene is being left");
    return;
  }
  settingPopUpEnabled = true;
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::PauseClicked,
                                 sceneName() + " Paused");
  if (exitPopUp) exitPopUp->setActive(false);
  if (EnableDisableItems* items = EnableDisableItems::instance.get())
    items->DisableInteractiveItems();
  // The stored soundState and soundValue are not touched, and close() reads them to know what to
  // restore.
  AudioSwitches::setVolume(AudioSwitches::otherSources(), 0);
  if (SoundManager* s = SoundManager::instance.get())
    if (s->loopSource) s->loopSource->volume = 0;
  if (inMainMenu() && playButton) playButton->setActive(false);
  // The back key belongs to the panel while it is open.
  GameManager::stopEscacpe = false;
  gameObject().setActive(true);
  GameManager::gamePaused = true;
  tt::Time::setTimeScale(0);
}

// Undoes open(). With the sound switch off, neither volume branch runs and the sources stay at the
// 0 that open() gave them.
void SettingScript::close() {
  tt::Time::setTimeScale(1);
  settingPopUpEnabled = false;
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::ResumedFromPause,
                                 sceneName() + " Resumed");
  GameManager::gamePaused = false;
  GameManager::stopEscacpe = true;
  if (exitPopUp) exitPopUp->setActive(true);
  if (EnableDisableItems* items = EnableDisableItems::instance.get()) {
    items->EnableInteractiveItems();
    // Under a pop-up still open the bar's button stays faded with the rest.
    for (auto& b : items->buttons) {
      // The answer is the same for the whole list, so a true one ends the loop at its first pass
      // and no colour changes.
      if (items->switchedOff()) break;
      if (b && b->name() == "CharacterButton") {
        if (auto* image = b->getComponent<tt::Image>()) image->color = tt::Color::white();
        // The first button of that name is enough; the rest of the list is not searched.
        break;
      }
    }
  }
  // The slider model sets the music again as well. The switch model does not need to, because
  // open() left the music playing and MusicButtonPressed applies its change at once.
  if (isSliderBased) {
    AudioSwitches::setVolume(AudioSwitches::otherSources(), GameManager::soundValue);
    setMusicVolume(GameManager::musicValue);
    changeServiceVolume(GameManager::soundValue);
  } else if (GameManager::soundState) {
    AudioSwitches::setVolume(AudioSwitches::otherSources(), 1);
    changeServiceVolume(1);
  }
  if (inMainMenu() && playButton) playButton->setActive(true);
  gameObject().setActive(false);
}

// Flips the sound switch while the game is usually paused. Turning it off silences the sources
// straight away; turning it on gives volume back to the effect source alone. The other sources
// stay muted until close() finds soundState true and sets them to 1.
void SettingScript::SoundButtonPressed() {
  if (GameManager::soundState) {
    showToggle(soundButton.get(), false, soundSprite);
    if (isBarBased) tt::Log::info("here");
    AudioSwitches::setVolume(AudioSwitches::otherSources(), 0);
    changeServiceVolume(0);
    GameManager::soundState = false;
  } else {
    showToggle(soundButton.get(), true, soundSprite);
    if (SoundManager* s = SoundManager::instance.get()) {
      // The effect source may still be at the 0 that Start gives it when the switch is off, so its
      // volume has to rise before the sound is played or the player would hear nothing.
      if (s->effectSource) s->effectSource->volume = 1;
      s->PlayEffect(soundOnPlay);
    }
    GameManager::soundState = true;
  }
  AudioSwitches::save();
}

// Music stays audible while the panel is open, so the change is applied at once, to the same
// volume Start uses: bgMusicVolume for on, 0 for off.
void SettingScript::MusicButtonPressed() {
  if (GameManager::musicState) {
    showToggle(musicButton.get(), false, musicSprite);
    setMusicVolume(0);
    GameManager::musicState = false;
  } else {
    showToggle(musicButton.get(), true, musicSprite);
    setMusicVolume(GameManager::bgMusicVolume);
    GameManager::musicState = true;
  }
  AudioSwitches::save();
}

// Stores the value without applying it, since open() has muted the sounds. A slider left at 0.4 is
// heard at 0.4 once close() sets the sources from soundValue.
void SettingScript::OnChangingSoundValue() {
  GameManager::soundValue = sliderValue(soundButton.get());
  AudioSwitches::save();
}

// Unlike the sound slider, this one is heard while it is being dragged, because the music is not
// muted by the pause.
void SettingScript::OnChangingMusicValue() {
  GameManager::musicValue = sliderValue(musicButton.get());
  setMusicVolume(GameManager::musicValue);
  AudioSwitches::save();
}

void SettingScript::VibrationButtonPressed() {
  if (GameManager::disableVibration) {
    GameManager::disableVibration = false;
    // One buzz answers the tap that turns vibration on; turning it off gives none.
    tt::Device::vibrate();
  } else {
    GameManager::disableVibration = true;
  }
  // Comes after the flag has changed, because showVibration picks the picture from it.
  showVibration();
  AudioSwitches::save();
}

// Leaves for the main menu with the panel still open. It does not pass through close(), so it
// resets the time scale and gamePaused here, while the interactive items are kept off for the time
// the scene takes to leave.
void SettingScript::HomeButtonPressed() {
  if (SceneFlow::leaving()) return;
  tt::Time::setTimeScale(1);
  // The panel stays visible during the leave, so its controls are made unusable; empty references
  // are skipped by setInteractable.
  for (tt::GameObject* g : {crossButton.get(), homeButton.get(), vibrateButton.get(),
                            soundButton.get(), musicButton.get()})
    setInteractable(g, false);
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay,
                                 analyticsGameEvents::ReturnToMenuFromPause,
                                 sceneName() + " ReturnedToMainMenu");
  // Assigned on each call, so a true left from an earlier visit does not survive. The network is
  // asked just when showAds is set: a panel without it gives false, and so does one with it while
  // offline.
  GameManager::showAdsOnHome =
      showAds && tt::Network::reachability() != tt::Reachability::NotReachable;
  GameManager::gamePaused = false;
  if (EnableDisableItems* items = EnableDisableItems::instance.get())
    items->DisableInteractiveItems();
  startSequence(SceneFlow::Leave(SceneFlow::kMainMenu));
}

static const tt::Registration<SettingScript> kType(
    "SettingScript", [](tt::ComponentTable<SettingScript>& t) {
      // Read in HomeButtonPressed, where it also needs a connection to have an effect.
      t.setting("showAds", &SettingScript::showAds,
                "going home from this panel may make a full-screen advert due");
      t.setting("isSpriteBased", &SettingScript::isSpriteBased,
                "the switches show on and off by their pictures");
      t.setting("isBarBased", &SettingScript::isBarBased,
                "the switches show on and off by a sliding knob");
      // Chooses the branch in Start and close(); the picture and knob flags matter for the switch
      // model, since the slider branch never calls showToggle.
      t.setting("isSliderBased", &SettingScript::isSliderBased,
                "sound and music are set by sliders");
      t.setting("soundButton", &SettingScript::soundButton, "the sound switch");
      t.setting("musicButton", &SettingScript::musicButton, "the music switch");
      t.setting("crossButton", &SettingScript::crossButton, "closes the panel");
      t.setting("homeButton", &SettingScript::homeButton, "goes to the main menu");
      t.setting("vibrateButton", &SettingScript::vibrateButton, "the vibration switch");
      t.setting("playButton", &SettingScript::playButton,
                "the main menu's play button, hidden while the panel is open there");
      t.setting("soundOnPlay", &SettingScript::soundOnPlay, "played when a switch is turned");
      t.setting("exitPopUp", &SettingScript::exitPopUp,
                "the leave pop-up, hidden while the panel is open (may be empty)");
      t.setting("soundSprite", &SettingScript::soundSprite, "the sound switch's pictures",
                "2: on, off");
      t.setting("musicSprite", &SettingScript::musicSprite, "the music switch's pictures",
                "2: on, off");
      t.setting("vibrateSprite", &SettingScript::vibrateSprite, "the vibration switch's pictures",
                "2: off, on");
      t.state("audios", &SettingScript::audios);
      t.state("settingPopUpEnabled", &SettingScript::settingPopUpEnabled);
      t.op("SettingButtonPressed", &SettingScript::SettingButtonPressed);
      t.op("SoundButtonPressed", &SettingScript::SoundButtonPressed);
      t.op("MusicButtonPressed", &SettingScript::MusicButtonPressed);
      t.op("VibrationButtonPressed", &SettingScript::VibrationButtonPressed);
      t.op("OnChangingSoundValue", &SettingScript::OnChangingSoundValue);
      t.op("OnChangingMusicValue", &SettingScript::OnChangingMusicValue);
      t.op("HomeButtonPressed", &SettingScript::HomeButtonPressed);
    });
