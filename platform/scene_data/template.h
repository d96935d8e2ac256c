// Object templates: one object tree in the scene-file object format, in a file of its own
// under assets/ (assets/templates/*.json), used by several scenes and by code.
//
// Rules:
// - In a scene, {"template": "templates/ball.json", "name": ..., "position": ...} places a
//   copy; see docs/scene-format.md for what an entry may change.
// - A component setting of type std::shared_ptr<Template> takes the template's asset path
//   ("templates/ball.json"), so generators can hand out copies at run time.
// - instantiate() builds a fresh copy from the file's data: references inside the copy
//   point into the copy. The copy wakes at once (outside a scene build).
// - Loading checks only that the file is JSON with an object at the top; errors in the
//   objects surface when a copy is built (logged, instantiate returns nullptr).
#pragma once

#include <memory>
#include <string>

#include "platform/assets.h"
#include "platform/json.h"
#include "platform/math.h"

namespace tt {

class GameObject;
class Transform;

class Template : public Asset {
 public:
  explicit Template(Json data) : data_(std::move(data)) {}
  const Json& data() const { return data_; }

  // A new copy under `parent` (scene root when null) at the template's own local position.
  // nullptr (and a Log::error with the reason) when the template's data is broken.
  GameObject* instantiate(Transform* parent = nullptr) const;
  // A new copy placed at a world position.
  GameObject* instantiate(Vec3 worldPosition, Transform* parent = nullptr) const;

  static std::shared_ptr<Template> load(const std::string& path, std::string& error);

 private:
  Json data_;
};

template <>
struct AssetTraits<Template> {
  static constexpr const char* kKind = "template";
  static std::shared_ptr<Template> load(const std::string& path, std::string& error) {
    return Template::load(path, error);
  }
};

}  // namespace tt
