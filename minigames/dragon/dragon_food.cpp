/*
 * Decides what happens to food when it is let go: over the dragon's mouth the game accepts or
 * refuses it, and anything not accepted travels back to its slot.
 */
#include "minigames/dragon/dragon_food.h"

#include <algorithm>
#include <cmath>

#include "items/drop_probe.h"
#include "minigames/dragon/dragon_game_script.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/transform.h"
#include "platform/tween.h"

void DragonFood::InteractedWith() {
  DragonGameScript* g = game.get();
  const tt::Vec3 at = transform().position();
  const auto under = drop::underReleasePoint({at.x, at.y}, drop::releaseRadius(boundsArea));
  tt::Collider2D* mouth = g ? g->mouthCollider() : nullptr;
  // Without a game or a mouth collider this is false, and the food simply goes home.
  const bool overMouth = mouth && std::find(under.begin(), under.end(), mouth) != under.end();
  if (overMouth && g->Accepts(*this)) {
    g->Accept(*this);
    Interactable::InteractedWith();  // onto the mouth's point, as any item onto an area
    return;
  }
  if (overMouth) g->Refuse(*this);
  HopHome();
}

void DragonFood::HopHome() {
  const tt::Vec3 from = transform().position();
  // ResetMe puts the food home at once, which is how the home position is learned; further down it
  // is set back to where it was let go so that the tween can show the way.
  ResetMe();
  const tt::Vec3 home = transform().position();
  if (!gameObject().activeInHierarchy()) return;
  const tt::Vec3 away = from - home;
  if (away.x * away.x + away.y * away.y < kTapReach * kTapReach) {
    // Only tapped: a little jump in its slot, so the tap is seen.
    const tt::Vec3 rest = transform().localPosition();
    tt::Ref<DragonFood> self(this);
    tt::Engine::current()
        .tweens()
        .add(gameObject(), kHopHomeSeconds,
             [self, rest](float u) {
               // Half a sine wave: no height at u = 0, full kTapJump at 0.5 and none at 1, so the
               // food ends where it rested.
               if (self)
                 self->transform().setLocalPosition(
                     rest + tt::Vec3{0, kTapJump * std::sin(3.14159265f * u), 0});
             })
        .setEase(tt::Ease::Linear);
    return;
  }
  transform().setPosition(from);
  tt::tween::move(transform(), home, kHopHomeSeconds).setEase(tt::Ease::OutBack);
}

static const tt::Registration<DragonFood> kType(
    "DragonFood",
    [](tt::ComponentTable<DragonFood>& t) {
      t.setting("game", &DragonFood::game,
                "the game that decides whether the dragon wants this food");
      t.state("kind", &DragonFood::kind);
      t.op("InteractedWith", &DragonFood::InteractedWith);
      t.op("HopHome", &DragonFood::HopHome);
    },
    "Interactable");
