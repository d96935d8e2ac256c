/*
 * Turns the touches of a frame into callbacks on UI components and tracks the selected object.
 * processPointers sends each touch by its phase to began, moved or ended, which share one Press
 * per finger: began creates it, moved updates it and may pass the drag to another handler, ended
 * removes it. The target is found in two steps, the topmost graphic under the point and then a
 * search up its parents for a component that takes the event. Callbacks run in the middle of these
 * methods, so state is mostly updated before they are called.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <vector>

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace tt {

static const Registration<EventSystem> kEventSystemType(
    "EventSystem", [](ComponentTable<EventSystem>& t) {
      t.setting("pixelDragThreshold", &EventSystem::pixelDragThreshold,
                "how far a finger moves before a press becomes a drag",
                "pixels at 1080 screen height");
      t.readOnly("selected", [](const EventSystem& e) {
        GameObject* g = e.currentSelectedGameObject();
        return g ? Json(g->path()) : Json(nullptr);
      });
    });

namespace {

// Ordered by enabling: current() takes the last entry, so disabling that one brings back the
// system enabled before it.
std::vector<EventSystem*>& enabledSystems() {
  static std::vector<EventSystem*> list;
  return list;
}

// PointerHandler is not a Component, so this casts sideways between two bases of one object and
// gives null when the component does not implement it.
PointerHandler* asHandler(Component* c) {
  return c ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

// The first active-and-enabled component (from `g` upwards) that `accept` takes.
template <class F>
Component* findUpwards(const GameObject* g, F&& accept) {
  for (const Transform* t = g ? &g->transform() : nullptr; t; t = t->parent()) {
    // accept is tested last because it may have effects (moved calls OnBeginDrag in it): it runs
    // on active components only, and the search stops at the first one taken.
    for (auto& c : t->gameObject().components())
      if (c->isActiveAndEnabled() && !t->gameObject().isDestroyPending() && accept(c.get()))
        return c.get();
    // Checked after the canvas object's own components, so those can still take the event but
    // nothing above them can.
    if (t->gameObject().getComponent<Canvas>()) break;  // the UI tree ends at its canvas
  }
  return nullptr;
}

Component* handlerFrom(const GameObject* hit) {
  return findUpwards(hit, [](Component* c) { return asHandler(c) != nullptr; });
}

}  // namespace

EventSystem* EventSystem::current() {
  auto& list = enabledSystems();
  if (!list.empty()) return list.back();
  InputSystem* input = InputSystem::current();
  return input ? &input->defaultEventSystem() : nullptr;
}

void EventSystem::OnEnable() {
  InputSystem::current();
  enabledSystems().push_back(this);
}

void EventSystem::OnDisable() {
  // Done while this system is still listed, so handlers told of the end can still reach it through
  // the list.
  cancelAll();
  std::erase(enabledSystems(), this);
}

GameObject* EventSystem::raycastTopmost(Vec2 p) const {
  for (Canvas* canvas : Canvas::activeTopmostFirst()) {
    const GameObject* top = nullptr;
    canvas->walk([&](const GameObject& g, const UiLayout& layout, const Rect* clip) {
      if (clip && !clip->contains(p)) return false;  // masked away, with the whole subtree
      for (Graphic* gr : g.getComponents<Graphic>())
        if (gr->raycastTarget && gr->isActiveAndEnabled() && gr->hits(layout.screen(), p)) {
          // Overwritten by each later hit, so the last one in draw order remains. The first canvas
          // with a hit then ends the search.
          top = &g;  // drawn later = on top
          break;
        }
      return true;
    });
    if (top) return const_cast<GameObject*>(top);
  }
  return nullptr;
}

bool EventSystem::isPointerOverGameObject() const {
  Touch t;
  // Finger 0 is asked first; the mouse position serves when there is no such touch.
  Vec2 p = Input::findTouch(0, t) ? t.position : Input::mousePosition().xy();
  return raycastTopmost(p) != nullptr;
}

bool EventSystem::isPointerOverGameObject(int fingerId) const {
  Touch t;
  return Input::findTouch(fingerId, t) && raycastTopmost(t.position) != nullptr;
}

void EventSystem::setSelectedGameObject(GameObject* g) {
  GameObject* old = selected_.get();
  if (old == g) return;
  // Set before the callbacks, so OnDeselect and OnSelect already see the new selection, and
  // selecting the same object again from inside them does nothing.
  selected_ = g;
  if (old)
    for (Selectable* s : old->getComponents<Selectable>()) s->OnDeselect();
  if (g)
    for (Selectable* s : g->getComponents<Selectable>()) s->OnSelect();
}

void EventSystem::processPointers() {
  // Presses of fingers that vanished without an end (input reset) are dropped.
  for (auto it = presses_.begin(); it != presses_.end();) {
    Touch t;
    if (!Input::findTouch(it->first, t)) {
      int finger = it->first;
      Vec2 last = it->second.lastPosition;
      // Step on before ended() erases this entry; erasing from a std::map leaves the other
      // iterators valid. The finger and position are copied out for the same reason.
      ++it;
      ended(finger, last, true);
    } else {
      ++it;
    }
  }
  for (int i = 0; i < Input::touchCount(); ++i) {
    Touch t = Input::getTouch(i);
    switch (t.phase) {
      case TouchPhase::Began:
        began(t.fingerId, t.position);
        break;
      case TouchPhase::Moved:
        moved(t.fingerId, t.position);
        break;
      case TouchPhase::Stationary:
        break;
      case TouchPhase::Ended:
        ended(t.fingerId, t.position, false);
        break;
      case TouchPhase::Canceled:
        ended(t.fingerId, t.position, true);
        break;
    }
  }
}

void EventSystem::began(int finger, Vec2 p) {
  // A finger still holding a press gets that one cancelled first, so its handler receives
  // OnPointerUp before the record is replaced.
  if (presses_.count(finger)) ended(finger, p, true);
  GameObject* hit = raycastTopmost(p);
  // Selection first: a press elsewhere leaves no control selected.
  Component* sel = findUpwards(hit, [](Component* c) { return dynamic_cast<Selectable*>(c); });
  // The search stops at the nearest Selectable even if it is not interactable; that clears the
  // selection instead of trying one further up.
  auto* selectable = static_cast<Selectable*>(sel);
  setSelectedGameObject(selectable && selectable->isInteractable() ? &selectable->gameObject()
                                                                   : nullptr);
  Press press;
  press.pressed = hit;
  press.handler = handlerFrom(hit);
  press.pressPosition = press.lastPosition = p;
  // Stored before OnPointerDown, so a callback that cancels all presses finds this one too.
  presses_[finger] = press;
  if (PointerHandler* h = asHandler(press.handler.get()))
    h->OnPointerDown(PointerEventData{finger, p, {0, 0}, p});
}

void EventSystem::moved(int finger, Vec2 p) {
  auto it = presses_.find(finger);
  if (it == presses_.end()) return;
  Press& press = it->second;
  PointerEventData e{finger, p, p - press.lastPosition, press.pressPosition};
  // Updated below the threshold as well, so the first drag event carries only the latest move and
  // not the whole way from the press.
  press.lastPosition = p;
  if (!press.dragging) {
    // Scaled by height to feel alike across resolutions: 10 becomes 20 pixels on a screen 2160
    // high.
    const float threshold = pixelDragThreshold * Screen::height() / 1080.f;
    if (distance(p, press.pressPosition) < threshold) return;
    press.dragging = true;  // once past the threshold, even when nobody takes the drag
    // With no handler pressed, the search starts at the object hit, which may be null; findUpwards
    // then returns null.
    const GameObject* from = press.handler ? &press.handler->gameObject() : press.pressed.get();
    Component* taker = findUpwards(from, [&](Component* c) {
      PointerHandler* h = asHandler(c);
      return h && h->OnBeginDrag(e);
    });
    press.dragHandler = taker;
    // A null taker leaves the pressed handler in place.
    if (taker && taker != press.handler.get()) {
      // The drag belongs to someone else (a scroll view): the press ends without a click.
      if (PointerHandler* h = asHandler(press.handler.get())) h->OnPointerUp(e);
      // Emptied so that ended() sends no second OnPointerUp and no click.
      press.handler.reset();
    }
  }
  if (PointerHandler* d = asHandler(press.dragHandler.get())) d->OnDrag(e);
}

void EventSystem::ended(int finger, Vec2 p, bool canceled) {
  auto it = presses_.find(finger);
  if (it == presses_.end()) return;
  // Copied and erased before any callback, so a nested call for the same finger finds nothing and
  // the press ends only once.
  Press press = it->second;
  presses_.erase(it);
  PointerEventData e{finger, p, p - press.lastPosition, press.pressPosition};
  if (PointerHandler* d = asHandler(press.dragHandler.get())) d->OnEndDrag(e);
  PointerHandler* h = asHandler(press.handler.get());
  if (!h) return;
  h->OnPointerUp(e);
  // Hits are searched anew after OnPointerUp, so a handler that deactivated its object there gets
  // no click. Any graphic leading up to the same handler counts, not just the one first pressed.
  if (!canceled && press.handler && handlerFrom(raycastTopmost(p)) == press.handler.get())
    h->OnPointerClick(e);
}

void EventSystem::cancelAll() {
  std::vector<int> fingers;
  // Fingers are collected first because ended() erases from presses_.
  for (auto& [f, press] : presses_) fingers.push_back(f);
  for (int f : fingers) ended(f, presses_[f].lastPosition, true);
}

}  // namespace tt
