/*
 * Reads object templates from JSON files and builds copies of them. load() keeps the parsed data
 * and reports failure through its error string; each instantiate() runs a fresh SceneBuilderPass
 * over that unchanged data, and reports failure through the log and a null result.
 */
#include "platform/scene_data/template.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene_data/scene_builder.h"
#include "platform/scene_data/scene_loader.h"
#include "platform/scene_data/text_file.h"

namespace tt {

std::shared_ptr<Template> Template::load(const std::string& path, std::string& error) {
  std::string file = Assets::resolve(path);
  if (file.empty()) {
    error = "not a path inside assets/";
    return nullptr;
  }
  std::string text;
  if (!readTextFile(file, FileKind::Template, text, error)) return nullptr;
  Json data;
  if (!SceneLoader::parseJson(text, "assets/" + path, data, error)) return nullptr;
  if (!data.is_object()) {
    error = "assets/" + path + ": expected one object at the top";
    return nullptr;
  }
  return std::make_shared<Template>(std::move(data));
}

GameObject* Template::instantiate(Transform* parent) const {
  Engine& engine = Engine::current();
  // Inside a scene build the copy simply joins the build; at run time its waking waits for
  // its settings.
  SceneBuilderPass pass(engine, "assets/" + assetPath(), nullptr, SceneLimits{});
  try {
    return pass.buildTree(data_, parent, !engine.building(), assetPath());
  } catch (const std::exception& e) {
    // The exception may come when part of the tree already exists, so the pass is discarded before
    // returning.
    pass.discard();
    Log::error("Template " + assetPath() + " could not be copied: " + e.what());
    return nullptr;
  }
}

GameObject* Template::instantiate(Vec3 worldPosition, Transform* parent) const {
  GameObject* g = instantiate(parent);
  // The move follows the build, so outside a scene build the copy has already woken at the
  // template's own position.
  if (g) g->transform().setPosition(worldPosition);
  return g;
}

}  // namespace tt
