/*
 * Offers the pop-up one way out: Open shows the door button, the first tap on it raises OnLeave,
 * and Close hides it again and reports whether this was the first closing.
 */
#include "minigames/washroom/game_stand_in.h"

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"

static const tt::Registration<GameStandIn> kType("GameStandIn",
                                                 [](tt::ComponentTable<GameStandIn>& t) {
                                                   t.setting("leaveButton",
                                                             &GameStandIn::leaveButton);
                                                   t.state("left", &GameStandIn::left);
                                                   t.state("firstTime", &GameStandIn::firstTime);
                                                   t.op("Leave", &GameStandIn::Leave);
                                                 });

namespace {
// Visibility and usability change together, so a hidden button is never left usable.
void setButton(const tt::Ref<tt::GameObject>& g, bool shown) {
  if (!g) return;
  g->setActive(shown);
  if (auto* b = g->getComponent<tt::Button>()) b->interactable = shown;
}
}  // namespace

void GameStandIn::Open() {
  left = false;
  setButton(leaveButton, true);
}

void GameStandIn::Leave() {
  if (left) return;  // one leave per opening
  left = true;
  // The button stays visible but dead until Close hides it.
  if (leaveButton)
    if (auto* b = leaveButton->getComponent<tt::Button>()) b->interactable = false;
  OnLeave.raise();
}

bool GameStandIn::Close() {
  setButton(leaveButton, false);
  // `firstTime` is false until the first Close, so that call returns true and later ones return
  // false.
  const bool first = !firstTime;
  firstTime = true;
  return first;
}
