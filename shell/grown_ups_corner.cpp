/*
 * Shows and hides a set of page objects and redraws their switches, choices and labels in one
 * place, refresh(), from state that lives elsewhere: GameManager, TapToLiftSwitch, PlayTime, the
 * preferences and the language in use. Open reaches show() only through the gate's callback. The
 * handlers of switches and choices change that outside state first and call refresh() after, so no
 * button keeps a copy that could go stale. Starting again takes two steps that share
 * startAgainChoice: StartAgainAsk stores it and StartAgainYes uses it up.
 */
#include "shell/grown_ups_corner.h"

#include "core/game_manager.h"
#include "core/language.h"
#include "core/sound_manager.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "platform/scene_data/project_settings.h"
#include "platform/services/device.h"
#include "platform/services/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/texts.h"
#include "shell/audio_switches.h"
#include "shell/language_choice.h"
#include "shell/mob_ads_network.h"
#include "shell/parental_gate.h"
#include "shell/play_time.h"
#include "shell/setting_script.h"
#include "shell/tap_to_lift_switch.h"
#include "stage/start_again.h"

namespace {

const tt::Color kOnColor{0.55f, 0.84f, 0.52f, 1};
const tt::Color kOffColor{0.9f, 0.88f, 0.85f, 1};

// project.json's "game"."version".
std::string version = "";

// The lambda runs once, while the file's statics are initialised, and registers both hooks with
// the project settings. The resulting true carries no information.
const bool kVersionSetting = [] {
  tt::ProjectSettings::addCheck([](const tt::ProjectSettings& settings) {
    std::vector<std::string> problems;
    // A missing version passes the check; only a version of another type is reported.
    if (settings.game.contains("version") && !settings.game["version"].is_string())
      problems.push_back("\"game\".\"version\": expected a text");
    return problems;
  });
  tt::ProjectSettings::addApply([](const tt::ProjectSettings& settings) {
    const auto v = settings.game.find("version");
    // The type is tested before the value is read as text, so a version of another type is ignored
    // here as well as reported by the check.
    version = v != settings.game.end() && v->is_string() ? v->get<std::string>() : "";
  });
  return true;
}();
// Read again from project.json at each run's start, after the per-run reset.
const tt::RunStateReset kVersionReset("GrownUpsCorner.version", [] { version.clear(); });

void setActive(const tt::Ref<tt::GameObject>& g, bool on) {
  if (g) g->setActive(on);
}

// Shows the words of a key, now and after a change of language.
void showKey(tt::Text& t, const std::string& key) {
  t.key = key;
  t.text = tt::Texts::get(key);
}

// A switch or a choice shows its state by its colour and its words (a key).
void showState(tt::GameObject* g, bool on, const std::string* words) {
  // A null object is skipped, so the scene may leave entries of a list unset. Null words leave the
  // label alone, which the play time and language buttons rely on.
  if (!g) return;
  if (auto* b = g->getComponent<tt::Button>()) {
    b->normalColor = on ? kOnColor : kOffColor;
    b->applyLook();
  }
  if (words)
    if (auto* t = g->getComponentInChildren<tt::Text>(true)) showKey(*t, *words);
}

}  // namespace

// Reads the live state each time, so refresh() and the toggles work from the same answer.
// Vibration is inverted, since GameManager stores whether it is disabled. Consent is on only for a
// stored 1; when nobody has answered yet, the default 0 reads as off.
bool GrownUpsCorner::isOn(Switch s) {
  switch (s) {
    case kSound:
      return GameManager::soundState;
    case kMusic:
      return GameManager::musicState;
    case kVibration:
      return !GameManager::disableVibration;
    case kTapToLift:
      return TapToLiftSwitch::on();
    case kPersonalisedAds:
      return tt::Prefs::getInt("ConsentSet", 0) == 1;
    default:
      return false;
  }
}

// Hides every page, the sub-pages included, and hands each one that exists to the ad layer. Naming
// kVersionSetting in the cast makes it count as used.
void GrownUpsCorner::Start() {
  (void)kVersionSetting;
  for (auto* g : {&panel, &startAgainPage, &confirmPage, &privacyPage, &ratePage, &languagePage}) {
    setActive(*g, false);
    // No banner over the corner.
    if (*g) MobAdsNetwork::holdBannerWhileOpen(**g);
  }
}

// anyOpen is static and outlives this object, so a corner destroyed while open has to clear it, or
// play time would stay uncounted. A closed corner leaves it alone, because the flag may then
// belong to another one.
void GrownUpsCorner::OnDestroy() {
  if (isOpen) anyOpen = false;
}

