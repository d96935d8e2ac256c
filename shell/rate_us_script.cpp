/*
 * Offers the rating prompt when a scene starts, behind a row of checks and the parental gate.
 * Start and ShowRateUsPopUp both ask refusal(); if it returns no reason, the ask is counted and
 * ParentalGate::AskThen runs openPrompt after the right digits. openPrompt pauses the game,
 * disables the interactive items and stops time. The two buttons set time going again and call
 * HideRateUs, which undoes the rest. Past asks are kept as day numbers in kAsksPerYear preference
 * slots, which asksThisYear reads and countAsk fills.
 */
#include "shell/rate_us_script.h"

#include <chrono>

#include "core/game_manager.h"
#include "core/names.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/services/device.h"
#include "platform/services/network.h"
#include "platform/services/prefs.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "shell/mob_ads_network.h"
#include "shell/parental_gate.h"
#include "stage/character_bar_controller.h"
#include "stage/enable_disable_items.h"

namespace {

std::string askKey(int i) {
  return "RateUsAsked" + std::to_string(i);
}

}  // namespace

int RateUsScript::today() {
  if (dayOverride >= 0) return dayOverride;
  using namespace std::chrono;
  // Whole 24-hour spans since the epoch: 49 hours give day 2. The day therefore changes at
  // midnight UTC, not at local midnight.
  return static_cast<int>(duration_cast<hours>(system_clock::now().time_since_epoch()).count() /
                          24);
}

int RateUsScript::asksThisYear() {
  const int now = today();
  int asks = 0;
  for (int i = 0; i < kAsksPerYear; ++i) {
    if (!tt::Prefs::hasKey(askKey(i))) continue;
    const int day = tt::Prefs::getInt(askKey(i));
    // A day in the future or out of range is a broken clock or file: it counts.
    asks += day > now || day < 0 || now - day < kYearDays;
  }
  return asks;
}

// The oldest of the kept days makes room for today.
void RateUsScript::countAsk() {
  askedThisLaunch = true;
  // The first empty slot ends the search. With all slots filled the smallest day is replaced: for
  // days 100, 90 and 120 that is slot 1.
  int slot = 0, oldest = -1;
  for (int i = 0; i < kAsksPerYear; ++i) {
    if (!tt::Prefs::hasKey(askKey(i))) {
      slot = i;
      break;
    }
    const int day = tt::Prefs::getInt(askKey(i));
    if (oldest < 0 || day < oldest) {
      oldest = day;
      slot = i;
    }
  }
  tt::Prefs::setInt(askKey(slot), today());
}

// The first rule that fails gives the reason, which ShowRateUsPopUp logs. An empty string means
// the prompt may ask, so a new rule must return some text.
std::string RateUsScript::refusal() {
  const std::string scene = tt::Engine::current().activeScene().name();
  if (scene != scene::kMainMenu && scene != scene::kSelection)
    return "only at the main menu or on the selection screen";
  if (!tt::Prefs::hasKey("ConsentSet")) return "the consent question is not answered yet";
  if (tt::Prefs::getInt("IsWeRated") != 0) return "already rated";
  if (askedThisLaunch) return "asked in this launch";
  if (MobAdsNetwork::launchSeconds() < kQuietSeconds) return "not in the launch's first 5 minutes";
  if (asksThisYear() >= kAsksPerYear) return "asked 3 times this year";
  if (tt::Network::reachability() == tt::Reachability::NotReachable) return "offline";
  return "";
}

void RateUsScript::Awake() {
  instance = this;
}

void RateUsScript::Start() {
  // Decided once per start: a scene that starts 299 seconds into the launch gets no prompt of its
  // own later, even if the player stays there.
  if (!isCounterBased || !refusal().empty()) return;
  if (waitForFewMoments)
    invoke("ShowRateUsPopUp", kWaitSeconds);
  else
    ShowRateUsPopUp();
}

void RateUsScript::ShowRateUsPopUp() {
  // Checked again because things may have changed during the wait, such as the scene or the
  // connection, and because this method can also be called without Start.
  if (const std::string why = refusal(); !why.empty()) {
    tt::Log::info("No rate-us prompt: " + why);
    return;
  }
  ParentalGate* gate = tt::Engine::current().findObjectOfType<ParentalGate>(true);
  if (!gate) {
    tt::Log::warning("No parental gate in this scene: no rate-us prompt");
    return;
  }
  // Counted after the gate is found, so a scene without one uses up no ask, and before the gate
  // opens, so closing it still counts.
  countAsk();
  tt::Log::info("Rate-us prompt: asking a grown-up");
  // The gate keeps the callback until the digits are right, and this component may be gone by
  // then; the reference is tested before use.
  tt::Ref<RateUsScript> self(this);
  gate->AskThen([self] {
    if (self) self->openPrompt();
  });
}

