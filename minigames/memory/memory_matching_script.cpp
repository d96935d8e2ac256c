/*
 * Runs a game of finding pairs among face-down cards against a timer bar. StartGame shuffles and
 * shows the cards, DonotShowBlocks turns them over and starts the timer, and from then on Update
 * passes taps to OnTouchBegin. Two cards match when their tags are equal; a match leaves `blocks`
 * through NextItem, a mismatch is turned back by ResetItem. An empty `blocks` is a win, an empty
 * bar a loss, and both lead to OpenEndCard. `stop` is the lock on the cards: it is set while they
 * are shown, compared or animated.
 */
#include "minigames/memory/memory_matching_script.h"

#include <algorithm>
#include <functional>

#include "core/analytics_reporter.h"
#include "core/child_progress.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/pointer.h"
#include "core/scene_flow.h"
#include "core/sound_manager.h"
#include "items/item_mover.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprite_tweens.h"
#include "platform/services/random.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/texts.h"
#include "platform/ui/ui_tweens.h"
#include "stage/enable_disable_items.h"

static const tt::Registration<MemoryMatchingScript> kType(
    "MemoryMatchingScript", [](tt::ComponentTable<MemoryMatchingScript>& t) {
      t.setting("blocks", &MemoryMatchingScript::blocks, "the cards, in pairs");
      t.setting("timerBar", &MemoryMatchingScript::timerBar,
                "the bar that empties as time runs (a Filled image)");
      t.setting("timerSpeed", &MemoryMatchingScript::timerSpeed, "time between the bar's steps",
                "s");
      t.setting("timerDifference", &MemoryMatchingScript::timerDifference,
                "how much the bar empties each step", "share of the bar, 0..1");
      t.setting("correctSound", &MemoryMatchingScript::correctSound, "played when a pair is found");
      t.setting("wrongSound", &MemoryMatchingScript::wrongSound,
                "played when two cards do not match");
      t.setting("gameoverSound", &MemoryMatchingScript::gameoverSound,
                "played when the time runs out");
      t.setting("completeSound", &MemoryMatchingScript::completeSound,
                "played when every pair is found");
      t.setting("completePS", &MemoryMatchingScript::completePS,
                "the celebration when every pair is found");
      t.setting("correctPS", &MemoryMatchingScript::correctPS,
                "sparkles on the first card of a found pair");
      t.setting("correctPS1", &MemoryMatchingScript::correctPS1,
                "sparkles on the second card of a found pair");
      t.setting("cheerText", &MemoryMatchingScript::cheerText, "the text that cheers a found pair");
      t.setting("cheerTextToShow", &MemoryMatchingScript::cheerTextToShow,
                "the cheers, one picked at random");
      t.setting("startingPopUp", &MemoryMatchingScript::startingPopUp,
                "the card shown before the game starts");
      t.setting("gameoverPopUp", &MemoryMatchingScript::gameoverPopUp,
                "the end card (again and home)");
      t.setting("wonTitle", &MemoryMatchingScript::wonTitle, "the end card's title after a win");
      t.setting("backButton", &MemoryMatchingScript::backButton, "the back button");
      t.state("selectedItem", &MemoryMatchingScript::selectedItem);
      t.state("pairItem", &MemoryMatchingScript::pairItem);
      t.state("touchCount", &MemoryMatchingScript::touchCount);
      t.state("location", &MemoryMatchingScript::location);
      t.state("stop", &MemoryMatchingScript::stop);
      t.state("gameFailed", &MemoryMatchingScript::gameFailed);
      t.op("StartGame", &MemoryMatchingScript::StartGame);
      t.op("BackButtonPressed", &MemoryMatchingScript::BackButtonPressed);
      t.op("GameoverPopUpButtonPressed", &MemoryMatchingScript::GameoverPopUpButtonPressed);
      // WobblePair schedules ResetItem by this name, so the two strings must stay the same.
      t.op("ResetItem", &MemoryMatchingScript::ResetItem);
    });

