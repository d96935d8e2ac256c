// Random play: a seeded stream of a child's gestures, and of the nasty ones, fed to Input
// before each frame (`tinytrips --monkey SEED[:EVENTS]`).
//
// Rules:
// - The same seed, event count and screen size give the same input, frame by frame, so a
//   run with the same scene gives the same state dump.
// - Gestures: taps, drags, long presses, flicks, two- and many-finger touches, presses of
//   UI controls, keys; what two children do together: two or three fingers each carrying
//   something from a thing to a thing at once, one finger holding a thing while another
//   carries something to it, a second finger landing on a pan; and the nasty ones: a move or
//   a lift with no finger down, a second down of a finger that is down, down and up in one
//   frame, the mouse together with finger 0, the window losing the focus in the middle of
//   it all, touches on the screen's edges and off the screen.
// - Targets are chosen from what the scene shows: about half the touches aim at a collider
//   (the things a child can touch) or at a UI control, the rest land anywhere.
// - The app's quit (the exit pop-up's yes) does not end random play: the first scene opens
//   again, as when a child starts the game anew (RunHooks::reopenAfterQuit).
// - An event is one injected touch, mouse or key event. Once `events` are played, every
//   finger, button and key still held is released, and the run goes on for kSettleFrames
//   so that releases, travels and tweens end before the state is looked at.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/key.h"
#include "platform/input/touch.h"
#include "platform/math.h"

namespace tt {

struct MonkeyPlan {
  uint64_t seed = 0;
  int64_t events = 10000;

  // "SEED" or "SEED:EVENTS" (decimal; EVENTS 1 to 100,000,000). False with a message.
  static bool parse(std::string_view text, MonkeyPlan& out, std::string& error);
};

class Monkey {
 public:
  static constexpr int kSettleFrames = 300;  // 5 s at 60 frames per second

  explicit Monkey(MonkeyPlan plan);

  // Injects the input of the frame about to run (call once before every frame).
  void beforeFrame();
  // True once every event is played, everything released and the settling frames run.
  bool finished() const { return settleLeft_ <= 0; }
  int64_t eventsPlayed() const { return played_; }

 private:
  struct Action {
    int64_t frame = 0;  // frame counter value at which it is injected
    enum class Kind { Touch, Mouse, MouseMove, Key, FocusLost } kind = Kind::Touch;
    int id = 0;  // finger or mouse button
    TouchPhase phase = TouchPhase::Began;
    bool down = true;  // mouse button, key
    Key key = Key::None;
    Vec2 at;
  };

  void planGesture();
  void planTap(int finger, Vec2 at, int hold);
  void planDrag(int finger, Vec2 from, Vec2 to, int steps, int frameStep);
  // A drag from one target to another. Every random number is drawn in a statement of its
  // own, never two in one call's arguments (whose order the compilers choose differently).
  void dragBetweenTargets(int finger, int steps, int frameStep);
  // Two children at once (or both hands of one): `fingers` distinct fingers.
  void planHands(int fingers);
  std::vector<int> distinctFingers(int count);
  void schedule(int64_t inFrames, Action a);
  void inject(const Action& a);
  void releaseEverything();

  Vec2 anyPoint();
  Vec2 target();
  bool aimAtCollider(Vec2& out);
  bool aimAtControl(Vec2& out);

  // Our own conversions of the generator's output, not the standard library's distributions
  // (libstdc++ and libc++ make different numbers of them): a seed plays the same everywhere.
  float uniform(float a, float b) {
    return a + (b - a) * static_cast<float>(rng_() >> 40) * 0x1p-24f;
  }
  int between(int a, int b) {
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
    return static_cast<int>(a + static_cast<int64_t>(rng_() % span));
  }
  bool chance(float p) { return uniform(0, 1) < p; }

  MonkeyPlan plan_;
  std::mt19937_64 rng_;
  int64_t frame_ = 0;
  int64_t played_ = 0;
  int settleLeft_ = kSettleFrames + 1;
  bool released_ = false;
  std::vector<Action> pending_;  // kept sorted by frame, stable
  std::vector<int> fingersDown_;
  std::vector<int> buttonsDown_;
  std::vector<Key> keysDown_;
};

}  // namespace tt
