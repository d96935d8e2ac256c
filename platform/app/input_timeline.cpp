#include "platform/app/input_timeline.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene_data/scene_loader.h"
#include "platform/scene_data/text_file.h"

namespace tt {

namespace {

struct EventError {
  std::string text;
};

bool readPhase(const Json& j, const char* kind, TimelineEvent::Phase& out) {
  if (!j.is_string()) return false;
  std::string s = j.get<std::string>();
  if (s == "down")
    out = TimelineEvent::Phase::Down;
  else if (s == "move")
    out = TimelineEvent::Phase::Move;
  else if (s == "up")
    out = TimelineEvent::Phase::Up;
  else
    return false;
  (void)kind;
  return true;
}

Vec2 readPoint(const Json& j, const char* key) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    throw EventError{std::string("\"") + key + "\": expected [x, y], got " + j.dump()};
  double x = j[0].get<double>(), y = j[1].get<double>();
  if (!std::isfinite(x) || !std::isfinite(y))
    throw EventError{std::string("\"") + key + "\": not finite"};
  return {static_cast<float>(x), static_cast<float>(y)};
}

int readSmallInt(const Json& j, const char* key, int max) {
  if (!j.is_number_integer() || j.get<long long>() < 0 || j.get<long long>() > max)
    throw EventError{std::string("\"") + key + "\": expected 0.." + std::to_string(max) + ", got " +
                     j.dump()};
  return static_cast<int>(j.get<long long>());
}

TimelineEvent parseEvent(const Json& j) {
  if (!j.is_object()) throw EventError{"expected an object, got " + j.dump()};
  TimelineEvent e;
  if (!j.contains("frame")) throw EventError{"missing \"frame\""};
  const Json& f = j["frame"];
  if (!f.is_number_integer() || f.get<long long>() < 1)
    throw EventError{"\"frame\": expected a frame number 1 or more, got " + f.dump()};
  e.frame = f.get<long long>();

  int kinds = j.contains("touch") + j.contains("mouse") + j.contains("key");
  if (kinds != 1) throw EventError{"needs exactly one of \"touch\", \"mouse\" or \"key\""};
  std::vector<std::string> allowed = {"frame"};
  if (j.contains("key")) {
    e.kind = TimelineEvent::Kind::Key;
    if (!j["key"].is_string() || keyFromName(j["key"].get<std::string>()) == Key::None)
      throw EventError{"\"key\": unknown key " + j["key"].dump()};
    e.key = j["key"].get<std::string>();
    if (j.contains("down")) {
      if (!j["down"].is_boolean()) throw EventError{"\"down\": expected true or false"};
      e.down = j["down"].get<bool>();
    }
    allowed.insert(allowed.end(), {"key", "down"});
  } else {
    bool touch = j.contains("touch");
    const char* kind = touch ? "touch" : "mouse";
    e.kind = touch ? TimelineEvent::Kind::Touch : TimelineEvent::Kind::Mouse;
    if (!readPhase(j[kind], kind, e.phase))
      throw EventError{std::string("\"") + kind +
                       "\": expected \"down\", \"move\" or \"up\", got " + j[kind].dump()};
    if (touch && j.contains("finger")) e.finger = readSmallInt(j["finger"], "finger", 31);
    if (!touch && j.contains("button")) e.button = readSmallInt(j["button"], "button", 2);
    bool pos = j.contains("pos"), world = j.contains("world");
    if (pos == world) throw EventError{"needs exactly one of \"pos\" (pixels) or \"world\""};
    e.world = world;
    e.position = readPoint(j[world ? "world" : "pos"], world ? "world" : "pos");
    allowed.insert(allowed.end(), {kind, touch ? "finger" : "button", "pos", "world"});
  }
  for (auto& [k, v] : j.items())
    if (std::find(allowed.begin(), allowed.end(), k) == allowed.end())
      throw EventError{"unknown key \"" + k + "\""};
  return e;
}

Vec2 toPixels(const TimelineEvent& e) {
  if (!e.world) return e.position;
  if (Camera* cam = Camera::main()) {
    Vec3 p = cam->WorldToScreenPoint({e.position.x, e.position.y, 0});
    return {p.x, p.y};
  }
  // No camera: the default view (centre at the origin, 10 units of height).
  float ppu = Screen::height() / 10.0f;
  return {Screen::width() / 2.0f + e.position.x * ppu,
          Screen::height() / 2.0f + e.position.y * ppu};
}

}  // namespace

bool InputTimeline::parse(const Json& list, InputTimeline& out, std::string& error) {
  if (!list.is_array()) {
    error = "expected a list of events";
    return false;
  }
  InputTimeline t;
  for (size_t i = 0; i < list.size(); ++i) {
    try {
      t.events_.push_back(parseEvent(list[i]));
    } catch (const EventError& e) {
      error = "event " + std::to_string(i) + ": " + e.text;
      return false;
    }
  }
  std::stable_sort(
      t.events_.begin(), t.events_.end(),
      [](const TimelineEvent& a, const TimelineEvent& b) { return a.frame < b.frame; });
  out = std::move(t);
  return true;
}

bool InputTimeline::load(const std::string& path, InputTimeline& out, std::string& error) {
  std::string text;
  if (!readTextFile(path, text, error)) return false;
  Json j;
  if (!SceneLoader::parseJson(text, path, j, error)) return false;
  if (!parse(j, out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

void InputTimeline::apply(int64_t frame) const {
  auto it = std::lower_bound(events_.begin(), events_.end(), frame,
                             [](const TimelineEvent& e, int64_t f) { return e.frame < f; });
  for (; it != events_.end() && it->frame == frame; ++it) {
    const TimelineEvent& e = *it;
    switch (e.kind) {
      case TimelineEvent::Kind::Key:
        Input::injectKey(keyFromName(e.key), e.down);
        break;
      case TimelineEvent::Kind::Touch: {
        TouchPhase phase = e.phase == TimelineEvent::Phase::Down   ? TouchPhase::Began
                           : e.phase == TimelineEvent::Phase::Move ? TouchPhase::Moved
                                                                   : TouchPhase::Ended;
        Input::injectTouch(e.finger, phase, toPixels(e));
        break;
      }
      case TimelineEvent::Kind::Mouse:
        if (e.phase == TimelineEvent::Phase::Move)
          Input::injectMouseMove(toPixels(e));
        else
          Input::injectMouse(e.button, e.phase == TimelineEvent::Phase::Down, toPixels(e));
        break;
    }
  }
}

}  // namespace tt