namespace {

float D() {
  return GameManager::gameSpeed;
}
// The shorter step for the bounce and wobble, a quarter of a second less than D(): a gameSpeed of
// 1 gives 0.75 s. gameSpeed has to stay above 0.25 for this to be a positive time.
float d() {
  return GameManager::gameSpeed - 0.25f;
}

tt::Text* textOf(tt::GameObject* g) {
  return g ? g->getComponent<tt::Text>() : nullptr;
}

tt::GameObject* childOf(tt::GameObject* g, int index) {
  if (!g) return nullptr;
  tt::Transform* t = g->transform().child(index);
  return t ? &t->gameObject() : nullptr;
}

void setInteractable(tt::GameObject* g, bool on) {
  if (g)
    if (auto* b = g->getComponent<tt::Button>()) b->interactable = on;
}

void setActive(const tt::Ref<tt::GameObject>& g, bool on) {
  if (g) g->setActive(on);
}

// Cover (child 0) or face (child 1) showing.
void turn(tt::GameObject* block, bool faceUp) {
  if (tt::GameObject* cover = childOf(block, 0)) cover->setActive(!faceUp);
  if (tt::GameObject* face = childOf(block, 1)) face->setActive(faceUp);
}

// Only starts the fades and returns; a caller that needs them finished has to wait at least D()
// seconds itself.
void fadeAll(tt::GameObject* block, float alpha) {
  if (!block) return;
  for (auto* renderer : block->getComponentsInChildren<tt::SpriteRenderer>(true))
    tt::tween::fade(*renderer, alpha, D());
}

std::string activeSceneName() {
  return tt::Engine::current().activeScene().name();
}

// The first finger touched down, or the left mouse button went down, in this frame.
bool primaryPointerWentDown(tt::Vec2& where) {
  // While a finger is down the mouse is not looked at. `where` is filled in even when the result
  // is false, so it means a press only together with true.
  if (tt::Input::touchCount() > 0) {
    const tt::Touch touch = tt::Input::getTouch(0);
    where = touch.position;
    return touch.phase == tt::TouchPhase::Began;
  }
  where = tt::Input::mousePosition().xy();
  return tt::Input::getMouseButtonDown(0);
}

// Runs the tween steps one after another on both blocks; `done` after the last one.
void chainOnPair(tt::Ref<tt::GameObject> a, tt::Ref<tt::GameObject> b,
                 std::vector<std::function<tt::Tween&(tt::Transform&)>> steps, size_t next,
                 std::function<void()> done) {
  // Also ends here when either card is gone, and still calls `done`, so the caller's follow-up,
  // which unlocks the cards, is not lost.
  if (next >= steps.size() || !a || !b) {
    if (done) done();
    return;
  }
  steps[next](a->transform());
  // Both cards get the same step at the same moment, but only the second one's tween carries the
  // chain on. The lambda holds copies of everything, since this call has returned by the time it
  // runs.
  steps[next](b->transform()).onComplete([a, b, steps, next, done] {
    chainOnPair(a, b, steps, next + 1, done);
  });
}

}  // namespace

void MemoryMatchingScript::PlayEffect(const std::shared_ptr<tt::AudioClip>& clip) {
  if (clip && SoundManager::instance) SoundManager::instance->PlayEffect(clip);
}

void MemoryMatchingScript::DisableInteractiveItems() {
  if (EnableDisableItems::instance) EnableDisableItems::instance->DisableInteractiveItems();
}

void MemoryMatchingScript::EnableInteractiveItems() {
  if (EnableDisableItems::instance) EnableDisableItems::instance->EnableInteractiveItems();
}

