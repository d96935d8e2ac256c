// Behaviour components and their lifecycle.
//
// Names: engine methods and functions are lowerCamel (Input::getTouch, Prefs::getInt,
// Camera::screenToWorldPoint, tt::destroy). Two kinds stay UpperCamel because other things
// name them by text or by convention: the lifecycle and event hooks below (Awake, Update,
// OnEnable, OnPointerDown ...) and the methods of a registered operation (t.op("Play",
// &AudioSource::Play)), which scenes, timelines and animation events call by that name.
//
// A Component is attached to exactly one GameObject and lives as long as it (or until it is
// destroyed on its own). The engine calls these hooks, always on the main thread:
//
//   Awake()        once, when the component comes to life: when its scene has been built,
//                  or at once for a component added at run time. A component whose object is
//                  inactive in the hierarchy is woken when the object first becomes active.
//   OnEnable()     after Awake, and again every time the component becomes active-and-enabled
//                  (its own enabled flag set and its object active in the hierarchy).
//   OnDisable()    every time it stops being active-and-enabled, and before OnDestroy.
//   Start()        once, before the component's first FixedUpdate or Update, early in the
//                  first frame in which it is active-and-enabled. By then every object of
//                  the scene has been created and woken.
//   FixedUpdate()  on every physics step (fixed 0.02 s of scaled time), active-and-enabled only.
//   Update()       once per frame, active-and-enabled and started only.
//   LateUpdate()   once per frame after tweens (see Engine for the full frame order).
//   OnDestroy()    when the component or its object is destroyed, if it was ever woken.
//
// When a scene is built the order is: every component of every object (depth first, in child
// order) gets Awake and then, if active-and-enabled, OnEnable; Start follows in the first
// frame. Timed sequences of a component stop when its object is deactivated or destroyed,
// not when the component alone is disabled.
//
// Class-level service fields ("instance") are declared as `static inline tt::Ref<T> instance;`
// and set in Awake: the last one created wins, and the Ref reads as empty once that component
// is destroyed, so no code can reach a service of a scene that is gone.
#pragma once

#include <string>
#include <string_view>

#include "platform/ref.h"

namespace tt {

class GameObject;
class Transform;
class ComponentType;
class Sequence;
class Collider2D;
struct Collision2D;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;

  // The component's own flag. Changing it delivers OnEnable/OnDisable as needed.
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, and the object active in the hierarchy (and not being torn down).
  bool isActiveAndEnabled() const { return enableDelivered_; }
  // destroy was called on the component or its object; it goes at the end of the frame.
  bool isDestroyPending() const;

  // The registered table of this component's class, or nullptr when it has none.
  const ComponentType* type() const;
  // The registered name of the class ("Interactable"), or the C++ type name when unregistered.
  std::string typeName() const;

  // Timed sequences owned by this component (see sequence.h).
  void startSequence(Sequence sequence);
  void stopAllSequences();

  // Delayed calls of a registered operation by name (see delayed_calls.h). The operation must
  // take no argument. Unknown names are logged and ignored.
  void invoke(std::string_view operation, float delaySeconds);
  void cancelInvoke();
  void cancelInvoke(std::string_view operation);
  bool isInvoking(std::string_view operation) const;

  // Lifecycle hooks; see the top of this file.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  // Once per immediate-mode GUI pass (Engine::kGuiPasses per frame, after drawing), for
  // active-and-enabled components; Engine::guiPass() tells which pass it is.
  virtual void OnGUI() {}
  virtual void OnDestroy() {}

  // Physics callbacks, delivered after the physics step that caused them, to every
  // active-and-enabled component on the objects of both colliders.
  virtual void OnTriggerEnter2D(Collider2D& other) {}
  virtual void OnTriggerExit2D(Collider2D& other) {}
  virtual void OnCollisionEnter2D(const Collision2D& collision) {}
  virtual void OnCollisionExit2D(const Collision2D& collision) {}

  // Called by the engine after a copy of this component was made from a template, with
  // settings already copied; lets components fix up state that is not a registered field.
  virtual void OnCopied(const Component& original) {}

 private:
  friend class GameObject;
  friend class Engine;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;
  bool destroyPending_ = false;
  bool destroyRequested_ = false;
};

}  // namespace tt
