/*
 * Carries one item at a time under the finger. A touch picks the topmost touchable object; a tap
 * activity on it is started, otherwise a draggable Interactable goes to pickUp, which takes it out
 * of its parent and onto the drag layer. Moves then shift and scale it within limits, and a
 * release waits in the sequence X before the item's own InteractedWith decides the drop. The steps
 * share selectedItem, while stop and panLock are set at pick-up and cleared at the end of X.
 */
#include "items/item_mover.h"

#include <algorithm>

#include "core/character_bar.h"
#include "core/durations.h"
#include "core/main_script.h"
#include "core/names.h"
#include "core/pan_lock.h"
#include "core/pointer.h"
#include "core/sound_manager.h"
#include "core/tap_activity.h"
#include "core/touch_targets.h"
#include "items/attacher_objects.h"
#include "items/interactable.h"
#include "items/placing_object_data.h"
#include "items/sort_order_script.h"
#include "platform/anim/animator.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/sequence.h"

namespace {
// Areas carried by an item must not catch anything while it moves.
void setCarriedAreaColliders(tt::GameObject& item, bool on) {
  for (auto* area : item.getComponentsInChildren<PlacingObjectData>(true))
    if (auto* collider = area->gameObject().getComponent<tt::Collider2D>())
      collider->setEnabled(on);
}

// Of the touchable objects among `colliders` (but `skipped`), the one drawn on top.
tt::GameObject* topmostTouchable(const std::vector<tt::Collider2D*>& colliders,
                                 const tt::GameObject* skipped) {
  tt::GameObject* chosen = nullptr;
  // An order must exceed -100 to be chosen at all. The comparison is strict, so on a tie the
  // earlier collider stays: orders 3, 7, 7 give the second one.
  int best = -100;
  for (tt::Collider2D* c : colliders) {
    if (&c->gameObject() == skipped) continue;
    auto* marker = c->gameObject().getComponent<SortOrderScript>();
    if (!marker) continue;
    int order = marker->GetHighestSortingOrder();
    if (order > best) {
      best = order;
      chosen = &c->gameObject();
    }
  }
  return chosen;
}

void playFirstClip(tt::Animator& animator) {
  const auto& controller = animator.runtimeAnimatorController();
  if (!controller) return;
  auto clips = controller->animationClips();
  if (!clips.empty() && clips.front()) animator.Play(clips.front()->name());
}
}  // namespace

void ItemMover::Awake() {
  instance = this;
}

void ItemMover::Start() {
  myCamera = tt::Camera::main();
  screenMaxHeight = MainScript::maxHeightFromCenter;
}

void ItemMover::OnEnable() {
  MainScript::OnMouseDown.add(this, &ItemMover::OnTouchBegin);
  MainScript::OnMouseMoved.add(this, &ItemMover::OnTouchMoved);
  MainScript::OnMouseEnded.add(this, &ItemMover::OnTouchEnded);
}

void ItemMover::OnDisable() {
  // MainScript's events are static and don't belong to this component, so each handler added in
  // OnEnable is taken off here.
  MainScript::OnMouseDown.remove(this, &ItemMover::OnTouchBegin);
  MainScript::OnMouseMoved.remove(this, &ItemMover::OnTouchMoved);
  MainScript::OnMouseEnded.remove(this, &ItemMover::OnTouchEnded);
}

tt::Camera* ItemMover::camera() {
  // A touch can arrive before Start (an item generated straight into the finger).
  if (!myCamera) myCamera = tt::Camera::main();
  return myCamera.get();
}

void ItemMover::OnTouchBegin(tt::Vec3 mosPos) {
  tt::Camera* cam = camera();
  if (!cam) return;
  location = cam->ScreenToWorldPoint(mosPos);
  location.z = 0;
  // Set from pick-up until the release is finished, so a second finger cannot take another item
  // meanwhile. The touch location above is updated even then.
  if (stop) return;

  // What lies right under the finger wins; only when nothing does, what lies within a
  // fingertip of it (small fingers land beside small things).
  tt::GameObject* chosen =
      topmostTouchable(tt::Physics2D::OverlapCircleAll(location.xy(), 0.001f), startingActivity_);
  if (!chosen)
    chosen = topmostTouchable(
        tt::Physics2D::OverlapCircleAll(location.xy(), touch::pickRadius(*cam)), startingActivity_);
  if (!chosen) return;

  // An activity takes precedence: an object that has one is not picked up here, even if it is also
  // a draggable Interactable.
  if (TapActivity* activity = firstActivityOf(*chosen)) {
    if (activity->remembersTap()) tappedItem = chosen;
    tt::GameObject* outer = startingActivity_;
    // If StartActivity leads back into this method, the object being started is skipped and the
    // touch reaches what lies beneath it. The former value is kept in a local and put back
    // afterwards, so nested calls unwind correctly.
    startingActivity_ = chosen;
    activity->StartActivity();
    startingActivity_ = outer;
    return;
  }
  auto* item = chosen->getComponent<Interactable>();
  if (item && item->isAllowToDrag) pickUp(*item);
}