void MemoryMatchingScript::Start() {
  if (tt::GameObject* music = tt::Engine::current().find("BGMusic"))
    if (auto* source = music->getComponent<tt::AudioSource>()) source->volume = 0;
  touchCount = 0;
  // Cards stay locked from here until DonotShowBlocks has hidden their faces.
  stop = true;
  gameFailed = false;
  if (tt::GameObject* backdrop = childOf(startingPopUp.get(), 0)) backdrop->setActive(true);
  if (tt::GameObject* panel = childOf(startingPopUp.get(), 1)) {
    tt::tween::scale(panel->transform(), 0.75f, D()).onComplete([this] {
      // The start button wakes up only when the panel has finished growing, and StartGame puts it
      // to sleep again first thing, so one game cannot be started twice.
      setInteractable(childOf(childOf(startingPopUp.get(), 1), 1), true);
    });
  }
  AnalyticsReporter::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::GameScene,
                                 activeSceneName());
}

void MemoryMatchingScript::StartGame() {
  tt::GameObject* panel = childOf(startingPopUp.get(), 1);
  setInteractable(childOf(panel, 1), false);
  if (!panel) return;
  tt::tween::scale(panel->transform(), 0, D()).onComplete([this] {
    if (tt::GameObject* backdrop = childOf(startingPopUp.get(), 0)) backdrop->setActive(false);
    setActive(backButton, true);
    EnableInteractiveItems();
    ShuffleBlocks();
    for (auto& block : blocks) {
      turn(block.get(), true);
      fadeAll(block.get(), 1);
    }
    // The shuffle comes before the faces are turned up, so the child memorises the places the
    // cards will keep.
    startSequence(DonotShowBlocks());
  });
}

// Offers the first card in the list when none is turned, and otherwise the other card with the
// turned one's tag, so following the hand always finds a pair. While `stop` is set there is no
// move to show.
bool MemoryMatchingScript::demoMove(tt::GameObject*& from, tt::GameObject*& to) const {
  if (stop || gameFailed || blocks.empty()) return false;
  for (const auto& b : blocks)
    if (b && (!selectedItem || (b != selectedItem && b->tag() == selectedItem->tag()))) {
      from = to = b.get();
      return true;
    }
  return false;
}

// Swaps the places on screen and the list entries together, so entry i still lies at the i-th
// place afterwards. With A at x=0 and B at x=2, drawing r=1 for i=0 puts B at x=0 and into entry
// 0.
void MemoryMatchingScript::ShuffleBlocks() {
  const int n = static_cast<int>(blocks.size());
  for (int i = 0; i < n; ++i) {
    const int r = tt::Random::range(0, n);
    if (r == i || !blocks[i] || !blocks[r]) continue;
    tt::Transform& a = blocks[i]->transform();
    tt::Transform& b = blocks[r]->transform();
    const tt::Vec3 at = a.position();
    a.setPosition(b.position());
    b.setPosition(at);
    std::swap(blocks[i], blocks[r]);
  }
}

// The faces show for three seconds, fade out, and are swapped for the covers while invisible. That
// holds as long as D() is no longer than the one-second wait; a slower fade would let the turn be
// seen.
tt::Sequence MemoryMatchingScript::DonotShowBlocks() {
  co_await tt::Wait(3.0f);
  for (auto& block : blocks) fadeAll(block.get(), 0);
  co_await tt::Wait(1.0f);
  for (auto& block : blocks) {
    turn(block.get(), false);
    fadeAll(block.get(), 1);
  }
  co_await tt::Wait(1.0f);
  // Taps and the timer are released together, so no playing time is lost to the preview.
  stop = false;
  startSequence(StartTimer());
}

// Each run is one step of the bar and starts the next run itself. A full bar with a
// timerDifference of 0.25 goes 0.75, 0.5, 0.25, 0 and the game is lost after four waits; reaching
// exactly 0 counts as empty. Without a bar image the steps end and the game has no time limit.
tt::Sequence MemoryMatchingScript::StartTimer() {
  co_await tt::Wait(timerSpeed);
  tt::Image* fill = timerBar ? timerBar->getComponent<tt::Image>() : nullptr;
  if (!fill) co_return;
  const float left = fill->fillAmount - timerDifference;
  fill->fillAmount = std::max(0.0f, left);
  if (left > 0) {
    startSequence(StartTimer());
    co_return;
  }
  LoseGame();
}

