// A scene: a named set of root objects. The engine holds the active scene and one
// persistent scene for the objects that survive scene loads.
#pragma once

#include <string>
#include <vector>

namespace tt {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name, int buildIndex = -1)
      : name_(std::move(name)), buildIndex_(buildIndex) {}
  const std::string& name() const { return name_; }
  // Number in the project's scene list, -1 for scenes outside it.
  int buildIndex() const { return buildIndex_; }
  // Root objects in their sibling order.
  const std::vector<GameObject*>& roots() const { return roots_; }
  std::vector<GameObject*>& rootList() { return roots_; }

 private:
  friend class Engine;
  friend class Transform;
  friend class GameObject;
  std::string name_;
  int buildIndex_;
  std::vector<GameObject*> roots_;
};

}  // namespace tt
