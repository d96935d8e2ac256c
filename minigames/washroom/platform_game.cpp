/*
 * Runs a side-scrolling level inside a pop-up: the germ walks and jumps, collects mushrooms until
 * a door appears, and loses lives to obstacles and enemies. Open starts it after a dialogue; from
 * then on Update reads the input and tests for contacts, and FixedUpdate moves the body.
 * minigameStart is the master switch: a hit, a picture swap or the door turns it off, and a tween
 * callback or a sequence turns it on again. Lists that shrink during play have an untouched twin
 * ending in R, from which resetMinigameValues restores them. Every way out goes through Leave,
 * which only raises OnLeave; Close then puts the level back to its starting state.
 */
#include "minigames/washroom/platform_game.h"

#include <cmath>
#include <cstdio>

#include "core/child_progress.h"
#include "core/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprite_tweens.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

static const tt::Registration<PlatformGame> kType(
    "PlatformGame", [](tt::ComponentTable<PlatformGame>& t) {
      t.setting("dialogueBox", &PlatformGame::dialogueBox,
                "the opening dialogue, shown for the first 5 s");
      t.setting("controlButtons", &PlatformGame::controlButtons,
                "the on-screen buttons: left, right and jump, in this order", "3");
      t.setting("germ", &PlatformGame::germ,
                "the germ the child steers (a 2D rigid body with five picture children)");
      t.setting("germSprite", &PlatformGame::germSprite,
                "the germ's pictures while powered up, one per picture child", "5");
      t.setting("germSpriteR", &PlatformGame::germSpriteR,
                "the germ's normal pictures, one per picture child", "5");
      t.setting("moveSpeed", &PlatformGame::moveSpeed, "how fast the germ walks",
                "world units per second");
      t.setting("jumpForce", &PlatformGame::jumpForce, "how hard the germ jumps",
                "upward speed, world units per second");
      t.setting("mushrooms", &PlatformGame::mushrooms,
                "the mushrooms to collect; the door shows once none is left");
      t.setting("mushroomsR", &PlatformGame::mushroomsR,
                "the mushrooms again: the list a restart puts back");
      t.setting("door", &PlatformGame::door, "the way out, shown when every mushroom is collected");
      t.setting("doorPS", &PlatformGame::doorPS, "sparkles at the door while it is open");
      t.setting("obstacles", &PlatformGame::obstacles, "what costs a life when touched");
      t.setting("enemies", &PlatformGame::enemies,
                "what walks about and costs a life, unless knocked out by the power mushroom");
      t.setting("enemiesR", &PlatformGame::enemiesR,
                "the enemies again: the list a restart puts back");
      t.setting("triggerBox", &PlatformGame::triggerBox,
                "touching it brings out the power mushroom, once");
      t.setting("powerMushroom", &PlatformGame::powerMushroom,
                "the mushroom that lets the germ knock enemies out for a while");
      t.setting("powerMushroomR", &PlatformGame::powerMushroomR,
                "the power mushroom again, put back by a restart");
      t.setting("timer", &PlatformGame::timer,
                "the countdown shown while powered up (its child 0 is a text)");
      t.setting("maxTimer", &PlatformGame::maxTimer, "how long the power mushroom lasts", "s");
      t.setting("differenceTimer", &PlatformGame::differenceTimer,
                "how much the countdown drops each second", "s");
      t.setting("health", &PlatformGame::health,
                "the life icons (each with its filled heart at child 0)");
      t.setting("healthR", &PlatformGame::healthR, "the life icons again, put back by a restart");
      t.setting("gameOverScreen", &PlatformGame::gameOverScreen,
                "the panel with restart and exit, shown when no life is left");
      t.setting("gameOverButtons", &PlatformGame::gameOverButtons, "its buttons");
      t.setting("itemSound", &PlatformGame::itemSound, "played when a mushroom is collected");
      t.setting("jumpSound", &PlatformGame::jumpSound, "played on each jump");
      t.setting("obstacleHitSound", &PlatformGame::obstacleHitSound,
                "played when the germ bumps into something");
      t.setting("fallingSound", &PlatformGame::fallingSound, "played when the germ falls off");
      t.setting("specialItemSound", &PlatformGame::specialItemSound,
                "played when the power mushroom is taken");
      t.setting("revertSound", &PlatformGame::revertSound, "played when the power runs out");
      t.setting("powerMushroomSound", &PlatformGame::powerMushroomSound,
                "played when the power mushroom comes out");
      t.setting("hitSound", &PlatformGame::hitSound,
                "played when a powered-up germ knocks an enemy out");
      t.setting("gameOverSound", &PlatformGame::gameOverSound, "looped on the game-over panel");
      t.setting("hitPS", &PlatformGame::hitPS, "the puff where an enemy is knocked out");
      t.state("rb", &PlatformGame::rb);
      t.state("dirX", &PlatformGame::dirX);
      t.state("minigameStart", &PlatformGame::minigameStart);
      t.state("powerUp", &PlatformGame::powerUp);
      t.state("timerStart", &PlatformGame::timerStart);
      t.state("timerCount", &PlatformGame::timerCount);
      t.state("rotateOnce", &PlatformGame::rotateOnce);
      t.state("firstTime", &PlatformGame::firstTime);
      t.state("stop", &PlatformGame::stop);
      t.state("gameOverButtonsLocked", &PlatformGame::gameOverButtonsLocked);
      t.state("left", &PlatformGame::left);
      t.state("germPosition", &PlatformGame::germPosition);
      t.state("powerMushroomPosition", &PlatformGame::powerMushroomPosition);
      t.state("gameOverScreenPosition", &PlatformGame::gameOverScreenPosition);
      t.state("enemiesRotation", &PlatformGame::enemiesRotation);
      t.event("OnLeave", static_cast<tt::Event<> PlatformGame::*>(&PlatformGame::OnLeave));
      t.op("Open", &PlatformGame::Open);
      t.op("OnClickRestart", &PlatformGame::OnClickRestart);
      t.op("OnClickExit", &PlatformGame::OnClickExit);
      t.op("LeaveNow", &PlatformGame::LeaveNow);
    });

