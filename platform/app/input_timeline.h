// Input timelines: scripted touches, mouse, keys, calls, settings, screen sizes and network
// changes for runs (--input FILE). The whole format is in docs/runner.md.
//
// The file is a JSON list of entries, in any order (applied in frame order, then file order).
// Each entry has "frame" (1 = the first frame run) and exactly one kind key:
//   {"frame": 10, "touch": "down"|"move"|"stationary"|"up"|"cancel", "finger": 0, "pos": [x, y]}
//   {"frame": 12, "mouse": "down"|"move"|"up", "button": 0, "world": [x, y]}
//   {"frame": 14, "touch": "down", "at": "Canvas/PlayButton"}
//   {"frame": 20, "key": "escape"|"back"|..., "down": true}
//   {"frame": 30, "call": "Path/To/Object#Type.Operation", "args": [value]}
//   {"frame": 31, "set": "Path/To/Object#Type.field", "value": value}
//   {"frame": 32, "set": "Type.staticField", "value": value}
//   {"frame": 40, "resize": [width, height]}
//   {"frame": 50, "network": "online"|"offline"|"real"}
//   {"frame": 60, "window": "focus-lost"}
//   {"frame": 60, "revisit": true}   leave the scene and come back (the runner does it)
// "pos" is screen pixels with y up from the bottom-left; "world" is world units, converted
// through Camera::main() in the frame the entry is applied (the screen centre maps to the
// camera's position when there is no camera: 108 pixels per unit at 1080 pixels height);
// "at" is an object's path: the centre of its rectangle for a UI object, else its position
// through the camera, found in the frame the entry is applied (a missing object is an error).
// Positions must be finite as floats and within +-1e6. "finger" and "button" default to 0,
// "down" to true. An entry is applied just before its frame, so the game sees it in that
// frame. Unknown keys, duplicate keys, unknown types, operations and fields are refused when
// the file is read, naming the entry; an object that is missing when its entry comes due is
// logged as an error and listed in errors().
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/app/member_path.h"
#include "platform/json.h"
#include "platform/math.h"

namespace tt {

struct TimelineEvent {
  enum class Kind { Touch, Mouse, Key, Call, Set, Resize, Network, FocusLost, Revisit };
  enum class Phase { Down, Move, Stationary, Up, Cancel };
  int64_t frame = 1;
  Kind kind = Kind::Touch;
  Phase phase = Phase::Down;  // touch and mouse (mouse: down, move, up)
  int finger = 0;             // touch: finger id
  int button = 0;             // mouse: 0 left, 1 right, 2 middle
  bool world = false;         // true: `position` is in world units, else screen pixels
  Vec2 position;              // see `world`
  std::string at;             // touch and mouse: an object's path instead of a position
  std::string key;            // key: the key's name (keyFromName)
  bool down = true;           // key: pressed or released
  MemberPath target;          // call and set
  Json value;                 // call: the argument (null: none); set: the value
  int width = 0, height = 0;  // resize
  int network = -1;           // network: 0 offline, 1 online, -1 the real check
};

class InputTimeline {
 public:
  // False with a message naming the entry's index and the key at fault.
  static bool parse(const Json& list, InputTimeline& out, std::string& error);
  // Parses JSON text, refusing duplicate keys inside an entry; `label` starts messages.
  static bool parseText(const std::string& text, const std::string& label, InputTimeline& out,
                        std::string& error);
  static bool load(const std::string& path, InputTimeline& out, std::string& error);

  // Applies the entries of `frame` (call before running that frame); revisits are left to
  // the runner (hasRevisit).
  void apply(int64_t frame) const;
  bool hasRevisit(int64_t frame) const;
  const std::vector<TimelineEvent>& events() const { return events_; }
  // Entries that could not be applied (their object was missing), one message each.
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  std::vector<TimelineEvent> events_;        // sorted by frame, stable
  mutable std::vector<std::string> errors_;  // what apply() could not do
};

}  // namespace tt