void MemoryMatchingScript::LoseGame() {
  // Set before anything else, because a match whose bounce is still running goes on to NextItem,
  // which reads this flag to tell that the game is already lost.
  gameFailed = true;
  if (timerBar)
    if (auto* fill = timerBar->getComponent<tt::Image>()) fill->fillAmount = 0;
  PlayEffect(gameoverSound);
  stop = true;
  stopAllSequences();
  setActive(backButton, false);
  DisableInteractiveItems();
  AnalyticsReporter::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::LevelFailed,
                                 activeSceneName() + "Failed");
  OpenEndCard();
}

// Expects the panel at child 1 of the pop-up, with the title at its child 0, the again button at 1
// and the home button at 2. The buttons take presses only once the card has grown, and the again
// button's animator starts then too.
void MemoryMatchingScript::OpenEndCard() {
  if (tt::GameObject* backdrop = childOf(gameoverPopUp.get(), 0)) backdrop->setActive(true);
  if (tt::GameObject* panel = childOf(gameoverPopUp.get(), 1)) {
    tt::tween::scale(panel->transform(), 0.75f, D()).onComplete([this] {
      tt::GameObject* p = childOf(gameoverPopUp.get(), 1);
      setInteractable(childOf(p, 1), true);
      setInteractable(childOf(p, 2), true);
      if (tt::GameObject* again = childOf(p, 1))
        if (auto* animator = again->getComponent<tt::Animator>()) animator->setEnabled(true);
    });
  }
}

void MemoryMatchingScript::Update() {
  tt::Vec2 where;
  if (GameManager::gamePaused || !primaryPointerWentDown(where)) return;
  tt::Camera* camera = tt::Camera::main();
  if (!camera) return;
  const tt::Vec3 world = camera->screenToWorldPoint({where.x, where.y, 0});
  // Depth is flattened to 0, as the cards are hit-tested in the plane only.
  location = {world.x, world.y, 0};
  OnTouchBegin();
}

void MemoryMatchingScript::OnTouchBegin() {
  // A press is dropped while an item is being carried, when the UI takes it, or while the cards
  // are locked. Where colliders overlap, the card earlier in `blocks` gets the tap.
  if (ItemMover::selectedItem || uiTakesPrimaryPointer() || stop || blocks.empty()) return;
  tt::GameObject* block = nullptr;
  for (auto& candidate : blocks) {
    if (!candidate) continue;
    auto* collider = candidate->getComponent<tt::Collider2D>();
    if (collider && collider->bounds().contains(location.xy())) {
      block = candidate.get();
      break;
    }
  }
  if (!block) return;

  // 0 before the tap means this is the first card of a pair, anything else the second.
  const int before = touchCount++;
  // Locked at once, so every way out of here must unlock again: the first card and a repeated card
  // do it directly, a compared pair through NextItem or ResetItem.
  stop = true;
  SoundManager* sound = SoundManager::instance.get();
  if (before == 0) {
    if (sound) PlayEffect(sound->buttonClick);
    selectedItem = block;
    turn(block, true);
    ChildProgress::made();
    stop = false;
    return;
  }
  // A second tap on the turned card is undone: the count goes back to 1 and the next tap is still
  // the second card. Cards are told apart by name here, so the two cards of a pair need different
  // names though they share a tag.
  if (selectedItem && block->name() == selectedItem->name()) {
    stop = false;
    --touchCount;
    return;
  }
  if (sound) PlayEffect(sound->buttonClick);
  pairItem = block;
  turn(block, true);
  ChildProgress::made();
  // If the first card no longer exists this counts as a mismatch; the wobble then ends at once and
  // ResetItem frees the cards.
  if (selectedItem && selectedItem->tag() == pairItem->tag())
    MatchPair();
  else
    WobblePair();
}