void GrownUpsCorner::Open() {
  if (isOpen) return;
  ParentalGate* g = gate.get();
  // With no gate to ask, the corner refuses to open rather than opening unguarded.
  if (!g) {
    tt::Log::warning("No parental gate for the grown-ups' corner: it stays closed");
    return;
  }
  // A second press while the question is still on screen must not ask it again.
  if (g->isOpen) return;
  // The answer comes later, when this corner may be gone. The callback therefore holds a Ref and
  // tests it, instead of capturing a raw this.
  tt::Ref<GrownUpsCorner> self(this);
  g->AskThen([self] {
    if (self) self->show();
  });
}

// Runs once the gate is passed. The sub-pages are hidden first so that the corner begins on its
// main page, and refresh() picks up whatever was changed elsewhere since the last visit, for
// example in the settings panel.
void GrownUpsCorner::show() {
  tt::Log::info("The grown-ups' corner is open");
  isOpen = true;
  anyOpen = true;
  for (auto* g : {&startAgainPage, &confirmPage, &privacyPage, &ratePage, &languagePage})
    setActive(*g, false);
  setActive(panel, true);
  refresh();
}

void GrownUpsCorner::Close() {
  for (auto* g : {&panel, &startAgainPage, &confirmPage, &privacyPage, &ratePage, &languagePage})
    setActive(*g, false);
  isOpen = false;
  anyOpen = false;
}

void GrownUpsCorner::refresh() {
  // Both bounds are needed: the scene may list fewer buttons than there are switches, and an entry
  // past kSwitches has no state to show. With three buttons, just sound, music and vibration are
  // drawn.
  for (size_t i = 0; i < switches.size() && i < kSwitches; ++i) {
    const bool on = isOn(static_cast<Switch>(i));
    showState(switches[i].get(), on, on ? &onKey : &offKey);
  }
  // The button whose entry in kChoices equals the stored minutes lights up. With 30 stored, that
  // is the one at the position of 30; a value that is not in kChoices lights none.
  const int minutes = PlayTime::minutes();
  for (size_t i = 0; i < playTimeChoices.size() && i < PlayTime::kChoices.size(); ++i)
    showState(playTimeChoices[i].get(), PlayTime::kChoices[i] == minutes, nullptr);
  // Each language in its own words, whatever the language in use; the one in use stands out.
  const auto& languages = tt::supportedLanguages();
  for (size_t i = 0; i < languageChoices.size() && i < languages.size(); ++i) {
    tt::GameObject* g = languageChoices[i].get();
    showState(g, languages[i] == tt::currentLanguage(), nullptr);
    if (auto* label = g ? g->getComponentInChildren<tt::Text>(true) : nullptr) {
      const auto& table = tt::Texts::table(languages[i]);
      const auto name = table.find("language.name");
      // With a key left in place, a change of language would replace the name by words in the new
      // language. Clearing it keeps the label in its own language.
      label->key.clear();
      // A table without a name for its language falls back to the code itself, such as "pt-BR".
      label->text = name != table.end() ? name->second : languages[i];
    }
  }
  if (versionText) {
    // The line is a filled-in pattern, which the key alone could not reproduce, so the key is
    // cleared and refresh() writes the finished text. An unknown version shows as "?".
    versionText->key.clear();
    versionText->text =
        tt::Texts::format(versionKey, {{"version", version.empty() ? "?" : version}});
  }
}

// With a settings panel on this screen, the panel's own handler does the work; without one, the
// flag is flipped and saved here. Music and vibration follow the same two routes.
void GrownUpsCorner::SoundSwitch() {
  if (SettingScript* s = settings.get()) {
    s->SoundButtonPressed();
    // Over a closed panel (the main menu) the place's sounds come back at once, as the
    // panel's closing would bring them.
    if (GameManager::soundState && !s->settingPopUpEnabled) {
      // soundState is read after the press, so the volumes are raised only when sound is on as a
      // result of it.
      AudioSwitches::setVolume(AudioSwitches::otherSources(), 1);
      if (SoundManager* sm = SoundManager::instance.get()) sm->ChangeVolume(1);
    }
  } else {
    GameManager::soundState = !GameManager::soundState;
    AudioSwitches::save();
  }
  refresh();
}

void GrownUpsCorner::MusicSwitch() {
  if (SettingScript* s = settings.get()) {
    s->MusicButtonPressed();
  } else {
    GameManager::musicState = !GameManager::musicState;
    AudioSwitches::save();
  }
  refresh();
}

