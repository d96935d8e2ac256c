// The state dump: everything a test or a bug report needs to see about a running game, as
// JSON. Same scene, input, seed and screen size give the same dump (floats are written with
// the shortest text that reads back as the same float).
//
// {"scene": name, "frame": n, "time": seconds, "timeScale": the game's time scale,
//  "objects": [ depth first over the active scene, then the persistent one:
//    {"path", "name", "tag", "layer" (name, or number when unnamed), "activeSelf",
//     "activeInHierarchy", "position" (world), "localPosition", "rotationZ" (world Euler z,
//     degrees), "rotation" / "localRotation" (world / local Euler x, y, z, degrees),
//     "scale" (local), "parent" (path or null),
//     "spriteRenderers": [{"sortingLayer", "order", "enabled", "sprite" (asset path or
//       null), "color"}],
//     "components": [{"type", "enabled", every registered field by name (settings and
//       state; references as paths, "Path#Type" or "Path#Type[n]" for the n-th (from 0)
//       component of that type on the object; a field named "type" or "enabled" is written
//       as "Type.type")}]} ],
//  "statics": {"Type.field": value, ...}  (class-level fields registered with staticState),
//  "prefs": {key: int}, "analytics": [{"event", "parameters"}], "analyticsFlushes": n,
//  "ads": the ad layer's SDK and what it was asked for (Ads::dumpState),
//  "log": [{"level" (info, warning, error), "text", "frame"}]}
// The runner adds "sceneLoads": [{"frame", "scene"}] (docs/runner.md has the whole format).
#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

namespace tt {

class Engine;
class GameObject;

class StateDump {
 public:
  static Json capture(Engine& engine);
  // One object's entry (as in "objects" above).
  static Json object(const GameObject& g);
  // The object's own entries (path, position, activeSelf, ...: "object" without its sprite
  // renderers and components), which traces read one by one.
  static Json objectHeader(const GameObject& g);
  static const std::vector<std::string>& objectHeaderNames();
  // Writes capture() to a file, pretty-printed. False with a message on failure.
  static bool write(Engine& engine, const std::string& path, std::string& error);
  // Writes a captured dump (perhaps with entries added by the runner) the same way.
  static bool write(const Json& dump, const std::string& path, std::string& error);
};

}  // namespace tt
