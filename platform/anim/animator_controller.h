// Animator controllers: the states an Animator can be in (each plays one clip), its
// parameters and the transitions between states, loaded from a ".controller.json" file.
//
// File format:
//   {
//     "states": [{"name": "Idle", "clip": "anim/idle.anim.json", "speed": 1},
//                {"name": "Help", "clip": "anim/help.anim.json"}],
//     "defaultState": "Idle",          // default: the first state
//     "parameters": [{"name": "PlayHelp", "type": "bool", "default": false}],
//     "transitions": [
//       {"from": "Idle", "to": "Help", "conditions": [{"parameter": "PlayHelp", "equals": true}]},
//       {"from": "Help", "to": "Idle", "exitTime": 1}
//     ]
//   }
//
// Rules:
// - "speed" multiplies the clip's rate in that state (default 1).
// - Parameters are bools ("type": "bool"; "default" defaults to false).
// - A transition fires when all its conditions hold and, when it has an "exitTime", the
//   state's normalized time (time / clip length, counting loops) has reached it. It needs at
//   least one condition or an exitTime. "from": "any" means every state except the target.
//   Transitions are checked in file order once per frame; the first that holds wins.
// - Transitions are instant: the new state starts at time 0 in that same frame, no blending.
// - Unknown state or parameter names, and clips that cannot be loaded, fail the load with a
//   message.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/assets.h"
#include "platform/json.h"

namespace tt {

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // may be null: the state then holds the pose
  float speed = 1;                      // x the clip's rate
};

struct AnimatorParameter {
  std::string name;
  bool defaultValue = false;
};

struct AnimatorCondition {
  int parameter = 0;  // index into parameters()
  bool equals = true;
};

struct AnimatorTransition {
  int from = -1;  // state index, -1 = any state
  int to = 0;     // state index
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;  // normalized time of the "from" state
};

class AnimatorController : public Asset {
 public:
  // Loads an asset path ("anim/lamp.controller.json"); nullptr with a message on failure.
  static std::shared_ptr<AnimatorController> load(const std::string& assetPath, std::string& error);
  // A controller from the file's JSON (tests). Clip paths are asset paths.
  static std::shared_ptr<AnimatorController> fromJson(const Json& json, std::string name,
                                                      std::string& error);
  // A controller built in code (tests, generated animations).
  static std::shared_ptr<AnimatorController> make(std::vector<AnimatorState> states,
                                                  std::vector<AnimatorParameter> parameters = {},
                                                  std::vector<AnimatorTransition> transitions = {},
                                                  int defaultState = 0);

  const std::string& name() const { return name_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  int defaultState() const { return defaultState_; }  // index into states(), -1 when none
  int stateIndex(std::string_view name) const;        // -1 when unknown
  int parameterIndex(std::string_view name) const;    // -1 when unknown
  // The clips of the states, in state order (states without a clip are left out).
  std::vector<std::shared_ptr<AnimationClip>> animationClips() const;

 private:
  std::string name_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorTransition> transitions_;
  int defaultState_ = -1;
};

template <>
struct AssetTraits<AnimatorController> {
  static constexpr const char* kKind = "animator controller";
  static std::shared_ptr<AnimatorController> load(const std::string& path, std::string& error) {
    return AnimatorController::load(path, error);
  }
};

}  // namespace tt
