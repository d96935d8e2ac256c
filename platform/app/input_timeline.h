// Input timelines: scripted touches, mouse and keys for headless runs (--input FILE).
//
// The file is a JSON list of events, in any order (applied in frame order, then file order):
//   {"frame": 10, "touch": "down"|"move"|"up", "finger": 0, "pos": [x, y]}
//   {"frame": 12, "mouse": "down"|"move"|"up", "button": 0, "world": [x, y]}
//   {"frame": 20, "key": "escape", "down": true}
// "pos" is screen pixels with y up from the bottom-left; "world" is world units, converted
// through Camera::main() in the frame the event is applied (the screen centre maps to the
// camera's position when there is no camera: 108 pixels per unit at 1080 pixels height).
// "finger" and "button" default to 0, "down" to true. Frame numbers start at 1 (the first
// frame run). An event is injected just before its frame, so the game sees it in that frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/math.h"

namespace tt {

struct TimelineEvent {
  enum class Kind { Touch, Mouse, Key };
  enum class Phase { Down, Move, Up };
  int64_t frame = 1;
  Kind kind = Kind::Touch;
  Phase phase = Phase::Down;  // touch and mouse
  int finger = 0;             // touch: finger id
  int button = 0;             // mouse: 0 left, 1 right, 2 middle
  bool world = false;         // true: `position` is in world units, else screen pixels
  Vec2 position;              // see `world`
  std::string key;            // key: the key's name (keyFromName)
  bool down = true;           // key: pressed or released
};

class InputTimeline {
 public:
  // False with a message naming the event's index and the key at fault.
  static bool parse(const Json& list, InputTimeline& out, std::string& error);
  static bool load(const std::string& path, InputTimeline& out, std::string& error);

  // Injects the events of `frame` into Input (call before running that frame).
  void apply(int64_t frame) const;
  const std::vector<TimelineEvent>& events() const { return events_; }

 private:
  std::vector<TimelineEvent> events_;  // sorted by frame, stable
};

}  // namespace tt
