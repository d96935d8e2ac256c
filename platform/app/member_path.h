// Names of a component's registered members as the runner's files write them:
//   "Room/Shelf#PlacingObjectData.isOccupied"   a field or operation of the first
//                                               PlacingObjectData on "Room/Shelf"
//   "SoundManager#AudioSource[1].Play"          of the second AudioSource there
//   "GameManager.gamePaused"                    a class-level field (no object)
// Traces also read an object's own entries as dumps write them ("Room/Lamp#GameObject.position",
// "...#GameObject.activeSelf") and whether a component is on ("Room/Lamp#Lamp.enabled").
// The object path is from the scene root (active and persistent scenes), inactive objects
// included. The type matches the component's registered type or one of its bases.
#pragma once

#include <string>

namespace tt {

class Component;
class ComponentType;
class Engine;
class GameObject;

struct MemberPath {
  std::string objectPath;  // empty for a class-level member
  std::string typeName;
  int index = 0;  // the n-th component of that type on the object, from 0
  std::string member;
  const ComponentType* type = nullptr;  // nullptr for an object's own entry
  bool objectEntry = false;             // "Path#GameObject.member"

  // Reads the text; false with a message when it is malformed or the type is unknown.
  // `objectEntries` lets "Path#GameObject.member" through (traces only).
  static bool parse(const std::string& text, MemberPath& out, std::string& error,
                    bool objectEntries = false);
  bool isStatic() const { return objectPath.empty(); }

  // The object and the component named, in the engine's scenes now; nullptr with a message
  // when there is none.
  GameObject* findObject(Engine& engine, std::string& error) const;
  Component* findComponent(Engine& engine, std::string& error) const;
};

// An object by its path from the scene root, inactive ones included.
GameObject* findObjectByPath(Engine& engine, const std::string& path);

}  // namespace tt
