/*
 * Produces random touch, mouse, key and focus-loss input from a seed and injects it frame by
 * frame. beforeFrame asks planGesture for a new gesture when the queue is empty, or now and then
 * while one is running; the planners put actions into pending_, sorted by frame, and inject plays
 * those that are due. The planners move frame_ forward for a while to delay what they schedule,
 * and planGesture puts it back. inject also records what is held down, so that releaseEverything
 * can let go of it once the event budget is spent.
 */
#include "platform/app/monkey.h"

#include <algorithm>
#include <charconv>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace tt {

namespace {

// Finger ids run from 0 to 9.
constexpr int kFingers = 10;
// The error text in MonkeyPlan::parse spells this limit out, so change both together.
constexpr int64_t kMaxEvents = 100'000'000;

// Keys a child (or a keyboard on a desktop) may press: back, arrows, jump, letters.
constexpr Key kKeys[] = {Key::Escape, Key::Back,  Key::Left,  Key::Right, Key::Up,
                         Key::Down,   Key::Space, Key::Enter, Key::A,     Key::D,
                         Key::W,      Key::S,     Key::F11};

// The whole text must be digits: the end check refuses "12x", from_chars takes no sign or leading
// space for an unsigned number, and a value too large for 64 bits comes back as an error code.
bool parseNumber(std::string_view text, uint64_t& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// "42:500" gives seed 42 and 500 events; "42" alone keeps the plan's default event count, while
// "42:" is refused because the part after the colon is empty. out is written on success only.
bool MonkeyPlan::parse(std::string_view text, MonkeyPlan& out, std::string& error) {
  MonkeyPlan plan;
  const size_t colon = text.find(':');
  if (!parseNumber(text.substr(0, colon), plan.seed)) {
    error =
        "--monkey wants SEED or SEED:EVENTS (decimal numbers), not \"" + std::string(text) + "\"";
    return false;
  }
  if (colon != std::string_view::npos) {
    uint64_t events = 0;
    if (!parseNumber(text.substr(colon + 1), events) || events < 1 ||
        events > static_cast<uint64_t>(kMaxEvents)) {
      error = "--monkey: EVENTS must be a number from 1 to 100000000, not \"" +
              std::string(text.substr(colon + 1)) + "\"";
      return false;
    }
    plan.events = static_cast<int64_t>(events);
  }
  out = plan;
  return true;
}

Monkey::Monkey(MonkeyPlan plan) : plan_(plan), rng_(plan.seed) {}

// Call once before each frame, since the call itself advances the frame count. After the release
// it plans and injects nothing more and just counts settleLeft_ down.
void Monkey::beforeFrame() {
  ++frame_;
  if (released_) {
    --settleLeft_;
    return;
  }
  // Mostly one gesture after the other; now and then a new one starts in the middle of
  // the last (a second hand joins in).
  if (pending_.empty() || chance(0.03f)) planGesture();
  // pending_ is sorted by frame, so the due actions form a prefix. An action planned just above
  // with no delay is already due in this call.
  size_t due = 0;
  while (due < pending_.size() && pending_[due].frame <= frame_) ++due;
  // The budget counts injected actions, not gestures. With 98 of 100 played and 5 due, two are
  // injected and the rest are dropped.
  for (size_t i = 0; i < due && played_ < plan_.events; ++i) {
    inject(pending_[i]);
    ++played_;
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(due));
  if (played_ >= plan_.events) releaseEverything();
}

// inFrames counts from frame_, which a planner may have moved ahead. upper_bound inserts after
// entries of the same frame, so actions due together play in the order they were scheduled; a tap
// with hold 0 relies on this to go down before it goes up.
void Monkey::schedule(int64_t inFrames, Action a) {
  a.frame = frame_ + inFrames;
  auto at = std::upper_bound(pending_.begin(), pending_.end(), a.frame,
                             [](int64_t f, const Action& x) { return f < x.frame; });
  pending_.insert(at, a);
}

// Passes the action to Input and keeps the three held lists in step with it. A repeated press is
// listed once, and a release of something not held changes no list.
void Monkey::inject(const Action& a) {
  auto drop = [](auto& list, auto value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
  };
  switch (a.kind) {
    case Action::Kind::Touch:
      Input::injectTouch(a.id, a.phase, a.at);
      if (a.phase == TouchPhase::Began) {
        if (std::find(fingersDown_.begin(), fingersDown_.end(), a.id) == fingersDown_.end())
          fingersDown_.push_back(a.id);
      } else if (a.phase == TouchPhase::Ended || a.phase == TouchPhase::Canceled) {
        drop(fingersDown_, a.id);
      }
      break;
    case Action::Kind::Mouse:
      Input::injectMouse(a.id, a.down, a.at);
      if (a.down) {
        if (std::find(buttonsDown_.begin(), buttonsDown_.end(), a.id) == buttonsDown_.end())
          buttonsDown_.push_back(a.id);
      } else {
        drop(buttonsDown_, a.id);
      }
      break;
    case Action::Kind::MouseMove:
      Input::injectMouseMove(a.at);
      break;
    case Action::Kind::FocusLost:
      Input::injectFocusLost();
      // Emptying the lists means releaseEverything won't lift these again. Actions already queued
      // still play, so a drag can go on with moves after the focus loss.
      fingersDown_.clear();
      buttonsDown_.clear();
      keysDown_.clear();
      break;
    case Action::Kind::Key:
      Input::injectKey(a.key, a.down);
      if (a.down) {
        if (std::find(keysDown_.begin(), keysDown_.end(), a.key) == keysDown_.end())
          keysDown_.push_back(a.key);
      } else {
        drop(keysDown_, a.key);
      }
      break;
  }
}

// Clearing the queue also discards planned lifts, so whatever is still held is ended here, all at
// one random point. These releases don't count towards played_.
void Monkey::releaseEverything() {
  released_ = true;
  pending_.clear();
  const Vec2 at = anyPoint();
  for (int finger : fingersDown_) Input::injectTouch(finger, TouchPhase::Ended, at);
  for (int button : buttonsDown_) Input::injectMouse(button, false, at);
  for (Key key : keysDown_) Input::injectKey(key, false);
  fingersDown_.clear();
  buttonsDown_.clear();
  keysDown_.clear();
}

// --- where fingers land ---------------------------------------------------------------

Vec2 Monkey::anyPoint() {
  return {uniform(0, static_cast<float>(Screen::width())),
          uniform(0, static_cast<float>(Screen::height()))};
}

// One draw picks the kind of place: 45% a collider, 8% a UI control, 7% an edge or corner, 3% off
// the screen, and the rest anywhere. If there is no collider or control to aim at, the draw fits
// no later band and falls through to anyPoint.
Vec2 Monkey::target() {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  const float pick = uniform(0, 1);
  Vec2 p;
  if (pick < 0.45f && aimAtCollider(p)) return p;
  if (pick >= 0.45f && pick < 0.53f && aimAtControl(p)) return p;
  if (pick >= 0.53f && pick < 0.60f) {  // on an edge or a corner
    p = anyPoint();
    // Each axis is pinned half of the time, independently: about a quarter of these points are
    // corners, half lie on one edge and a quarter stay where they were.
    if (chance(0.5f)) p.x = chance(0.5f) ? 0 : w - 1;
    if (chance(0.5f)) p.y = chance(0.5f) ? 0 : h - 1;
    return p;
  }
  // y is what puts the point outside, as x may still fall within the width. At height 1000, y lies
  // between -300 and -1 or between 1001 and 1300.
  if (pick >= 0.60f && pick < 0.63f)  // off the screen
    return {uniform(-0.3f * w, 1.3f * w),
            chance(0.5f) ? uniform(-0.3f * h, -1) : h + uniform(1, 0.3f * h)};
  return anyPoint();
}

// Returns false without an engine, a main camera or an enabled collider in the world, and the
// caller then chooses another point. Nothing checks that the collider is in view, so the result
// can lie off the screen.
bool Monkey::aimAtCollider(Vec2& out) {
  Engine* engine = Engine::currentOrNull();
  Camera* camera = Camera::main();
  if (!engine || !camera) return false;
  std::vector<Collider2D*> colliders;
  for (Collider2D* c : engine->findObjectsOfType<Collider2D>())
    if (c->enabled() && c->isInWorld()) colliders.push_back(c);
  if (colliders.empty()) return false;
  const Rect box = colliders[between(0, static_cast<int>(colliders.size()) - 1)]->bounds();
  // Keeps to the middle 80% of the bounds: a box from x 2 to 4 gives 2.2 to 3.8. A shape that
  // doesn't fill its bounds can still be missed.
  const Vec2 world{box.min.x + box.size().x * uniform(0.1f, 0.9f),
                   box.min.y + box.size().y * uniform(0.1f, 0.9f)};
  out = camera->worldToScreenPoint({world.x, world.y, 0}).xy();
  return true;
}

// Works like aimAtCollider, but the control's rectangle is already in screen units, so no camera
// is needed.
bool Monkey::aimAtControl(Vec2& out) {
  Engine* engine = Engine::currentOrNull();
  if (!engine) return false;
  std::vector<Selectable*> controls;
  for (Selectable* s : engine->findObjectsOfType<Selectable>())
    if (s->isInteractable()) controls.push_back(s);
  if (controls.empty()) return false;
  const Rect r = RectTransform::layoutOf(
                     controls[between(0, static_cast<int>(controls.size()) - 1)]->gameObject())
                     .screen();
  out = {r.min.x + r.size().x * uniform(0.1f, 0.9f), r.min.y + r.size().y * uniform(0.1f, 0.9f)};
  return true;
}

// --- gestures -------------------------------------------------------------------------

void Monkey::planTap(int finger, Vec2 at, int hold) {
  schedule(0, {.kind = Action::Kind::Touch, .id = finger, .phase = TouchPhase::Began, .at = at});
  schedule(hold, {.kind = Action::Kind::Touch, .id = finger, .phase = TouchPhase::Ended, .at = at});
}

// With steps 4 and frameStep 2, the finger goes down at frame 0, moves at 2, 4, 6 and 8 to 25, 50,
// 75 and 100% of the way, and lifts between 8 and 14.
void Monkey::planDrag(int finger, Vec2 from, Vec2 to, int steps, int frameStep) {
  schedule(0, {.kind = Action::Kind::Touch, .id = finger, .phase = TouchPhase::Began, .at = from});
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const Vec2 wobble{uniform(-4, 4), uniform(-4, 4)};
    schedule(i * frameStep, {.kind = Action::Kind::Touch,
                             .id = finger,
                             .phase = TouchPhase::Moved,
                             .at = from + (to - from) * t + wobble});
  }
  // Scheduled after the moves, so a lift in the same frame as the last move still follows it. It
  // lands exactly on the end point, without the wobble.
  schedule((steps + between(0, 3)) * frameStep,
           {.kind = Action::Kind::Touch, .id = finger, .phase = TouchPhase::Ended, .at = to});
}

// Shuffles all ids and keeps the first count, so no two strokes of one gesture share a finger. A
// count above kFingers is cut to it.
std::vector<int> Monkey::distinctFingers(int count) {
  std::vector<int> all(kFingers);
  for (int f = 0; f < kFingers; ++f) all[f] = f;
  for (int i = kFingers - 1; i > 0; --i) std::swap(all[i], all[between(0, i)]);
  all.resize(static_cast<size_t>(std::min(count, kFingers)));
  return all;
}

void Monkey::dragBetweenTargets(int finger, int steps, int frameStep) {
  // Two statements fix the order of the random draws; as arguments of one call, the compiler could
  // evaluate them in either order and a seed might not repeat its run.
  const Vec2 from = target();
  const Vec2 to = target();
  planDrag(finger, from, to, steps, frameStep);
}

// Leaves frame_ moved ahead by the delays it adds; planGesture restores it.
void Monkey::planHands(int count) {
  using K = Action::Kind;
  const std::vector<int> fingers = distinctFingers(count);
  // between includes both ends, so the three branches get 60, 20 and 20%.
  const int kind = between(0, 9);
  if (kind < 6) {
    // Each finger carries something from a thing to a thing, starting and ending a little
    // apart, at its own pace.
    for (int f : fingers) {
      const int steps = between(4, 40);
      dragBetweenTargets(f, steps, between(1, 2));
      // The delays add up, so each finger starts with or after the one before.
      frame_ += between(0, 6);
    }
  } else if (kind < 8) {
    // One finger holds a thing (a child) still while the others carry things to it.
    const Vec2 held = target();
    const int hold = between(30, 120);
    planTap(fingers[0], held, hold);
    // Trembling moves stop before frame hold, where planTap has put the lift.
    for (int i = 10; i < hold; i += between(5, 20))
      schedule(i, {.kind = K::Touch,
                   .id = fingers[0],
                   .phase = TouchPhase::Moved,
                   .at = held + Vec2{uniform(-6, 6), uniform(-6, 6)}});
    for (size_t i = 1; i < fingers.size(); ++i) {
      // Moves just the carrying fingers, since the holding one is already scheduled. A hold can be
      // as short as 30 frames, so a carry may arrive after it has ended.
      frame_ += between(2, 20);
      const Vec2 from = target();
      const Vec2 to = held + Vec2{uniform(-30, 30), uniform(-30, 30)};
      planDrag(fingers[i], from, to, between(4, 30), 1);
    }
  } else {
    // A pan across the screen while the others land on things (and take them) mid-way.
    const float w = static_cast<float>(Screen::width());
    const Vec2 from = anyPoint();
    // Mirrors x about the middle: at width 1080, a pan from 200 ends at 880, while one that starts
    // near the centre hardly moves sideways.
    const Vec2 to{w - from.x, from.y + uniform(-40, 40)};
    planDrag(fingers[0], from, to, between(20, 60), 1);
    for (size_t i = 1; i < fingers.size(); ++i) {
      frame_ += between(3, 25);
      dragBetweenTargets(fingers[i], between(2, 25), 1);
    }
  }
  // Now and then the window loses the focus in the middle of it.
  if (chance(0.1f)) schedule(between(3, 40), {.kind = K::FocusLost, .at = {}});
}

// Schedules one whole gesture and returns with frame_ unchanged. Each way out must restore it, or
// beforeFrame would count on from the shifted frame.
void Monkey::planGesture() {
  using K = Action::Kind;
  // Usually a pause of 0 to 4 frames, but 15% of the time one of 10 to 90.
  const int gap = chance(0.15f) ? between(10, 90) : between(0, 4);
  // Shifts everything planned below to start after the gap.
  const int64_t start = frame_;
  frame_ += gap;
  // One gesture in five is two children at once: two fingers, or three.
  if (chance(0.2f)) {
    planHands(chance(0.7f) ? 2 : 3);
    frame_ = start;
    return;
  }
  // pick runs from 0 to 99, so the gap between neighbouring limits below is a percentage: 20 for a
  // tap, 25 for a drag, 5 for a long press.
  const int pick = between(0, 99);
  const int finger = chance(0.8f) ? 0 : between(1, kFingers - 1);

  if (pick < 20) {  // tap
    const Vec2 at = target();
    planTap(finger, at, between(1, 8));
  } else if (pick < 45) {  // drag, slow or quick
    const int steps = between(2, 40);
    dragBetweenTargets(finger, steps, between(1, 2));
  } else if (pick < 50) {  // long press, trembling a little
    const Vec2 at = target();
    const int hold = between(40, 150);
    planTap(finger, at, hold);
    // A hold of 45 trembles at frames 10, 20, 30 and 40, before the lift at 45.
    for (int i = 10; i < hold; i += 10)
      schedule(i, {.kind = K::Touch,
                   .id = finger,
                   .phase = TouchPhase::Moved,
                   .at = at + Vec2{uniform(-3, 3), uniform(-3, 3)}});
  } else if (pick < 55) {  // flick: far, in a few frames
    const Vec2 from = target();
    // Doubling and then subtracting up to 500 lets the flick end well off the screen: at width
    // 1080, x can be anything from about -500 to 2160.
    const Vec2 far = anyPoint() * 2.0f;
    const Vec2 to = far - Vec2{uniform(0, 500), uniform(0, 500)};
    planDrag(finger, from, to, between(1, 4), 1);
  } else if (pick < 62) {  // two fingers, lifted in either order
    // Step counts are drawn separately and the second finger starts up to 5 frames later, so
    // either may lift first.
    dragBetweenTargets(0, between(3, 20), 1);
    frame_ += between(0, 5);
    dragBetweenTargets(1, between(3, 20), 1);
  } else if (pick < 65) {  // a whole hand
    const int count = between(3, kFingers);
    for (int f = 0; f < count; ++f) {
      dragBetweenTargets(f, between(1, 15), 1);
      frame_ += between(0, 2);
    }
  } else if (pick < 67) {  // the window loses the focus
    schedule(0, {.kind = K::FocusLost, .at = {}});
  } else if (pick < 70) {  // a press of a UI control
    Vec2 at;
    // Without a usable control this becomes an ordinary tap.
    if (!aimAtControl(at)) at = target();
    planTap(finger, at, between(1, 6));
  } else if (pick < 73) {  // a move with no finger down
    schedule(0, {.kind = K::Touch, .id = finger, .phase = TouchPhase::Moved, .at = target()});
  } else if (pick < 76) {  // a lift with no finger down
    schedule(0, {.kind = K::Touch, .id = finger, .phase = TouchPhase::Ended, .at = target()});
  } else if (pick < 79) {  // the same finger down twice
    const Vec2 at = target();
    schedule(0, {.kind = K::Touch, .id = finger, .phase = TouchPhase::Began, .at = at});
    const int again = between(0, 3);
    // The second press comes 0 to 3 frames after the first, at a new place. The lift is at frame 3
    // or later and is scheduled last, so it follows both presses even when they share a frame.
    schedule(again, {.kind = K::Touch, .id = finger, .phase = TouchPhase::Began, .at = target()});
    schedule(between(3, 10),
             {.kind = K::Touch, .id = finger, .phase = TouchPhase::Ended, .at = at});
  } else if (pick < 83) {  // down and up in one frame
    planTap(finger, target(), 0);
  } else if (pick < 87) {  // the mouse and finger 0 at once
    const Vec2 a = target(), b = target();
    // The move goes in before the press of the same frame, so the pointer is already at the point
    // when the button goes down.
    schedule(0, {.kind = K::MouseMove, .at = a});
    schedule(0, {.kind = K::Mouse, .id = 0, .down = true, .at = a});
    const Vec2 to = target();
    planDrag(0, b, to, between(2, 10), 1);
    const int moveAt = between(1, 8);
    schedule(moveAt, {.kind = K::MouseMove, .at = target()});
    // Drawn independently of moveAt, so the button may be released before the pointer move and
    // while finger 0 is still dragging.
    const int upAt = between(2, 14);
    schedule(upAt, {.kind = K::Mouse, .id = 0, .down = false, .at = target()});
  } else if (pick < 90) {  // the mouse alone, any button
    const int button = chance(0.7f) ? 0 : between(1, 2);
    const Vec2 a = target();
    schedule(0, {.kind = K::MouseMove, .at = a});
    schedule(0, {.kind = K::Mouse, .id = button, .down = true, .at = a});
    const int steps = between(0, 12);
    for (int i = 1; i <= steps; ++i) schedule(i, {.kind = K::MouseMove, .at = target()});
    // One frame after the last move. With steps 0 it is a quick click, released at another target
    // a frame later.
    schedule(steps + 1, {.kind = K::Mouse, .id = button, .down = false, .at = target()});
  } else if (pick < 94) {  // a key, held a moment
    const Key key = kKeys[between(0, static_cast<int>(std::size(kKeys)) - 1)];
    schedule(0, {.kind = K::Key, .down = true, .key = key, .at = {}});
    // A delay of 0 presses and releases the key within one frame, in that order.
    schedule(between(0, 20), {.kind = K::Key, .down = false, .key = key, .at = {}});
  } else if (pick < 96) {  // a touch the system cancels
    const Vec2 at = target();
    schedule(0, {.kind = K::Touch, .id = finger, .phase = TouchPhase::Began, .at = at});
    schedule(between(1, 10),
             {.kind = K::Touch, .id = finger, .phase = TouchPhase::Canceled, .at = at});
  } else {  // a tap right at the edge or off the screen
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Half of these taps land one pixel beyond the left or right side; the others lie on the
    // bottom edge or at y = h, just past the top row h - 1.
    const Vec2 at = chance(0.5f) ? Vec2{chance(0.5f) ? -1.0f : w + 1, uniform(0, h)}
                                 : Vec2{uniform(0, w), chance(0.5f) ? 0.0f : h};
    planTap(finger, at, between(0, 5));
  }
  frame_ = start;
}

}  // namespace tt
