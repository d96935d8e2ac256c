/*
 * Turns an Escape press into a press of one on-screen button. Update watches the key, Back asks
 * route for the first entry whose object is showing, and then presses the button paired with it by
 * index. whenShown and press are parallel lists, so an entry moved in one must move in the other.
 */
#include "shell/back_key.h"

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/transform.h"
#include "platform/ui/button.h"

namespace {

// Active, and not folded or closed to scale 0 (the drop-down's panels, the minigames' pop-ups).
bool onScreen(const tt::GameObject* g) {
  if (!g || !g->activeInHierarchy()) return false;
  // The scale includes the parents', so a panel inside a folded parent counts as hidden too.
  const tt::Vec3 s = g->transform().lossyScale();
  return s.x != 0 && s.y != 0;
}

}  // namespace

int BackKey::route() const {
  // The shorter list sets the limit: with three whenShown and two press entries, the third is
  // never taken.
  for (size_t i = 0; i < whenShown.size() && i < press.size(); ++i)
    if (onScreen(whenShown[i].get())) return static_cast<int>(i);
  return -1;
}

void BackKey::Back() {
  const int i = route();
  if (i < 0) return;
  tt::GameObject* target = press[static_cast<size_t>(i)].get();
  tt::Button* button = target ? target->getComponent<tt::Button>() : nullptr;
  if (!button || !button->isInteractable()) return;
  tt::Log::info("Back key: " + target->path());
  button->Press();
}

void BackKey::Update() {
  // Escape and the back key read as one key.
  if (tt::Input::getKeyDown(tt::Key::Escape)) Back();
}

static const tt::Registration<BackKey> kType("BackKey", [](tt::ComponentTable<BackKey>& t) {
  t.setting("whenShown", &BackKey::whenShown,
            "entry i is taken when this is on screen, first entry first");
  t.setting("press", &BackKey::press, "the button entry i presses", "same order as whenShown");
  t.op("Back", &BackKey::Back);
});
