/*
 * Reads a JSON list of timed events and replays them into input, components, screen and network,
 * frame by frame. Text goes through parseText, which looks for repeated keys, then parse, which
 * has parseEvent validate each entry and sorts the result by frame; apply and hasRevisit find a
 * frame's entries by binary search and depend on that order. Mistakes in an entry's form are
 * refused while parsing. Whatever depends on the running scene, such as objects and the camera, is
 * looked up in apply, where a failure is logged and kept in errors_ while the replay goes on.
 */
#include "platform/app/input_timeline.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene_data/scene_loader.h"
#include "platform/scene_data/text_file.h"
#include "platform/services/network.h"
#include "platform/transform.h"
#include "platform/ui/rect_transform.h"

namespace tt {

namespace {

// Beyond this a position is no place on any screen or in any room, and squaring it would
// overflow a float.
constexpr float kMaxCoordinate = 1e6f;

// Thrown by the read helpers for one bad entry and caught in parse, which puts the entry's index
// in front. It has no std::exception base, so a handler for that type would miss it.
struct EventError {
  std::string text;
};

std::string quoted(const char* key) {
  return std::string("\"") + key + "\"";
}

struct PhaseName {
  const char* name;
  TimelineEvent::Phase phase;
};
// The order here is also the order in which readPhase lists the choices in its message.
constexpr PhaseName kTouchPhases[] = {{"down", TimelineEvent::Phase::Down},
                                      {"move", TimelineEvent::Phase::Move},
                                      {"stationary", TimelineEvent::Phase::Stationary},
                                      {"up", TimelineEvent::Phase::Up},
                                      {"cancel", TimelineEvent::Phase::Cancel}};
// A mouse has no "stationary" or "cancel", so readPhase refuses them. The mouse case in apply
// relies on getting only these three.
constexpr PhaseName kMousePhases[] = {{"down", TimelineEvent::Phase::Down},
                                      {"move", TimelineEvent::Phase::Move},
                                      {"up", TimelineEvent::Phase::Up}};

// Collects the list of choices while searching, so the message is ready when nothing matches. For
// the mouse table it reads "down", "move" or "up".
template <size_t N>
TimelineEvent::Phase readPhase(const Json& j, const char* kind, const PhaseName (&names)[N]) {
  std::string expected;
  for (size_t i = 0; i < N; ++i) {
    if (j.is_string() && j.get<std::string>() == names[i].name) return names[i].phase;
    expected += (i == 0 ? "" : i + 1 == N ? " or " : ", ") + quoted(names[i].name);
  }
  throw EventError{quoted(kind) + ": expected " + expected + ", got " + j.dump()};
}

Vec2 readPoint(const Json& j, const char* key) {
  // The size is tested before the elements are read, because indexing a const JSON array past its
  // end is undefined.
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    throw EventError{quoted(key) + ": expected [x, y], got " + j.dump()};
  // Checked as the floats the game gets: 1e308 is finite as a double, not as a float.
  Vec2 p{static_cast<float>(j[0].get<double>()), static_cast<float>(j[1].get<double>())};
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > kMaxCoordinate ||
      std::fabs(p.y) > kMaxCoordinate)
    throw EventError{quoted(key) + ": " + j.dump() + " is not a point within +-1e6"};
  return p;
}

// Both ends are inclusive. The comparison is made as long long before narrowing, so 4294967296 is
// refused and not wrapped to 0. A number written as 3.0 is refused too, since JSON reads it as a
// floating-point value.
int readSmallInt(const Json& j, const char* key, int min, int max) {
  if (!j.is_number_integer() || j.get<long long>() < min || j.get<long long>() > max)
    throw EventError{quoted(key) + ": expected " + std::to_string(min) + ".." +
                     std::to_string(max) + ", got " + j.dump()};
  return static_cast<int>(j.get<long long>());
}

// readCall and readSet use the type of the returned path straight away, so they count on a
// successful parse having set it.
MemberPath readTarget(const Json& j, const char* key) {
  if (!j.is_string()) throw EventError{quoted(key) + ": expected \"Path#Type.member\""};
  MemberPath p;
  std::string error;
  if (!MemberPath::parse(j.get<std::string>(), p, error))
    throw EventError{quoted(key) + ": " + error};
  return p;
}

// Checks the operation and its argument while loading, so apply can make the call without testing
// either again.
void readCall(const Json& j, TimelineEvent& e) {
  e.target = readTarget(j["call"], "call");
  if (e.target.isStatic()) throw EventError{"\"call\": operations need an object: Path#Type.Op"};
  const OperationInfo* op = e.target.type->operation(e.target.member);
  if (!op)
    throw EventError{"\"call\": " + e.target.typeName + " has no operation \"" + e.target.member +
                     "\""};
  Json args = j.contains("args") ? j["args"] : Json::array();
  if (!args.is_array()) throw EventError{"\"args\": expected a list, got " + args.dump()};
  // An operation takes one argument or none, so the list must hold exactly that many; "args" may
  // be left out when none is wanted.
  const size_t wanted = op->argKind == OpArgKind::None ? 0 : 1;
  if (args.size() != wanted)
    throw EventError{"\"args\": " + e.target.typeName + "." + e.target.member + " takes " +
                     std::to_string(wanted) + " argument" + (wanted == 1 ? "" : "s") + ", got " +
                     std::to_string(args.size())};
  // The value is left unset here, and toOpArg turns a null value into an empty argument.
  if (wanted == 0) return;
  const Json& a = args[0];
  // A whole number fits both Int and Float, a fraction only Float: 2 suits either, 2.5 is refused
  // for an Int operation.
  bool fits =
      (op->argKind == OpArgKind::Int && a.is_number_integer()) ||
      (op->argKind == OpArgKind::Float && a.is_number() && std::isfinite(a.get<double>())) ||
      (op->argKind == OpArgKind::Bool && a.is_boolean()) ||
      (op->argKind == OpArgKind::Text && a.is_string());
  if (!fits) {
    // Indexed by the numeric value of OpArgKind, so the order must follow that enum.
    static const char* kKinds[] = {"nothing", "an int", "a number", "true or false", "a text"};
    throw EventError{"\"args\": " + e.target.typeName + "." + e.target.member + " takes " +
                     kKinds[static_cast<int>(op->argKind)] + ", got " + a.dump()};
  }
  e.value = a;
}

// Confirms that the field exists and can be written, but not that the value suits it. The field's
// own loader judges that in apply, so a value of the wrong type is reported at its frame and not
// at load.
void readSet(const Json& j, TimelineEvent& e) {
  e.target = readTarget(j["set"], "set");
  const FieldInfo* f = e.target.type->field(e.target.member);
  if (!f)
    throw EventError{"\"set\": " + e.target.typeName + " has no field \"" + e.target.member + "\""};
  // The way the path is written must match the kind of field, because apply picks the static or
  // the component loader from the path alone.
  if (e.target.isStatic() != f->isStatic)
    throw EventError{"\"set\": " + e.target.typeName + "." + e.target.member +
                     (f->isStatic ? " is class-level: write it as Type.field"
                                  : " belongs to a component: write it as Path#Type.field")};
  // A field without a loader counts as read-only. apply calls the loader without testing it, so it
  // must be refused here.
  if (!(f->isStatic ? static_cast<bool>(f->loadStatic) : static_cast<bool>(f->load)))
    throw EventError{"\"set\": " + e.target.typeName + "." + e.target.member + " is read-only"};
  // Only presence is tested: an explicit null is passed on to the field's loader.
  if (!j.contains("value")) throw EventError{"missing \"value\""};
  e.value = j["value"];
}

// Works in three steps: the frame, then the one kind with its own keys, then a sweep for keys that
// no step knows.
TimelineEvent parseEvent(const Json& j) {
  if (!j.is_object()) throw EventError{"expected an object, got " + j.dump()};
  TimelineEvent e;
  if (!j.contains("frame")) throw EventError{"missing \"frame\""};
  const Json& f = j["frame"];
  // Frames count from 1, so 0 is refused.
  if (!f.is_number_integer() || f.get<long long>() < 1)
    throw EventError{"\"frame\": expected a frame number 1 or more, got " + f.dump()};
  e.frame = f.get<long long>();

  static const char* kKinds[] = {"touch",  "mouse",   "key",    "call",   "set",
                                 "resize", "network", "window", "revisit"};
  int kinds = 0;
  // Each test adds 0 or 1. An entry with both "touch" and "mouse" counts 2 and is refused, as is
  // one with neither and no other kind.
  for (const char* k : kKinds) kinds += j.contains(k);
  if (kinds != 1)
    throw EventError{
        "needs exactly one of \"touch\", \"mouse\", \"key\", \"call\", \"set\", \"resize\", "
        "\"network\", \"window\" or \"revisit\""};
  // Each branch adds the keys it understands. The sweep at the end compares against this list, so
  // a new key must be added here as well as read.
  std::vector<std::string> allowed = {"frame"};
  if (j.contains("key")) {
    e.kind = TimelineEvent::Kind::Key;
    // Only the name is kept; apply looks it up again, which works because it was recognised here.
    if (!j["key"].is_string() || keyFromName(j["key"].get<std::string>()) == Key::None)
      throw EventError{"\"key\": unknown key " + j["key"].dump()};
    e.key = j["key"].get<std::string>();
    if (j.contains("down")) {
      if (!j["down"].is_boolean()) throw EventError{"\"down\": expected true or false"};
      e.down = j["down"].get<bool>();
    }
    allowed.insert(allowed.end(), {"key", "down"});
  } else if (j.contains("call")) {
    e.kind = TimelineEvent::Kind::Call;
    readCall(j, e);
    allowed.insert(allowed.end(), {"call", "args"});
  } else if (j.contains("set")) {
    e.kind = TimelineEvent::Kind::Set;
    readSet(j, e);
    allowed.insert(allowed.end(), {"set", "value"});
  } else if (j.contains("resize")) {
    e.kind = TimelineEvent::Kind::Resize;
    const Json& r = j["resize"];
    if (!r.is_array() || r.size() != 2)
      throw EventError{"\"resize\": expected [width, height], got " + r.dump()};
    // Both sides must be at least 1, so a resize can never give a screen without area.
    e.width = readSmallInt(r[0], "resize", 1, kMaxScreenSide);
    e.height = readSmallInt(r[1], "resize", 1, kMaxScreenSide);
    allowed.push_back("resize");
  } else if (j.contains("revisit")) {
    e.kind = TimelineEvent::Kind::Revisit;
    if (j["revisit"] != true) throw EventError{"\"revisit\": expected true"};
    allowed.push_back("revisit");
  } else if (j.contains("network")) {
    e.kind = TimelineEvent::Kind::Network;
    const Json& n = j["network"];
    std::string s = n.is_string() ? n.get<std::string>() : "";
    if (s != "online" && s != "offline" && s != "real")
      throw EventError{"\"network\": expected \"online\", \"offline\" or \"real\", got " +
                       n.dump()};
    // Three states in one number: 1 online, 0 offline, -1 real. apply turns them into an optional
    // bool.
    e.network = s == "online" ? 1 : s == "offline" ? 0 : -1;
    allowed.push_back("network");
  } else if (j.contains("window")) {
    e.kind = TimelineEvent::Kind::FocusLost;
    if (j["window"] != "focus-lost")
      throw EventError{"\"window\": expected \"focus-lost\", got " + j["window"].dump()};
    allowed.push_back("window");
  } else {
    // Exactly one kind was counted and the others are ruled out above, so what remains is a touch
    // or a mouse event.
    bool touch = j.contains("touch");
    const char* kind = touch ? "touch" : "mouse";
    e.kind = touch ? TimelineEvent::Kind::Touch : TimelineEvent::Kind::Mouse;
    e.phase =
        touch ? readPhase(j[kind], kind, kTouchPhases) : readPhase(j[kind], kind, kMousePhases);
    // Each option is read only for its own kind. A "finger" on a mouse event is not ignored,
    // though: it is missing from the allowed list and gets refused below.
    if (touch && j.contains("finger")) e.finger = readSmallInt(j["finger"], "finger", 0, 31);
    if (!touch && j.contains("button")) e.button = readSmallInt(j["button"], "button", 0, 2);
    const bool pos = j.contains("pos"), world = j.contains("world"), at = j.contains("at");
    // The three flags add up to the number of places given; two would be ambiguous and none would
    // leave nowhere to touch.
    if (pos + world + at != 1)
      throw EventError{"needs exactly one of \"pos\" (pixels), \"world\" or \"at\" (an object)"};
    // Only the path is stored. Whether the object exists is found out at replay, since the scene
    // may create it later.
    if (at) {
      if (!j["at"].is_string() || j["at"].get<std::string>().empty())
        throw EventError{"\"at\": expected an object's path, got " + j["at"].dump()};
      e.at = j["at"].get<std::string>();
    } else {
      // The flag tells toPixels whether the position still has to be converted to pixels.
      e.world = world;
      e.position = readPoint(j[world ? "world" : "pos"], world ? "world" : "pos");
    }
    allowed.insert(allowed.end(), {kind, touch ? "finger" : "button", "pos", "world", "at"});
  }
  // Refuses misspelled keys: "buton" would otherwise pass unnoticed and leave the default button
  // in use.
  for (auto& [k, v] : j.items())
    if (std::find(allowed.begin(), allowed.end(), k) == allowed.end())
      throw EventError{"unknown key \"" + k + "\""};
  return e;
}

// Treats the point as lying at z = 0 and converts it with the main camera as it is at the time of
// the call, so the same entry can land on other pixels after the camera moves.
Vec2 worldToPixels(Vec2 w) {
  if (Camera* cam = Camera::main()) {
    Vec3 p = cam->worldToScreenPoint({w.x, w.y, 0});
    return {p.x, p.y};
  }
  // No camera: the default view (centre at the origin, 10 units of height).
  float ppu = Screen::height() / 10.0f;
  // On a 1920x1080 screen a unit is 108 pixels, so world (2, 1) becomes (960 + 216, 540 + 108) =
  // (1176, 648).
  return {Screen::width() / 2.0f + w.x * ppu, Screen::height() / 2.0f + w.y * ppu};
}

// The screen point of an entry; false (with `error`) when its object is missing.
bool toPixels(const TimelineEvent& e, Vec2& out, std::string& error) {
  // An entry without an object cannot fail: its position is either in pixels already or converted
  // from world units.
  if (e.at.empty()) {
    out = e.world ? worldToPixels(e.position) : e.position;
    return true;
  }
  // The search runs at the moment of replay, so the point follows an object that has moved since
  // the timeline was loaded. With no engine running, the object counts as missing.
  Engine* engine = Engine::currentOrNull();
  GameObject* g = engine ? findObjectByPath(*engine, e.at) : nullptr;
  if (!g) {
    error = "no object \"" + e.at + "\" to touch";
    return false;
  }
  // A UI object is hit at the centre of its screen rectangle, which is already in pixels. Any
  // other object is hit at its transform's position, which needs the world conversion.
  if (auto* rect = g->getComponent<RectTransform>())
    out = rect->screenRect().center();
  else
    out = worldToPixels(g->transform().position().xy());
  return true;
}

TouchPhase touchPhase(TimelineEvent::Phase p) {
  switch (p) {
    case TimelineEvent::Phase::Down:
      return TouchPhase::Began;
    case TimelineEvent::Phase::Move:
      return TouchPhase::Moved;
    case TimelineEvent::Phase::Stationary:
      return TouchPhase::Stationary;
    case TimelineEvent::Phase::Up:
      return TouchPhase::Ended;
    case TimelineEvent::Phase::Cancel:
      return TouchPhase::Canceled;
  }
  // Reached only by a value outside the enum, as every named phase returns above.
  return TouchPhase::Began;
}

// The JSON type alone picks the argument's type. Integers are tested before numbers because
// is_number is true for them too: 2 becomes an int, 2.5 a float. What is left at the end must be a
// text, since readCall lets no other type through.
OpArg toOpArg(const Json& v) {
  if (v.is_null()) return {};
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number_integer()) return static_cast<int>(v.get<long long>());
  if (v.is_number()) return static_cast<float>(v.get<double>());
  return v.get<std::string>();
}

