// Plays an AnimatorController on its object: one state at a time, its clip applied to the
// object and its children every frame, transitions by bool parameters, animation events.
//
// Rules:
// - Awake captures the default pose: the value of every property that any clip of the
//   controller animates, as it is then. Rebind() puts that pose back, resets the parameters
//   to their defaults and goes back to the default state at time 0.
// - The default state starts at time 0 in the first Update. Each Update (active and enabled
//   only; a disabled animator holds still) advances the state's time by deltaTime x speed x
//   the state's speed, applies the clip's pose, fires the events passed, then checks the
//   transitions; a transition that holds starts its target state at time 0 at once (pose
//   applied, its events at time 0 fired) — instant, no blending.
// - Looping clips wrap; other clips hold their last frame (normalizedTime grows past 1).
// - Events: an event fires when the playing time passes its time: once per pass, so once per
//   loop cycle; an event at time 0 fires when the state starts. It calls the operation of
//   that name, with the event's argument, on every component of this object whose
//   registered table has it; when none has, "AnimationEvent 'Name' has no receiver" is
//   logged once per animator and name.
// - Play(name) starts that state at time 0 (also when it is the current one). The name is a
//   state's name or, failing that, the name of a state's clip ("the first clip of the
//   controller"); an unknown name logs one line and changes nothing.
// - Missing targets (a child path that is not there, no SpriteRenderer) are skipped.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace tt {

class Sprite;
class GameObject;

class Animator : public Component {
 public:
  // Settings (scene-data names as written).
  std::shared_ptr<AnimatorController> controller;  // "controller"; nothing plays when null
  float speed = 1;                                 // "speed": x every state's rate

  // Operations (registered: "Play" with a state name, "Rebind").
  void Play(std::string_view stateName);
  void setBool(std::string_view parameter, bool value);  // unknown names are logged
  bool getBool(std::string_view parameter) const;        // false for unknown names
  void Rebind();

  // The current state's name; "" before the first Update or without a controller.
  const std::string& currentStateName() const;
  // Seconds into the current state's clip (counting loops) / the clip's length.
  float normalizedTime() const;
  // Seconds the current state has played (x speeds), counting loops.
  float stateTime() const { return time_; }
  const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const {
    return controller;
  }

  void Awake() override;
  void Update() override;

  // Scene-binding forms of the operations.
  void PlayByName(const std::string& stateName) { Play(stateName); }

 private:
  friend struct AnimatorTable;
  // One animated property of one target, resolved from a curve.
  struct Binding {
    Ref<GameObject> target;
    AnimatedProperty property = AnimatedProperty::Position;
    std::string component;
  };
  struct PoseValue {
    Binding binding;
    Color value{0, 0, 0, 0};
    std::shared_ptr<Sprite> sprite;
    bool flag = false;
  };
  void setUp();
  void enterState(int index);
  void applyPose(float time);
  void fireEvents(float from, float to, bool includeStart);
  void fireEvent(const AnimationEvent& e);
  void checkTransitions();
  float clipTime(float time) const;
  Binding resolve(const AnimationCurve& curve);
  const std::vector<Binding>& bindingsFor(const AnimationClip& clip);
  void capturePose();

  const AnimatorController* setUpFor_ = nullptr;
  int state_ = -1;
  std::string stateName_;
  float time_ = 0;
  bool fresh_ = false;    // the state starts this frame: events at time 0 fire
  uint64_t entered_ = 0;  // counts state entries, so a Play from an event stops that pass
  std::vector<bool> params_;
  std::map<const AnimationClip*, std::vector<Binding>> bindings_;
  std::vector<PoseValue> defaultPose_;
  std::set<std::string, std::less<>> missingReceivers_;
};

}  // namespace tt
