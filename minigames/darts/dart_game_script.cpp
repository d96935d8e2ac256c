/*
 * Plays a round of darts as a small state machine stepped once per frame: the crosshair drifts
 * until the hit button is pressed, the front dart flies to it, then the landing is scored. The
 * flags hitPressed and throwDart pick the step, and resetActive freezes them all when the round is
 * over or the close button is pressed. The dart in play is the front of its list, so each throw
 * drops the front of the three dart lists together. A new game refills the lists from their full
 * copies.
 */
#include "minigames/darts/dart_game_script.h"

#include <algorithm>

#include "core/analytics_reporter.h"
#include "core/child_progress.h"
#include "core/game_manager.h"
#include "core/scene_flow.h"
#include "core/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/particle_system.h"
#include "platform/services/random.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "stage/enable_disable_items.h"

static const tt::Registration<DartGameScript> kType(
    "DartGameScript", [](tt::ComponentTable<DartGameScript>& t) {
      t.setting("dartBoard", &DartGameScript::dartBoard,
                "the board (carries its circle collider): a dart on it is a hit");
      t.setting("crosshair", &DartGameScript::crosshair,
                "the crosshair that drifts round the board; the dart flies to it");
      t.setting("circle", &DartGameScript::circle, "the centre of the crosshair's drift");
      t.setting("arrow", &DartGameScript::arrow, "the darts, thrown in order");
      t.setting("arrowCol", &DartGameScript::arrowCol, "each dart's tip collider",
                "same order as arrow");
      t.setting("arrowList", &DartGameScript::arrowList, "each dart's icon on screen",
                "same order as arrow");
      t.setting("lives", &DartGameScript::lives, "the life icons: a miss costs one");
      t.setting("arrowR", &DartGameScript::arrowR, "full copy of arrow, put back by a new game",
                "same order");
      t.setting("arrowColR", &DartGameScript::arrowColR, "full copy of arrowCol", "same order");
      t.setting("arrowListR", &DartGameScript::arrowListR, "full copy of arrowList", "same order");
      t.setting("livesR", &DartGameScript::livesR, "full copy of lives", "same order");
      t.setting("dartHitSound", &DartGameScript::dartHitSound,
                "played when a dart lands on the board");
      t.setting("dartMissedSound", &DartGameScript::dartMissedSound, "played when a dart misses");
      t.setting("endSound", &DartGameScript::endSound, "played when the game ends");
      t.setting("endPS", &DartGameScript::endPS, "the celebration after a win");
      t.setting("speed", &DartGameScript::speed,
                "how quickly the crosshair drifts to its next spot",
                "interpolation factor per second");
      t.setting("arrowSpeed", &DartGameScript::arrowSpeed, "how quickly a thrown dart flies",
                "interpolation factor per second");
      t.setting("driftRadius", &DartGameScript::driftRadius,
                "how far from the centre the crosshair wanders", "world units");
      t.setting("hitButton", &DartGameScript::hitButton, "the button that throws");
      t.setting("VictoryPopUp", &DartGameScript::VictoryPopUp, "the card after a win");
      t.setting("TRyAgainPopUp", &DartGameScript::TRyAgainPopUp, "the card after a loss");
      t.setting("closeButton", &DartGameScript::closeButton, "the close button of the cards");
      t.setting("backButton", &DartGameScript::backButton, "the back button");
      t.state("previousPosition", &DartGameScript::previousPosition);
      t.state("circlePosition", &DartGameScript::circlePosition);
      t.state("circlePreviousPosition", &DartGameScript::circlePreviousPosition);
      t.state("hitPressed", &DartGameScript::hitPressed);
      t.state("throwDart", &DartGameScript::throwDart);
      t.state("resetActive", &DartGameScript::resetActive);
      t.op("HitBoard", &DartGameScript::HitBoard);
      t.op("ResetDart", &DartGameScript::ResetDart);
      t.op("CloseButtonPressed", &DartGameScript::CloseButtonPressed);
      t.op("BackButtonPressed", &DartGameScript::BackButtonPressed);
    });