void RateUsScript::openPrompt() {
  if (blackTexture) {
    blackTexture->gameObject().setActive(true);
    // The backdrop catches taps from the first moment of the fade, before the prompt itself is
    // visible.
    blackTexture->raycastTarget = true;
  }
  // This also stops the play-time count while the prompt is open, since PlayTimeCounter skips
  // paused frames.
  GameManager::gamePaused = true;
  if (EnableDisableItems* items = EnableDisableItems::instance.get())
    items->DisableInteractiveItems();
  tt::Ref<RateUsScript> self(this);
  // Runs when the half-second fade is complete, or at once without a backdrop. The component is
  // tested again, as it may have gone during the fade.
  auto opened = [self] {
    if (!self) return;
    if (self->rateUsPopUp) self->rateUsPopUp->setActive(true);
    tt::Time::setTimeScale(0);
  };
  if (blackTexture)
    tt::tween::color(*blackTexture, tt::Color{1, 1, 1, 0.5f}, 0.5f).onComplete(opened);
  else
    opened();
}

// Leaves the time scale alone: both buttons set it back to 1 before they call this, and any other
// caller has to do the same.
void RateUsScript::HideRateUs() {
  if (blackTexture) {
    // The backdrop stays active and only fades to clear, so it must stop catching taps or it would
    // block the screen unseen.
    blackTexture->raycastTarget = false;
    tt::tween::color(*blackTexture, tt::Color{1, 1, 1, 0}, 0.5f);
  }
  if (rateUsPopUp) rateUsPopUp->setActive(false);
  EnableDisableItems* items = EnableDisableItems::instance.get();
  // Must come before the switchedOff() test below, which asks whether the items are still off
  // after this call.
  if (items) items->EnableInteractiveItems();
  // Under a pop-up still open (the exit question) the bar's button stays faded with the rest.
  if (hasCharacterButton && !(items && items->switchedOff()))
    if (CharacterBarController* bar = CharacterBarController::instance.get())
      if (bar->characterPanelTransform)
        if (auto* image = bar->characterPanelTransform->getComponent<tt::Image>())
          image->color = tt::Color{1, 1, 1, 1};
  GameManager::gamePaused = false;
}

void RateUsScript::rateUsButton() {
  tt::Time::setTimeScale(1);
  // Written before the link is looked up, so refusal() answers "already rated" from now on even
  // when no link is configured.
  tt::Prefs::setInt("IsWeRated", 1);
  // rateUsLink is a name, not an address; an empty result means that no link is configured under
  // it.
  const std::string link = tt::Device::configuredLink(rateUsLink);
  if (link.empty()) {
    tt::Log::warning("No link \"" + rateUsLink + "\" is configured");
  } else {
    tt::Log::info("Rate-us: opening " + link);
    tt::Device::openURL(link);
  }
  HideRateUs();
}

// Stores nothing: the ask was already counted when the gate opened, and that alone holds back the
// next one.
void RateUsScript::WillRateUsLaterButton() {
  tt::Time::setTimeScale(1);
  HideRateUs();
}

static const tt::Registration<RateUsScript> kType(
    "RateUsScript", [](tt::ComponentTable<RateUsScript>& t) {
      t.perRun("instance", &RateUsScript::instance);
      t.setting("blackTexture", &RateUsScript::blackTexture,
                "the darkening backdrop behind the prompt");
      t.setting("rateUsPopUp", &RateUsScript::rateUsPopUp, "the rate-us prompt");
      t.setting("isCounterBased", &RateUsScript::isCounterBased,
                "the prompt offers itself on start, when the rules allow");
      t.setting("rateUsLink", &RateUsScript::rateUsLink, "the link of the store page",
                "a name in project.json's links");
      t.setting("hasCharacterButton", &RateUsScript::hasCharacterButton,
                "the character bar's button is faded with the rest while the prompt is open");
      t.setting("waitForFewMoments", &RateUsScript::waitForFewMoments,
                "the prompt waits a few seconds before it offers itself");
      t.staticState("askedThisLaunch", &RateUsScript::askedThisLaunch);
      t.staticState("dayOverride", &RateUsScript::dayOverride);
      // Start hands this same name to invoke as text, so the two strings have to change together.
      t.op("ShowRateUsPopUp", &RateUsScript::ShowRateUsPopUp);
      t.op("HideRateUs", &RateUsScript::HideRateUs);
      t.op("rateUsButton", &RateUsScript::rateUsButton);
      t.op("WillRateUsLaterButton", &RateUsScript::WillRateUsLaterButton);
    });
