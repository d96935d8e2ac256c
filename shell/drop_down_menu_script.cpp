/*
 * Unfolds and folds a menu of minigame options and leaves for the chosen one. The panels under
 * content are scaled one at a time: the end of each tween starts the next, and the last step swaps
 * the main button's picture and unlocks it. isOptionShown flips at the press, before the
 * animation, and the main button is locked meanwhile so a tap cannot start the opposite direction
 * midway. Choosing an option marks the scene as being left, folds the menu and starts the sequence
 * of fade, advert call and load.
 */
#include "shell/drop_down_menu_script.h"

#include "core/analytics_reporter.h"
#include "core/game_manager.h"
#include "core/scene_flow.h"
#include "core/sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/render/sprite.h"
#include "platform/transform.h"
#include "platform/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "stage/enable_disable_items.h"

namespace {
void playEffect(const std::shared_ptr<tt::AudioClip>& clip) {
  if (SoundManager* s = SoundManager::instance.get()) s->PlayEffect(clip);
}
}  // namespace

// One panel per minigame of the menu: every child of `content`.
int DropDownMenuScript::panelCount() const {
  return content ? content->transform().childCount() : 0;
}

tt::GameObject* DropDownMenuScript::panel(int index) const {
  if (!content) return nullptr;
  tt::Transform* t = content->transform().child(index);
  return t ? &t->gameObject() : nullptr;
}

void DropDownMenuScript::Start() {
  isOptionShown = false;
  // The last option is switched on even if the scene holds it inactive.
  if (content && content->transform().childCount() > 0)
    content->transform().child(content->transform().childCount() - 1)->gameObject().setActive(true);
  DeactivateButtons();
}

void DropDownMenuScript::setMainSprite(int entry) {
  // With too few sprites the button keeps its picture: a list of one has entry 0 but not entry 1.
  if (!minigameButton || static_cast<int>(minigameSprite.size()) <= entry) return;
  if (auto* image = minigameButton->getComponent<tt::Image>()) {
    image->sprite = minigameSprite[entry];
    image->SetNativeSize();
  }
}

void DropDownMenuScript::setMainInteractable(bool on) {
  if (!minigameButton) return;
  if (auto* b = minigameButton->getComponent<tt::Button>()) b->interactable = on;
}

void DropDownMenuScript::MinigameButtonPressed() {
  if (SceneFlow::leaving()) return;
  if (isOptionShown) {
    isOptionShown = false;
    DonotShowOptions();
  } else {
    isOptionShown = true;
    ShowOptions();
  }
}

void DropDownMenuScript::ShowOptions() {
  // Unlocked again by ActivateButtons when the last panel is open.
  setMainInteractable(false);
  unfold(0);
}

void DropDownMenuScript::unfold(int index) {
  tt::GameObject* p = panel(index);
  // Past the last panel, or with no content at all, the chain ends here. With three panels,
  // indexes 0, 1 and 2 are unfolded and index 3 finishes.
  if (!p || index >= panelCount()) {
    setMainSprite(0);
    ActivateButtons();
    return;
  }
  // A checked reference instead of a bare this, since the component may be gone by the time the
  // tween ends.
  tt::Ref<DropDownMenuScript> self(this);
  tt::tween::scale(p->transform(), 1, dropDownTime).onComplete([self, index] {
    if (!self) return;
    // Played between panels, not after the last: three panels give two sounds.
    if (index + 1 < self->panelCount()) playEffect(self->dropDownSound);
    self->unfold(index + 1);
  });
}

void DropDownMenuScript::DonotShowOptions() {
  DeactivateButtons();
  setMainInteractable(false);
  // Last panel first, the reverse of unfolding. An empty menu passes -1 and finishes at once.
  fold(panelCount() - 1);
}

void DropDownMenuScript::fold(int index) {
  tt::GameObject* p = index >= 0 ? panel(index) : nullptr;
  if (!p) {
    if (index >= 0) return fold(index - 1);
    playEffect(pullUpSound);
    setMainSprite(1);
    // Folding after an option was chosen: the main button stays locked while leaving.
    if (!SceneFlow::leaving()) setMainInteractable(true);
    return;
  }
  tt::Ref<DropDownMenuScript> self(this);
  tt::tween::scale(p->transform(), 0, dropDownTime).onComplete([self, index] {
    if (!self) return;
    // Index 0 is left out because the finishing step plays the sound itself. Three panels thus
    // give three sounds, one after each.
    if (index > 0) playEffect(self->pullUpSound);
    self->fold(index - 1);
  });
}