// What a "set" value may reference: objects by path in the running scenes, and assets.
class RunLoadContext : public LoadContext {
 public:
  explicit RunLoadContext(Engine& engine) : engine_(engine) {}
  // A missing object is reported by throwing, as null would look like a valid answer; apply
  // catches the error and records it for the frame.
  GameObject* resolveObject(const Json& reference) override {
    if (!reference.is_string()) throw LoadError("expected an object path, got " + reference.dump());
    GameObject* g = findObjectByPath(engine_, reference.get<std::string>());
    if (!g) throw LoadError("no object " + reference.dump());
    return g;
  }

 private:
  Engine& engine_;
};

}  // namespace

bool InputTimeline::parse(const Json& list, InputTimeline& out, std::string& error) {
  if (!list.is_array()) {
    error = "expected a list of events";
    return false;
  }
  // Filled separately and moved out at the end, so the caller's timeline stays as it was when an
  // entry is bad.
  InputTimeline t;
  for (size_t i = 0; i < list.size(); ++i) {
    try {
      t.events_.push_back(parseEvent(list[i]));
    } catch (const EventError& e) {
      // The index counts from 0 in the order of the file, as sorting comes later. The first bad
      // entry ends the parse.
      error = "event " + std::to_string(i) + ": " + e.text;
      return false;
    }
  }
  // The stable sort keeps entries of one frame in file order, so a "down" written before an "up"
  // in the same frame is also applied first.
  std::stable_sort(
      t.events_.begin(), t.events_.end(),
      [](const TimelineEvent& a, const TimelineEvent& b) { return a.frame < b.frame; });
  out = std::move(t);
  return true;
}

