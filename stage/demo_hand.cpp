/*
 * Picks the move that applies each frame, keeps the idle clock and, once that clock has reached
 * idleSeconds, plays a looping press, carry and release with the hand's image. move() reads the
 * scene alone, so nextMove answers even while the hand is hidden. The loop runs on round, which
 * hide() zeroes, so a hand shown again starts with its press. Both clocks use unscaled time.
 */
#include "stage/demo_hand.h"

#include <algorithm>
#include <cmath>

#include "core/child_progress.h"
#include "core/demo_move.h"
#include "core/game_manager.h"
#include "core/scene_flow.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

bool onScreen(const tt::GameObject* g) {
  if (!g || !g->activeInHierarchy()) return false;
  if (const auto* collider = g->getComponent<tt::Collider2D>())
    if (!collider->enabled()) return false;
  const tt::Vec3 s = g->transform().lossyScale();
  return s.x != 0 && s.y != 0;
}

// One round of the demonstration, in seconds: press, carry, let go, a breath.
constexpr float kPress = 0.35f, kRelease = 0.35f, kGap = 0.6f;

}  // namespace

DemoHand::Move DemoHand::move() const {
  // Lists of unequal length are cut to the shortest, so an entry without its partners is never
  // read: sizes 3, 3 and 2 give n = 2.
  const size_t n = std::min({whenShown.size(), from.size(), to.size()});
  for (size_t i = 0; i < n; ++i) {
    if (!onScreen(whenShown[i].get()) || !from[i] || !to[i]) continue;
    Move m{static_cast<int>(i), from[i].get(), to[i].get()};
    if (const auto* game = m.from->getComponent<DemoMove>()) {
      // Cleared first, so that a demoMove which answers true but leaves an end unset fails the
      // null test and the next entry gets its turn.
      m.from = m.to = nullptr;
      if (!game->demoMove(m.from, m.to) || !m.from || !m.to) continue;
    }
    return m;
  }
  return {};
}

tt::Vec2 DemoHand::screenPoint(tt::GameObject* g) {
  if (auto* rect = g->getComponent<tt::RectTransform>()) return rect->screenRect().center();
  if (tt::Camera* camera = tt::Camera::main())
    return camera->worldToScreenPoint(g->transform().position()).xy();
  return {};
}

void DemoHand::Start() {
  hide();
}

// Leaves idle alone: the pause branch zeroes it itself, while a touch hides the hand without
// losing the time already waited.
void DemoHand::hide() {
  shown = -1;
  takes = letsGoAt = {};
  round = 0;
  if (auto* image = gameObject().getComponent<tt::Image>()) image->setEnabled(false);
}

void DemoHand::Update() {
  if (GameManager::gamePaused || SceneFlow::leaving()) {
    idle = 0;
    hide();
    return;
  }
  const Move m = move();
  // Progress: what the games report, or a move that was not there before (a stage done).
  bool progress = ChildProgress::count() != progressSeen_;
  progressSeen_ = ChildProgress::count();
  // A frame without a move keeps the last one remembered, so a move that vanishes and returns
  // unchanged is not progress: A, none, A lets the clock run on, A then B resets it.
  if (m.from && (m.from != lastFrom_.get() || m.to != lastTo_.get())) {
    progress = true;
    lastFrom_ = m.from;
    lastTo_ = m.to;
  }
  if (progress) idle = 0;
  idle += tt::Time::unscaledDeltaTime();

  const bool touched = tt::Input::touchCount() > 0 || tt::Input::getMouseButton(0);
  auto* image = gameObject().getComponent<tt::Image>();
  auto* rect = gameObject().getComponent<tt::RectTransform>();
  if (touched || idle < idleSeconds || !m.from || !image || !rect || !image->canvas()) {
    hide();
    return;
  }
  // hide() leaves shown at -1, which no found move has as its entry, so the first frame after
  // hiding begins at round 0.
  if (m.entry != shown || m.from != takes.get() || m.to != letsGoAt.get()) {
    round = 0;  // a new move starts from its beginning
  } else {
    round += tt::Time::unscaledDeltaTime();
  }
  shown = m.entry;
  takes = m.from;
  letsGoAt = m.to;
  const bool tap = m.from == m.to;
  const float carry = tap ? 0 : moveSeconds;
  // With moveSeconds 1.2 a round lasts 0.35 + 1.2 + 0.35 + 0.6 = 2.5 s, so round = 2.7 gives t =
  // 0.2, inside the press again. A tap has no carry and lasts 1.3 s.
  const float t = std::fmod(round, kPress + carry + kRelease + kGap);
  const tt::Vec2 a = screenPoint(m.from), b = screenPoint(m.to);
  float along = 0, press = 0;
  if (t < kPress) {
    press = t / kPress;
  } else if (t < kPress + carry) {
    // A tap cannot divide by zero here: with carry 0 this branch's condition equals the one before
    // it, which has already failed.
    const float u = (t - kPress) / carry;
    along = u * u * (3 - 2 * u);  // eased
    press = 1;
  } else if (t < kPress + carry + kRelease) {
    along = 1;
    press = 1 - (t - kPress - carry) / kRelease;
  } else {
    image->setEnabled(false);  // the breath between two rounds
    return;
  }
  image->setEnabled(true);
  const tt::Vec2 p = a + (b - a) * along;
  const float scale = image->canvas()->scaleFactor();
  // Pixels become canvas units: at scale factor 2 the pixel (400, 300) is anchored at (200, 150).
  if (scale > 0) rect->anchoredPosition = p / scale;
  const float size = 1 - 0.15f * press;  // the hand presses in
  gameObject().transform().setLocalScale({size, size, 1});
}

static const tt::Registration<DemoHand> kType("DemoHand", [](tt::ComponentTable<DemoHand>& t) {
  t.setting("whenShown", &DemoHand::whenShown,
            "entry i is the move shown while this object is on screen; the first entry wins");
  t.setting("from", &DemoHand::from,
            "what entry i takes or taps (a game's object with a DemoMove: the game names it)");
  t.setting("to", &DemoHand::to, "where entry i lets go (the same as from: a tap)");
  t.setting("idleSeconds", &DemoHand::idleSeconds,
            "how long without progress before the hand shows the move", "seconds");
  t.setting("moveSeconds", &DemoHand::moveSeconds, "how long the hand takes to carry a thing",
            "seconds");
  t.state("idle", &DemoHand::idle);
  t.state("shown", &DemoHand::shown);
  t.state("takes", &DemoHand::takes);
  t.state("letsGoAt", &DemoHand::letsGoAt);
  t.state("round", &DemoHand::round);
  // The move that applies now, shown or not: what it takes and where it lets go (paths).
  t.readOnly("nextMove", [](const DemoHand& h) {
    const DemoHand::Move m = h.move();
    return m.from ? tt::Json::array({m.from->path(), m.to->path()}) : tt::Json();
  });
});
