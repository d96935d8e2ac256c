/*
 * Turns a controller's JSON into lists of states, parameters and transitions that refer to one
 * another by index. fromJson fills them in a fixed order, states and parameters before
 * transitions, because a transition's names are looked up in the lists already read. A bad value
 * throws LoadError, which fromJson catches and hands back as nullptr with a message. make fills
 * the same lists straight from code, without these checks.
 */
#include "platform/anim/animator_controller.h"

#include "platform/anim/animation_asset.h"
#include "platform/field_codec.h"

namespace tt {

namespace {

// An absent key gives the fallback, but a key that is present with another type, null included, is
// an error. An entry that is no object counts as having no keys, so a stray number in "states"
// fails for its missing name.
std::string text(const Json& j, const char* key, const std::string& fallback = "") {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_string()) throw LoadError(std::string("\"") + key + "\" must be a text");
  return j[key].get<std::string>();
}

// Drops the folders and the extension: "anim/lamp.controller.json" becomes "lamp". A file with
// another ending keeps its full name.
std::string controllerNameOf(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string ext = ".controller.json";
  // The strict size test keeps the name from becoming empty and the subtraction of unsigned sizes
  // from wrapping on short names.
  if (file.size() > ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0)
    return file.substr(0, file.size() - ext.size());
  return file;
}

}  // namespace

// The first match wins. The index is the state's position in the list, which transitions store, so
// the order of states must not change once transitions exist.
int AnimatorController::stateIndex(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::parameterIndex(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

// A clip used by two states appears twice, and once a state without a clip is skipped, positions
// here no longer match state indexes.
std::vector<std::shared_ptr<AnimationClip>> AnimatorController::animationClips() const {
  std::vector<std::shared_ptr<AnimationClip>> out;
  for (auto& s : states_)
    if (s.clip) out.push_back(s.clip);
  return out;
}

// Nothing is verified: the caller must pass indexes that lie inside the lists. The name stays
// empty.
std::shared_ptr<AnimatorController> AnimatorController::make(
    std::vector<AnimatorState> states, std::vector<AnimatorParameter> parameters,
    std::vector<AnimatorTransition> transitions, int defaultState) {
  auto c = std::make_shared<AnimatorController>();
  c->states_ = std::move(states);
  c->parameters_ = std::move(parameters);
  c->transitions_ = std::move(transitions);
  // Without states the default argument 0 would point at nothing, so -1 is stored instead.
  c->defaultState_ = c->states_.empty() ? -1 : defaultState;
  return c;
}

std::shared_ptr<AnimatorController> AnimatorController::fromJson(const Json& json, std::string name,
                                                                 std::string& error) {
  try {
    if (!json.is_object()) throw LoadError("an animator controller must be a JSON object");
    // Built locally and returned only when complete, so a failed load never exposes half a
    // controller.
    auto c = std::make_shared<AnimatorController>();
    c->name_ = std::move(name);
    // The conditional yields a temporary copy, and binding it to a const reference keeps it alive
    // for the loop below.
    const Json& states = json.contains("states") ? json["states"] : Json::array();
    if (!states.is_array()) throw LoadError("\"states\" must be a list");
    for (const Json& s : states) {
      AnimatorState st;
      st.name = text(s, "name");
      if (st.name.empty()) throw LoadError("a state needs a \"name\"");
      // Tested before the state is appended, so it cannot match itself. Unique names keep the
      // lookups in transitions unambiguous.
      if (c->stateIndex(st.name) >= 0) throw LoadError("two states named \"" + st.name + "\"");
      std::string clipPath = text(s, "clip");
      if (!clipPath.empty()) {
        std::string why;
        st.clip = Assets::get<AnimationClip>(clipPath, why);
        if (!st.clip) throw LoadError("state \"" + st.name + "\": " + why);
      }
      if (s.contains("speed")) {
        if (!s["speed"].is_number()) throw LoadError("\"speed\" must be a number");
        st.speed = jsonFloat(s["speed"]);
      }
      c->states_.push_back(std::move(st));
    }
    const Json& params = json.contains("parameters") ? json["parameters"] : Json::array();
    if (!params.is_array()) throw LoadError("\"parameters\" must be a list");
    for (const Json& p : params) {
      AnimatorParameter ap;
      ap.name = text(p, "name");
      if (ap.name.empty()) throw LoadError("a parameter needs a \"name\"");
      std::string type = text(p, "type", "bool");
      if (type != "bool")
        throw LoadError("parameter \"" + ap.name + "\": only \"bool\" parameters are supported");
      if (p.contains("default")) {
        if (!p["default"].is_boolean()) throw LoadError("\"default\" must be true or false");
        ap.defaultValue = p["default"].get<bool>();
      }
      c->parameters_.push_back(std::move(ap));
    }
    // Usable only after the states loop, since it searches the list that loop fills.
    auto stateNamed = [&](const std::string& n) {
      int i = c->stateIndex(n);
      if (i < 0) throw LoadError("no state named \"" + n + "\"");
      return i;
    };
    const Json& transitions = json.contains("transitions") ? json["transitions"] : Json::array();
    if (!transitions.is_array()) throw LoadError("\"transitions\" must be a list");
    for (const Json& t : transitions) {
      AnimatorTransition tr;
      std::string from = text(t, "from", "any");
      // "any" is tested before the lookup, so it never means a state of that name. With states
      // Idle and Help, "from": "Help" stores 1 and "any" stores -1.
      tr.from = from == "any" ? -1 : stateNamed(from);
      tr.to = stateNamed(text(t, "to"));
      if (t.contains("conditions")) {
        if (!t["conditions"].is_array()) throw LoadError("\"conditions\" must be a list");
        for (const Json& cond : t["conditions"]) {
          AnimatorCondition ac;
          std::string p = text(cond, "parameter");
          ac.parameter = c->parameterIndex(p);
          if (ac.parameter < 0) throw LoadError("no parameter named \"" + p + "\"");
          if (cond.contains("equals")) {
            if (!cond["equals"].is_boolean()) throw LoadError("\"equals\" must be true or false");
            ac.equals = cond["equals"].get<bool>();
          }
          tr.conditions.push_back(ac);
        }
      }
      if (t.contains("exitTime")) {
        if (!t["exitTime"].is_number()) throw LoadError("\"exitTime\" must be a number");
        tr.exitTime = jsonFloat(t["exitTime"]);
      }
      // An empty condition list counts as fulfilled, so without an exitTime as well the transition
      // would hold every frame.
      if (tr.conditions.empty() && !tr.exitTime)
        throw LoadError("a transition to \"" + c->states_[tr.to].name +
                        "\" needs conditions or an exitTime");
      c->transitions_.push_back(std::move(tr));
    }
    if (json.contains("defaultState"))
      c->defaultState_ = stateNamed(text(json, "defaultState"));
    else
      c->defaultState_ = c->states_.empty() ? -1 : 0;
    return c;
  } catch (const std::exception& e) {
    // Catches LoadError as well as the exceptions of the JSON library.
    error = e.what();
    return nullptr;
  }
}

std::shared_ptr<AnimatorController> AnimatorController::load(const std::string& assetPath,
                                                             std::string& error) {
  return loadAnimationAsset<AnimatorController>(assetPath, "animator controller",
                                                controllerNameOf(assetPath), error);
}

}  // namespace tt
