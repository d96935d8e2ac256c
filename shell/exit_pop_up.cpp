/*
 * Answers the two buttons of the leave question: yes reports the quit and then ends the game, no
 * hides the card and its backdrop and makes the items behind them usable again.
 */
#include "shell/exit_pop_up.h"

#include "core/analytics_reporter.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/services/device.h"
#include "stage/enable_disable_items.h"

namespace {

void click() {
  if (SoundManager* s = SoundManager::instance.get()) s->PlayEffect(s->buttonClick);
}

void show(tt::Ref<tt::GameObject>& g, bool on) {
  if (g) g->setActive(on);
}

}  // namespace

void ExitPopUp::Start() {
  show(ExitPopBg, false);
  show(blackTexture, false);
}

void ExitPopUp::YesButton() {
  click();
  // The event is reported before the quit request, so it does not depend on code still running
  // afterwards.
  AnalyticsReporter::EventReport(analyticsScenes::MainMenu, analyticsGameEvents::QuitedGame,
                                 "Quit Game From Main Menu");
  tt::Device::quit();
}

void ExitPopUp::NoButton() {
  click();
  show(ExitPopBg, false);
  show(blackTexture, false);
  // Without an EnableDisableItems instance, closing the card is all there is to do.
  if (EnableDisableItems* items = EnableDisableItems::instance.get())
    items->EnableInteractiveItems();
}

static const tt::Registration<ExitPopUp> kType("ExitPopUp", [](tt::ComponentTable<ExitPopUp>& t) {
  t.setting("ExitPopBg", &ExitPopUp::ExitPopBg, "the leave question's card");
  t.setting("blackTexture", &ExitPopUp::blackTexture, "the darkening backdrop behind it");
  t.op("YesButton", &ExitPopUp::YesButton);
  t.op("NoButton", &ExitPopUp::NoButton);
});
