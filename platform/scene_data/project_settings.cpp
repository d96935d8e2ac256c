/*
 * Reads the project settings as JSON, checks them key by key and hands the result to the engine's
 * services. Text goes from load or parseText through SceneLoader::parseJson to parse, where the
 * first bad value or unknown key throws, and parseText turns that exception into a message
 * starting with the label. apply() is a separate, later step that writes to global services. The
 * game's own checks and apply steps sit in function-level lists, run by problems() and at the end
 * of apply(). projectRoot() decides which folder loadDefault() reads.
 */
#include "platform/scene_data/project_settings.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/ads/ads.h"
#include "platform/build_paths.h"
#include "platform/input/input.h"
#include "platform/layers.h"
#include "platform/log.h"
#include "platform/render/sorting_layers.h"
#include "platform/scene_data/scene_loader.h"
#include "platform/scene_data/text_file.h"
#include "platform/services/device.h"

namespace tt {

namespace {

// Held in a function-level static so that it exists on first use, whatever order the static
// initialisers of the program run in.
std::string& rootOverride() {
  static std::string dir;
  return dir;
}

// One entry that is not text rejects the whole list, and the message carries its zero-based
// position, such as "tags"[2]. An empty list is accepted, and duplicates are kept.
std::vector<std::string> stringList(const Json& j, const std::string& key) {
  if (!j.is_array()) throw std::runtime_error("\"" + key + "\": expected a list of names");
  std::vector<std::string> out;
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_string())
      throw std::runtime_error("\"" + key + "\"[" + std::to_string(i) + "]: expected text, got " +
                               j[i].dump());
    out.push_back(j[i].get<std::string>());
  }
  return out;
}

// "ads": the ad-unit identifiers, the store identifier and the local ad network.
AdsSettings parseAds(const Json& j) {
  if (!j.is_object()) throw std::runtime_error("\"ads\": expected an object");
  AdsSettings a;
  auto text = [](const Json& v, const std::string& where) {
    if (!v.is_string()) throw std::runtime_error(where + ": expected text");
    return v.get<std::string>();
  };
  // Both bounds are allowed values. The check runs before callers narrow the result to int, float
  // or uint64_t, so those conversions cannot overflow.
  auto number = [](const Json& v, const std::string& where, double lo, double hi) {
    if (!v.is_number() || v.get<double>() < lo || v.get<double>() > hi)
      throw std::runtime_error(where + ": expected a number from " + std::to_string(lo) + " to " +
                               std::to_string(hi));
    return v.get<double>();
  };
  for (auto& [key, value] : j.items()) {
    const std::string where = "\"ads\".\"" + key + "\"";
    if (key == "bannerId")
      a.bannerId = text(value, where);
    else if (key == "rewardedId")
      a.rewardedId = text(value, where);
    else if (key == "packageName")
      a.packageName = text(value, where);
    else if (key == "interstitialIds")
      a.interstitialIds = stringList(value, "ads.interstitialIds");
    else if (key == "interstitialMinSeconds")
      a.interstitialMinSeconds = number(value, where, 0, 24 * 3600);
    else if (key == "childDirected") {
      if (!value.is_boolean()) throw std::runtime_error(where + ": expected true or false");
      a.childDirected = value.get<bool>();
    } else if (key == "localNetwork") {
      if (!value.is_object()) throw std::runtime_error(where + ": expected an object");
      auto& n = a.network;
      // Unlike the levels above, this object has no "comment" key: it would be refused as unknown.
      // Whole-number settings drop a fraction instead of refusing it, so a latencyFrames of 2.9
      // becomes 2. The seed's upper bound is a whole number that a double holds exactly.
      for (auto& [k, v] : value.items()) {
        const std::string w = where + ".\"" + k + "\"";
        if (k == "fillRate")
          n.fillRate = number(v, w, 0, 1);
        else if (k == "loadFailureRate")
          n.loadFailureRate = number(v, w, 0, 1);
        else if (k == "showFailureRate")
          n.showFailureRate = number(v, w, 0, 1);
        else if (k == "latencyMs")
          n.latencyMs = int(number(v, w, 0, 60000));
        else if (k == "latencyFrames")
          n.latencyFrames = int(number(v, w, 1, 3600));
        else if (k == "seed")
          n.seed = uint64_t(number(v, w, 0, 4294967295.0));
        else if (k == "interstitialCloseDelay")
          n.interstitialCloseDelay =
              float(number(v, w, 0, ads::LocalAdNetworkSettings::kMaxCloseDelay));
        else if (k == "rewardedSeconds")
          n.rewardedSeconds = float(number(v, w, 1, 30));
        else
          throw std::runtime_error(w + ": unknown key");
      }
    } else if (key != "comment") {
      throw std::runtime_error(where + ": unknown key");
    }
  }
  return a;
}

