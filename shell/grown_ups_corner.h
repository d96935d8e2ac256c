// The grown-ups' corner: one panel, behind the parental gate, for what a grown-up decides.
// Reached by a small, plain button of the main menu and of every settings panel; it opens over
// whatever is on screen and closing it goes back exactly there.
//
// Inside, in large type: the sound, music and vibration switches (the same as the settings
// panel's: the corner presses the panel's own switches, so both show the same), tap-to-lift
// (tap_to_lift_switch.h), personalised adverts yes or no (the consent answer: "ConsentSet",
// passed to the ad layer at once), play time a day (play_time.h), start again for one place
// or the whole world (with a confirmation; stage/start_again.h), the privacy note, rate us
// (the store page), the version (project.json "game"."version") and the language the game
// speaks (shell/language_choice.h), each language named in its own words.
//
// Rules:
// - Open asks the gate each time; the corner shows only once it is passed.
// - Pages: the main page, and over it one of start again, its confirmation, the privacy note,
//   rate us and the languages; each closes back to the page under it, the main page closes the
//   corner.
// - Everything it changes is in the preferences at once.
// - The words it writes itself (on and off, the question for each place, the version line)
//   are keys of the text tables (platform/ui/texts.h), named in scene data.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace tt {
class GameObject;
class Text;
}  // namespace tt
class ParentalGate;
class SettingScript;

class GrownUpsCorner : public tt::Component {
 public:
  enum Switch { kSound, kMusic, kVibration, kTapToLift, kPersonalisedAds, kSwitches };

  tt::Ref<ParentalGate> gate;
  tt::Ref<SettingScript> settings;  // the settings panel of the same screen
  tt::Ref<tt::GameObject> panel;    // the main page
  tt::Ref<tt::GameObject> startAgainPage;
  tt::Ref<tt::GameObject> confirmPage;
  tt::Ref<tt::GameObject> privacyPage;
  tt::Ref<tt::GameObject> ratePage;
  tt::Ref<tt::GameObject> languagePage;
  // One button a language, in the order of supportedLanguages() (core/language.h); each is
  // labelled with its language's own name ("language.name" of that language's table).
  std::vector<tt::Ref<tt::GameObject>> languageChoices;
  std::vector<tt::Ref<tt::GameObject>> switches;         // in the order of Switch
  std::vector<tt::Ref<tt::GameObject>> playTimeChoices;  // as PlayTime::kChoices
  tt::Ref<tt::Text> confirmText;
  tt::Ref<tt::Text> versionText;
  std::vector<std::string> places;       // the places that can start again (scene names)
  std::vector<std::string> confirmKeys;  // one per place, then the whole world's
  std::string onKey = "corner.on";
  std::string offKey = "corner.off";
  std::string versionKey = "corner.version";  // "{version}" is the version
  std::string rateLink = "store";
  bool isOpen = false;
  int startAgainChoice = -1;  // the place asked about (places.size(): the whole world)

  // Open while any corner is: play time does not count.
  static inline bool anyOpen = false;

  void Open();
  void Close();
  void SoundSwitch();
  void MusicSwitch();
  void VibrationSwitch();
  void TapToLiftSwitch();
  void PersonalisedAdsSwitch();
  void PlayTimeChoice(int minutes);
  void StartAgainPage();
  void StartAgainAsk(int choice);
  void StartAgainYes();
  void StartAgainNo();
  void StartAgainBack();
  void PrivacyNote();
  void PrivacyOk();
  void RatePage();
  void Rate();
  void RateLater();
  void LanguagePage();
  void LanguageChoice(int index);
  void LanguageBack();

  // Whether a switch is on now.
  static bool isOn(Switch s);

  void Start() override;
  void OnDestroy() override;

 private:
  void show();
  void refresh();
};
