/*
 * Locks or opens each level button at scene start, plays the scroll demonstration until it has
 * been recorded as seen, and leaves for the chosen level or the main menu. The vectors levels and
 * levelHandler run in parallel: the button at an index opens the scene number at the same index.
 * isOpen decides about locks everywhere, so the lock picture, the button's state and
 * LevelSelection agree. Both ways out refuse to start while the scene is already being left.
 */
#include "shell/selection_manager.h"

#include "core/analytics_reporter.h"
#include "core/game_manager.h"
#include "core/scene_flow.h"
#include "core/screen_fader.h"
#include "core/sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/sprite.h"
#include "platform/services/prefs.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/scrollbar.h"

namespace {

tt::Scrollbar* scrollbarOf(tt::GameObject* scroll) {
  // The bar sits on child 1, so fewer than two children means there is none; MoveScroll then stops
  // at its first step.
  if (!scroll || scroll->transform().childCount() < 2) return nullptr;
  return scroll->transform().child(1)->gameObject().getComponent<tt::Scrollbar>();
}

}  // namespace

// An index past the end of levels counts as closed. With 5 buttons and 4 scene numbers, button 4
// shows its lock and cannot be pressed.
bool SelectionManager::isOpen(int index) const {
  return index >= 0 && index < static_cast<int>(levels.size()) && SceneFlow::isBuilt(levels[index]);
}

void SelectionManager::Start() {
  for (size_t i = 0; i < levelHandler.size(); ++i) {
    tt::GameObject* button = levelHandler[i].get();
    if (!button) continue;
    const bool open = isOpen(static_cast<int>(i));
    if (tt::Transform* lock = button->transform().find("Lock")) lock->gameObject().setActive(!open);
    if (!open)
      if (auto* b = button->getComponent<tt::Button>()) b->interactable = false;
  }
  // Runs after the loop but cannot undo a lock, since it asks isOpen again for each button it
  // finds in levelHandler.
  makeUsable();
  if (tt::Prefs::getInt("Scroll") == 0) startSequence(MoveScroll());
}

// Objects in interactableObj that are not level buttons become usable without condition. A level
// button is recognised by being the same object as a levelHandler entry; if it stands there twice,
// one closed entry is enough to lock it.
void SelectionManager::makeUsable() {
  for (auto& g : interactableObj) {
    if (!g) continue;
    auto* b = g->getComponent<tt::Button>();
    if (!b) continue;
    // A locked level stays locked.
    bool locked = false;
    for (size_t i = 0; i < levelHandler.size(); ++i)
      if (levelHandler[i].get() == g.get() && !isOpen(static_cast<int>(i))) locked = true;
    b->interactable = !locked;
  }
}

// Moves the bar by 0.01 a step, so a run from 0 takes about 100 steps. The bar is looked up anew
// after each wait, and its absence ends the demonstration.
tt::Sequence SelectionManager::MoveScroll() {
  for (;;) {
    co_await tt::Wait(0.01f);
    tt::Scrollbar* bar = scrollbarOf(scroll.get());
    // A finger or the mouse on the screen: the child takes over, the row stays where it is.
    if (!bar || tt::Input::touchCount() > 0 || tt::Input::getMouseButton(0) || SceneFlow::leaving())
      break;
    bar->setValue(bar->value + 0.01f);
    // Adding 0.01f a hundred times need not give exactly 1, so a value within 0.00001 of it counts
    // as the end. The row then jumps back to its start.
    if (bar->value >= 1 - 1e-5f) {
      bar->setValue(0);
      break;
    }
  }
  // Reached by each way out of the loop, so a demonstration cut short by a touch also counts as
  // seen.
  tt::Prefs::setInt("Scroll", 1);
}

// The index is tested against both vectors, because levels gives the scene and levelHandler the
// name for the report. Everything that can refuse the press comes before the first visible change.
void SelectionManager::LevelSelection(int index) {
  // Checked before anything fades: a bad index in the scene must not leave a dark screen.
  if (index < 0 || index >= static_cast<int>(levels.size()) ||
      index >= static_cast<int>(levelHandler.size())) {
    tt::Log::error("Selection: no level button " + std::to_string(index));
    return;
  }
  if (!isOpen(index)) {
    tt::Log::info("Selection: level " + std::to_string(index) + " is locked");
    return;
  }
  // A second tap during the fade stops here, before it can play the sound or start another
  // sequence.
  if (SceneFlow::leaving()) return;
  if (SoundManager* s = SoundManager::instance.get()) s->PlayEffect(levelSelection);
  if (settingBtn) settingBtn->setActive(false);
  // All the buttons go off, not just the chosen one, so no other level can be picked while this
  // one is opening.
  for (auto& g : levelHandler)
    if (g)
      if (auto* b = g->getComponent<tt::Button>()) b->setEnabled(false);
  if (GameManager* gm = GameManager::instance.get()) gm->ShowAdsOnScene();
  if (ScreenFader* f = ScreenFader::instance.get()) f->FadingDirection = 1;
  // A button named "Park" gives "SelectionScene Park"; an empty slot gives the prefix alone
  // instead of reading a missing object.
  const std::string text =
      "SelectionScene " + (levelHandler[index] ? levelHandler[index]->name() : std::string());
  AnalyticsReporter::EventReport(analyticsScenes::LevelsSelection,
                                 analyticsGameEvents::LevelsSelected, text);
  tt::Log::info(text);
  startSequence(SceneFlow::Leave(levels[index]));
}

// Unlike LevelSelection, it plays no sound, asks for no advert and does not set the fader's
// direction.
void SelectionManager::BackToMenu() {
  if (SceneFlow::leaving()) return;
  if (settingBtn) settingBtn->setActive(false);
  for (auto& g : levelHandler)
    if (g)
      if (auto* b = g->getComponent<tt::Button>()) b->setEnabled(false);
  AnalyticsReporter::EventReport(analyticsScenes::LevelsSelection,
                                 analyticsGameEvents::ReturnToMenuFromPause,
                                 "SelectionScene BackToMenu");
  startSequence(SceneFlow::Leave(SceneFlow::kMainMenu));
}

static const tt::Registration<SelectionManager> kType(
    "SelectionManager", [](tt::ComponentTable<SelectionManager>& t) {
      t.setting("scroll", &SelectionManager::scroll,
                "the scroll view of the places (its child 1 holds the scroll bar)");
      t.setting("settingBtn", &SelectionManager::settingBtn,
                "the settings button, hidden once a place is chosen");
      // Inserting or removing an entry here needs the same change in levelHandler, or the buttons
      // after it open the wrong scenes.
      t.setting("levels", &SelectionManager::levels, "the scene number of each place's button",
                "same order as levelHandler");
      t.setting("levelHandler", &SelectionManager::levelHandler, "the places' buttons");
      t.setting("interactableObj", &SelectionManager::interactableObj,
                "what becomes usable after the scroll demonstration");
      t.setting("number", &SelectionManager::number, "the last place chosen", "index into levels");
      t.setting("levelSelection", &SelectionManager::levelSelection,
                "played when a place is chosen");
      t.op("LevelSelection", &SelectionManager::LevelSelection);
      t.op("BackToMenu", &SelectionManager::BackToMenu);
    });
