/*
 * Turns a scene's JSON into objects in the engine's build and reports failure as false plus a
 * message. Text goes through parseJson, which also bounds nesting, before a SceneBuilderPass walks
 * the value; exceptions derived from std::exception end here as error strings. install hooks the
 * same path into the engine as callbacks that look the name up through SceneFiles. Those callbacks
 * share one State, which carries the persistent objects from a finished build to the sceneLoaded
 * handler.
 */
#include "platform/scene_data/scene_loader.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/scene_builder.h"
#include "platform/scene_data/text_file.h"

namespace tt {

namespace {
// Deep enough for any hand-written scene, shallow enough that nothing can overflow a stack.
constexpr int kMaxJsonDepth = 256;
}  // namespace

SceneFiles::SceneFiles(std::string projectRoot) : root_(std::move(projectRoot)) {}

void SceneFiles::add(const std::string& sceneName, const std::string& path) {
  extra_[sceneName] = path;
}

std::string SceneFiles::pathOf(const std::string& sceneName) const {
  if (sceneName.empty()) return "";
  // A mapped name wins over the default location, even when scenes/ holds a file for the same
  // name.
  if (auto it = extra_.find(sceneName); it != extra_.end()) return it->second;
  return root_ + "/scenes/" + sceneName + ".scene.json";
}

std::string SceneFiles::labelOf(const std::string& sceneName) const {
  std::string path = pathOf(sceneName);
  // The slash belongs to the prefix so that only whole folder names match: with root "proj",
  // "proj/scenes/A.scene.json" becomes "scenes/A.scene.json", while "proj2/a.json" stays as it is.
  if (!root_.empty() && path.rfind(root_ + "/", 0) == 0) return path.substr(root_.size() + 1);
  return path;
}

bool SceneFiles::exists(const std::string& sceneName) const {
  return !sceneName.empty() && fileExists(pathOf(sceneName));
}

bool SceneLoader::parseJson(const std::string& text, const std::string& fileLabel, Json& out,
                            std::string& error) {
  try {
    out = Json::parse(text);
  } catch (const Json::parse_error& e) {
    // Line and column of the byte where the parser stopped (1-based).
    size_t end = std::min<size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
    int line = 1, column = 1;
    for (size_t i = 0; i < end; ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    std::string what = e.what();
    // nlohmann's text repeats the position; keep the part after "syntax error ".
    if (auto p = what.find("syntax error"); p != std::string::npos) what = what.substr(p);
    error = fileLabel + ": line " + std::to_string(line) + ", column " + std::to_string(column) +
            ": malformed JSON: " + what;
    return false;
  } catch (const Json::exception& e) {
    // A number too large for a double ("1e400") is refused without a position.
    error = fileLabel + ": malformed JSON: " + e.what();
    return false;
  }
  if (!jsonDepthWithin(out, kMaxJsonDepth)) {
    error = fileLabel + ": values nest deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    // Drops the over-deep value so the caller cannot go on to use it. After a syntax error, by
    // contrast, out keeps whatever it held before the call.
    out = nullptr;
    return false;
  }
  return true;
}

bool SceneLoader::buildFromJson(Engine& engine, const Json& scene, const std::string& fileLabel,
                                std::string& error, const std::vector<std::string>* allowedTags,
                                SceneLimits limits) {
  // The pass keeps pointers to the tag list and into the JSON, so both must outlive it. Its
  // persistent list is discarded with it on return.
  SceneBuilderPass pass(engine, fileLabel, allowedTags, limits);
  try {
    pass.buildScene(scene);
  } catch (const std::exception& e) {
    // Objects created before the throw are not removed here; the caller has to abandon the build
    // when this returns false.
    error = fileLabel + ": " + e.what();
    return false;
  }
  return true;
}

bool SceneLoader::buildFromText(Engine& engine, const std::string& text,
                                const std::string& fileLabel, std::string& error,
                                const std::vector<std::string>* allowedTags, SceneLimits limits) {
  Json scene;
  if (!parseJson(text, fileLabel, scene, error)) return false;
  return buildFromJson(engine, scene, fileLabel, error, allowedTags, limits);
}

void SceneLoader::install(Engine& engine, SceneFiles files, const ProjectSettings* settings,
                          SceneLimits limits) {
  // Owned jointly by the callbacks below, so it outlives install. The tag and named-scene lists
  // are copies: later changes to the settings do not reach them.
  struct State {
    SceneFiles files;
    std::vector<std::string> tags;
    bool checkTags = false;
    SceneLimits limits;
    std::vector<Ref<GameObject>> persistent;  // of the build under way
    std::vector<std::string> named;           // the project's scenes loaded only by name
  };
  auto state = std::make_shared<State>(State{std::move(files), {}, false, limits, {}, {}});
  if (settings) {
    state->tags = settings->tags;
    state->checkTags = true;
    engine.setSceneIndex(settings->scenes);
    state->named = settings->namedScenes;
  }
  engine.setSceneExistsQuery(
      [state](const std::string& name) { return state->files.exists(name); });
  engine.setSceneBuilder([state](Engine& e, const std::string& name, std::string& error) {
    // Cleared before anything can fail, so a failed load cannot leave an earlier build's objects
    // for the handler below.
    state->persistent.clear();
    const std::string label = state->files.labelOf(name);
    if (!state->files.exists(name)) {
      // A scene the project lists is one still to come; any other name is a mistake.
      auto in = [&name](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), name) != list.end();
      };
      // Without settings there is no list to judge by, so a missing file is then reported as not
      // built, whatever the name.
      const bool listed = !state->checkTags || in(e.sceneNames()) || in(state->named);
      error = listed
                  ? "scene \"" + name + "\" is not built yet: there is no file " + label
                  : "unknown scene \"" + name +
                        "\": it is not in project.json's scene lists and there is no file " + label;
      return false;
    }
    std::string text;
    if (!readTextFile(state->files.pathOf(name), FileKind::Scene, text, error)) return false;
    Json scene;
    if (!parseJson(text, label, scene, error)) return false;
    // checkTags keeps "no settings" apart from "settings with an empty tag list": the first passes
    // null and accepts any tag, the second passes the empty list.
    SceneBuilderPass pass(e, label, state->checkTags ? &state->tags : nullptr, state->limits);
    try {
      pass.buildScene(scene);
    } catch (const std::exception& ex) {
      error = label + ": " + ex.what();
      return false;
    }
    // Reached only when the whole build succeeded.
    state->persistent = pass.persistent();
    return true;
  });
  // Persistent objects move once the scene is live (they wake with it, like everything else).
  engine.sceneLoaded.add(state.get(), "sceneFiles.persistent", [state](const std::string&) {
    // Taken into a local first, so the loop does not depend on the shared list, which the next
    // build clears.
    auto list = std::move(state->persistent);
    state->persistent.clear();
    Engine& e = Engine::current();
    for (const Ref<GameObject>& g : list)
      if (g) e.dontDestroyOnLoad(g.get());
  });
}

}  // namespace tt