void GrownUpsCorner::VibrationSwitch() {
  if (SettingScript* s = settings.get()) {
    s->VibrationButtonPressed();
  } else {
    // The flag is negative: going from true to false turns vibration on, and isOn() inverts it
    // again for display.
    GameManager::disableVibration = !GameManager::disableVibration;
    AudioSwitches::save();
  }
  refresh();
}

// The leading :: is required: inside this class the plain name means this method, not the class of
// the same name.
void GrownUpsCorner::TapToLiftSwitch() {
  ::TapToLiftSwitch::set(!::TapToLiftSwitch::on());
  tt::Log::info(std::string("Tap-to-lift: ") + (::TapToLiftSwitch::on() ? "on" : "off"));
  refresh();
}

void GrownUpsCorner::PersonalisedAdsSwitch() {
  const bool yes = !isOn(kPersonalisedAds);
  // A refusal is stored as 0 rather than removed, and the answer is written before InitializeAds
  // is called, so it is already in place when the ad layer starts over.
  tt::Prefs::setInt("ConsentSet", yes ? 1 : 0);
  tt::Log::info(std::string("Consent: personalised adverts ") + (yes ? "allowed" : "refused"));
  // The ad layer hears it now, not at the next start.
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->InitializeAds();
  refresh();
}

// Takes the minutes themselves, not a position in the list as LanguageChoice does.
void GrownUpsCorner::PlayTimeChoice(int minutes) {
  PlayTime::setMinutes(minutes);
  refresh();
}

void GrownUpsCorner::StartAgainPage() {
  setActive(startAgainPage, true);
}

void GrownUpsCorner::StartAgainBack() {
  // The confirmation lies over the list, so it goes too; otherwise its question would be left
  // standing over the main page.
  setActive(confirmPage, false);
  setActive(startAgainPage, false);
}

void GrownUpsCorner::StartAgainAsk(int choice) {
  // The upper bound is inclusive because places.size() stands for the whole world. With three
  // places, 0 to 2 are places, 3 is the world, and -1 or 4 is ignored.
  if (choice < 0 || choice > static_cast<int>(places.size())) return;
  startAgainChoice = choice;
  if (confirmText && static_cast<size_t>(choice) < confirmKeys.size())
    showKey(*confirmText, confirmKeys[static_cast<size_t>(choice)]);
  setActive(confirmPage, true);
}

void GrownUpsCorner::StartAgainNo() {
  // Forgetting the choice means a yes without a new question does nothing.
  startAgainChoice = -1;
  setActive(confirmPage, false);
}

void GrownUpsCorner::StartAgainYes() {
  const int choice = startAgainChoice;
  if (choice < 0 || choice > static_cast<int>(places.size())) return;
  // Cleared before the work starts, so a second press of yes stops at the check above instead of
  // starting again twice.
  startAgainChoice = -1;
  setActive(confirmPage, false);
  setActive(startAgainPage, false);
  // With three places, choice 3 passes the whole list to world() and 0 to 2 restart one place.
  // Taking the size first also keeps the index into places within range.
  const bool reopening = static_cast<size_t>(choice) == places.size()
                             ? start_again::world(places)
                             : start_again::place(places[static_cast<size_t>(choice)]);
  // The place on screen opens anew; elsewhere the corner stays for the grown-up.
  if (reopening) Close();
}

void GrownUpsCorner::PrivacyNote() {
  setActive(privacyPage, true);
}

void GrownUpsCorner::PrivacyOk() {
  setActive(privacyPage, false);
}

void GrownUpsCorner::RatePage() {
  setActive(ratePage, true);
}

void GrownUpsCorner::Rate() {
  setActive(ratePage, false);
  // rateLink is a name to look up in the configuration, "store" by default, not an address. The
  // page is already closed by now, whether or not a link is found.
  const std::string link = tt::Device::configuredLink(rateLink);
  if (link.empty()) {
    tt::Log::warning("No link \"" + rateLink + "\" is configured");
    return;
  }
  tt::Log::info("Grown-ups' corner: opening " + link);
  tt::Device::openURL(link);
}

void GrownUpsCorner::RateLater() {
  setActive(ratePage, false);
}

void GrownUpsCorner::LanguagePage() {
  setActive(languagePage, true);
  refresh();
}

void GrownUpsCorner::LanguageChoice(int index) {
  const auto& languages = tt::supportedLanguages();
  // The index is a position in supportedLanguages(), the order in which refresh() labels the
  // buttons.
  if (index < 0 || static_cast<size_t>(index) >= languages.size()) return;
  if (tt::chooseLanguage(languages[static_cast<size_t>(index)]))
    tt::Log::info("The grown-ups chose " + languages[static_cast<size_t>(index)]);
  // Needed beyond moving the highlight: the version line has no key, so it appears in the new
  // language only when refresh() formats it again.
  refresh();
}

