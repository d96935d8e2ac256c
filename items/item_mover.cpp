/*
 * Turns touches into picking up, carrying, lifting, tapping and dropping scene items. Each touch
 * at work has a Hand in hands_: OnTouchBegin fills it, OnTouchMoved moves its item, and endHand
 * decides whether the touch was a placing, a lift, a tap or a drop. A drop waits in X, then
 * release lets the item decide where it lands. Activities and drop decisions can call back in here
 * and change hands_, so code that continues after such a call looks its hand up again by serial.
 * refresh derives selectedItem, stop and the view lock from the hands.
 */
#include "items/item_mover.h"

#include <algorithm>

#include "core/character_bar.h"
#include "core/durations.h"
#include "core/game_manager.h"
#include "core/main_script.h"
#include "core/names.h"
#include "core/pan_lock.h"
#include "core/pointer.h"
#include "core/sound_manager.h"
#include "core/tap_activity.h"
#include "core/touch_targets.h"
#include "items/attacher_objects.h"
#include "items/interactable.h"
#include "items/lift_glow.h"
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
#include "platform/scene_data/project_settings.h"
#include "platform/sequence.h"
#include "platform/time.h"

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
  // An order must be above -100 to be chosen at all. The comparison is strict, so among equals the
  // first one met wins: orders 5, 9, 9 give the second object.
  int best = -100;
  for (tt::Collider2D* c : colliders) {
    if (&c->gameObject() == skipped) continue;
    auto* marker = c->gameObject().getComponent<SortOrderScript>();
    // Only objects with a SortOrderScript count as touchable; other colliders are passed over.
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

void ItemMover::Update() {
  // The pause takes the screen: what the hands carry is let go where it is, and a tap whose
  // finger lifts during it ends (no touch reaches the place until the pause is over; one held
  // through the pause goes on, as the crane's arrow does).
  if (GameManager::gamePaused && !hands_.empty()) {
    // The carried items go first, which removes their hands; endTaps then looks at the empty hands
    // that remain.
    LetGoOfEverything();
    endTaps();
  }
  if (liftedItem) {
    // A lifted item waits kLiftSeconds for the touch that places it, then goes back by itself.
    // Until then the glow is driven by the time since the lift.
    const double shown = tt::Time::time() - liftedAt_;
    if (shown >= kLiftSeconds)
      PutBackLifted();
    else if (glow_)
      lift_glow::breathe(*glow_, static_cast<float>(shown));
  }
}

void ItemMover::OnEnable() {
  MainScript::OnMouseDown.add(this, &ItemMover::OnTouchBegin);
  MainScript::OnMouseMoved.add(this, &ItemMover::OnTouchMoved);
  MainScript::OnMouseEnded.add(this, &ItemMover::OnTouchEnded);
}

void ItemMover::OnDisable() {
  MainScript::OnMouseDown.remove(this, &ItemMover::OnTouchBegin);
  MainScript::OnMouseMoved.remove(this, &ItemMover::OnTouchMoved);
  MainScript::OnMouseEnded.remove(this, &ItemMover::OnTouchEnded);
}

tt::Camera* ItemMover::camera() {
  // A touch can arrive before Start (an item generated straight into the finger).
  if (!myCamera) myCamera = tt::Camera::main();
  return myCamera.get();
}

// --- hands ---------------------------------------------------------------------------

ItemMover::Hand* ItemMover::handOf(int finger) {
  // A hand whose release is still waiting is found here too, so its finger can take nothing new
  // until release has run.
  if (finger < 0) return nullptr;
  for (auto& h : hands_)
    if (h->finger == finger) return h.get();
  return nullptr;
}

const ItemMover::Hand* ItemMover::handOf(int finger) const {
  // The other overload changes nothing; the cast only lets both share one search.
  return const_cast<ItemMover*>(this)->handOf(finger);
}

ItemMover::Hand& ItemMover::newHand(int finger) {
  auto hand = std::make_unique<Hand>();
  // Finger numbers come back with later touches, serials count up. A serial kept across a callback
  // or a wait therefore cannot match a newer hand of the same finger.
  hand->serial = nextSerial_++;
  hand->finger = finger;
  hands_.push_back(std::move(hand));
  // Each Hand is its own heap object, so this reference outlives the adding of other hands, but
  // not the forgetting of this one.
  return *hands_.back();
}

void ItemMover::forget(int serial) {
  // An unknown serial removes nothing, so forgetting a hand twice does no harm.
  std::erase_if(hands_, [&](const auto& h) { return h->serial == serial; });
  refresh();
}

tt::GameObject* ItemMover::heldBy(int finger) const {
  const Hand* hand = handOf(finger);
  return hand ? hand->item.get() : nullptr;
}

bool ItemMover::isHeld(const tt::GameObject& item) const {
  for (const auto& h : hands_)
    if (h->item.get() == &item) return true;
  // A lifted item is in no hand but still counts as held, so no touch can pick it up a second
  // time.
  return liftedItem.get() == &item;
}

std::vector<int> ItemMover::fingersHolding() const {
  std::vector<int> fingers;
  // Hands that wait for their release are left out: their finger has already gone.
  for (const auto& h : hands_)
    if (h->finger >= 0 && h->item && !h->releasing) fingers.push_back(h->finger);
  return fingers;
}

bool ItemMover::holdsAnything(int finger) {
  ItemMover* mover = instance.get();
  // A negative finger asks about the whole place, including the lifted item. A real finger asks
  // only about its own hand, so a lifted item does not count there.
  if (finger < 0 || !mover) return selectedItem.get() != nullptr || liftedItem.get() != nullptr;
  return mover->heldBy(finger) != nullptr;
}

void ItemMover::refresh() {
  tt::GameObject* latest = nullptr;
  // The last hand with an item wins. With A in the first hand and B in the second, selectedItem is
  // B; once B is gone it is A again.
  for (const auto& h : hands_)
    if (h->item) latest = h->item.get();
  selectedItem = latest;
  // This must run after every change of a hand's item or of liftedItem. It only ever takes the
  // view lock; giving it back is left to the callers, once busy() is false.
  stop = !hands_.empty();
  // The view holds still while any hand carries something (a tap takes the lock itself when
  // its activity wants it).
  if (latest || liftedItem) panLock = true;
}

// --- touches -------------------------------------------------------------------------

void ItemMover::OnTouchBegin(int finger, tt::Vec3 mosPos) {
  tt::Camera* cam = camera();
  if (!cam) return;
  location = cam->screenToWorldPoint(mosPos);
  location.z = 0;
  // A finger whose hand is busy (it carries something, its release waits) takes nothing
  // new; only a begin raised from inside its own tap's activity reaches below it.
  Hand* own = handOf(finger);
  if (own && !(startingActivity_ && !own->item && !own->releasing)) return;
  // A finger that already has a hand is not held to this limit, as it needs no new one.
  if (!own && static_cast<int>(hands_.size()) >= MainScript::kMaxFingers) return;

  if (tt::GameObject* lifted = liftedItem.get(); lifted && !own) {
    // Something is lifted: this touch only says where it goes (on the lifted item itself:
    // back where it was).
    Hand& hand = newHand(finger);
    // A placing hand carries nothing. Whether it places the item is decided when it ends, in
    // endHand.
    hand.placing = true;
    hand.downAt = tt::Time::time();
    hand.downScreen = mosPos;
    return;
  }

  // What lies right under the finger wins; only when nothing does, what lies within a
  // fingertip of it (small fingers land beside small things).
  tt::GameObject* chosen =
      topmostTouchable(tt::Physics2D::overlapCircleAll(location.xy(), 0.001f), startingActivity_);
  if (!chosen)
    chosen = topmostTouchable(
        tt::Physics2D::overlapCircleAll(location.xy(), touch::pickRadius(*cam)), startingActivity_);
  if (!chosen) return;
  // What another hand holds stays in that hand.
  if (isHeld(*chosen)) return;

  TouchingFinger touching(finger);
  if (TapActivity* activity = firstActivityOf(*chosen)) {
    // The activity may hand an item into this hand or remove it altogether, so only the serial is
    // kept across StartActivity and the hand is searched for again afterwards.
    const int serial = (own ? *own : newHand(finger)).serial;
    // Only an activity that remembers its tap keeps the hand and gets StopActivity when the finger
    // lifts. For others the hand goes right after the start, unless an item was put into it.
    if (activity->remembersTap()) {
      tappedItem = chosen;
      handOf(finger)->tapped = chosen;
    }
    refresh();
    // Begins can nest. While an activity starts, the search skips its object, so a begin raised
    // from inside it finds what lies underneath. The outer value is restored so that the outer
    // activity stays skipped for its remaining begins.
    tt::GameObject* outer = startingActivity_;
    startingActivity_ = chosen;
    activity->StartActivity();
    startingActivity_ = outer;
    // A tap that neither holds on nor handed anything out is over.
    if (Hand* hand = handOf(finger); hand && hand->serial == serial && !hand->tapped && !hand->item)
      forget(serial);
    return;
  }
  auto* item = chosen->getComponent<Interactable>();
  // Reached only when the object has no activity: one that has both is tapped, not dragged.
  if (item && item->isAllowToDrag) {
    Hand& hand = own ? *own : newHand(finger);
    hand.downAt = tt::Time::time();
    hand.downScreen = mosPos;
    pickUp(hand, *item);
  }
}

void ItemMover::TakeIntoFinger(Interactable& item, tt::Vec3 mosPos) {
  tt::Camera* cam = camera();
  if (!cam) return;
  location = cam->screenToWorldPoint(mosPos);
  location.z = 0;
  if (!item.isAllowToDrag || !item.gameObject().activeInHierarchy() || isHeld(item.gameObject()))
    return;
  // Called outside a touch there is no touching finger, and finger 0 takes the item.
  const int finger = touchingFinger() >= 0 ? touchingFinger() : 0;
  Hand* hand = handOf(finger);
  // An empty hand, such as that of the tap whose activity hands the item out, is used again. One
  // that carries something or waits for its release refuses.
  if (hand && (hand->item || hand->releasing)) return;
  if (!hand) {
    if (static_cast<int>(hands_.size()) >= MainScript::kMaxFingers) return;
    hand = &newHand(finger);
    hand->downAt = tt::Time::time();
    hand->downScreen = mosPos;
  }
  pickUp(*hand, item);
}

void ItemMover::pickUp(Hand& hand, Interactable& item) {
  tt::GameObject& g = item.gameObject();
  if (item.tappingSound && SoundManager::instance)
    SoundManager::instance->PlayEffectAt(item.tappingSound, g.transform().position());
  hand.item = &g;
  // Comes before StartAction, so whatever that sets off already finds the item as selectedItem.
  refresh();

  g.transform().setParent(nullptr, true);
  // Whatever travel the item was on ends here, for good.
  tt::Engine::current().tweens().killAll(g, false);
  g.transform().setLocalRotation(item.originalRotation);
  // Read only after the travel has ended. The lift uses it as the place to return to, and release
  // passes it on as previousPosition.
  hand.pickedUpAt = previousPosition = g.transform().position();
  item.StartAction();

  // Sprites, the thread of a tethered item and particles all move to the drag layer, so that the
  // parts of the item stay together in the drawing order.
  for (auto* s : g.getComponentsInChildren<tt::SpriteRenderer>())
    s->sortingLayerName = sortingLayer::kDragLayer;
  if (auto* tethered = dynamic_cast<AttacherObjects*>(&item)) {
    if (tethered->thread)
      if (auto* line = tethered->thread->getComponent<tt::LineRenderer>())
        line->sortingLayerName = sortingLayer::kDragLayer;
  }
  auto particles = g.getComponentsInChildren<tt::ParticleSystem>();
  for (auto* p : particles) p->renderer().sortingLayerName = sortingLayer::kDragLayer;
  // The particles and the loop started here are stopped in endHand or LetGoOfEverything, which
  // test the same flag.
  if (item.hasParticle) {
    for (auto* p : particles) p->Play();
    if (SoundManager::instance) SoundManager::instance->PlayLoop(item.loopingSound);
  }

  // Keeps the item from jumping its centre to the finger. An item at x 3 grasped at x 2.5 has
  // offset 0.5; with the finger at x 4 it is placed at 4.5.
  if (tt::Camera* cam = camera())
    hand.offset = offset =
        g.transform().position() - cam->screenToWorldPoint(fingerPosition(hand.finger));
  // They stay off through the carry, the lift and the drop decision; release and dropLifted switch
  // them on again.
  setCarriedAreaColliders(g, false);

  if (item.isAllowToChangeAnimation)
    if (auto* animator = g.getComponent<tt::Animator>()) playFirstClip(*animator);
  item.StopLoopSound();

  // What the item last acted on returns to its first clip, may animate again, and its loop sound
  // ends, since the item is leaving it.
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

void ItemMover::OnTouchMoved(int finger) {
  Hand* hand = handOf(finger);
  tt::Camera* cam = camera();
  if (!hand || !cam) return;
  // Once set, this is not measured again: a finger that wanders off and comes back is no tap.
  if (!hand->travelled) {
    // Turns pixels into world units: the view is twice orthographicSize high. With a screen 1080
    // pixels high and size 5, a travel of 54 pixels is 54 / 1080 * 10 = 0.5 units.
    const float travel = tt::distance(fingerPosition(finger), hand->downScreen) /
                         std::max(1, tt::Screen::height()) * 2.0f * cam->orthographicSize;
    // The limit is set in millimetres, so a tap allows the same finger movement on a small screen
    // as on a large one.
    hand->travelled = travel > kTapTravelMillimetres * touch::worldUnitsPerMillimetre(*cam);
  }
  // Once released, the item stays where it was let go while its drop waits.
  tt::GameObject* g = !hand->releasing ? hand->item.get() : nullptr;
  if (!g) return;
  curScreenPoint = fingerPosition(finger);
  curPosition = cam->screenToWorldPoint(curScreenPoint) + hand->offset;
  float cameraY = cam->transform().position().y;
  // The height limit moves with the camera: with the camera at y 1 and screenMaxHeight 4, the item
  // stays between -3 and 5.
  curPosition.y = std::clamp(curPosition.y, cameraY - screenMaxHeight, cameraY + screenMaxHeight);
  // Sideways it stays within the view: held by its edge at the end of the room, an item
  // would otherwise be let go beyond the room's end.
  const float left = cam->screenToWorldPoint({0, 0, 0}).x;
  const float right = cam->screenToWorldPoint({static_cast<float>(tt::Screen::width()), 0, 0}).x;
  curPosition.x = std::clamp(curPosition.x, std::min(left, right), std::max(left, right));

  tt::Vec3 next = curPosition;
  // std::clamp needs its lower bound not above its upper one, hence the inner max. With minX 2 and
  // maxX 1 the item is held at x 2.
  if (auto* tethered = g->getComponent<AttacherObjects>()) {
    next = {std::clamp(curPosition.x, tethered->minX, std::max(tethered->minX, tethered->maxX)),
            std::clamp(curPosition.y, tethered->minY, std::max(tethered->minY, tethered->maxY)), 0};
  }
  g->transform().setPosition(next);
  ChangeMyScaleAccordingToWorld(g->transform());

  if (g->compareTag(tag::kCharacter) && CharacterBar::current)
    CharacterBar::current->followDraggedCharacter(g->transform());
}

void ItemMover::ChangeMyScaleAccordingToWorld(tt::Transform& objectToScale) {
  float y = objectToScale.position().y;
  // t runs from 0 at world y 0 to 1 at BottomYLimit and is clamped outside. With BottomYLimit -4,
  // minScaling 0.8 and maxScaling 1.2, y -2 gives t 0.5 and size 1.0. A limit of 0 would divide by
  // zero, so there anything below 0 gets maxScaling and the rest minScaling.
  float t = BottomYLimit != 0 ? tt::clamp01(y / BottomYLimit) : (y < 0 ? 1.0f : 0.0f);
  float s = tt::lerp(minScaling, maxScaling, t);
  objectToScale.setLocalScale({s, s, s});
}

void ItemMover::OnTouchEnded(int finger) {
  Hand* hand = handOf(finger);
  if (!hand || hand->releasing) {
    // An end with no begin of its own (a touch that began on the UI) frees the view, unless
    // another hand is busy.
    if (!busy()) panLock = false;
    return;
  }
  endHand(*hand);
}

bool ItemMover::isTap(const Hand& hand) const {
  // Both must hold: the finger stayed near where it landed and lifted within kTapSeconds.
  return !hand.travelled && tt::Time::time() - hand.downAt < kTapSeconds;
}

bool ItemMover::liftsOnRelease(int finger) const {
  const Hand* hand = handOf(finger);
  // Only one item can be lifted at a time; while one is, a quick release is an ordinary drop.
  return tapToLift && hand && hand->item && !hand->releasing && !liftedItem && isTap(*hand);
}

void ItemMover::endHand(Hand& hand) {
  TouchingFinger touching(hand.finger);
  const int serial = hand.serial;
  if (hand.placing) {
    // Read before forget, which destroys the hand that `hand` refers to.
    const bool tap = isTap(hand);
    const tt::Vec3 at = hand.downScreen;
    forget(serial);
    tt::GameObject* lifted = liftedItem.get();
    tt::Camera* cam = camera();
    // A placing touch that was held too long or moved too far changes nothing: the item stays
    // lifted until the next tap or until its time runs out.
    if (tap && lifted && cam) {
      tt::Vec3 world = cam->screenToWorldPoint(at);
      world.z = 0;
      // Uses the same fingertip radius as a pick-up, so a tap just beside the lifted item also
      // puts it back.
      const auto hits = tt::Physics2D::overlapCircleAll(world.xy(), touch::pickRadius(*cam));
      if (std::any_of(hits.begin(), hits.end(),
                      [&](tt::Collider2D* c) { return &c->gameObject() == lifted; })) {
        PutBackLifted();
      } else {
        lifted->transform().setPosition(world);
        ChangeMyScaleAccordingToWorld(lifted->transform());
        dropLifted(*lifted);
      }
    }
    if (!busy()) panLock = false;
    return;
  }
  if (liftsOnRelease(hand.finger)) {
    lift(hand);
    return;
  }
  // A tap stops when its finger lifts; one that handed an item into the finger is not stopped
  // (the item's release follows instead).
  if (tt::GameObject* tapped = hand.item ? nullptr : hand.tapped.get()) {
    // Cleared before StopActivity, so that nothing it sets off finds this tap still going.
    hand.tapped = nullptr;
    if (tappedItem.get() == tapped) tappedItem = nullptr;
    if (TapActivity* activity = firstActivityOf(*tapped)) activity->StopActivity();
  }
  // StopActivity may have removed this hand or put an item into it, so `hand` is not used from
  // here on. An item handed in now goes on to the drop below.
  Hand* still = nullptr;
  for (auto& h : hands_)
    if (h->serial == serial) still = h.get();
  if (!still) return;
  tt::GameObject* g = still->item.get();
  if (!g) {
    // A tap with nothing in the hand ends here; there is no drop to decide.
    forget(serial);
    if (!busy()) panLock = false;
    return;
  }
  if (auto* item = g->getComponent<Interactable>(); item && item->hasParticle) {
    for (auto* p : g->getComponentsInChildren<tt::ParticleSystem>()) p->Stop();
    if (SoundManager::instance) SoundManager::instance->StopLoop();
  }
  // The hand stays in the list during the wait, so the item still counts as held and its finger
  // stays busy. HandBack can empty the hand in this time, and then no drop follows.
  still->releasing = true;
  refresh();
  startSequence(X(serial));
}

void ItemMover::lift(Hand& hand) {
  tt::GameObject& g = *hand.item;
  // Set before forget, whose refresh then still sees something held and keeps the view locked. The
  // carried colliders stay off until dropLifted.
  liftedItem = &g;
  liftedFrom_ = hand.pickedUpAt;
  liftedAt_ = tt::Time::time();
  // It rises a little where it was and glows: the tap took it.
  g.transform().setPosition(hand.pickedUpAt + tt::Vec3(0, kLiftRise, 0));
  lift_glow::show(glow_, g);
  forget(hand.serial);
}

void ItemMover::PutBackLifted() {
  tt::GameObject* g = liftedItem.get();
  // Nothing lifted is fine, so callers need not check.
  if (!g) return;
  // The item goes back to where it was picked up and is dropped from there, so the usual drop
  // decision settles it into place.
  g->transform().setPosition(liftedFrom_);
  dropLifted(*g);
}

void ItemMover::dropLifted(tt::GameObject& item) {
  // EndAction and InteractedWith may destroy the item, so it is held by a Ref and tested again
  // before each later use.
  tt::Ref<tt::GameObject> released(&item);
  // From here the item no longer counts as held while its drop is decided.
  liftedItem = nullptr;
  lift_glow::hide(glow_);
  refresh();
  previousPosition = liftedFrom_;
  if (auto* interactable = item.getComponent<Interactable>()) {
    tt::Ref<Interactable> itemRef(interactable);
    interactable->EndAction();
    if (itemRef) itemRef->InteractedWith();
  }
  // Only after the decision, so that an area the item carries cannot be found as the place for the
  // item itself.
  if (released) setCarriedAreaColliders(*released, true);
  if (!busy()) panLock = false;
}

void ItemMover::LetGoOfEverything() {
  PutBackLifted();
  // Serials are gathered first, because each release changes hands_ while it runs.
  std::vector<int> serials;
  for (const auto& h : hands_)
    if (h->item) serials.push_back(h->serial);
  for (int serial : serials) {
    // Hands already releasing are skipped here, as endHand has stopped their effects. They are
    // still released below without the rest of their wait; when their X wakes up, it finds no such
    // serial and does nothing.
    for (auto& h : hands_)
      if (h->serial == serial && h->item && !h->releasing) {
        if (auto* item = h->item->getComponent<Interactable>(); item && item->hasParticle) {
          for (auto* p : h->item->getComponentsInChildren<tt::ParticleSystem>()) p->Stop();
          if (SoundManager::instance) SoundManager::instance->StopLoop();
        }
        break;
      }
    release(serial);
  }
}

void ItemMover::endTaps() {
  std::vector<int> serials;
  for (const auto& h : hands_) {
    tt::Touch touch;
    // The mouse acts as finger 0, so a pressed button keeps that hand alive even when no touch is
    // found.
    const bool down =
        tt::Input::findTouch(h->finger, touch) || (h->finger == 0 && tt::Input::getMouseButton(0));
    // Hands whose finger is still down are kept, as are those with an item.
    if (!h->item && !down) serials.push_back(h->serial);
  }
  for (int serial : serials) {
    for (auto& h : hands_)
      if (h->serial == serial && h->tapped) {
        tt::GameObject* tapped = h->tapped.get();
        h->tapped = nullptr;
        if (tappedItem.get() == tapped) tappedItem = nullptr;
        if (TapActivity* activity = firstActivityOf(*tapped)) activity->StopActivity();
        // StopActivity may have changed hands_, so the loop must not take another step.
        break;
      }
    forget(serial);
  }
  if (!busy()) panLock = false;
}

void ItemMover::HandBack(tt::GameObject& item) {
  // The item leaves the hand without EndAction or a drop decision. A hand whose finger is still
  // down stays, empty, and ends later like a tap.
  for (auto& h : hands_)
    if (h->item.get() == &item) h->item = nullptr;
  // A hand whose release was waiting has nothing left to do.
  std::erase_if(hands_, [](const auto& h) { return h->releasing && !h->item; });
  refresh();
  if (!busy()) panLock = false;
}

// The release: a short wait lets the character bar take a character back first.
tt::Sequence ItemMover::X(int serial) {
  // Only the serial is kept across the wait, as the hand may be gone by the end of it.
  co_await tt::Wait(duration::kDropDelay);
  release(serial);
}

void ItemMover::release(int serial) {
  Hand* hand = nullptr;
  for (auto& h : hands_)
    if (h->serial == serial) hand = h.get();
  // The hand is missing when HandBack or LetGoOfEverything got there first.
  if (!hand) return;
  // Item and place are copied out because forget destroys the hand. It runs before the drop
  // decision, so the item is no longer selectedItem and can be picked up again.
  tt::Ref<tt::GameObject> released = hand->item;
  const tt::Vec3 pickedUpAt = hand->pickedUpAt;
  forget(serial);
  if (tt::GameObject* g = released.get()) {
    // The drop decision of a character reads where it was picked up.
    previousPosition = pickedUpAt;
    if (auto* item = g->getComponent<Interactable>()) {
      tt::Ref<Interactable> itemRef(item);
      item->EndAction();
      // Skipped if EndAction destroyed the item.
      if (itemRef) itemRef->InteractedWith();
    }
    if (released) setCarriedAreaColliders(*released, true);
  }
  if (!busy()) panLock = false;
}

static const tt::Registration<ItemMover> kType("ItemMover", [](tt::ComponentTable<ItemMover>& t) {
  t.perRun("instance", &ItemMover::instance);
  t.setting("TopYLimit", &ItemMover::TopYLimit,
            "height at and above which a dragged thing is drawn at minScaling", "world y");
  t.setting("BottomYLimit", &ItemMover::BottomYLimit,
            "height at and below which a dragged thing is drawn at maxScaling", "world y");
  t.setting("minScaling", &ItemMover::minScaling, "size of a dragged thing far back (high up)",
            "x its own size");
  t.setting("maxScaling", &ItemMover::maxScaling, "size of a dragged thing in front (low down)",
            "x its own size");
  t.state("myCamera", &ItemMover::myCamera);
  t.state("location", &ItemMover::location);
  t.staticState("selectedItem", &ItemMover::selectedItem);
  t.staticState("previousPosition", &ItemMover::previousPosition);
  t.staticState("tapToLift", &ItemMover::tapToLift);
  t.staticState("liftedItem", &ItemMover::liftedItem);
  t.state("stop", &ItemMover::stop);
  t.state("tappedItem", &ItemMover::tappedItem);
  t.state("offset", &ItemMover::offset);
  t.state("curScreenPoint", &ItemMover::curScreenPoint);
  t.state("curPosition", &ItemMover::curPosition);
  t.state("screenMaxHeight", &ItemMover::screenMaxHeight);
  t.op("OnTouchMoved", &ItemMover::OnTouchMoved);
  t.op("OnTouchEnded", &ItemMover::OnTouchEnded);
  t.op("LetGoOfEverything", &ItemMover::LetGoOfEverything);
  t.op("PutBackLifted", &ItemMover::PutBackLifted);
});

// project.json's "game": {"tapToLift": true} switches tap-to-lift on for the run.
static const bool kTapToLiftSetting = [] {
  // The lambda runs during static initialisation only to register two callbacks. This one reports
  // a value of the wrong type as a problem; a missing key is fine.
  tt::ProjectSettings::addCheck([](const tt::ProjectSettings& settings) {
    std::vector<std::string> problems;
    if (settings.game.contains("tapToLift") && !settings.game["tapToLift"].is_boolean())
      problems.push_back("\"game\".\"tapToLift\": expected true or false");
    return problems;
  });
  tt::ProjectSettings::addApply([](const tt::ProjectSettings& settings) {
    const auto on = settings.game.find("tapToLift");
    // Only true has an effect: false, a missing key or another type leaves tapToLift as it was.
    if (on != settings.game.end() && on->is_boolean() && on->get<bool>())
      ItemMover::tapToLift = true;
  });
  return true;
}();