namespace {

// Interpolated motion covers a share of the remaining gap each frame and may never land exactly on
// its goal, so coming this close counts as being there.
constexpr float kNear = 0.1f;  // world units: "arrived"

void setActive(const tt::Ref<tt::GameObject>& g, bool on) {
  if (g) g->setActive(on);
}

// The clamp matters on a long frame: a speed of 5 and a frame of 0.3 s give 1.5, which is cut to 1
// so that the result is b and not a point beyond it.
tt::Vec3 lerpClamped(tt::Vec3 a, tt::Vec3 b, float t) {
  return tt::lerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

std::string activeSceneName() {
  return tt::Engine::current().activeScene().name();
}

// The rest of the list moves down by one, so the next dart or life becomes the front.
template <class T>
void dropFirst(std::vector<T>& list) {
  if (!list.empty()) list.erase(list.begin());
}

}  // namespace

void DartGameScript::PlayEffect(const std::shared_ptr<tt::AudioClip>& clip) {
  if (clip && SoundManager::instance) SoundManager::instance->PlayEffect(clip);
}

void DartGameScript::DisableInteractiveItems() {
  if (EnableDisableItems::instance) EnableDisableItems::instance->DisableInteractiveItems();
}

void DartGameScript::SetHitButton(bool usable) {
  if (!hitButton) return;
  if (auto* animator = hitButton->getComponent<tt::Animator>()) animator->setEnabled(usable);
  if (auto* button = hitButton->getComponent<tt::Button>()) button->interactable = usable;
}

// The darts, their colliders and their icons go one for one, and every list has its full
// copy; a scene that breaks this would run an index off the end mid-game. Say so once, and
// play with what lines up.
void DartGameScript::CheckLists() {
  // The shortest list decides: lengths 5, 5, 4, 5, 5, 5 give 4 darts, and the longer lists lose
  // their tail, so equal indices still belong together.
  const size_t darts = std::min({arrow.size(), arrowCol.size(), arrowList.size(), arrowR.size(),
                                 arrowColR.size(), arrowListR.size()});
  const size_t lifeCount = std::min(lives.size(), livesR.size());
  auto trim = [](std::vector<tt::Ref<tt::GameObject>>& list, size_t n) {
    if (list.size() > n) list.resize(n);
  };
  if (darts != std::max({arrow.size(), arrowCol.size(), arrowList.size(), arrowR.size(),
                         arrowColR.size(), arrowListR.size()}))
    tt::Log::error(
        "DartGameScript: the dart lists differ in length (arrow " + std::to_string(arrow.size()) +
        ", arrowCol " + std::to_string(arrowCol.size()) + ", arrowList " +
        std::to_string(arrowList.size()) + ", arrowR " + std::to_string(arrowR.size()) +
        ", arrowColR " + std::to_string(arrowColR.size()) + ", arrowListR " +
        std::to_string(arrowListR.size()) + "); playing with " + std::to_string(darts) + " darts");
  if (lifeCount != std::max(lives.size(), livesR.size()))
    tt::Log::error("DartGameScript: lives " + std::to_string(lives.size()) + " and livesR " +
                   std::to_string(livesR.size()) + " differ; playing with " +
                   std::to_string(lifeCount) + " lives");
  // Trimming waits until the messages are written, because they report the lengths the scene came
  // with.
  for (auto* list : {&arrow, &arrowCol, &arrowList, &arrowR, &arrowColR, &arrowListR})
    trim(*list, darts);
  trim(lives, lifeCount);
  trim(livesR, lifeCount);
  // With resetActive set, Update stays idle and HitBoard refuses, so a round without darts or
  // lives never begins.
  if (darts == 0 || lifeCount == 0) {
    tt::Log::error("DartGameScript: no darts or no lives to play with");
    resetActive = true;
    SetHitButton(false);
  }
}

void DartGameScript::Start() {
  // Cleared before CheckLists, which may set it again; the other order would start a round that
  // has nothing to play with.
  resetActive = false;
  hitPressed = false;
  throwDart = false;
  CheckLists();
  // The drift begins where the scene put the crosshair, so it does not jump on the first frame.
  if (crosshair) circlePreviousPosition = crosshair->transform().position();
  if (!arrow.empty()) setActive(arrow.front(), true);
  // The dart in hand gives up its icon, so the icons left on screen stand for the darts still
  // waiting.
  if (!arrowList.empty()) setActive(arrowList.front(), false);
  AnalyticsReporter::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::GameScene,
                                 activeSceneName());
}