void GrownUpsCorner::LanguageBack() {
  setActive(languagePage, false);
}

static const tt::Registration<GrownUpsCorner> kType(
    "GrownUpsCorner", [](tt::ComponentTable<GrownUpsCorner>& t) {
      t.setting("gate", &GrownUpsCorner::gate, "the parental gate asked before the corner opens");
      t.setting("settings", &GrownUpsCorner::settings,
                "the settings panel of the same screen, whose switches the corner presses");
      t.setting("panel", &GrownUpsCorner::panel, "the main page");
      t.setting("startAgainPage", &GrownUpsCorner::startAgainPage,
                "the page listing the places to start again");
      t.setting("confirmPage", &GrownUpsCorner::confirmPage, "the question before a start again");
      t.setting("privacyPage", &GrownUpsCorner::privacyPage, "the privacy note");
      t.setting("ratePage", &GrownUpsCorner::ratePage,
                "rate us: the stars, the question, rate and later");
      t.setting("languagePage", &GrownUpsCorner::languagePage,
                "the page of the languages, each named in its own words");
      t.setting("languageChoices", &GrownUpsCorner::languageChoices,
                "one button a language, in the game's order of languages",
                "en, es, fr, de, pt-BR, it, pl, tr");
      t.setting("switches", &GrownUpsCorner::switches,
                "sound, music, vibration, tap-to-lift and personalised adverts, in that order");
      t.setting("playTimeChoices", &GrownUpsCorner::playTimeChoices,
                "the choices of play time a day: off, 15, 30, 60 minutes");
      t.setting("confirmText", &GrownUpsCorner::confirmText,
                "where the question of the confirmation is written");
      t.setting("versionText", &GrownUpsCorner::versionText, "where the version is written");
      t.setting("places", &GrownUpsCorner::places,
                "the places that can start again, by scene name");
      t.setting("confirmKeys", &GrownUpsCorner::confirmKeys,
                "the question for each place, then the one for the whole world (text keys)");
      t.setting("onKey", &GrownUpsCorner::onKey, "the words of a switch that is on (a text key)");
      t.setting("offKey", &GrownUpsCorner::offKey,
                "the words of a switch that is off (a text key)");
      t.setting("versionKey", &GrownUpsCorner::versionKey,
                "the version line (a text key; {version} is the version)");
      t.setting("rateLink", &GrownUpsCorner::rateLink,
                "the link rate us opens, by its name in project.json");
      t.state("isOpen", &GrownUpsCorner::isOpen);
      t.state("startAgainChoice", &GrownUpsCorner::startAgainChoice);
      // Registered as static state because the flag belongs to the class and is shared by all
      // corners, unlike isOpen.
      t.staticState("anyOpen", &GrownUpsCorner::anyOpen);
      t.op("Open", &GrownUpsCorner::Open);
      t.op("Close", &GrownUpsCorner::Close);
      t.op("SoundSwitch", &GrownUpsCorner::SoundSwitch);
      t.op("MusicSwitch", &GrownUpsCorner::MusicSwitch);
      t.op("VibrationSwitch", &GrownUpsCorner::VibrationSwitch);
      t.op("TapToLiftSwitch", &GrownUpsCorner::TapToLiftSwitch);
      t.op("PersonalisedAdsSwitch", &GrownUpsCorner::PersonalisedAdsSwitch);
      t.op("PlayTimeChoice", &GrownUpsCorner::PlayTimeChoice);
      t.op("StartAgainPage", &GrownUpsCorner::StartAgainPage);
      t.op("StartAgainAsk", &GrownUpsCorner::StartAgainAsk);
      t.op("StartAgainYes", &GrownUpsCorner::StartAgainYes);
      t.op("StartAgainNo", &GrownUpsCorner::StartAgainNo);
      t.op("StartAgainBack", &GrownUpsCorner::StartAgainBack);
      t.op("PrivacyNote", &GrownUpsCorner::PrivacyNote);
      t.op("PrivacyOk", &GrownUpsCorner::PrivacyOk);
      t.op("RatePage", &GrownUpsCorner::RatePage);
      t.op("Rate", &GrownUpsCorner::Rate);
      t.op("RateLater", &GrownUpsCorner::RateLater);
      t.op("LanguagePage", &GrownUpsCorner::LanguagePage);
      t.op("LanguageChoice", &GrownUpsCorner::LanguageChoice);
      t.op("LanguageBack", &GrownUpsCorner::LanguageBack);
    });