void DropDownMenuScript::ActivateButtons() {
  if (content) {
    for (int i = 0; i < content->transform().childCount(); ++i) {
      tt::GameObject& option = content->transform().child(i)->gameObject();
      // An option beyond the end of optionScenes counts as unlocked. The check is repeated at each
      // unfolding, and the Lock child is optional.
      const bool locked =
          i < static_cast<int>(optionScenes.size()) && !SceneFlow::isBuilt(optionScenes[i]);
      if (tt::Transform* lock = option.transform().find("Lock"))
        lock->gameObject().setActive(locked);
      if (auto* b = option.getComponent<tt::Button>()) b->interactable = !locked;
    }
  }
  if (!SceneFlow::leaving()) setMainInteractable(true);
}

void DropDownMenuScript::DeactivateButtons() {
  if (!content) return;
  for (int i = 0; i < content->transform().childCount(); ++i)
    if (auto* b = content->transform().child(i)->gameObject().getComponent<tt::Button>())
      b->interactable = false;
}

void DropDownMenuScript::OptionButtonPressed(std::string nameOfScene) {
  // One start per leave: a second option would count the advert and report twice.
  if (SceneFlow::leaving()) return;
  // Must come before DonotShowOptions: the end of the fold looks at this state, and without it the
  // main button would be unlocked during the leave.
  SceneFlow::beginLeaving();
  DonotShowOptions();
  // Kept in a member because GotoSceneDirectly reads it after its waits, when this call has
  // returned.
  sceneName = std::move(nameOfScene);
  const std::string here = tt::Engine::current().activeScene().name();
  EnableDisableItems* items = EnableDisableItems::instance.get();
  if (items) items->EnableInteractiveItems();
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay,
                                 analyticsGameEvents::MinigameButtonPressed,
                                 here + " " + sceneName + " pressed From Drop Down Minigame Menu");
  if (items) items->DisableInteractiveItems();
  GameManager::cameFromSelectionScene = false;
  GameManager::currentSceneToReturnTo = here;
  startSequence(GotoSceneDirectly());
}

tt::Sequence DropDownMenuScript::GotoSceneDirectly() {
  co_await tt::Wait(SceneFlow::kLeaveWait);
  // The fade is obtained before the advert call and awaited after it, so the load comes only when
  // the fade is over.
  tt::Sequence fade = SceneFlow::FadeOut();
  if (GameManager* gm = GameManager::instance.get()) gm->ShowAdsOnScene();
  co_await fade;
  SceneFlow::LoadDirect(sceneName);
}

static const tt::Registration<DropDownMenuScript> kType(
    "DropDownMenuScript", [](tt::ComponentTable<DropDownMenuScript>& t) {
      t.setting("content", &DropDownMenuScript::content,
                "holds the option panels, one per minigame, unfolded one after another");
      t.setting("minigameButton", &DropDownMenuScript::minigameButton,
                "the main button that unfolds and folds the menu");
      t.setting("minigameSprite", &DropDownMenuScript::minigameSprite, "the main button's pictures",
                "2: open, closed");
      t.setting("dropDownTime", &DropDownMenuScript::dropDownTime,
                "how long each option takes to unfold", "s");
      t.setting("dropDownSound", &DropDownMenuScript::dropDownSound, "played as the menu unfolds");
      t.setting("pullUpSound", &DropDownMenuScript::pullUpSound, "played as the menu folds");
      t.setting("optionScenes", &DropDownMenuScript::optionScenes,
                "the scene each option opens, to show its lock",
                "scene names, same order as the options");
      t.state("sceneName", &DropDownMenuScript::sceneName);
      t.state("isOptionShown", &DropDownMenuScript::isOptionShown);
      t.op("MinigameButtonPressed", &DropDownMenuScript::MinigameButtonPressed);
      t.op("OptionButtonPressed", &DropDownMenuScript::OptionButtonPressed);
    });
