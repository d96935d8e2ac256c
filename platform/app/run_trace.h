// The trace of a run (--trace FILE): one JSON line per frame, so a timed behaviour is checked
// in one run instead of re-running with other frame counts.
//
//   {"frame": 12,
//    "events": [{"object": "Room/Shelf#PlacingObjectData", "event": "OnObjectPlaced",
//                "args": ["Room/Shelf/Point1"]}, ...],
//    "sceneLoads": ["LoadingScene"],
//    "fields": {"Room/Lamp#Lamp.isOn": true, "GameManager.gamePaused": false}}
//
// - Line 0 is written after the first scene loaded, before any frame; line n after frame n.
// - "events": every event declared in a component's registration table (t.event, and
//   t.staticEvent whose "object" is the type name) raised in that frame, in the order
//   raised; arguments as in dumps (references as paths). Components are watched from the
//   start of the frame after they appear, and from the moment their scene has loaded.
// - "sceneLoads": the scenes loaded at the end of that frame.
// - "fields": each --trace-field (member_path.h) after the frame; null while its object or
//   component does not exist.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/app/member_path.h"
#include "platform/json.h"
#include "platform/ref.h"

struct SDL_RWops;

namespace tt {

class Component;
class Engine;

class RunTrace {
 public:
  RunTrace() = default;
  RunTrace(const RunTrace&) = delete;
  RunTrace& operator=(const RunTrace&) = delete;
  ~RunTrace();

  // Checks the fields and creates the file. False with a message.
  bool open(const std::string& path, const std::vector<std::string>& fields, std::string& error);
  bool isOpen() const { return file_ != nullptr; }
  // Starts listening to the engine's scene loads and the class-level events.
  void attach(Engine& engine);
  // Watches the events of components that appeared since the last call.
  void watchNewComponents(Engine& engine);
  // Writes the line of `frame`. False with a message when the file cannot be written.
  bool writeLine(Engine& engine, int64_t frame, std::string& error);
  // Stops listening and closes the file. False with a message when it could not be written.
  bool close(Engine& engine, std::string& error);

 private:
  struct Watched {
    Ref<Component> component;
    const Component* raw;
  };
  void record(const std::string& object, const std::string& event, Json args);

  SDL_RWops* file_ = nullptr;
  std::string path_;
  std::vector<std::pair<std::string, MemberPath>> fields_;
  std::map<const Component*, Watched> watched_;
  std::vector<const struct EventInfo*> staticEvents_;
  Json events_ = Json::array();
  Json sceneLoads_ = Json::array();
  bool attached_ = false;
  bool writeFailed_ = false;
};

}  // namespace tt
