// The object builder behind scene files and templates (engine-internal; game code uses
// SceneLoader and Template).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/field_codec.h"
#include "platform/json.h"
#include "platform/ref.h"
#include "platform/scene_data/scene_loader.h"

namespace tt {

class Engine;
class GameObject;
class Transform;
class Component;
class ComponentType;
class Template;

class SceneBuilderPass : public LoadContext {
 public:
  SceneBuilderPass(Engine& engine, std::string fileLabel, const std::vector<std::string>* tags,
                   SceneLimits limits)
      : engine_(engine), file_(std::move(fileLabel)), tags_(tags), limits_(limits) {}

  // Builds a whole scene document ({"scene", "objects"}). Throws LoadError.
  void buildScene(const Json& scene);
  // Builds one object tree (a template's data) under `parent`; its root starts a template
  // scope. `deferWake`: the root is kept inactive until every setting is read, so nothing
  // wakes early outside a scene build. Throws LoadError.
  // `templatePath` (when not empty) guards against the template including itself.
  GameObject* buildTree(const Json& object, Transform* parent, bool deferWake,
                        const std::string& templatePath = "");
  // Destroys what a failed buildTree left behind.
  void discard();
  // Objects marked "persistent", for Engine::dontDestroyOnLoad after the load.
  const std::vector<Ref<GameObject>>& persistent() const { return persistent_; }

  GameObject* resolveObject(const Json& reference) override;

 private:
  struct Pending {
    Component* component;
    const ComponentType* type;
    const Json* data;
    GameObject* scope;
    std::string where;
  };
  struct ParentLink {
    GameObject* object;
    std::string parentPath;
    std::string where;
  };

  GameObject* buildObject(const Json& j, Transform* parent, int depth, GameObject* scope,
                          bool topLevel, const std::string& inTemplate, bool startsScope = false);
  GameObject* buildTemplateEntry(const Json& j, Transform* parent, int depth, GameObject* scope,
                                 bool topLevel, const std::string& inTemplate);
  void applyObjectKeys(GameObject& g, const Json& j, int depth, GameObject* scope, bool topLevel,
                       const std::string& inTemplate, bool isTemplateEntry);
  void addComponents(GameObject& g, const Json& list, GameObject* scope, const std::string& where);
  void addOverrides(GameObject& copyRoot, const Json& overrides, const std::string& where);
  GameObject* make(const std::string& name, Transform* parent);
  void resolveParents();
  void loadSettings();
  GameObject* findFromRoots(std::string_view path, bool skipUnparented) const;
  std::string describe(const GameObject& g, const std::string& inTemplate) const;
  [[noreturn]] void fail(const std::string& where, const std::string& what) const;

  Engine& engine_;
  std::string file_;
  const std::vector<std::string>* tags_;
  SceneLimits limits_;
  std::vector<GameObject*> created_;
  std::vector<Pending> pending_;
  std::vector<ParentLink> links_;
  std::vector<GameObject*> unparented_;  // objects with a "parent" not yet placed
  std::vector<Ref<GameObject>> persistent_;
  std::vector<std::string> templateStack_;
  std::vector<std::shared_ptr<Template>> templatesHeld_;
  GameObject* scope_ = nullptr;
  bool deferWake_ = false;
  GameObject* deferredRoot_ = nullptr;
  bool deferredWantActive_ = true;  // template copy that references are relative to
};

// Fails when a JSON value nests deeper than `maxDepth` (checked without recursion, so
// that nothing later recurses on a hostile file).
bool jsonDepthWithin(const Json& j, int maxDepth);

}  // namespace tt
