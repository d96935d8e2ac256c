// Scene files: building scene objects from JSON (format in docs/scene-format.md).
//
// Rules:
// - A scene named N lives in <project root>/scenes/N.scene.json (names keep their spaces,
//   '&', '.', '-'). SceneFiles::add maps a name to any other file (--scene-file, tests).
// - The whole file is read and checked before anything is kept: on ANY error the engine
//   throws the partial build away and the old scene stays (Engine::doLoad). The message names
//   the file, the object path, the component and the setting, e.g.
//     scenes/x.scene.json: object "Room/Shelf": component SpriteRenderer: setting
//     "sortingOrder": expected int, got "three"
// - Two passes: first every object and component is created (nothing wakes before
//   Engine::endBuild), then every setting is read, so references may name later objects.
// - Object references are paths from the scene root ("Room/Shelf/Point1"). Inside a
//   template copy a path is first looked up relative to the copy's root ("" or "." is the
//   root itself, "Handle/Grip" a descendant), then from the scene root.
// - Objects marked "persistent" move to the persistent scene once the scene has loaded
//   (Engine::dontDestroyOnLoad).
// - A scene listed in the project but without a file is "not built": loading it fails with
//   a clear message and the current scene stays.
#pragma once

#include <map>
#include <string>

#include "platform/engine.h"
#include "platform/json.h"

namespace tt {

struct ProjectSettings;

// Limits that keep a hostile or broken file from exhausting the stack or memory.
struct SceneLimits {
  int maxDepth = 64;            // nesting of children and templates together
  int maxObjects = 100000;      // objects one scene may create
  int maxTemplateNesting = 16;  // templates inside templates
};

// Where scene files are found.
class SceneFiles {
 public:
  explicit SceneFiles(std::string projectRoot);
  // Maps a scene name to a file outside scenes/ (absolute, or relative to the working dir).
  void add(const std::string& sceneName, const std::string& path);
  // The file of a scene; "" for an empty name.
  std::string pathOf(const std::string& sceneName) const;
  // The file as written in messages: relative to the project root when it is inside it.
  std::string labelOf(const std::string& sceneName) const;
  bool exists(const std::string& sceneName) const;
  const std::string& root() const { return root_; }

 private:
  std::string root_;
  std::map<std::string, std::string> extra_;
};

class SceneLoader {
 public:
  // Installs a builder reading files from `files` and, when given, the numbered scene list
  // and the tag list of the settings (tags outside it are refused; without settings any tag
  // is accepted).
  static void install(Engine& engine, SceneFiles files, const ProjectSettings* settings,
                      SceneLimits limits = {});

  // Builds scene data into the engine's current build (between beginBuild and endBuild).
  // `fileLabel` starts every message. `allowedTags` null: any tag. "persistent" is only
  // acted on by the installed builder.
  static bool buildFromText(Engine& engine, const std::string& text, const std::string& fileLabel,
                            std::string& error,
                            const std::vector<std::string>* allowedTags = nullptr,
                            SceneLimits limits = {});
  static bool buildFromJson(Engine& engine, const Json& scene, const std::string& fileLabel,
                            std::string& error,
                            const std::vector<std::string>* allowedTags = nullptr,
                            SceneLimits limits = {});

  // Parses JSON text; on a syntax error the message has the line and column.
  static bool parseJson(const std::string& text, const std::string& fileLabel, Json& out,
                        std::string& error);
};

}  // namespace tt
