/*
 * Collects input events in a queue and turns them, once per frame, into a snapshot that the Input
 * getters read. The inject functions and setVirtualButton only append to the queue. sampleFrame
 * saves the current keys and buttons as the previous ones, then applies events from the front
 * until one has to wait. Down and Up answers come from comparing the current state with the
 * previous one, so that copy must be made before any event is applied. One function-local State
 * holds everything but multiTouchEnabled and is shared by all the static methods, with no locking.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/input/input_system.h"
#include "platform/run_state.h"

namespace tt {

namespace {

constexpr int kMouseButtons = 3;
constexpr size_t kKeys = static_cast<size_t>(Key::Count);

// One event of any kind. The kind decides which fields are read; the rest keep their defaults.
struct QueuedEvent {
  enum class Kind { Touch, MouseButton, MouseMove, Key, VirtualButton, FocusLost };
  Kind kind = Kind::Touch;
  int id = 0;  // finger or mouse button
  TouchPhase phase = TouchPhase::Began;
  bool down = false;
  Vec2 position;
  Key key = Key::None;
  std::string name;
};

struct AxisDef {
  std::vector<Key> negative, positive;
};

using NameMap = std::map<std::string, bool, std::less<>>;

// The prev fields hold the values from before the current sample. A pair such as keys and prevKeys
// is only meaningful when both are updated in sampleFrame or cleared together.
struct State {
  std::vector<Touch> touches;
  std::set<int> ignoredFingers;  // fingers dropped while multi-touch is off
  // True while the left button drives finger 0. It stays false when the button goes down while a
  // live touch already has id 0, so the release does not end that touch.
  bool mouseOwnsFinger0 = false;
  std::bitset<kKeys> keys, prevKeys;
  std::array<bool, kMouseButtons> mouse{}, prevMouse{};
  Vec2 mousePosition;
  NameMap virtualButtons, prevVirtualButtons;
  // setVirtualAxis writes pendingAxes at any time; getAxis reads axes, the copy taken at the last
  // sample. Pending values are not cleared by the copy, so an axis keeps its value until it is set
  // again.
  std::map<std::string, float, std::less<>> pendingAxes, axes;
  std::map<std::string, AxisDef, std::less<>> axisDefs;
  std::map<std::string, std::vector<Key>, std::less<>> buttonDefs;
  std::deque<QueuedEvent> queue;
};

void defineDefaults(State& s) {
  s.axisDefs.clear();
  s.buttonDefs.clear();
  s.axisDefs["Horizontal"] = {{Key::Left, Key::A}, {Key::Right, Key::D}};
  s.axisDefs["Vertical"] = {{Key::Down, Key::S}, {Key::Up, Key::W}};
  s.buttonDefs["Jump"] = {Key::Space, Key::Up};
}

// Built on first use, so it is ready even for a caller that runs during static initialization, and
// the default axes exist before the first look-up.
State& state() {
  static State s = [] {
    State init;
    defineDefaults(init);
    return init;
  }();
  return s;
}

void enqueue(QueuedEvent e) {
  // Makes sure someone samples the queue (tests that only inject).
  InputSystem::current();
  // Must come after the call above: a newly made InputSystem clears the queue in its constructor,
  // so an event pushed earlier would be lost.
  state().queue.push_back(std::move(e));
}

// Down and Up tests call this for both the current and the previous keys. Pressing Back while
// Escape is held is therefore no new press, and releasing one of the two is no release.
bool keyHeld(const std::bitset<kKeys>& keys, Key k) {
  auto i = static_cast<size_t>(k);
  if (i >= kKeys) return false;
  // Escape and the device's back key read as one key: the game asks for either.
  constexpr auto kEscape = static_cast<size_t>(Key::Escape), kBack = static_cast<size_t>(Key::Back);
  if (k == Key::Back || k == Key::Escape) return keys[kEscape] || keys[kBack];
  return keys[i];
}

bool anyHeld(const std::bitset<kKeys>& keys, const std::vector<Key>& list) {
  return std::any_of(list.begin(), list.end(), [&](Key k) { return keyHeld(keys, k); });
}

bool virtualHeld(const NameMap& m, std::string_view name) {
  auto it = m.find(name);
  return it != m.end() && it->second;
}

// True when the virtual button or any one of the defined keys is held, now or in the previous
// frame. The sources act as one button: with Space already held, pressing Up gives no second
// getButtonDown("Jump").
bool buttonHeld(const State& s, std::string_view name, bool previous) {
  const auto& keys = previous ? s.prevKeys : s.keys;
  if (virtualHeld(previous ? s.prevVirtualButtons : s.virtualButtons, name)) return true;
  auto it = s.buttonDefs.find(name);
  return it != s.buttonDefs.end() && anyHeld(keys, it->second);
}

// The pointer goes into the touches vector, so it is invalid once a touch is added or erased.
Touch* findTouch(State& s, int finger) {
  for (Touch& t : s.touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

// What changed in the frame being sampled, to hold back events that would undo it.
struct FrameChanges {
  std::bitset<kKeys> keys;
  std::array<bool, kMouseButtons> mouse{};
  // Fingers that began, ended or were cancelled in this frame. Movement is not recorded, since any
  // number of moves can be merged into one frame.
  std::set<int> fingers;
  std::set<std::string, std::less<>> virtualButtons;
};

// Applies a touch event; false when it must wait for the next frame.
bool applyTouch(State& s, FrameChanges& ch, int finger, TouchPhase phase, Vec2 p) {
  Touch* t = findTouch(s, finger);
  const bool live = t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
  switch (phase) {
    case TouchPhase::Began: {
      if (live) return true;  // already down: nothing new
      // The finger ended in this frame. Starting it again now would replace the Ended touch before
      // anyone could read it.
      if (ch.fingers.count(finger)) return false;
      if (!Input::multiTouchEnabled &&
          std::any_of(s.touches.begin(), s.touches.end(), [](const Touch& o) {
            return o.phase != TouchPhase::Ended && o.phase != TouchPhase::Canceled;
          })) {
        // The event is consumed, not delayed. Later moves of this finger find no live touch and do
        // nothing, and its Ended or Canceled event removes this note.
        s.ignoredFingers.insert(finger);
        return true;
      }
      s.ignoredFingers.erase(finger);
      if (t) std::erase_if(s.touches, [&](const Touch& o) { return o.fingerId == finger; });
      s.touches.push_back(Touch{finger, p, {0, 0}, TouchPhase::Began});
      ch.fingers.insert(finger);
      return true;
    }
    case TouchPhase::Moved:
    case TouchPhase::Stationary: {
      if (!live) return true;
      Vec2 d = p - t->position;
      t->position = p;
      if (t->phase == TouchPhase::Began) return true;  // a new touch has no delta yet
      // Several moves in one frame add up: from x 10 to 14 and then to 20 gives a delta of 4 + 6 =
      // 10.
      t->deltaPosition = t->deltaPosition + d;
      if (t->phase == TouchPhase::Stationary && (d.x != 0 || d.y != 0))
        t->phase = TouchPhase::Moved;
      return true;
    }
    case TouchPhase::Ended:
    case TouchPhase::Canceled: {
      if (s.ignoredFingers.erase(finger)) return true;
      if (!live) return true;
      // The finger touched down in this frame, so its end waits; otherwise Began would be
      // overwritten and never seen.
      if (ch.fingers.count(finger)) return false;
      t->deltaPosition = t->deltaPosition + (p - t->position);
      t->position = p;
      t->phase = phase;
      ch.fingers.insert(finger);
      return true;
    }
  }
  return true;
}

bool live(const Touch& t) {
  return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
}

// Cancels every finger and releases every button and key; false (nothing done) while any of
// them changed in this frame.
bool applyFocusLost(State& s, FrameChanges& ch) {
  // All checks come before the first change, because a false return makes the whole event run
  // again next frame and must leave the state as it was.
  for (const Touch& t : s.touches)
    if (live(t) && ch.fingers.count(t.fingerId)) return false;
  for (int b = 0; b < kMouseButtons; ++b)
    if (s.mouse[b] && ch.mouse[b]) return false;
  if ((s.keys & ch.keys).any()) return false;
  for (Touch& t : s.touches)
    if (live(t)) {
      t.phase = TouchPhase::Canceled;
      ch.fingers.insert(t.fingerId);
    }
  s.ignoredFingers.clear();
  s.mouseOwnsFinger0 = false;
  for (int b = 0; b < kMouseButtons; ++b)
    if (s.mouse[b]) {
      s.mouse[b] = false;
      ch.mouse[b] = true;
    }
  // Records the released keys before they are reset. A press of the same key later in the queue
  // then waits a frame, so the release stays visible.
  ch.keys |= s.keys;
  s.keys.reset();
  return true;
}

// Returns false when the event must stay at the front of the queue, in which case the state is
// unchanged. Events that are invalid or change nothing return true, as otherwise they would block
// the queue for good.
bool applyEvent(State& s, FrameChanges& ch, const QueuedEvent& e) {
  using Kind = QueuedEvent::Kind;
  switch (e.kind) {
    case Kind::FocusLost:
      return applyFocusLost(s, ch);
    case Kind::Touch:
      return applyTouch(s, ch, e.id, e.phase, e.position);
    case Kind::MouseMove:
      s.mousePosition = e.position;
      if (s.mouseOwnsFinger0) applyTouch(s, ch, 0, TouchPhase::Moved, e.position);
      return true;
    case Kind::MouseButton: {
      if (e.id < 0 || e.id >= kMouseButtons) return true;
      if (s.mouse[e.id] == e.down) {
        s.mousePosition = e.position;
        return true;
      }
      if (ch.mouse[e.id]) return false;
      // Finger 0 must be free to start (or be the mouse's to end) in this frame.
      if (e.id == 0) {
        if (e.down) {
          Touch* t = findTouch(s, 0);
          bool fingerBusy = t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
          // Finger 0 ended in this frame, so its new touch has to wait. The position is set only
          // after this test, since a waiting event may not change anything.
          if (!fingerBusy && ch.fingers.count(0)) return false;
          s.mousePosition = e.position;
          if (!fingerBusy) {
            applyTouch(s, ch, 0, TouchPhase::Began, e.position);
            // The touch may not exist even now: with multi-touch off and another finger down,
            // Began is ignored. Then the mouse owns nothing, and its moves and release leave the
            // touches alone.
            s.mouseOwnsFinger0 = findTouch(s, 0) != nullptr;
          }
        } else {
          if (s.mouseOwnsFinger0 && ch.fingers.count(0)) return false;
          s.mousePosition = e.position;
          if (s.mouseOwnsFinger0) {
            applyTouch(s, ch, 0, TouchPhase::Moved, e.position);
            applyTouch(s, ch, 0, TouchPhase::Ended, e.position);
            s.mouseOwnsFinger0 = false;
          }
        }
      }
      s.mousePosition = e.position;
      s.mouse[e.id] = e.down;
      ch.mouse[e.id] = true;
      return true;
    }
    case Kind::Key: {
      auto i = static_cast<size_t>(e.key);
      // Index 0 and anything past the last key are dropped, which also keeps the bitset access in
      // range.
      if (i == 0 || i >= kKeys) return true;
      if (s.keys[i] == e.down) return true;
      if (ch.keys[i]) return false;
      s.keys[i] = e.down;
      ch.keys[i] = true;
      return true;
    }
    case Kind::VirtualButton: {
      if (virtualHeld(s.virtualButtons, e.name) == e.down) return true;
      if (ch.virtualButtons.count(e.name)) return false;
      s.virtualButtons[e.name] = e.down;
      ch.virtualButtons.insert(e.name);
      return true;
    }
  }
  return true;
}

}  // namespace

void Input::sampleFrame() {
  State& s = state();
  // Ended and cancelled touches have been readable for one whole frame and go now. The rest start
  // as Stationary with no delta, and become Moved again only if an event moves them.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  s.prevKeys = s.keys;
  s.prevMouse = s.mouse;
  s.prevVirtualButtons = s.virtualButtons;
  s.axes = s.pendingAxes;

  FrameChanges changes;
  // An event is removed only once it is applied. If Space goes down and up before one sample, the
  // first frame takes the press and stops; the next one copies it to prevKeys, applies the release
  // and reports getKeyUp.
  while (!s.queue.empty()) {
    if (!applyEvent(s, changes, s.queue.front())) break;
    s.queue.pop_front();
  }
}

// Includes touches that ended or were cancelled in this frame.
int Input::touchCount() {
  return static_cast<int>(state().touches.size());
}

Touch Input::getTouch(int index) {
  const auto& t = state().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) {
    Touch none;
    none.fingerId = -1;
    return none;
  }
  return t[index];
}

// Also finds touches that ended in this frame, so a caller that wants a finger still down must
// check the phase. When false, out is left as it was.
bool Input::findTouch(int fingerId, Touch& out) {
  for (const Touch& t : state().touches)
    if (t.fingerId == fingerId) {
      out = t;
      return true;
    }
  return false;
}

bool Input::getMouseButtonDown(int b) {
  const State& s = state();
  return b >= 0 && b < kMouseButtons && s.mouse[b] && !s.prevMouse[b];
}
bool Input::getMouseButtonUp(int b) {
  const State& s = state();
  return b >= 0 && b < kMouseButtons && !s.mouse[b] && s.prevMouse[b];
}
bool Input::getMouseButton(int b) {
  return b >= 0 && b < kMouseButtons && state().mouse[b];
}
Vec3 Input::mousePosition() {
  return Vec3(state().mousePosition);
}

bool Input::getKeyDown(Key k) {
  const State& s = state();
  return keyHeld(s.keys, k) && !keyHeld(s.prevKeys, k);
}
bool Input::getKey(Key k) {
  return keyHeld(state().keys, k);
}
bool Input::getKeyUp(Key k) {
  const State& s = state();
  return !keyHeld(s.keys, k) && keyHeld(s.prevKeys, k);
}
// Compares single keys, without joining Escape and Back: pressing one while the other is held
// counts here, though getKeyDown does not report it.
bool Input::anyKeyDown() {
  const State& s = state();
  if ((s.keys & ~s.prevKeys).any()) return true;
  for (int b = 0; b < kMouseButtons; ++b)
    if (s.mouse[b] && !s.prevMouse[b]) return true;
  return false;
}

// Opposite keys cancel to 0. The virtual value is added before clamping: Right with 0.5 gives 1.5,
// returned as 1, and Left with 0.25 gives -0.75. A virtual value counts even for an axis without
// keys.
float Input::getAxis(std::string_view axis) {
  const State& s = state();
  float v = 0;
  if (auto it = s.axisDefs.find(axis); it != s.axisDefs.end())
    v = (anyHeld(s.keys, it->second.positive) ? 1.f : 0.f) -
        (anyHeld(s.keys, it->second.negative) ? 1.f : 0.f);
  if (auto it = s.axes.find(axis); it != s.axes.end()) v += it->second;
  return std::clamp(v, -1.f, 1.f);
}

bool Input::getButtonDown(std::string_view b) {
  const State& s = state();
  return buttonHeld(s, b, false) && !buttonHeld(s, b, true);
}
bool Input::getButton(std::string_view b) {
  return buttonHeld(state(), b, false);
}
bool Input::getButtonUp(std::string_view b) {
  const State& s = state();
  return !buttonHeld(s, b, false) && buttonHeld(s, b, true);
}

void Input::defineAxis(std::string_view axis, std::vector<Key> negative,
                       std::vector<Key> positive) {
  state().axisDefs[std::string(axis)] = {std::move(negative), std::move(positive)};
}
// Takes effect at once, for the previous frame's keys too. Binding a button to a key that was
// already held therefore gives no false getButtonDown.
void Input::defineButton(std::string_view button, std::vector<Key> keys) {
  state().buttonDefs[std::string(button)] = std::move(keys);
}

void Input::setVirtualAxis(std::string_view axis, float value) {
  state().pendingAxes[std::string(axis)] = std::clamp(value, -1.f, 1.f);
}
// Goes through the queue, unlike the virtual axis, so a tap that starts and ends between two
// samples is still seen as a press and then a release.
void Input::setVirtualButton(std::string_view button, bool down) {
  QueuedEvent e;
  e.kind = QueuedEvent::Kind::VirtualButton;
  e.down = down;
  e.name = std::string(button);
  enqueue(std::move(e));
}

void Input::injectTouch(int fingerId, TouchPhase phase, Vec2 p) {
  QueuedEvent e;
  e.kind = QueuedEvent::Kind::Touch;
  e.id = fingerId;
  e.phase = phase;
  e.position = p;
  enqueue(std::move(e));
}
void Input::injectMouse(int button, bool down, Vec2 p) {
  QueuedEvent e;
  e.kind = QueuedEvent::Kind::MouseButton;
  e.id = button;
  e.down = down;
  e.position = p;
  enqueue(std::move(e));
}
void Input::injectMouseMove(Vec2 p) {
  QueuedEvent e;
  e.kind = QueuedEvent::Kind::MouseMove;
  e.position = p;
  enqueue(std::move(e));
}
void Input::injectKey(Key key, bool down) {
  QueuedEvent e;
  e.kind = QueuedEvent::Kind::Key;
  e.key = key;
  e.down = down;
  enqueue(std::move(e));
}

void Input::injectFocusLost() {
  QueuedEvent e;
  e.kind = QueuedEvent::Kind::FocusLost;
  enqueue(std::move(e));
}

void Input::reset() {
  clearFrameState();
  State& s = state();
  defineDefaults(s);
  multiTouchEnabled = true;
}

// Current and previous values are cleared together, so that the getters report no Up for what was
// held before.
void Input::clearFrameState() {
  State& s = state();
  s.touches.clear();
  s.ignoredFingers.clear();
  s.mouseOwnsFinger0 = false;
  s.keys.reset();
  s.prevKeys.reset();
  s.mouse.fill(false);
  s.prevMouse.fill(false);
  s.mousePosition = {0, 0};
  s.virtualButtons.clear();
  s.prevVirtualButtons.clear();
  s.pendingAxes.clear();
  s.axes.clear();
  s.queue.clear();
}

// Back to the start of a run (platform/run_state.h).
static const RunStateReset kRunStateReset("Input", [] { Input::reset(); });

}  // namespace tt