void ItemMover::TakeIntoFinger(Interactable& item, tt::Vec3 mosPos) {
  tt::Camera* cam = camera();
  if (!cam) return;
  location = cam->ScreenToWorldPoint(mosPos);
  location.z = 0;
  // The caller names the item, so there is no search by position and no tap activity, but the same
  // lock and drag permission apply as for a touch.
  if (stop || !item.isAllowToDrag || !item.gameObject().activeInHierarchy()) return;
  pickUp(item);
}

void ItemMover::pickUp(Interactable& item) {
  tt::GameObject& g = item.gameObject();
  if (item.tappingSound && SoundManager::instance)
    SoundManager::instance->PlayEffect(item.tappingSound);
  panLock = true;
  stop = true;
  selectedItem = &g;

  // Detaching comes first: without a parent, the local rotation set below is also the world
  // rotation, and later moves are not affected by a parent.
  g.transform().setParent(nullptr, true);
  // Whatever travel the item was on ends here, for good.
  tt::Engine::current().tweens().killAll(g, false);
  g.transform().setLocalRotation(item.originalRotation);
  previousPosition = g.transform().position();
  item.StartAction();

  for (auto* s : g.getComponentsInChildren<tt::SpriteRenderer>())
    s->sortingLayerName = sortingLayer::kDragLayer;
  // A tether's line and the particles are not sprite renderers, so the loop above misses them;
  // they are moved to the drag layer separately to stay with the item.
  if (auto* tethered = dynamic_cast<AttacherObjects*>(&item)) {
    if (tethered->thread)
      if (auto* line = tethered->thread->getComponent<tt::LineRenderer>())
        line->sortingLayerName = sortingLayer::kDragLayer;
  }
  auto particles = g.getComponentsInChildren<tt::ParticleSystem>();
  for (auto* p : particles) p->renderer().sortingLayerName = sortingLayer::kDragLayer;
  if (item.hasParticle) {
    for (auto* p : particles) p->Play();
    if (SoundManager::instance) SoundManager::instance->PlayLoop(item.loopingSound);
  }

  // The distance from finger to item is kept for the whole drag, so the item doesn't jump to the
  // finger. Item at x 2 and finger at x 1.5 give 0.5; with the finger at x 3 the item is at 3.5.
  if (tt::Camera* cam = camera())
    offset = g.transform().position() - cam->ScreenToWorldPoint(primaryPointerPosition());
  setCarriedAreaColliders(g, false);

  if (item.isAllowToChangeAnimation)
    if (auto* animator = g.getComponent<tt::Animator>()) playFirstClip(*animator);
  item.StopLoopSound();

  // The object the item last interacted with goes back to its first clip. If it is an item itself,
  // it may change animation again, and if it is an area, its loop sound stops.
  if (tt::GameObject* last = item.lastInteractedWithObject.get()) {
    if (auto* animator = last->getComponent<tt::Animator>()) {
      playFirstClip(*animator);
      if (auto* areaItem = last->getComponent<Interactable>())
        areaItem->isAllowToChangeAnimation = true;
      if (auto* area = last->getComponent<PlacingObjectData>()) area->StopLoopSound();
      item.lastInteractedWithObject = nullptr;
    }
  }
}

void ItemMover::OnTouchMoved() {
  tt::GameObject* g = selectedItem.get();
  if (!g) return;
  tt::Camera* cam = camera();
  if (!cam) return;
  curScreenPoint = primaryPointerPosition();
  curPosition = cam->ScreenToWorldPoint(curScreenPoint) + offset;
  float cameraY = cam->transform().position().y;
  // The limit follows the camera and applies to the item's position, not the finger's: with the
  // camera at y 1 and a maximum of 4, a y of 6 becomes 5.
  curPosition.y = std::clamp(curPosition.y, cameraY - screenMaxHeight, cameraY + screenMaxHeight);
  // Sideways it stays within the view: held by its edge at the end of the room, an item
  // would otherwise be let go beyond the room's end.
  const float left = cam->ScreenToWorldPoint({0, 0, 0}).x;
  const float right = cam->ScreenToWorldPoint({static_cast<float>(tt::Screen::width()), 0, 0}).x;
  curPosition.x = std::clamp(curPosition.x, std::min(left, right), std::max(left, right));

  tt::Vec3 next = curPosition;
  if (auto* tethered = g->getComponent<AttacherObjects>()) {
    // A tethered item is also held inside its own box. Taking the larger of the two limits as the
    // upper bound keeps the range valid for clamp: minX 2 and maxX 1 pin the item at x 2.
    next = {std::clamp(curPosition.x, tethered->minX, std::max(tethered->minX, tethered->maxX)),
            std::clamp(curPosition.y, tethered->minY, std::max(tethered->minY, tethered->maxY)), 0};
  }
  g->transform().setPosition(next);
  // The scale is computed from the item's world height, so this has to follow setPosition.
  ChangeMyScaleAccordingToWorld(g->transform());

  if (g->compareTag(tag::kCharacter) && CharacterBar::current)
    CharacterBar::current->followDraggedCharacter();
}

