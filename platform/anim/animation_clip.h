// Animation clips: keyed changes of an object's (and its children's) properties over time,
// plus named events, loaded from a ".anim.json" file under assets/.
//
// File format (all times in seconds):
//   {
//     "length": 1.0,                 // seconds; default: the last key or event time
//     "loop": true,                  // default false: the last frame is held
//     "curves": [
//       {"path": "Lid",              // child path from the animator's object; "" = itself
//        "property": "position",     // see below
//        "keys": [{"t": 0, "v": [0, 0, 0]}, {"t": 0.5, "v": [0, 0.2, 0]}]},
//       {"path": "", "property": "enabled", "component": "BoxCollider2D",
//        "keys": [{"t": 0, "v": false}, {"t": 0.8, "v": true}]}
//     ],
//     "events": [{"t": 0.5, "operation": "PlaySound", "argument": "pop"}]
//   }
//
// Properties and their key values:
//   "position"  local position, [x, y] or [x, y, z]             linear
//   "rotation"  local Euler angles in degrees, z or [x, y, z]   linear (per angle, no wrap)
//   "scale"     local scale, [x, y] (z = 1) or [x, y, z]        linear
//   "color"     SpriteRenderer colour, [r, g, b, a] or "#rrggbb[aa]"  linear
//   "alpha"     SpriteRenderer colour alpha, 0..1               linear
//   "sprite"    SpriteRenderer sprite, an asset path or null    stepped
//   "active"    GameObject active flag, bool                    stepped
//   "enabled"   enabled flag of every component named by "component" (its registered type
//               name) on the target, bool                       stepped
// Before the first key the first key's value holds, after the last key the last one's.
// Stepped keys take the value of the latest key at or before the time.
// Events: "operation" is the name of a registered operation of a component on the
// animator's own object; "argument" (optional) is an int, a float or a text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/component_type.h"
#include "platform/json.h"
#include "platform/math.h"

namespace tt {

class Sprite;

enum class AnimatedProperty { Position, Rotation, Scale, Color, Alpha, Sprite, Active, Enabled };

// One key of a curve. Numbers and vectors use `value` (x, y, z, w = r, g, b, a; a single
// number is in x); "sprite" keys use `sprite`, "active"/"enabled" keys use `flag`.
struct AnimationKey {
  float time = 0;  // seconds
  Color value{0, 0, 0, 0};
  std::shared_ptr<Sprite> sprite;
  bool flag = false;
};

struct AnimationCurve {
  std::string path;  // child path from the animator's object, "" for the object itself
  AnimatedProperty property = AnimatedProperty::Position;
  std::string component;           // registered type name, for "enabled" curves
  std::vector<AnimationKey> keys;  // sorted by time, at least one

  bool stepped() const {
    return property == AnimatedProperty::Sprite || property == AnimatedProperty::Active ||
           property == AnimatedProperty::Enabled;
  }
  // The interpolated value at `time` (numbers/vectors/colours).
  Color valueAt(float time) const;
  // The key in force at `time` for stepped properties.
  const AnimationKey& keyAt(float time) const;
};

struct AnimationEvent {
  float time = 0;  // seconds
  std::string operation;
  OpArg argument;  // empty, int, float or text
};

class AnimationClip : public Asset {
 public:
  // Loads an asset path ("anim/idle.anim.json"). Returns nullptr with a message on failure.
  static std::shared_ptr<AnimationClip> load(const std::string& assetPath, std::string& error);
  // A clip from the file's JSON (tests); `name` is what name() reports.
  static std::shared_ptr<AnimationClip> fromJson(const Json& json, std::string name,
                                                 std::string& error);

  // The file name without ".anim.json" ("idle").
  const std::string& name() const { return name_; }
  float length() const { return length_; }  // seconds
  bool loop() const { return loop_; }
  const std::vector<AnimationCurve>& curves() const { return curves_; }
  const std::vector<AnimationEvent>& events() const { return events_; }  // sorted by time

 private:
  std::string name_;
  float length_ = 0;
  bool loop_ = false;
  std::vector<AnimationCurve> curves_;
  std::vector<AnimationEvent> events_;
};

template <>
struct AssetTraits<AnimationClip> {
  static constexpr const char* kKind = "animation clip";
  static std::shared_ptr<AnimationClip> load(const std::string& path, std::string& error) {
    return AnimationClip::load(path, error);
  }
};

}  // namespace tt