void DartGameScript::Update() {
  if (resetActive) return;
  if (!hitPressed)
    Aim();
  else if (!throwDart)
    Fly();
  else
    Land();
}

// circlePosition is the current goal as an offset from the circle's centre, and
// circlePreviousPosition is where the crosshair stands. With the default offset of zero, the first
// goal is the centre itself. Each frame covers a share of the remaining way, so the crosshair
// slows as it gets near: at speed 1 and 0.02 s per frame it moves 2% of the gap.
void DartGameScript::Aim() {
  if (!crosshair || !circle) return;
  const tt::Vec3 target =
      circle->transform().position() + tt::Vec3{circlePosition.x, circlePosition.y, 0};
  if (tt::distance(circlePreviousPosition, target) < kNear) {
    // The random point lies within radius 1 and is scaled up: (0.5, -0.5) with a radius of 2
    // becomes (1, -1). The crosshair sets off towards it on the next frame.
    circlePosition = tt::Random::insideUnitCircle() * driftRadius;
    return;
  }
  const tt::Vec3 next = lerpClamped(circlePreviousPosition, target, speed * tt::Time::deltaTime());
  crosshair->transform().setPosition(next);
  circlePreviousPosition = next;
}

void DartGameScript::HitBoard() {
  // Presses during a flight or after the end change nothing, so one throw uses up one dart.
  if (resetActive || hitPressed || arrow.empty() || !arrow.front()) return;
  hitPressed = true;
  ChildProgress::made();
  throwDart = false;
  SetHitButton(false);
  // Kept before the flight moves the dart: after a miss the next dart starts from here, and a new
  // game puts all darts here.
  previousPosition = arrow.front()->transform().position();
}

// The crosshair stands still during the flight because Aim no longer runs, so the dart closes in
// on a fixed point. At arrowSpeed 5 and 0.02 s per frame it covers a tenth of the remaining gap
// each frame. On arrival only the flag is set, and Land scores the throw from the next Update on.
void DartGameScript::Fly() {
  if (arrow.empty() || !arrow.front() || !crosshair) return;
  tt::Transform& dart = arrow.front()->transform();
  const tt::Vec3 aim = crosshair->transform().position();
  if (tt::distance(dart.position(), aim) < kNear) {
    throwDart = true;
    return;
  }
  dart.setPosition(lerpClamped(dart.position(), aim, arrowSpeed * tt::Time::deltaTime()));
}

// The board as drawn: a dart counts when it lands inside the board's circle.
bool DartGameScript::OnBoard(tt::Vec3 point) const {
  // A missing board or collider makes the throw a miss.
  if (!dartBoard) return false;
  auto* collider = dartBoard->getComponent<tt::Collider2D>();
  return collider && collider->overlapsPoint(point.xy());
}

// After a miss the next dart takes over the spot the last one was thrown from; after a hit it
// appears at its own place in the scene.
void DartGameScript::ShowNextDart(bool fromThrowPosition) {
  if (arrow.empty()) return;
  setActive(arrow.front(), true);
  if (!arrowList.empty()) setActive(arrowList.front(), false);
  if (fromThrowPosition && arrow.front()) arrow.front()->transform().setPosition(previousPosition);
}

