// The UI event system: pointer hits, presses on controls and the selected object.
//
// Rules:
// - Hits: the topmost raycast target under a point is searched over active canvases,
//   topmost canvas first, and inside a canvas in reverse draw order (what is drawn last is
//   hit first). Raycast targets are active-and-enabled Images with raycastTarget and Texts
//   with raycastTarget (off by default), whose screen rectangle holds the point and which no
//   RectMask2D above clips away.
// - Once per frame, right after Input has sampled the frame and before any Start, Update or
//   FixedUpdate, the current event system goes over the touches (the mouse is finger 0):
//     Began     the press goes to the PointerHandler found from the hit upwards
//               (pointer_handler.h). The nearest usable Selectable from the hit upwards
//               becomes the selected object; a press on anything else (other UI or the
//               world) clears the selection, so game scripts of that frame already see no
//               UI selection and the scene never stays blocked by a used button.
//     Moved     past pixelDragThreshold the drag starts (pointer_handler.h); drags follow.
//     Ended     OnPointerUp, and OnPointerClick when the finger is still over the handler.
//     Canceled  OnPointerUp only.
// - current(): the EventSystem component enabled last (the scene's "EventSystem" object).
//   Without one, the input system's own default event system is used, so a scene with UI
//   and no EventSystem object still works; the default has no object (do not call
//   gameObject() on it).
#pragma once

#include <map>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui/pointer_handler.h"

namespace tt {

class GameObject;

class EventSystem : public Component {
 public:
  // Settings (scene-data names as written).
  float pixelDragThreshold = 10;  // "pixelDragThreshold": pixels at 1080 screen height

  // The event system in use; nullptr only without an engine.
  static EventSystem* current();

  // Whether a raycast target lies under the mouse (or finger 0 while it is down).
  bool isPointerOverGameObject() const;
  // Whether a raycast target lies under that finger's position this frame; false when the
  // finger is not down (and has not just lifted).
  bool isPointerOverGameObject(int fingerId) const;
  // The object of the topmost raycast target under a screen point, or nullptr.
  GameObject* raycastTopmost(Vec2 screenPixelsYUp) const;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Selects an object (nullptr clears); Selectables on the old and new object are told.
  void setSelectedGameObject(GameObject* g);

  void OnEnable() override;
  void OnDisable() override;

  // The per-frame pointer step (InputSystem).
  void processPointers();
  // Ends every press and drag without clicks (scene change).
  void cancelAll();

 private:
  struct Press {
    Ref<GameObject> pressed;     // the object hit at the press
    Ref<Component> handler;      // the PointerHandler component pressed, may be empty
    Ref<Component> dragHandler;  // the one dragging, once a drag started
    Vec2 pressPosition;
    Vec2 lastPosition;
    bool dragging = false;
  };
  void began(int finger, Vec2 p);
  void moved(int finger, Vec2 p);
  void ended(int finger, Vec2 p, bool canceled);
  std::map<int, Press> presses_;
  Ref<GameObject> selected_;
};

}  // namespace tt