bool InputTimeline::parseText(const std::string& text, const std::string& label, InputTimeline& out,
                              std::string& error) {
  Json j;
  // Settles syntax errors with a labelled message, so the second reading below only has to look
  // for repeated keys.
  if (!SceneLoader::parseJson(text, label, j, error)) return false;
  // A JSON reader keeps the last of two equal keys; in a timeline that hides a mistake.
  std::vector<std::set<std::string>> open;
  int entry = -1;
  std::string duplicate;
  // Keeps one set of keys per object still open. An object inside "value" may therefore reuse a
  // key of the entry around it, while a repeat within the same object fails the insert. Only the
  // first repeat is remembered.
  Json::parser_callback_t check = [&](int depth, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start) {
      if (depth == 1) ++entry;
      open.emplace_back();
    } else if (event == Json::parse_event_t::object_end) {
      if (!open.empty()) open.pop_back();
    } else if (event == Json::parse_event_t::key && duplicate.empty() && !open.empty()) {
      if (!open.back().insert(parsed.get<std::string>()).second)
        duplicate = parsed.get<std::string>();
    }
    // Returning true keeps every element, so the callback observes without filtering.
    return true;
  };
  // Run only for the callback's effects, with exceptions turned off. The events are taken from the
  // first reading.
  const Json reread = Json::parse(text, check, false);
  (void)reread;
  if (!duplicate.empty()) {
    error = label + ": event " + std::to_string(std::max(entry, 0)) + ": duplicate key \"" +
            duplicate + "\"";
    return false;
  }
  if (!parse(j, out, error)) {
    error = label + ": " + error;
    return false;
  }
  return true;
}