// Fills a local ProjectSettings and returns it only when everything passed. A key that is absent
// keeps the default from the struct, while a misspelt one throws, so a typing error cannot
// silently leave a default in force.
ProjectSettings parse(const Json& j) {
  if (!j.is_object()) throw std::runtime_error("expected an object at the top");
  ProjectSettings s;
  for (auto& [key, value] : j.items()) {
    if (key == "tags") {
      s.tags = stringList(value, key);
    } else if (key == "physicsLayers") {
      if (!value.is_object())
        throw std::runtime_error("\"physicsLayers\": expected {\"index\": name}");
      for (auto& [index, name] : value.items()) {
        char* end = nullptr;
        long n = std::strtol(index.c_str(), &end, 10);
        // Each part of the test catches a different case: strtol returns 0 for an empty string,
        // *end is set when text follows the digits ("3a"), and a number too large for long comes
        // back clamped, which the range test refuses.
        if (index.empty() || *end || n < 0 || n > 31)
          throw std::runtime_error("\"physicsLayers\": \"" + index + "\" is not a layer 0..31");
        if (!name.is_string())
          throw std::runtime_error("\"physicsLayers\".\"" + index + "\": expected text");
        s.physicsLayers[static_cast<int>(n)] = name.get<std::string>();
      }
    } else if (key == "sortingLayers") {
      s.sortingLayers = stringList(value, key);
    } else if (key == "inputAxes") {
      if (!value.is_object()) throw std::runtime_error("\"inputAxes\": expected an object");
      for (auto& [name, axis] : value.items()) {
        InputAxisSettings a;
        a.name = name;
        const std::string where = "\"inputAxes\".\"" + name + "\"";
        if (!axis.is_object()) throw std::runtime_error(where + ": expected an object");
        for (auto& [k, v] : axis.items()) {
          // "keys" fills the same list as "positive" and also marks the entry as a button, which
          // is what makes apply() call defineButton instead of defineAxis.
          if (k == "negative")
            a.negative = stringList(v, name + "." + k);
          else if (k == "positive")
            a.positive = stringList(v, name + "." + k);
          else if (k == "keys")
            a.positive = stringList(v, name + "." + k), a.isButton = true;
          else
            throw std::runtime_error(where + ": unknown key \"" + k + "\"");
        }
        // Unknown key names are stopped here because apply() converts the names again without
        // looking at the result; for settings that came through parse, none of them turns into
        // Key::None there.
        for (auto* list : {&a.negative, &a.positive})
          for (auto& keyName : *list)
            if (keyFromName(keyName) == Key::None)
              throw std::runtime_error(where + ": unknown key name \"" + keyName + "\"");
        s.inputAxes.push_back(std::move(a));
      }
    } else if (key == "scenes") {
      s.scenes = stringList(value, key);
    } else if (key == "namedScenes") {
      s.namedScenes = stringList(value, key);
    } else if (key == "links") {
      if (!value.is_object()) throw std::runtime_error("\"links\": expected {\"name\": address}");
      for (auto& [name, address] : value.items()) {
        const std::string where = "\"links\".\"" + name + "\"";
        if (!address.is_string()) throw std::runtime_error(where + ": expected text");
        // An address that fails the form check rejects the whole settings file rather than just
        // its own entry, so links holds only addresses that passed.
        if (!Device::hasSafeLinkForm(address.get<std::string>()))
          throw std::runtime_error(where + ": \"" + address.get<std::string>() +
                                   "\" is not a safe https:// or store address");
        s.links[name] = address.get<std::string>();
      }
    } else if (key == "artCacheMegabytes") {
      // The value is compared as long long before it is read as int, so a huge number is refused
      // instead of wrapping into the range. A number written with a fraction, even 96.0, is not an
      // integer here and is refused too.
      if (!value.is_number_integer() || value.get<long long>() < 0 ||
          value.get<long long>() > 65536)
        throw std::runtime_error("\"artCacheMegabytes\": expected a whole number from 0 to 65536");
      s.artCacheMegabytes = value.get<int>();
    } else if (key == "ads") {
      s.ads = parseAds(value);
    } else if (key == "game") {
      if (!value.is_object()) throw std::runtime_error("\"game\": expected an object");
      // Only the outer shape is checked; what is inside is left to the checks registered through
      // addCheck, which run in problems() and not during parsing.
      s.game = value;
    } else if (key != "comment") {
      throw std::runtime_error("unknown key \"" + key + "\"");
    }
  }
  return s;
}

}  // namespace

