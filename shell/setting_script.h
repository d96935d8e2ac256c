// The settings (pause) panel of the play places and the menus: sound, music and vibration
// switches, home to the main menu, and resume. Open, it pauses the game (time scale 0,
// GameManager::gamePaused). One component serves three looks, chosen by scene settings:
// toggle buttons that swap sprites, toggle knobs that slide, or two volume sliders.
//
// The switches are kept across launches (audio_switches.h). The panel does not open while
// the scene is being left, so a pause is never carried into the next scene.
#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace tt {
class AudioClip;
class AudioSource;
class GameObject;
class Sprite;
}  // namespace tt

class SettingScript : public tt::Component {
 public:
  bool showAds = false;  // going home from this panel may make an interstitial due
  bool isSpriteBased = true;
  bool isBarBased = false;
  bool isSliderBased = false;
  tt::Ref<tt::GameObject> soundButton;
  tt::Ref<tt::GameObject> musicButton;
  tt::Ref<tt::GameObject> crossButton;
  tt::Ref<tt::GameObject> homeButton;
  tt::Ref<tt::GameObject> vibrateButton;
  tt::Ref<tt::GameObject> playButton;  // the main menu's play button, hidden while open there
  std::shared_ptr<tt::AudioClip> soundOnPlay;
  tt::Ref<tt::GameObject> exitPopUp;  // hidden while the panel is open; may be unset
  std::vector<std::shared_ptr<tt::Sprite>> soundSprite;    // 0 on, 1 off
  std::vector<std::shared_ptr<tt::Sprite>> musicSprite;    // 0 on, 1 off
  std::vector<std::shared_ptr<tt::Sprite>> vibrateSprite;  // 0 off, 1 on
  std::vector<tt::Ref<tt::AudioSource>> audios;
  bool settingPopUpEnabled = false;

  void SettingButtonPressed();
  void SoundButtonPressed();
  void MusicButtonPressed();
  void VibrationButtonPressed();
  void OnChangingSoundValue();
  void OnChangingMusicValue();
  void HomeButtonPressed();

  void Start() override;

 private:
  void open();
  void close();
  void showToggle(tt::GameObject* control, bool on,
                  const std::vector<std::shared_ptr<tt::Sprite>>& sprites);
  void showVibration();
  void setMusicVolume(float v);
  void findSources();
  float sliderValue(tt::GameObject* control) const;
  void setSlider(tt::GameObject* control, float v);
  bool inMainMenu() const;
};