void ItemMover::ChangeMyScaleAccordingToWorld(tt::Transform& objectToScale) {
  float y = objectToScale.position().y;
  // The share is 0 at y 0 and 1 at BottomYLimit, clamped beyond both. With a limit of -4, y -1
  // gives 0.25, and scalings of 0.8 and 1.2 then give 0.9. A limit of 0 would divide by zero, so
  // it becomes a plain step: full share below zero, none otherwise.
  float t = BottomYLimit != 0 ? tt::clamp01(y / BottomYLimit) : (y < 0 ? 1.0f : 0.0f);
  float s = tt::lerp(minScaling, maxScaling, t);
  objectToScale.setLocalScale({s, s, s});
}

void ItemMover::OnTouchEnded() {
  tt::GameObject* g = selectedItem.get();
  if (!g) {
    // With nothing held, the release ends the activity of an object that asked to be remembered
    // when tapped.
    if (tt::GameObject* tapped = tappedItem.get())
      if (TapActivity* activity = firstActivityOf(*tapped)) activity->StopActivity();
    tappedItem = nullptr;
  } else if (auto* item = g->getComponent<Interactable>(); item && item->hasParticle) {
    for (auto* p : g->getComponentsInChildren<tt::ParticleSystem>()) p->Stop();
    if (SoundManager::instance) SoundManager::instance->StopLoop();
  }
  // Started even when nothing is held; X then has no item to drop and just clears the two locks.
  StartSequence(X(selectedItem));
}

// The release: a short wait lets the character bar take a character back first.
tt::Sequence ItemMover::X(tt::Ref<tt::GameObject> lifted) {
  // The item is passed by value, so the sequence keeps its own reference across the wait. Until
  // the wait is over selectedItem stays set, and moves still shift the item.
  co_await tt::Wait(duration::kDropDelay);
  // A finger that came down again meanwhile and took something up holds it now: this release
  // is not its own (a pan's lift must not let go of the item touched right after it).
  if (selectedItem.get() != lifted.get()) co_return;
  if (tt::GameObject* g = selectedItem.get()) {
    tt::Ref<tt::GameObject> released(g);
    // Cleared before the drop, so that moves no longer reach an item that is settling in its
    // place.
    selectedItem = nullptr;
    if (auto* item = g->getComponent<Interactable>()) {
      tt::Ref<Interactable> itemRef(item);
      item->EndAction();
      // EndAction may run handlers that remove the item, so the reference is tested again before
      // the drop.
      if (itemRef) itemRef->InteractedWith();
    }
    // Carried areas come back only after InteractedWith, so they are still off while the item
    // looks for its place. The item may be gone by then, hence the test.
    if (released) setCarriedAreaColliders(*released, true);
  }
  panLock = false;
  stop = false;
}

// Limits and scalings are registered as settings, and what changes during a drag as state.
// startingActivity_ is not listed; OnTouchBegin sets it just for the length of a StartActivity
// call.
static const tt::Registration<ItemMover> kType("ItemMover", [](tt::ComponentTable<ItemMover>& t) {
  t.perRun("instance", &ItemMover::instance);
  t.setting("TopYLimit", &ItemMover::TopYLimit);
  t.setting("BottomYLimit", &ItemMover::BottomYLimit);
  t.setting("minScaling", &ItemMover::minScaling);
  t.setting("maxScaling", &ItemMover::maxScaling);
  t.state("myCamera", &ItemMover::myCamera);
  t.state("location", &ItemMover::location);
  t.staticState("selectedItem", &ItemMover::selectedItem);
  t.staticState("previousPosition", &ItemMover::previousPosition);
  t.state("stop", &ItemMover::stop);
  t.state("tappedItem", &ItemMover::tappedItem);
  t.state("offset", &ItemMover::offset);
  t.state("curScreenPoint", &ItemMover::curScreenPoint);
  t.state("curPosition", &ItemMover::curPosition);
  t.state("screenMaxHeight", &ItemMover::screenMaxHeight);
  t.op("OnTouchMoved", &ItemMover::OnTouchMoved);
  t.op("OnTouchEnded", &ItemMover::OnTouchEnded);
});