void MemoryMatchingScript::MatchPair() {
  if (gameFailed) return;
  if (correctPS) {
    correctPS->transform().setPosition(selectedItem->transform().position());
    correctPS->Play();
  }
  if (correctPS1) {
    correctPS1->transform().setPosition(pairItem->transform().position());
    correctPS1->Play();
  }
  PlayEffect(correctSound);
  std::vector<std::function<tt::Tween&(tt::Transform&)>> bounce;
  for (float s : {0.7f, 0.6f, 0.7f, 0.6f})
    bounce.push_back([s](tt::Transform& t) -> tt::Tween& { return tt::tween::scale(t, s, d()); });
  // The tweens can outlast this component, so the callback holds a reference it can test instead
  // of a bare `this`.
  tt::Ref<MemoryMatchingScript> self(this);
  chainOnPair(selectedItem, pairItem, bounce, 0, [self] {
    if (self) self->startSequence(self->NextItem());
  });
}

void MemoryMatchingScript::WobblePair() {
  PlayEffect(wrongSound);
  std::vector<std::function<tt::Tween&(tt::Transform&)>> wobble;
  // The last angle is 0, which leaves the cards upright for their next turn.
  for (float angle : {10.0f, -10.0f, 10.0f, -10.0f, 0.0f})
    wobble.push_back([angle](tt::Transform& t) -> tt::Tween& {
      return tt::tween::rotate(t, {0, 0, angle}, d());
    });
  tt::Ref<MemoryMatchingScript> self(this);
  chainOnPair(selectedItem, pairItem, wobble, 0, [self] {
    // The faces stay up for half a second more. With a gameSpeed of 0.5, five steps of 0.25 s and
    // this pause make 1.75 s before the cards turn back.
    if (self) self->invoke("ResetItem", 0.5f);
  });
}

void MemoryMatchingScript::ResetItem() {
  // Both cards are turned before the references are cleared, and the lock is lifted last, when the
  // next tap can safely count as a first card again.
  turn(selectedItem.get(), false);
  turn(pairItem.get(), false);
  selectedItem.reset();
  pairItem.reset();
  touchCount = 0;
  stop = false;
}

tt::Sequence MemoryMatchingScript::NextItem() {
  co_await tt::Wait(0.5f);
  // Found cards are only faded out and taken off the list; the objects stay in the scene.
  // Shrinking `blocks` is what demoMove, the hit test and the win check below all rely on.
  for (tt::GameObject* done : {selectedItem.get(), pairItem.get()}) {
    if (!done) continue;
    blocks.erase(
        std::remove_if(blocks.begin(), blocks.end(),
                       [done](const tt::Ref<tt::GameObject>& b) { return b.get() == done; }),
        blocks.end());
    fadeAll(done, 0);
    // A found pair is done: nothing (the hint hand included) takes it for a card to turn.
    if (auto* collider = done->getComponent<tt::Collider2D>()) collider->setEnabled(false);
  }
  selectedItem.reset();
  pairItem.reset();
  co_await tt::Wait(0.5f);
  touchCount = 0;
  // Play goes on while cards are left. If time ran out during the last match, `gameFailed` keeps
  // the loss from being followed by a celebration.
  if (!blocks.empty() || gameFailed) {
    stop = false;
    co_return;
  }
  setActive(backButton, false);
  // Stops the timer, which would otherwise go on to call LoseGame after a win. It has to come
  // before celebrate, whose ChangeCheerText sequence would be stopped as well.
  stopAllSequences();
  DisableInteractiveItems();
  tt::Text* text = cheerText ? cheerText->getComponent<tt::Text>() : nullptr;
  // Captures nothing but `this`, since it may run when the cheer has faded in, after this sequence
  // has ended and its locals are gone.
  auto celebrate = [this] {
    if (completePS) {
      completePS->transform().setPosition({0, 0, 0});
      completePS->Play();
    }
    PlayEffect(completeSound);
    startSequence(ChangeCheerText());
    AnalyticsReporter::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::LevelCompleted,
                                   activeSceneName() + "Completed");
  };
  // Without a cheer text there is no fade to wait for, so the celebration starts directly and the
  // end card still follows.
  if (!text) {
    celebrate();
    co_return;
  }
  if (!cheerTextToShow.empty())
    text->text = tt::Texts::get(
        cheerTextToShow[tt::Random::range(0, static_cast<int>(cheerTextToShow.size()))]);
  tt::tween::fade(*text, 1, D() + 0.5f).onComplete(celebrate);
}