bool ProjectSettings::load(const std::string& path, ProjectSettings& out, std::string& error) {
  std::string text;
  if (!readTextFile(path, FileKind::Project, text, error)) return false;
  return parseText(text, path, out, error);
}

bool ProjectSettings::parseText(const std::string& text, const std::string& label,
                                ProjectSettings& out, std::string& error) {
  Json j;
  if (!SceneLoader::parseJson(text, label, j, error)) return false;
  try {
    // The assignment happens only after parse has returned, which is what keeps `out` unchanged
    // when anything throws.
    out = parse(j);
  } catch (const std::exception& e) {
    error = label + ": " + e.what();
    return false;
  }
  return true;
}

ProjectSettings ProjectSettings::loadDefault() {
  ProjectSettings s;
  std::string error;
  // On failure the returned settings are the struct's defaults, not zeros: artCacheMegabytes is
  // still 96, for example. The caller gets no sign of the failure besides the log.
  if (!load(projectRoot() + "/project.json", s, error)) Log::error(error);
  return s;
}

bool ProjectSettings::hasTag(std::string_view tag) const {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

std::vector<std::string> ProjectSettings::allScenes() const {
  std::vector<std::string> all = scenes;
  // With the numbered scenes in front, an index below scenes.size() is also the scene number. A
  // name present in both lists appears twice.
  all.insert(all.end(), namedScenes.begin(), namedScenes.end());
  return all;
}

namespace {
// Declared ahead because apply() uses it before its definition further down; both unnamed
// namespaces in this file are the same one, so they name one function.
std::vector<ProjectSettings::Apply>& appliers();
}  // namespace

void ProjectSettings::apply() const {
  for (auto& [index, name] : physicsLayers) Layers::setName(index, name);
  // An empty list leaves the sorting layers as they are instead of replacing them with none.
  if (!sortingLayers.empty()) SortingLayers::setLayers(sortingLayers);
  auto keys = [](const std::vector<std::string>& names) {
    std::vector<Key> out;
    for (auto& n : names) out.push_back(keyFromName(n));
    return out;
  };
  for (auto& a : inputAxes) {
    if (a.isButton)
      Input::defineButton(a.name, keys(a.positive));
    else
      Input::defineAxis(a.name, keys(a.negative), keys(a.positive));
  }
  Device::setConfiguredLinks(links);
  Ads::configure(ads);
  // Runs in registration order and after everything above, so a game step can rely on the layers,
  // input, links and adverts being set already.
  for (const Apply& step : appliers()) step(*this);
}

std::string projectRoot() {
  // An override wins over the whole search and is returned exactly as given, without trimming a
  // trailing separator.
  if (!rootOverride().empty()) return rootOverride();
  // A set variable is taken on trust: unlike the executable's folder below, it is not tested for a
  // project.json, so a wrong path shows up only when a file is read from it. Trailing separators
  // are cut ("/games/tt/" becomes "/games/tt"), but a lone "/" stays because the loop stops at one
  // character.
  if (const char* env = std::getenv("TINYTRIPS_ROOT"); env && *env) {
    std::string dir = env;
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    return dir;
  }
  if (char* base = SDL_GetBasePath()) {
    std::string dir = base;
    // SDL_GetBasePath allocates its result and the caller must free it, so the text is copied
    // first.
    SDL_free(base);
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    if (fileExists(dir + "/project.json")) return dir;
  }
  return buildSourceRoot();
}

void setProjectRoot(std::string dir) {
  rootOverride() = std::move(dir);
}

namespace {
std::vector<ProjectSettings::Check>& checks() {
  static std::vector<ProjectSettings::Check> c;
  return c;
}
std::vector<ProjectSettings::Apply>& appliers() {
  static std::vector<ProjectSettings::Apply> a;
  return a;
}
}  // namespace

void ProjectSettings::addApply(Apply step) {
  appliers().push_back(std::move(step));
}

void ProjectSettings::addCheck(Check check) {
  checks().push_back(std::move(check));
}

std::vector<std::string> ProjectSettings::problems() const {
  std::vector<std::string> out;
  // All checks run even after one has reported something, so the list shows every finding at once,
  // in registration order.
  for (const Check& c : checks())
    for (std::string& line : c(*this)) out.push_back(std::move(line));
  return out;
}

}  // namespace tt
