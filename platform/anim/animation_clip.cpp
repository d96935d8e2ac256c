/*
 * Builds animation clips from JSON and answers what a curve is worth at a given time. The readers
 * for keys, curves and events throw at the first bad value, and fromJson() turns the exception
 * into a null result with a message, so one bad entry rejects the whole clip. Keys are sorted by
 * time while loading and curves without keys are refused; the lookups during playback depend on
 * both.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>

#include "platform/anim/animation_asset.h"
#include "platform/field_codec.h"
#include "platform/render/sprite.h"

namespace tt {

namespace {

// Colours in clip files use the scene-data colour form; they never name objects.
class ClipLoadContext : public LoadContext {
 public:
  GameObject* resolveObject(const Json&) override {
    throw LoadError("animation clips cannot name objects");
  }
};

struct PropertyName {
  const char* name;
  AnimatedProperty property;
};
constexpr PropertyName kProperties[] = {
    {"position", AnimatedProperty::Position}, {"rotation", AnimatedProperty::Rotation},
    {"scale", AnimatedProperty::Scale},       {"color", AnimatedProperty::Color},
    {"alpha", AnimatedProperty::Alpha},       {"sprite", AnimatedProperty::Sprite},
    {"active", AnimatedProperty::Active},     {"enabled", AnimatedProperty::Enabled},
};

float number(const Json& j, const char* what) {
  if (!j.is_number()) throw LoadError(std::string(what) + " must be a number, got " + j.dump());
  const float f = static_cast<float>(j.get<double>());
  // A JSON number is read as a double: 1e39 becomes infinity as a float and is refused here,
  // before it can reach a transform or a sort.
  if (!std::isfinite(f))
    throw LoadError(std::string(what) + ": number " + j.dump() + " is beyond a float's range");
  return f;
}

// [x, y] or [x, y, z]; a missing z is `z`.
Color vector3(const Json& v, float z) {
  if (!v.is_array() || v.size() < 2 || v.size() > 3)
    throw LoadError("expected [x, y] or [x, y, z], got " + v.dump());
  return {number(v[0], "x"), number(v[1], "y"), v.size() == 3 ? number(v[2], "z") : z, 0};
}

void readValue(AnimationKey& key, AnimatedProperty p, const Json& v) {
  switch (p) {
    case AnimatedProperty::Position:
      key.value = vector3(v, 0);
      return;
    case AnimatedProperty::Scale:
      key.value = vector3(v, 1);
      return;
    case AnimatedProperty::Rotation:
      // A bare 90 is a turn about z, {0, 0, 90, 0}; a list gives x, y and z, with z = 0 if left
      // out.
      key.value = v.is_number() ? Color{0, 0, number(v, "rotation"), 0} : vector3(v, 0);
      return;
    case AnimatedProperty::Color: {
      ClipLoadContext ctx;
      Color c;
      FieldCodec<Color>::load(c, v, ctx);
      key.value = c;
      return;
    }
    case AnimatedProperty::Alpha:
      key.value = {number(v, "alpha"), 0, 0, 0};
      return;
    case AnimatedProperty::Sprite: {
      // A null key is valid: it leaves the sprite empty, which clears the renderer's sprite from
      // that time on.
      if (v.is_null()) return;
      if (!v.is_string()) throw LoadError("a sprite key needs an asset path, got " + v.dump());
      std::string error;
      // Sprites are loaded together with the clip, so a missing image fails here and not in the
      // middle of playback.
      key.sprite = Assets::get<Sprite>(v.get<std::string>(), error);
      if (!key.sprite)
        throw LoadError("cannot load sprite \"" + v.get<std::string>() + "\": " + error);
      return;
    }
    case AnimatedProperty::Active:
    case AnimatedProperty::Enabled:
      if (!v.is_boolean()) throw LoadError("expected true or false, got " + v.dump());
      key.flag = v.get<bool>();
      return;
  }
}

AnimationCurve readCurve(const Json& j) {
  if (!j.is_object()) throw LoadError("a curve must be an object");
  AnimationCurve c;
  if (j.contains("path")) {
    if (!j["path"].is_string()) throw LoadError("\"path\" must be a text");
    c.path = j["path"].get<std::string>();
  }
  std::string prop = j.value("property", "");
  auto it = std::find_if(std::begin(kProperties), std::end(kProperties),
                         [&](const PropertyName& p) { return prop == p.name; });
  if (it == std::end(kProperties)) throw LoadError("unknown property \"" + prop + "\"");
  c.property = it->property;
  if (c.property == AnimatedProperty::Enabled) {
    c.component = j.value("component", "");
    if (c.component.empty()) throw LoadError("an \"enabled\" curve needs \"component\"");
  }
  // valueAt() and keyAt() read the first key without a check, so an empty list must not get
  // through.
  if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
    throw LoadError("a curve needs at least one key");
  for (const Json& k : j["keys"]) {
    if (!k.is_object() || !k.contains("t") || !k.contains("v"))
      throw LoadError("a key needs \"t\" and \"v\"");
    AnimationKey key;
    key.time = number(k["t"], "\"t\"");
    readValue(key, c.property, k["v"]);
    c.keys.push_back(std::move(key));
  }
  // Stable, so keys with the same time keep their file order. Two keys at 0.5 make a jump: the
  // curve runs up to the first and goes on from the second.
  std::stable_sort(c.keys.begin(), c.keys.end(),
                   [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  return c;
}

AnimationEvent readEvent(const Json& j) {
  if (!j.is_object()) throw LoadError("an event must be an object");
  AnimationEvent e;
  e.time = number(j.value("t", Json(0)), "\"t\"");
  if (!j.contains("operation") || !j["operation"].is_string() ||
      j["operation"].get<std::string>().empty())
    throw LoadError("an event needs \"operation\"");
  e.operation = j["operation"].get<std::string>();
  if (j.contains("argument")) {
    const Json& a = j["argument"];
    // Integers are tested first because is_number() holds for them too: 3 stays an int, 3.0
    // becomes a float. A null or absent argument leaves it empty.
    if (a.is_number_integer())
      e.argument = a.get<int>();
    else if (a.is_number())
      e.argument = jsonFloat(a);
    else if (a.is_string())
      e.argument = a.get<std::string>();
    else if (a.is_boolean())
      e.argument = a.get<bool>();
    else if (!a.is_null())
      throw LoadError("an event argument must be an int, a float or a text");
  }
  return e;
}

std::string clipNameOf(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  // The longer ending is tried first; ".json" alone would turn "idle.anim.json" into "idle.anim".
  // A file named just ".json" keeps its name, since nothing would be left of it.
  for (const char* ext : {".anim.json", ".json"}) {
    std::string e = ext;
    if (file.size() > e.size() && file.compare(file.size() - e.size(), e.size(), e) == 0)
      return file.substr(0, file.size() - e.size());
  }
  return file;
}

}  // namespace

Color AnimationCurve::valueAt(float time) const {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The two tests above leave a time strictly between the first and last key, so next is neither
  // begin() nor end(), and next - 1 exists.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const AnimationKey& k) { return t < k.time; });
  auto prev = next - 1;
  float span = next->time - prev->time;
  // With keys 0 at 0 s and 0.2 at 0.5 s, time 0.2 gives f = 0.4 and the value 0.08.
  float f = span > 0 ? (time - prev->time) / span : 1;
  return lerp(prev->value, next->value, f);
}

const AnimationKey& AnimationCurve::keyAt(float time) const {
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const AnimationKey& k) { return t < k.time; });
  // With keys false at 0 and true at 0.8, time 0.79 gives false and 0.8 gives true, because
  // upper_bound steps past a key at exactly that time.
  return next == keys.begin() ? keys.front() : *(next - 1);
}

std::shared_ptr<AnimationClip> AnimationClip::fromJson(const Json& json, std::string name,
                                                       std::string& error) {
  try {
    if (!json.is_object()) throw LoadError("an animation clip must be a JSON object");
    auto clip = std::make_shared<AnimationClip>();
    clip->name_ = std::move(name);
    clip->loop_ = json.value("loop", false);
    float last = 0;
    if (json.contains("curves")) {
      if (!json["curves"].is_array()) throw LoadError("\"curves\" must be a list");
      for (size_t i = 0; i < json["curves"].size(); ++i) {
        try {
          clip->curves_.push_back(readCurve(json["curves"][i]));
        } catch (const LoadError& e) {
          throw LoadError("curves[" + std::to_string(i) + "]: " + e.what());
        }
        // The keys are sorted by now, so the last one has the latest time.
        last = std::max(last, clip->curves_.back().keys.back().time);
      }
    }
    if (json.contains("events")) {
      if (!json["events"].is_array()) throw LoadError("\"events\" must be a list");
      for (size_t i = 0; i < json["events"].size(); ++i) {
        try {
          clip->events_.push_back(readEvent(json["events"][i]));
        } catch (const LoadError& e) {
          throw LoadError("events[" + std::to_string(i) + "]: " + e.what());
        }
        last = std::max(last, clip->events_.back().time);
      }
      std::stable_sort(
          clip->events_.begin(), clip->events_.end(),
          [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    // An explicit length may go beyond the last key, whose value then holds for the rest of the
    // cycle. A clip with no length, keys or events gets 0.
    clip->length_ = json.contains("length") ? number(json["length"], "\"length\"") : last;
    if (clip->length_ < 0) throw LoadError("\"length\" must not be negative");
    return clip;
  } catch (const std::exception& e) {
    // The wide catch also takes in the JSON library's own errors, such as "loop" given as a text.
    error = e.what();
    return nullptr;
  }
}

std::shared_ptr<AnimationClip> AnimationClip::load(const std::string& assetPath,
                                                   std::string& error) {
  return loadAnimationAsset<AnimationClip>(assetPath, "animation clip", clipNameOf(assetPath),
                                           error);
}

}  // namespace tt
