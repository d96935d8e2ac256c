#include "shell/rate_us_script.h"

#include "core/game_manager.h"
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
#include "shell/parental_gate.h"
#include "stage/character_bar_controller.h"
#include "stage/enable_disable_items.h"

void RateUsScript::Awake() {
  instance = this;
}

void RateUsScript::Start() {
  if (!isCounterBased) return;
  if (iterationCounter == 0) {
    if (waitForFewMoments)
      Invoke("ShowRateUsPopUp", kWaitSeconds);
    else
      ShowRateUsPopUp();
  } else {
    --iterationCounter;
  }
}

void RateUsScript::ShowRateUsPopUp() {
  if (tt::Prefs::GetInt("IsWeRated") != 0 ||
      tt::Network::reachability() == tt::Reachability::NotReachable)
    return;
  if (blackTexture) {
    blackTexture->gameObject().setActive(true);
    blackTexture->raycastTarget = true;
  }
  GameManager::gamePaused = true;
  if (EnableDisableItems* items = EnableDisableItems::instance.get())
    items->DisableInteractiveItems();
  tt::Ref<RateUsScript> self(this);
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

void RateUsScript::HideRateUs() {
  if (blackTexture) {
    blackTexture->raycastTarget = false;
    tt::tween::color(*blackTexture, tt::Color{1, 1, 1, 0}, 0.5f);
  }
  if (rateUsPopUp) rateUsPopUp->setActive(false);
  EnableDisableItems* items = EnableDisableItems::instance.get();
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
  tt::Prefs::SetInt("IsWeRated", 1);
  const std::string link = tt::Device::configuredLink(rateUsLink);
  ParentalGate* gate = tt::Engine::current().findObjectOfType<ParentalGate>(true);
  if (link.empty())
    tt::Log::warning("No link \"" + rateUsLink + "\" is configured");
  else if (gate)
    gate->Ask(link);
  else
    tt::Log::warning("No parental gate in this scene: the store page stays closed");
  HideRateUs();
}

void RateUsScript::WillRateUsLaterButton() {
  tt::Time::setTimeScale(1);
  iterationCounter = afterHowMuchIteration;
  HideRateUs();
}

static const tt::Registration<RateUsScript> kType(
    "RateUsScript", [](tt::ComponentTable<RateUsScript>& t) {
      t.perRun("instance", &RateUsScript::instance);
      t.setting("blackTexture", &RateUsScript::blackTexture);
      t.setting("rateUsPopUp", &RateUsScript::rateUsPopUp);
      t.setting("isCounterBased", &RateUsScript::isCounterBased);
      t.setting("rateUsLink", &RateUsScript::rateUsLink);
      t.setting("hasCharacterButton", &RateUsScript::hasCharacterButton);
      t.setting("waitForFewMoments", &RateUsScript::waitForFewMoments);
      t.setting("afterHowMuchIteration", &RateUsScript::afterHowMuchIteration);
      t.staticState("iterationCounter", &RateUsScript::iterationCounter);
      t.op("ShowRateUsPopUp", &RateUsScript::ShowRateUsPopUp);
      t.op("HideRateUs", &RateUsScript::HideRateUs);
      t.op("rateUsButton", &RateUsScript::rateUsButton);
      t.op("WillRateUsLaterButton", &RateUsScript::WillRateUsLaterButton);
    });