// Leaves the cheer up for two seconds, then sets the win title and opens the end card after the
// cheer has faded out. An empty wonTitle clears the title. LoseGame does not come through here, so
// a loss leaves the title as it is.
tt::Sequence MemoryMatchingScript::ChangeCheerText() {
  co_await tt::Wait(2.0f);
  if (tt::Text* title = textOf(childOf(childOf(gameoverPopUp.get(), 1), 0)))
    title->text = wonTitle.empty() ? "" : tt::Texts::get(wonTitle);
  tt::Text* text = cheerText ? cheerText->getComponent<tt::Text>() : nullptr;
  if (!text) {
    OpenEndCard();
    co_return;
  }
  tt::tween::fade(*text, 0, D() + 0.5f).onComplete([this] { OpenEndCard(); });
}

void MemoryMatchingScript::BackButtonPressed() {
  setActive(backButton, false);
  DisableInteractiveItems();
  stop = true;
  // Stops the preview or the timer, so the game cannot be lost while the scene is being left. The
  // leaving sequence must be started after this or it would be stopped too.
  stopAllSequences();
  startSequence(GameManager::cameFromSelectionScene ? GoBackToSelectionScene() : GoBack());
}

// `pressed` is true for playing again and false for leaving. Both buttons are disabled first, so a
// second press cannot start another scene change.
void MemoryMatchingScript::GameoverPopUpButtonPressed(bool pressed) {
  DisableInteractiveItems();
  if (gameoverPopUp) {
    tt::GameObject* panel = childOf(gameoverPopUp.get(), 1);
    tt::GameObject* again = childOf(panel, 1);
    setInteractable(again, false);
    setInteractable(childOf(panel, 2), false);
    if (again) {
      // Switched off before the scale is set, so the animator cannot write over the 1 given next.
      if (auto* animator = again->getComponent<tt::Animator>()) animator->setEnabled(false);
      again->transform().setLocalScale({1, 1, 1});
    }
    gameoverPopUp->setActive(false);
    gameoverPopUp->transform().setLocalScale({0, 0, 0});
  }
  if (pressed) {
    // Set before the reload, so that it is already true when the scene starts anew.
    GameManager::sceneRepeated = true;
    startSequence(ReopenScene());
    EnableInteractiveItems();
    return;
  }
  startSequence(GameManager::cameFromSelectionScene ? GoBackToSelectionScene() : GoBack());
}

// The scene changes only after the fade-out has been waited for, so the switch happens behind it.
// The scene to return to is read at that last moment, not when the button was pressed.
tt::Sequence MemoryMatchingScript::GoBack() {
  co_await tt::Wait(scene_flow::kLeaveWait);
  co_await tt::WaitReal(scene_flow::FadeOut());
  scene_flow::ReturnTo(GameManager::currentSceneToReturnTo);
}

tt::Sequence MemoryMatchingScript::GoBackToSelectionScene() {
  co_await tt::Wait(scene_flow::kLeaveWait);
  co_await tt::WaitReal(scene_flow::FadeOut());
  scene_flow::ReturnTo("");
}

tt::Sequence MemoryMatchingScript::ReopenScene() {
  co_await tt::Wait(scene_flow::kLeaveWait);
  co_await tt::WaitReal(scene_flow::FadeOut());
  // Loads the memory game by its fixed scene name, not by the name of the scene now active.
  tt::Engine::current().loadScene(scene::kMemoryMatchingGame);
}