namespace {

// The fall that ends every hit: the germ drops out of the level to this height.
constexpr float kFallY = -4.0f;

// Gives null for a null object as well as for a child that is not there, so callers can chain it
// and test only the result.
tt::GameObject* childOf(tt::GameObject* g, int index) {
  if (!g) return nullptr;
  tt::Transform* t = g->transform().child(index);
  return t ? &t->gameObject() : nullptr;
}

void setActive(tt::GameObject* g, bool on) {
  if (g) g->setActive(on);
}

tt::Collider2D* colliderOf(tt::GameObject* g) {
  return g ? g->getComponent<tt::Collider2D>() : nullptr;
}

void setColliderEnabled(tt::GameObject* g, bool on) {
  if (tt::Collider2D* c = colliderOf(g)) c->setEnabled(on);
}

// An object without a collider counts as switched off. The checks below use this flag as their
// "still to be had" state: the trigger box, the power mushroom and the door are ignored until
// their collider is on.
bool colliderEnabled(tt::GameObject* g) {
  tt::Collider2D* c = colliderOf(g);
  return c && c->enabled();
}

void setAnimatorEnabled(tt::GameObject* g, bool on) {
  if (g)
    if (auto* a = g->getComponent<tt::Animator>()) a->setEnabled(on);
}

// The comparisons include the edges, so boxes that merely meet count as touching: spans 0..1 and
// 1..2 overlap because 1 <= 1 holds both ways.
bool boxesIntersect(const tt::Rect& a, const tt::Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// Two objects touch when the world boxes of their colliders intersect; an object whose
// collider is not in the physics world (hidden, disabled) touches nothing.
bool touches(tt::GameObject* a, tt::GameObject* b) {
  tt::Collider2D* ca = colliderOf(a);
  tt::Collider2D* cb = colliderOf(b);
  if (!ca || !cb || !ca->isInWorld() || !cb->isInWorld()) return false;
  return boxesIntersect(ca->bounds(), cb->bounds());
}

// Calls `done` once the tween has run to its end (not when it is killed).
void whenDone(tt::Tween& tween, std::shared_ptr<bool> flag) {
  // The flag is shared, not a local of the waiting sequence, because the tween can outlive a
  // sequence that is stopped. A killed tween never sets it, so whoever kills one must also stop
  // the sequence waiting on it, as Close does.
  tween.onComplete([flag] { *flag = true; });
}

// A number as plain text: 10 as "10", 7.5 as "7.5".
std::string numberText(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// Children without a sprite renderer are left out and the later ones move down: if child 1 has
// none, child 2's renderer lands at index 1 and is given the sprite of index 1.
std::vector<tt::SpriteRenderer*> germPictures(tt::GameObject* germ) {
  std::vector<tt::SpriteRenderer*> out;
  for (int i = 0; i < 5; ++i)
    if (tt::GameObject* c = childOf(germ, i))
      if (auto* r = c->getComponent<tt::SpriteRenderer>()) out.push_back(r);
  return out;
}

}  // namespace

void PlatformGame::PlayEffect(const std::shared_ptr<tt::AudioClip>& clip) {
  if (clip && SoundManager::instance) SoundManager::instance->PlayEffect(clip);
}

void PlatformGame::Awake() {
  SetUp();
}

void PlatformGame::SetUp() {
  // Both Awake and Open come through here, and Open runs again each time the pop-up is opened. The
  // starting positions must be read only once, before play has moved anything, and firstTime must
  // survive a reopening.
  if (setUpDone_) return;
  setUpDone_ = true;
  minigameStart = powerUp = rotateOnce = firstTime = timerStart = stop = false;
  gameOverButtonsLocked = true;
  timerCount = maxTimer;
  if (germ) germPosition = germ->transform().position();
  if (powerMushroom) powerMushroomPosition = powerMushroom->transform().position();
  // A UI panel is remembered by its anchored position, anything else by its world position.
  // MoveGameOverScreen makes the same choice, so the saved value is written back in the space it
  // was read from.
  if (gameOverScreen) {
    if (auto* rect = gameOverScreen->getComponent<tt::RectTransform>())
      gameOverScreenPosition = tt::Vec3(rect->anchoredPosition);
    else
      gameOverScreenPosition = gameOverScreen->transform().position();
  }
  WriteTimerText(numberText(maxTimer));
  enemiesRotation.clear();
  // A missing enemy still adds an entry, which keeps the indices in step. resetMinigameValues
  // looks these up by position in enemiesR, so both enemy lists must hold the same enemies in the
  // same order.
  for (auto& enemy : enemies)
    enemiesRotation.push_back(enemy ? enemy->transform().eulerAngles() : tt::Vec3{});
  rb = germ ? tt::Ref<tt::Rigidbody2D>(germ->getComponent<tt::Rigidbody2D>())
            : tt::Ref<tt::Rigidbody2D>();
}

void PlatformGame::WriteTimerText(const std::string& text) {
  if (tt::GameObject* label = childOf(timer.get(), 0))
    if (auto* t = label->getComponent<tt::Text>()) t->text = text;
}

// The control buttons are shown and usable at once, but the germ does not react during the
// dialogue because Update returns until DisableDialogueBox sets minigameStart.
void PlatformGame::Open() {
  SetUp();
  for (auto& button : controlButtons) setActive(button.get(), true);
  SetControlButtons(true);
  setActive(dialogueBox.get(), true);
  stop = true;
  startSequence(DisableDialogueBox());
}

tt::Sequence PlatformGame::DisableDialogueBox() {
  co_await tt::Wait(5.0f);
  setActive(dialogueBox.get(), false);
  minigameStart = true;
  // A move button and the jump button are held together.
  tt::Input::multiTouchEnabled = true;
  stop = false;
}

void PlatformGame::Update() {
  // While the run is halted dirX keeps its last value. FixedUpdate has its own test of
  // minigameStart for that reason, or the germ would go on walking through a hit or a picture
  // swap.
  if (!minigameStart) return;
  dirX = tt::Input::getAxis("Horizontal");
  if (dirX != 0) ChildProgress::made();  // the germ walks
  if (tt::Input::getButtonDown("Jump")) DoJump();
  CollectMushroom();
  // Once a check has stopped the run, the later ones of this frame test nothing: two
  // hazards touched together must not start two hits.
  if (!CheckObstacles()) return;
  CheckTriggerBox();
  if (!CheckPowerMushroom()) return;
  // Raised by the callback of the power-up's picture swap and cleared before the sequence starts,
  // so one power mushroom starts one countdown rather than one per frame.
  if (timerStart) {
    timerStart = false;
    startSequence(timerContinue());
  }
  if (!CheckEnemies()) return;
  CheckDoor();
}

void PlatformGame::FixedUpdate() {
  // Only the horizontal speed is replaced; the vertical part is carried over so that gravity and a
  // jump under way go on. With moveSpeed 3 and dirX -1 the germ moves at -3 whatever its fall
  // speed.
  if (minigameStart && rb) rb->velocity = {dirX * moveSpeed, rb->velocity.y};
}

void PlatformGame::LateUpdate() {
  CheckWhereToFace();
}

void PlatformGame::CheckWhereToFace() {
  if (!germ) return;
  tt::Transform& t = germ->transform();
  // The pictures face left when unrotated. The half turn is multiplied onto the current rotation,
  // so without rotateOnce the germ would flip back and forth every frame while walking right. With
  // dirX at 0 neither branch runs and the germ keeps facing the way it last walked.
  if (dirX > 0 && !rotateOnce) {
    t.setRotation(tt::Quat::angleAxis(180, {0, 1, 0}) * t.rotation());
    rotateOnce = true;
  }
  if (dirX < 0) {
    t.setRotation(tt::Quat::identity());
    rotateOnce = false;
  }
}

void PlatformGame::DoJump() {
  // Only from standing: on a platform the body rests with no vertical speed.
  if (!rb || rb->velocity.y != 0) return;
  PlayEffect(jumpSound);
  ChildProgress::made();
  // The sideways speed is dropped only until the next FixedUpdate, which sets it again from dirX,
  // so a jump while walking still carries the germ along.
  rb->velocity = {0, jumpForce};
}

void PlatformGame::CollectMushroom() {
  for (size_t i = 0; i < mushrooms.size(); ++i) {
    tt::GameObject* mushroom = mushrooms[i].get();
    // A null or hidden mushroom fails this test, so the pointer can be used without a check below.
    if (!touches(mushroom, germ.get())) continue;
    mushroom->setActive(false);
    mushrooms.erase(mushrooms.begin() + static_cast<long>(i));
    ChildProgress::made();
    PlayEffect(itemSound);
    // The last mushroom brings the door out. It fades in for 1 s and its collider is switched on
    // only when the fade ends, so CheckDoor cannot let the germ out through a half-visible door.
    // Both fades take equally long, so one callback is enough; without an inner picture the door
    // opens at once.
    if (mushrooms.empty() && door) {
      if (doorPS) doorPS->Play();
      door->setActive(true);
      auto* front = door->getComponent<tt::SpriteRenderer>();
      tt::GameObject* inner = childOf(door.get(), 0);
      auto* back = inner ? inner->getComponent<tt::SpriteRenderer>() : nullptr;
      // From clear, also when the door has been shown in an earlier round.
      for (auto* r : {front, back})
        if (r) r->color.a = 0;
      if (front) tt::tween::fade(*front, 1, 1.0f);
      if (back) {
        tt::tween::fade(*back, 1, 1.0f).onComplete([this] {
          setColliderEnabled(door.get(), true);
          if (doorPS) doorPS->Stop();
        });
      } else {
        setColliderEnabled(door.get(), true);
        if (doorPS) doorPS->Stop();
      }
    }
    return;  // one per frame
  }
}

void PlatformGame::SetControlButtons(bool interactable) {
  for (auto& g : controlButtons)
    if (g)
      if (auto* b = g->getComponent<tt::Button>()) b->interactable = interactable;
}

// Usable buttons and running animators go together here. gameOverButtonsLocked is separate: the
// click handlers and demoMove test it, so callers set both.
void PlatformGame::SetGameOverButtons(bool interactable) {
  for (auto& g : gameOverButtons) {
    if (!g) continue;
    if (auto* b = g->getComponent<tt::Button>()) b->interactable = interactable;
    setAnimatorEnabled(g.get(), interactable);
  }
}

void PlatformGame::SetGravity(float scale) {
  if (rb) rb->gravityScale = scale;
}

void PlatformGame::StopGerm() {
  if (rb) rb->velocity = {0, 0};
}

// Returns false when a hit has begun, which makes Update skip its remaining checks. Gravity goes
// off along with the speed so that the germ hangs where it was struck during the pause at the
// start of hit().
bool PlatformGame::CheckObstacles() {
  for (auto& obstacle : obstacles) {
    if (!touches(obstacle.get(), germ.get())) continue;
    stop = true;
    minigameStart = false;
    StopGerm();
    SetGravity(0);
    SetControlButtons(false);
    // This has to come before hit() is started, since it would stop that sequence too. Left
    // running, the countdown could reach zero during the fall and its picture swap would switch
    // the run on again.
    if (powerUp) stopAllSequences();  // ends the countdown
    PlayEffect(obstacleHitSound);
    tt::Log::info("hit = " + obstacle->name());
    startSequence(hit());
    return false;
  }
  return true;
}

void PlatformGame::CheckTriggerBox() {
  if (!triggerBox || !colliderEnabled(triggerBox.get()) || !touches(triggerBox.get(), germ.get()))
    return;
  // Switching the collider off makes the box work once per round; resetMinigameValues switches it
  // on again.
  setColliderEnabled(triggerBox.get(), false);
  if (!powerMushroom) return;
  powerMushroom->setActive(true);
  PlayEffect(powerMushroomSound);
  tt::Transform& t = powerMushroom->transform();
  const tt::Vec3 at = t.position();
  tt::Ref<tt::GameObject> mushroom(powerMushroom.get());
  // The mushroom pops up and settles a little lower: from y 1.00 it rises to 1.45, then sinks to
  // 1.22. Its collider comes on only after both moves, 1 s in all, so CheckPowerMushroom ignores
  // it until then. The callbacks hold a Ref and test it, as the object may be gone by the time
  // they run.
  tt::tween::move(t, {at.x, at.y + 0.45f, 0}, 0.5f).onComplete([mushroom] {
    if (!mushroom) return;
    tt::Transform& m = mushroom->transform();
    const tt::Vec3 top = m.position();
    tt::tween::move(m, {top.x, top.y - 0.23f, 0}, 0.5f).onComplete([mushroom] {
      if (!mushroom) return;
      setAnimatorEnabled(mushroom.get(), true);
      setColliderEnabled(mushroom.get(), true);
    });
  });
}

// Taking the mushroom freezes the run with gravity off, so a germ caught in mid-jump hangs there
// while its pictures change. The swap's callback undoes the freeze and only then sets powerUp and
// timerStart, so the time spent fading is not taken from the countdown.
bool PlatformGame::CheckPowerMushroom() {
  if (!powerMushroom || !colliderEnabled(powerMushroom.get()) ||
      !touches(powerMushroom.get(), germ.get()))
    return true;
  minigameStart = false;
  stop = true;
  powerMushroom->setActive(false);
  setColliderEnabled(powerMushroom.get(), false);
  StopGerm();
  SetGravity(0);
  SetControlButtons(false);
  PlayEffect(specialItemSound);
  SwapGermPicture(germSprite, [this] {
    setActive(timer.get(), true);
    powerUp = true;
    timerStart = true;
    SetControlButtons(true);
    minigameStart = true;
    stop = false;
    SetGravity(1);
  });
  return false;
}

// With powerUp set, an enemy is removed from the list and the loop goes on, so several can fall in
// one frame. Without it the first contact starts hit() and ends the check. No countdown needs
// stopping in that case, because powerUp stays set for as long as one runs.
bool PlatformGame::CheckEnemies() {
  for (size_t i = 0; i < enemies.size(); ++i) {
    tt::GameObject* enemy = enemies[i].get();
    if (!colliderEnabled(enemy) || !touches(enemy, germ.get())) continue;
    if (powerUp) {
      // Read before the enemy is hidden, so the puff appears where it was struck.
      const tt::Vec3 at = enemy->transform().position();
      enemy->setActive(false);
      setColliderEnabled(enemy, false);
      PlayEffect(hitSound);
      if (hitPS) {
        hitPS->transform().setPosition(at);
        hitPS->Play();
      }
      // The enemy that moves into this place is first looked at in the next frame.
      enemies.erase(enemies.begin() + static_cast<long>(i));
      continue;
    }
    stop = true;
    minigameStart = false;
    StopGerm();
    PlayEffect(obstacleHitSound);
    tt::Log::info("hit = " + enemy->name());
    startSequence(hit());
    return false;
  }
  return true;
}

void PlatformGame::CheckDoor() {
  if (!door || !colliderEnabled(door.get()) || !touches(door.get(), germ.get())) return;
  stop = true;
  minigameStart = false;
  SetControlButtons(false);
  setColliderEnabled(door.get(), false);
  StopGerm();
  Leave();
}

void PlatformGame::Leave() {
  // Stays set until Close clears it. Meanwhile demoMove offers nothing and LeaveNow returns early,
  // so OnLeave is not raised a second time from there.
  left = true;
  OnLeave.raise();
}

// On the game-over panel it offers the first button. In play it offers a move button, towards the
// nearest visible mushroom or, when none is left, the door. The distance keeps its sign while
// sizes are compared: with mushrooms at -2 and +3 the nearest is -2, so button 0 (left) is held; a
// distance of 0 picks the right one.
bool PlatformGame::demoMove(tt::GameObject*& from, tt::GameObject*& to) const {
  if (left) return false;
  if (!gameOverButtonsLocked && !gameOverButtons.empty() && gameOverButtons.front()) {
    from = to = gameOverButtons.front().get();
    return true;
  }
  if (!minigameStart || stop || !germ || controlButtons.size() < 2) return false;
  const float x = germ->transform().position().x;
  float nearest = 0;
  bool any = false;
  for (const auto& m : mushrooms)
    if (m && m->activeInHierarchy()) {
      const float dx = m->transform().position().x - x;
      if (!any || std::abs(dx) < std::abs(nearest)) nearest = dx;
      any = true;
    }
  if (!any && door) nearest = door->transform().position().x - x;  // the way out
  from = to = controlButtons[nearest < 0 ? 0 : 1].get();
  return from != nullptr;
}

void PlatformGame::LeaveNow() {
  if (left) return;
  // A fall or the game-over panel's slide under way would bring the run back before the
  // pop-up closes; the game-over tune (played with the last life lost) stops with them.
  stopAllSequences();
  if (health.empty() && SoundManager::instance) SoundManager::instance->StopLoop();
  stop = true;
  minigameStart = false;
  dirX = 0;
  SetControlButtons(false);
  SetGameOverButtons(false);
  gameOverButtonsLocked = true;
  StopGerm();
  Leave();
}

void PlatformGame::SetGermPicture(const std::vector<std::shared_ptr<tt::Sprite>>& sprites) {
  const std::vector<tt::SpriteRenderer*> parts = germPictures(germ.get());
  // Stops at the shorter of the two lists; parts beyond it keep the picture they have.
  for (size_t i = 0; i < parts.size() && i < sprites.size(); ++i) parts[i]->sprite = sprites[i];
}

// Fades the parts out for 0.5 s, changes the sprites while nothing is visible, and fades in for
// 0.5 s, so done runs after about 1 s. Only the last part carries the callback, as all fades are
// equally long. With no parts to fade done is still called, since callers rely on it to resume the
// run.
void PlatformGame::SwapGermPicture(const std::vector<std::shared_ptr<tt::Sprite>>& sprites,
                                   std::function<void()> done) {
  const std::vector<tt::SpriteRenderer*> parts = germPictures(germ.get());
  if (parts.empty()) {
    SetGermPicture(sprites);
    if (done) done();
    return;
  }
  for (size_t i = 0; i + 1 < parts.size(); ++i) tt::tween::fade(*parts[i], 0, 0.5f);
  // The sprites are captured by value: this runs half a second later, when the caller's reference
  // need no longer be valid.
  tt::tween::fade(*parts.back(), 0, 0.5f).onComplete([this, sprites, done] {
    SetGermPicture(sprites);
    const std::vector<tt::SpriteRenderer*> again = germPictures(germ.get());
    if (again.empty()) {
      if (done) done();
      return;
    }
    for (size_t i = 0; i + 1 < again.size(); ++i) tt::tween::fade(*again[i], 1, 0.5f);
    tt::tween::fade(*again.back(), 1, 0.5f).onComplete(done);
  });
}

// The wait comes first, so the full time is shown for a second before the first drop. With
// maxTimer 10 and differenceTimer 1 the label goes from "10" to "09" and on to "00", and the tenth
// tick ends the power. powerUp stays set until the swap back has finished; no contacts are tested
// meanwhile because minigameStart is off.
tt::Sequence PlatformGame::timerContinue() {
  for (;;) {
    co_await tt::Wait(1.0f);
    timerCount -= differenceTimer;
    WriteTimerText("0" + numberText(timerCount));
    if (timerCount > 0) continue;
    minigameStart = false;
    stop = true;
    timerCount = maxTimer;
    StopGerm();
    PlayEffect(revertSound);
    SwapGermPicture(germSpriteR, [this] {
      setActive(timer.get(), false);
      stop = false;
      powerUp = false;
      minigameStart = true;
      SetControlButtons(true);
      SetGravity(1);
    });
    co_return;
  }
}

// Ends the power without the fades, for a fall or for closing. It does not stop the countdown
// sequence: CheckObstacles and Close do that before it is called.
void PlatformGame::EndPowerUpAtOnce() {
  setActive(timer.get(), false);
  timerCount = maxTimer;
  SetGermPicture(germSpriteR);
  powerUp = false;
}

// A duration of 0 moves the panel and calls done before returning. done is also called when there
// is no panel, otherwise hit() would wait forever for its arrival.
void PlatformGame::MoveGameOverScreen(tt::Vec3 to, float duration, std::function<void()> done) {
  if (!gameOverScreen) {
    if (done) done();
    return;
  }
  auto* rect = gameOverScreen->getComponent<tt::RectTransform>();
  if (duration <= 0) {
    if (rect)
      rect->anchoredPosition = to.xy();
    else
      gameOverScreen->transform().setPosition(to);
    if (done) done();
    return;
  }
  tt::Tween& tween = rect ? tt::tween::anchorPos(*rect, to.xy(), duration)
                          : tt::tween::move(gameOverScreen->transform(), to, duration);
  if (done) tween.onComplete(std::move(done));
}

// Plays out a lost life after an obstacle or an enemy: a pause, a short hop, the fall, then the
// front heart shrinks away. With lives left the germ returns to its start and the run resumes;
// otherwise the game-over panel slides in. With three icons the first two hits lead back into the
// level and the third ends the round.
tt::Sequence PlatformGame::hit() {
  co_await tt::Wait(0.5f);
  PlayEffect(fallingSound);
  if (germ) {
    // The germ tumbles out of the level: its body leaves the physics world for the fall so
    // that the platforms do not push it back up.
    if (rb) rb->setEnabled(false);
    tt::Transform& t = germ->transform();
    const tt::Vec3 at = t.position();
    auto up = std::make_shared<bool>(false);
    whenDone(tt::tween::move(t, {at.x, at.y + 0.5f, 0}, 0.5f), up);
    while (!*up) co_await tt::NextFrame();
    auto down = std::make_shared<bool>(false);
    whenDone(tt::tween::move(t, {at.x, kFallY, 0}, 1.0f), down);
    while (!*down) co_await tt::NextFrame();
  }
  if (powerUp) EndPowerUpAtOnce();
  if (!health.empty()) {
    if (tt::GameObject* heart = childOf(health.front().get(), 0)) {
      auto emptied = std::make_shared<bool>(false);
      whenDone(tt::tween::scale(heart->transform(), 0.0f, 0.5f), emptied);
      while (!*emptied) co_await tt::NextFrame();
    }
    // Only the working list gets shorter; healthR keeps the icon for the next round.
    health.erase(health.begin());
  }
  if (!health.empty()) {
    SetControlButtons(true);
    SetGravity(1);
    // The germ is put back before its body is enabled, so it rejoins the physics world at the
    // start and not at the bottom of the fall.
    if (germ) germ->transform().setPosition(germPosition);
    if (rb) {
      rb->setEnabled(true);
      rb->velocity = {0, 0};
    }
    stop = false;
    minigameStart = true;
    co_return;
  }
  // Game over.
  if (SoundManager::instance) SoundManager::instance->PlayLoop(gameOverSound);
  auto arrived = std::make_shared<bool>(false);
  MoveGameOverScreen({0, 0, 0}, 3.0f, [arrived] { *arrived = true; });
  while (!*arrived) co_await tt::NextFrame();
  // The buttons are unlocked only once the panel has arrived, so a tap during the 3 s slide does
  // nothing.
  SetGameOverButtons(true);
  gameOverButtonsLocked = false;
  if (SoundManager::instance) SoundManager::instance->StopLoop();
}

void PlatformGame::OnClickRestart() {
  if (gameOverButtonsLocked) return;
  gameOverButtonsLocked = true;
  MoveGameOverScreen(gameOverScreenPosition, 0, nullptr);
  SetGameOverButtons(false);
  SetControlButtons(true);
  // Must run before minigameStart is set: the health list is empty at this point, and the enemies
  // and mushrooms still stand as the lost round left them.
  resetMinigameValues();
  if (germ) germ->transform().setPosition(germPosition);
  if (rb) {
    // hit() took the body out of the physics world for the fall and does not put it back when the
    // last life is lost.
    rb->setEnabled(true);
    rb->velocity = {0, 0};
  }
  minigameStart = true;
  SetGravity(1);
  stop = false;
}

void PlatformGame::OnClickExit() {
  if (gameOverButtonsLocked) return;
  // The panel closes 1 s later; neither button may act again meanwhile.
  gameOverButtonsLocked = true;
  SetGameOverButtons(false);
  Leave();
}

// Puts the level's objects and lists back for a new round; the germ, the buttons and the run flags
// are left to the callers, OnClickRestart and Close.
void PlatformGame::resetMinigameValues() {
  mushrooms = mushroomsR;
  enemies = enemiesR;
  health = healthR;
  for (auto& mushroom : mushrooms) setActive(mushroom.get(), true);
  for (size_t i = 0; i < enemies.size(); ++i) {
    tt::GameObject* enemy = enemies[i].get();
    if (!enemy) continue;
    enemy->setActive(true);
    // A knocked-out enemy had its collider switched off as well as being hidden, so both are
    // undone; CheckEnemies would otherwise pass it over.
    setColliderEnabled(enemy, true);
    if (i < enemiesRotation.size()) enemy->transform().setEulerAngles(enemiesRotation[i]);
    if (auto* a = enemy->getComponent<tt::Animator>()) a->Rebind();
  }
  // Undoes the shrinking to zero in hit().
  for (auto& icon : health)
    if (tt::GameObject* heart = childOf(icon.get(), 0)) heart->transform().setLocalScale({1, 1, 0});
  powerMushroom = powerMushroomR;
  if (powerMushroom) {
    // A rise still under way must not bring the mushroom back after the reset.
    tt::Engine::current().tweens().killAll(powerMushroom->transform().gameObject());
    powerMushroom->setActive(false);
    setColliderEnabled(powerMushroom.get(), false);
    setAnimatorEnabled(powerMushroom.get(), false);
    powerMushroom->transform().setPosition(powerMushroomPosition);
  }
  if (triggerBox) {
    triggerBox->setActive(true);
    setColliderEnabled(triggerBox.get(), true);
  }
  if (door) {
    // The fades belong to the sprite renderers, so they are killed there. If the inner picture's
    // fade ran to its end, its callback would switch the collider of the hidden door on again.
    for (auto* r : door->getComponentsInChildren<tt::SpriteRenderer>(true))
      tt::Engine::current().tweens().killAll(*r);
    door->setActive(false);
    setColliderEnabled(door.get(), false);
  }
  if (doorPS) doorPS->Stop();
}

// Can come at any moment of play, so it stops sequences and tweens first and then restores the
// level. Returns true only the first time the pop-up is closed; firstTime remembers that for later
// calls.
bool PlatformGame::Close() {
  // A countdown or a picture change still under way would bring the run back to life inside
  // a closed pop-up: the power-up ends with the game.
  stopAllSequences();
  for (auto* r : germPictures(germ.get())) {
    tt::Engine::current().tweens().killAll(*r);
    // A swap cut off halfway leaves the parts partly clear, and nothing else would bring them back
    // to full.
    r->color.a = 1;
  }
  if (germ) tt::Engine::current().tweens().killAll(*germ);
  EndPowerUpAtOnce();
  minigameStart = false;
  timerStart = false;
  stop = false;
  resetMinigameValues();
  MoveGameOverScreen(gameOverScreenPosition, 0, nullptr);
  // A slide still under way would carry the panel back to the middle after it has been put away.
  if (gameOverScreen)
    if (auto* rect = gameOverScreen->getComponent<tt::RectTransform>())
      tt::Engine::current().tweens().killAll(*rect);
  if (germ) {
    germ->transform().setPosition(germPosition);
    // Together with rotateOnce being cleared below, this makes the germ face left again; if only
    // one were reset, the next walk to the right would turn it wrongly or not at all.
    germ->transform().setRotation(tt::Quat::identity());
  }
  dirX = 0;
  rotateOnce = false;
  if (rb) {
    rb->setEnabled(true);
    rb->velocity = {0, 0};
  }
  SetGravity(1);
  SetGameOverButtons(false);
  gameOverButtonsLocked = true;
  for (auto& button : controlButtons) {
    if (!button) continue;
    if (auto* b = button->getComponent<tt::Button>()) b->interactable = false;
    // Hiding a button that is still held also makes it take back its virtual axis or button, so
    // the next opening does not begin with the germ walking.
    button->setActive(false);
  }
  setActive(dialogueBox.get(), false);
  tt::Input::multiTouchEnabled = false;
  left = false;
  const bool first = !firstTime;
  firstTime = true;
  return first;
}