// The path also serves as the label, so messages from parseText begin with the file they concern.
bool InputTimeline::load(const std::string& path, InputTimeline& out, std::string& error) {
  std::string text;
  if (!readTextFile(path, FileKind::Timeline, text, error)) return false;
  return parseText(text, path, out, error);
}

// Lets the caller ask about a revisit separately, because apply does nothing for one. The search
// lands on the first entry of the frame, and the loop stops at the next frame.
bool InputTimeline::hasRevisit(int64_t frame) const {
  auto it = std::lower_bound(events_.begin(), events_.end(), frame,
                             [](const TimelineEvent& e, int64_t f) { return e.frame < f; });
  for (; it != events_.end() && it->frame == frame; ++it)
    if (it->kind == TimelineEvent::Kind::Revisit) return true;
  return false;
}

// Keeps no position between calls: only entries of exactly this frame run. A frame that is skipped
// is not made up for later, and calling twice for one frame injects its events twice.
void InputTimeline::apply(int64_t frame) const {
  auto it = std::lower_bound(events_.begin(), events_.end(), frame,
                             [](const TimelineEvent& e, int64_t f) { return e.frame < f; });
  for (; it != events_.end() && it->frame == frame; ++it) {
    const TimelineEvent& e = *it;
    // Fresh for each entry, so one failure neither stops nor marks the entries after it.
    std::string error;
    switch (e.kind) {
      case TimelineEvent::Kind::Key:
        Input::injectKey(keyFromName(e.key), e.down);
        break;
      case TimelineEvent::Kind::Touch: {
        Vec2 p;
        // When the object is missing, nothing is injected and the message is handled after the
        // switch.
        if (toPixels(e, p, error)) Input::injectTouch(e.finger, touchPhase(e.phase), p);
        break;
      }
      case TimelineEvent::Kind::Mouse: {
        Vec2 p;
        if (!toPixels(e, p, error)) break;
        // A move carries no button. Parsing leaves only "down" and "up" besides it, so the
        // comparison with Down tells press from release.
        if (e.phase == TimelineEvent::Phase::Move)
          Input::injectMouseMove(p);
        else
          Input::injectMouse(e.button, e.phase == TimelineEvent::Phase::Down, p);
        break;
      }
      case TimelineEvent::Kind::Call:
        // Without a running engine the call is passed over and no error is recorded.
        if (Engine* engine = Engine::currentOrNull()) {
          if (Component* c = e.target.findComponent(*engine, error))
            e.target.type->call(*c, e.target.member, toOpArg(e.value));
        }
        break;
      case TimelineEvent::Kind::Set:
        if (Engine* engine = Engine::currentOrNull()) {
          // Cannot be null here, because readSet found the same member on the same type.
          const FieldInfo* f = e.target.type->field(e.target.member);
          RunLoadContext ctx(*engine);
          // Covers both a value the loader rejects and an object path that RunLoadContext cannot
          // find. The member's name is added so the message shows which field failed.
          try {
            if (e.target.isStatic()) {
              f->loadStatic(e.value, ctx);
            } else if (Component* c = e.target.findComponent(*engine, error)) {
              f->load(*c, e.value, ctx);
            }
          } catch (const LoadError& ex) {
            error = e.target.typeName + "." + e.target.member + ": " + ex.what();
          }
        }
        break;
      case TimelineEvent::Kind::Resize:
        Screen::setSize(e.width, e.height);
        break;
      case TimelineEvent::Kind::Network:
        // A stored 1 gives true, 0 gives false and -1, from "real", gives nullopt.
        Network::force(e.network < 0 ? std::nullopt : std::optional<bool>(e.network == 1));
        break;
      case TimelineEvent::Kind::FocusLost:
        Input::injectFocusLost();
        break;
      case TimelineEvent::Kind::Revisit:
        break;
    }
    // Shared by all kinds: a failed entry is reported with its frame and the loop carries on with
    // the next one.
    if (!error.empty()) {
      error = "timeline, frame " + std::to_string(frame) + ": " + error;
      Log::error(error);
      // Moved only after logging, because the text is unspecified once it has been moved from.
      errors_.push_back(std::move(error));
    }
  }
}

}  // namespace tt
