// The project settings file, project.json at the project root: tags, physics layers,
// sorting layers, input axes, the scene lists, the links the game may open, the adverts and
// the art cache's budget. The app and tests read it through ProjectSettings::load; apply() hands
// its parts to the engine (Layers, SortingLayers, Input, Device's links).
//
// The project root (scenes/, assets/, project.json) is, in this order:
//   1. the environment variable TINYTRIPS_ROOT, when set and not empty;
//   2. the folder of the executable, when it holds a project.json (a packaged build);
//   3. the source folder the build was made from (buildSourceRoot()), for runs from the build tree.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ads.h"
#include "platform/json.h"

namespace tt {

// One named input axis or button; a button has only `positive` keys.
struct InputAxisSettings {
  std::string name;
  std::vector<std::string> negative;  // key names (Key names, e.g. "left", "a")
  std::vector<std::string> positive;  // key names; for buttons: the keys that press it
  bool isButton = false;              // written as {"keys": [...]} instead of negative/positive
};

struct ProjectSettings {
  std::vector<std::string> tags;             // every tag a scene object may carry
  std::map<int, std::string> physicsLayers;  // layer index 0..31 -> name
  std::vector<std::string> sortingLayers;    // bottom to top (draw order)
  std::vector<InputAxisSettings> inputAxes;
  std::vector<std::string> scenes;       // the numbered scene list: index = scene number
  std::vector<std::string> namedScenes;  // scenes loaded only by name
  // The addresses the game may open, by name ("store", "privacy"); nothing else opens.
  std::map<std::string, std::string> links;
  // Advertising: ad-unit identifiers, the store identifier, children first, and the local
  // ad network's behaviour (platform/ads/ads.h).
  AdsSettings ads;
  // The most the rasterised art kept on disk may take, in megabytes (art_cache.h).
  int artCacheMegabytes = 96;
  // The game's own settings ("game": {...}), kept as written: the game reads them through
  // its checks (addCheck) and appliers (addApply). An object, empty when not given.
  Json game = Json::object();

  // Reads `path` (a project.json). False with a message naming the file and the key on
  // any error; `out` is then left unchanged.
  static bool load(const std::string& path, ProjectSettings& out, std::string& error);
  // The same from the file's text; `label` (the file's name) starts messages.
  static bool parseText(const std::string& text, const std::string& label, ProjectSettings& out,
                        std::string& error);
  // Reads project.json from projectRoot(); logs and returns empty settings on failure.
  static ProjectSettings loadDefault();

  bool hasTag(std::string_view tag) const;
  // Every scene name, numbered ones first.
  std::vector<std::string> allScenes() const;
  // Layers::setName for each physics layer, SortingLayers::setLayers, Input axes/buttons.
  void apply() const;

  // A check of the settings against what the game's code expects (the names it uses): one
  // line per fault. The game registers its checks at program start; the app runs them after
  // loading and does not start while any fails.
  using Check = std::function<std::vector<std::string>(const ProjectSettings&)>;
  static void addCheck(Check check);
  // What the game does with its settings when they are applied (last, in apply()); the game
  // registers these at program start.
  using Apply = std::function<void(const ProjectSettings&)>;
  static void addApply(Apply step);
  // The findings of every registered check, empty when all pass.
  std::vector<std::string> problems() const;
};

// The project root (see the top of this file), without a trailing separator.
std::string projectRoot();
// Overrides projectRoot() for this process ("" restores the search above).
void setProjectRoot(std::string dir);

}  // namespace tt