void DartGameScript::Land() {
  if (arrow.empty() || !arrow.front() || !crosshair) return;
  const tt::Vec3 at = arrow.front()->transform().position();
  if (tt::distance(at, crosshair->transform().position()) >= kNear) return;

  if (OnBoard(at)) {
    PlayEffect(dartHitSound);
    // The dart leaves the lists but its object stays active, so it remains where it landed until
    // ResetDart hides it through arrowR. The three lists must lose their front together, or icons
    // and colliders would no longer match the darts.
    dropFirst(arrow);
    dropFirst(arrowCol);
    dropFirst(arrowList);
    if (arrow.empty()) {
      setActive(crosshair, false);
      resetActive = true;
      setActive(hitButton, false);
      SetHitButton(false);
      GameManager::miniGameComplete = true;
      TaskComplete();
      return;
    }
    ShowNextDart(false);
  } else {
    PlayEffect(dartMissedSound);
    dropFirst(arrow);
    dropFirst(arrowCol);
    dropFirst(arrowList);
    if (!lives.empty()) {
      setActive(lives.front(), false);
      dropFirst(lives);
    }
    // Lives are checked before darts, so missing with the last dart and the last life is a loss,
    // not a win.
    if (lives.empty()) {
      setActive(crosshair, false);
      setActive(TRyAgainPopUp, true);
      DisableInteractiveItems();
      setActive(hitButton, false);
      resetActive = true;
      AnalyticsReporter::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::LevelFailed,
                                     activeSceneName() + " Failed");
      return;
    }
    // A miss with the last dart still wins while a life is left: 3 darts, all missed, with 4 lives
    // end here with one life over.
    if (arrow.empty()) {
      resetActive = true;
      GameManager::miniGameComplete = true;
      TaskComplete();
      return;
    }
    ShowNextDart(true);
  }
  // throwDart may still be true here; that does no harm, since Update looks at hitPressed first
  // and HitBoard clears throwDart before the next flight.
  hitPressed = false;
  SetHitButton(true);
}

// Shared by both ways of winning; the callers have already set resetActive and miniGameComplete.
void DartGameScript::TaskComplete() {
  PlayEffect(endSound);
  if (endPS) endPS->Play();
  setActive(VictoryPopUp, true);
  DisableInteractiveItems();
  AnalyticsReporter::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::LevelCompleted,
                                 activeSceneName() + " Completed");
}

void DartGameScript::ResetDart() {
  setActive(crosshair, true);
  setActive(hitButton, true);
  if (endPS) endPS->Stop();
  if (EnableDisableItems::instance) EnableDisableItems::instance->EnableInteractiveItems();
  // Copied rather than moved: throws shorten only the working lists, and the full ones stay whole
  // for the next new game.
  arrow = arrowR;
  arrowCol = arrowColR;
  arrowList = arrowListR;
  lives = livesR;
  // All darts are hidden first, those left on the board included, then put back at the throwing
  // spot; only the front one is shown again below.
  for (auto& dart : arrowR) setActive(dart, false);
  for (auto& dart : arrow)
    if (dart) dart->transform().setPosition(previousPosition);
  for (auto& icon : arrowList) setActive(icon, true);
  for (auto& life : lives) setActive(life, true);
  if (!arrow.empty()) setActive(arrow.front(), true);
  if (!arrowList.empty()) setActive(arrowList.front(), false);
  SetHitButton(!arrow.empty() && !lives.empty());
  hitPressed = false;
  // The same condition as in CheckLists, so a scene with nothing to play with stays frozen after a
  // reset too.
  resetActive = arrow.empty() || lives.empty();
  setActive(VictoryPopUp, false);
  setActive(TRyAgainPopUp, false);
}

// The button is disabled first so that a second press cannot start a second departure, and
// resetActive stops play during the wait.
void DartGameScript::CloseButtonPressed() {
  if (closeButton)
    if (auto* button = closeButton->getComponent<tt::Button>()) button->interactable = false;
  SetHitButton(false);
  resetActive = true;
  startSequence(GameManager::cameFromSelectionScene ? GoBackToSelectionScene() : GoBack());
}

void DartGameScript::BackButtonPressed() {
  setActive(backButton, false);
  DisableInteractiveItems();
  // Ends a departure already under way; it has to come before startSequence, or it would stop the
  // new one as well.
  stopAllSequences();
  startSequence(GameManager::cameFromSelectionScene ? GoBackToSelectionScene() : GoBack());
}

tt::Sequence DartGameScript::GoBack() {
  co_await tt::Wait(scene_flow::kLeaveWait);
  // FadeOut starts the fade and returns how long to wait, so the scene changes only after that
  // time.
  co_await tt::WaitReal(scene_flow::FadeOut());
  scene_flow::ReturnTo(GameManager::currentSceneToReturnTo);
}

tt::Sequence DartGameScript::GoBackToSelectionScene() {
  co_await tt::Wait(scene_flow::kLeaveWait);
  co_await tt::WaitReal(scene_flow::FadeOut());
  scene_flow::ReturnTo("");
}
