/*
 * Checks how the stage's tappable components answer a tap: changing a picture or animation state,
 * switching objects and effects with their sounds, handing out items and playing one animation.
 * Some tests call StartActivity directly, others send the touch through ItemMover, where the tap
 * area must be enabled and the release needs a few frames to finish. Components get their fields
 * first and one frame to start before they are tapped. The pan lock, the dragged item and the game
 * flags are static, so steps that depend on them set or clear them explicitly.
 */
#include <gtest/gtest.h>

#include "items/interactable.h"
#include "items/item_mover.h"
#include "items/placing_object_data.h"
#include "items/sort_order_script.h"
#include "platform/anim/animator.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/event_system.h"
#include "stage/object_generator.h"
#include "stage/single_animation_script.h"
#include "stage/state_changer_object.h"
#include "stage/switcher_object.h"
#include "stage/tap_guard.h"
#include "tests/common/stage_scene.h"

namespace {

using stage_test::StageScene;

class TapActivities : public StageScene {
 protected:
  // An object at a world point with a tap area and the drag controller's touch marker.
  tt::GameObject* tappable(const std::string& name, tt::Vec3 at = {0, 0, 0}) {
    tt::GameObject* g = engine.createObject(name);
    g->transform().setPosition(at);
    g->addComponent<tt::BoxCollider2D>();
    g->addComponent<SortOrderScript>();
    return g;
  }
  // Makes a one-second clip that has a name and no content, which is enough where only the state's
  // name or the length counts. A clip that cannot be made is reported with the loader's message,
  // and the caller then gets null.
  static std::shared_ptr<tt::AnimationClip> animationClip(const std::string& name) {
    std::string error;
    auto clip = tt::AnimationClip::fromJson(tt::Json{{"length", 1.0}}, name, error);
    EXPECT_TRUE(clip) << error;
    return clip;
  }
};

// --- the UI guard -----------------------------------------------------------------------

TEST_F(TapActivities, GuardIgnoresTapsDuringADragOrOnTheUi) {
  tt::GameObject* panel = uiPanelAtScreenCentre();
  tt::GameObject* dragged = engine.createObject("Dragged");
  // The screen's centre lies on the panel, while the second point is well outside it.
  const tt::Vec2 onUi{960, 540};
  const tt::Vec2 offUi{200, 200};
  // One row of the table: which condition is in force, where finger and mouse are, whether an item
  // is dragged or a UI element selected, and the expected answer.
  struct Case {
    const char* what;
    bool touchCondition;
    bool fingerOnUi, fingerOffUi, mouseOverUi, dragging, uiSelected;
    bool blocked;
  };
  // The two rows with the mouse over the UI have the same input and differ only in touchCondition:
  // with it on the mouse is ignored, with it off the mouse blocks the tap.
  const Case cases[] = {
      {"nothing in the way", true, false, true, false, false, false, false},
      {"an item is dragged", true, false, true, false, true, false, true},
      {"finger on the UI", true, true, false, false, false, false, true},
      {"a UI element is selected", true, false, true, false, false, true, true},
      {"mouse over the UI, touch condition", true, false, false, true, false, false, false},
      {"mouse over the UI, no touch condition", false, false, false, true, false, false, true},
      {"mouse off the UI, no touch condition", false, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tt::Input::reset();
    GameManager::enableTouchCondition = c.touchCondition;
    // Written for each row, also as null, because the static would otherwise keep the item from
    // the row before.
    ItemMover::selectedItem = c.dragging ? dragged : nullptr;
    if (c.fingerOnUi) fingerDown(onUi);
    if (c.fingerOffUi) fingerDown(offUi);
    tt::Input::injectMouseMove(c.mouseOverUi ? onUi : offUi);
    frames(1);
    // Selected after the frame, so nothing that happens during the frame can change the selection
    // before the guard is asked.
    tt::EventSystem::current()->setSelectedGameObject(c.uiSelected ? panel : nullptr);
    EXPECT_EQ(stage::isTapBlockedByDragOrUi(), c.blocked);
    // Lifts the finger and lets a frame pass, so that no touch is left over for the next row.
    if (c.fingerOnUi) fingerUp(onUi);
    if (c.fingerOffUi) fingerUp(offUi);
    frames(1);
  }
}

TEST_F(TapActivities, GuardedActivitiesIgnoreATapOnAUiButtonAndWhileDisabled) {
  tt::GameObject* lamp = engine.createObject("LampSwitch");
  auto* switcher = lamp->addComponent<SwitcherObject>();
  auto* changer = lamp->addComponent<StateChangerObject>();
  changer->isSpriteBased = true;
  changer->arrayOfSpritesToChangeWith = {sprite(1, 1, "a")};
  frames(1);
  uiPanelAtScreenCentre();
  fingerDown({960, 540});
  frames(1);
  switcher->StartActivity();
  changer->StartActivity();
  // touchCount differs between the two: in the switcher it is a flag that is true while the next
  // tap will turn things on, in the changer a running number. Both unchanged, and the pan lock not
  // taken, means that the tap was ignored completely.
  EXPECT_TRUE(switcher->touchCount);
  EXPECT_EQ(changer->touchCount, 0);
  EXPECT_FALSE(CameraController::stop);

  // The finger leaves the UI first, so in the second half being disabled is the only thing left
  // that can stop the tap.
  fingerUp({960, 540});
  frames(2);
  switcher->setEnabled(false);
  changer->setEnabled(false);
  switcher->StartActivity();
  changer->StartActivity();
  EXPECT_TRUE(switcher->touchCount);
  EXPECT_EQ(changer->touchCount, 0);
}

// --- StateChangerObject -------------------------------------------------------------------

TEST_F(TapActivities, StateChangerCyclesSpritesAndHoldsThePanLockUntilRelease) {
  tt::GameObject* g = engine.createObject("Poster");
  auto* renderer = g->addComponent<tt::SpriteRenderer>();
  auto* changer = g->addComponent<StateChangerObject>();
  changer->isSpriteBased = true;
  changer->arrayOfSpritesToChangeWith = {sprite(1, 1, "s0"), sprite(1, 1, "s1"),
                                         sprite(1, 1, "s2")};
  changer->tappingSound = clip("tap");
  frames(1);

  std::vector<std::string> shown;
  for (int tap = 0; tap < 5; ++tap) {
    changer->StartActivity();
    EXPECT_TRUE(CameraController::stop);
    changer->StopActivity();
    EXPECT_FALSE(CameraController::stop);
    shown.push_back(renderer->sprite->name());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"s0", "s1", "s2", "s0", "s1"}));
  EXPECT_EQ(effects->oneShotCount(), 5);
}

TEST_F(TapActivities, StateChangerPlaysTheStateNamedAfterTheNextClip) {
  tt::GameObject* g = engine.createObject("Fan");
  auto* animator = g->addComponent<tt::Animator>();
  animator->controller = tt::AnimatorController::make(
      {{"Idle", animationClip("Idle")}, {"Spin", animationClip("Spin")}});
  auto* changer = g->addComponent<StateChangerObject>();
  // These clips are separate objects from those in the controller and in the opposite order, so
  // the states can be matched only by name. The third tap wraps round to "Spin".
  changer->arrayOfAnimatioinClips = {animationClip("Spin"), animationClip("Idle")};
  frames(1);
  std::vector<std::string> played;
  for (int tap = 0; tap < 3; ++tap) {
    changer->StartActivity();
    played.push_back(animator->currentStateName());
  }
  EXPECT_EQ(played, (std::vector<std::string>{"Spin", "Idle", "Spin"}));
}

// There is no entry to show and no length to wrap at, so the tap must leave both the sprite and
// the counter as they were.
TEST_F(TapActivities, StateChangerWithAnEmptyListShowsNothing) {
  tt::GameObject* g = engine.createObject("Empty");
  auto* renderer = g->addComponent<tt::SpriteRenderer>();
  auto* changer = g->addComponent<StateChangerObject>();
  changer->isSpriteBased = true;
  frames(1);
  changer->StartActivity();
  EXPECT_EQ(renderer->sprite, nullptr);
  EXPECT_EQ(changer->touchCount, 0);
}

// --- SwitcherObject ----------------------------------------------------------------------

TEST_F(TapActivities, ObjectSwitcherShowsAndHidesWithItsLoop) {
  tt::GameObject* g = tappable("TvSwitch");
  auto* switcher = g->addComponent<SwitcherObject>();
  tt::GameObject* screen = engine.createObject("Screen");
  tt::GameObject* glow = engine.createObject("Glow");
  screen->setActive(false);
  glow->setActive(false);
  switcher->arrayOfToTurnOn = {screen, glow};
  switcher->tappingSound = clip("click");
  switcher->loopingSound = clip("hum");
  frames(1);
  // The switch was built without an audio source, so this one was added by the component's start
  // step, which also turned the tap area into a trigger.
  tt::AudioSource* own = switcher->audioSourceObject.get();
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(g->getComponent<tt::BoxCollider2D>()->isTrigger);
  EXPECT_TRUE(own->loop);
  EXPECT_FALSE(own->playOnAwake);

  switcher->StartActivity();
  EXPECT_TRUE(screen->activeSelf() && glow->activeSelf());
  EXPECT_TRUE(own->isPlaying());
  EXPECT_EQ(own->clip, switcher->loopingSound);
  // The click is a one-shot on the switch's own source, played over the loop that the same source
  // holds as its clip.
  EXPECT_EQ(own->oneShotCount(), 1);
  EXPECT_FALSE(switcher->touchCount);

  switcher->StartActivity();
  EXPECT_FALSE(screen->activeSelf() || glow->activeSelf());
  EXPECT_FALSE(own->isPlaying());
  // Turning off also clears the clip, and the flag is back at true, so a third tap would turn
  // things on again.
  EXPECT_EQ(own->clip, nullptr);
  EXPECT_TRUE(switcher->touchCount);
}

TEST_F(TapActivities, AnAddedSourceIsSilentWhenSoundIsOff) {
  // Has to be set before the frame in which the component starts, since the volume is chosen when
  // the source is added.
  GameManager::soundState = false;
  auto* switcher = engine.createObject("Switch")->addComponent<SwitcherObject>();
  frames(1);
  EXPECT_FLOAT_EQ(switcher->audioSourceObject->volume, 0);
}

TEST_F(TapActivities, ParticleSwitcherTogglesOrPlaysOnce) {
  // The switcher is given no reference to this source and has to find it by itself.
  tt::GameObject* music = engine.createObject("BGMusic");
  auto* musicSource = music->addComponent<tt::AudioSource>();
  // A volume other than 1 shows that the earlier value comes back and not simply full volume.
  musicSource->volume = 0.8f;

  tt::GameObject* g = engine.createObject("Fountain");
  auto* effect = engine.createObject("Spray")->addComponent<tt::ParticleSystem>();
  effect->playOnAwake = false;
  // The effect's length sets when the music returns in the one-shot part below.
  effect->duration = 0.5f;
  auto* switcher = g->addComponent<SwitcherObject>();
  switcher->isParticleSystemBased = true;
  switcher->arrayOfParticleSystems = {effect};
  switcher->loopingSound = clip("water");
  switcher->turnOffBGMusic = true;
  frames(1);

  // Toggle: on until the next tap.
  switcher->StartActivity();
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_FLOAT_EQ(musicSource->volume, 0);
  switcher->StartActivity();
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_FLOAT_EQ(musicSource->volume, 0.8f);

  // One-shot: the music comes back when the first effect's cycle has passed.
  switcher->isParticleLoopBased = false;
  switcher->StartActivity();
  // In one-shot mode the flag stays true: there is no tap for turning off, and each tap starts the
  // effect anew.
  EXPECT_TRUE(switcher->touchCount);
  EXPECT_FLOAT_EQ(musicSource->volume, 0);
  EXPECT_TRUE(switcher->audioSourceObject->isPlaying());
  // The music is still muted at 0.4 s and back at 0.6 s, on either side of the effect's 0.5 s.
  seconds(0.4f);
  EXPECT_FLOAT_EQ(musicSource->volume, 0);
  seconds(0.2f);
  EXPECT_FLOAT_EQ(musicSource->volume, 0.8f);
  EXPECT_FALSE(switcher->audioSourceObject->isPlaying());
}

// --- ObjectGenerator ---------------------------------------------------------------------

class Generator : public TapActivities {
 protected:
  // A generator at the origin holding `count` items (and `spares` extra children after
  // them); the items land on a tray at (5, 0).
  ObjectGenerator* makeGenerator(int count, int spares, const std::string& name = "Dispenser") {
    mover = engine.createObject("Mover")->addComponent<ItemMover>();
    tray = engine.createObject("Tray");
    tray->transform().setPosition({5, 0, 0});
    tray->addComponent<tt::BoxCollider2D>()->setSize({2, 2});
    tray->addComponent<PlacingObjectData>();

    tt::GameObject* g = tappable(name);
    g->addComponent<tt::SpriteRenderer>()->sprite = sprite(1, 1);
    auto* generator = g->addComponent<ObjectGenerator>();
    generator->instantiationPoint = tray;
    generator->isGenerateInfinite = false;
    generator->isObjectToHideAutoAtStart = true;
    engine.createObject("Spout", &g->transform());  // child 0 stays behind
    for (int i = 0; i < count + spares; ++i) {
      tt::GameObject* item = engine.createObject("Item" + std::to_string(i), &g->transform());
      item->addComponent<tt::BoxCollider2D>();
      // The tray is the only area an item may land on, so a released item has one possible target.
      item->addComponent<Interactable>()->arrayOfAreasToCollideWith = {
          tray->getComponent<tt::Collider2D>()};
      // Only the first count items go into the holding list; the spares are merely children. The
      // items vector holds both, so with count = 3 the first spare is items[3].
      if (i < count) generator->arrayOfObjectsHolding.push_back(item);
      items.push_back(item);
    }
    // The start step runs here and hides the held items.
    frames(1);
    return generator;
  }
  // A whole tap through the drag controller at a world point.
  void tapAt(tt::Vec3 world) {
    mover->OnTouchBegin(0, {screenOf(world).x, screenOf(world).y, 0});
    mover->OnTouchEnded(0);
    frames(4);  // past the release step
  }
  // Handed out means that the item is visible, has landed on the tray as its child, and may now be
  // dragged.
  bool handedOut(int i) const {
    return items[i]->activeSelf() && items[i]->transform().parent() == &tray->transform() &&
           items[i]->getComponent<Interactable>()->isAllowToDrag;
  }

  ItemMover* mover = nullptr;
  tt::GameObject* tray = nullptr;
  std::vector<tt::GameObject*> items;
};

TEST_F(Generator, HandsOutItsItemsThenItsSpareChildrenWithACoolDown) {
  ObjectGenerator* generator = makeGenerator(3, 2);
  // Held items are locked at the start, so a drag cannot pull one out of the dispenser; landing on
  // the tray unlocks them.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(items[i]->getComponent<Interactable>()->isAllowToDrag);
  EXPECT_FALSE(items[0]->activeSelf());

  tapAt({0, 0, 0});
  EXPECT_TRUE(handedOut(0));
  tapAt({0, 0, 0});  // within 0.5 s: the tap area is off
  EXPECT_FALSE(handedOut(1));
  EXPECT_EQ(generator->currentIndexToActive, 1);

  // Waits out the half second during which the dispenser's tap area is off.
  seconds(0.5f);
  tapAt({0, 0, 0});
  seconds(0.5f);
  tapAt({0, 0, 0});
  EXPECT_TRUE(handedOut(1) && handedOut(2));
  EXPECT_EQ(generator->currentIndexToActive, 3);

  // Used up: child 1 (the spares, in order) on each tap, without cool-down.
  seconds(0.5f);
  tapAt({0, 0, 0});
  // Follows the previous tap directly, which would fail if the cool-down still applied to the
  // spares.
  tapAt({0, 0, 0});
  EXPECT_TRUE(handedOut(3) && handedOut(4));
  // Only the spout at child 0 is left, which is never handed out.
  EXPECT_EQ(generator->transform().childCount(), 1);
  tapAt({0, 0, 0});  // fewer than two children: nothing more
  EXPECT_EQ(generator->transform().childCount(), 1);
  EXPECT_FALSE(CameraController::stop);
}

TEST_F(Generator, InfiniteGeneratorWrapsAndACoffeeMachineServesFixedCups) {
  ObjectGenerator* generator = makeGenerator(2, 0, "CoffeeMachineButton");
  generator->isGenerateInfinite = true;
  std::vector<int> order;
  for (int tap = 0; tap < 3; ++tap) {
    // Read before the tap, because the tap moves the counter on. The counter may stand at 2, one
    // past the end, hence the remainder: 2 % 2 = 0.
    const int next = generator->currentIndexToActive % 2;
    generator->StartActivity();
    // Called directly, so the next tap needs no waiting time.
    generator->ResetObject();
    order.push_back(next);
    EXPECT_TRUE(items[next]->activeSelf());
    // Unlike the items in the test above, these cups stay locked after they appear.
    EXPECT_FALSE(items[next]->getComponent<Interactable>()->isAllowToDrag);
  }
  EXPECT_EQ(order, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(generator->currentIndexToActive, 1);  // wrapped to 0, then counted once
}

TEST_F(Generator, NothingIsHandedOutWhileAnItemIsDraggedOrWhenDisabled) {
  ObjectGenerator* generator = makeGenerator(1, 0);
  // Which object is dragged does not matter; a selection that is not null is enough to hold back
  // the item.
  ItemMover::selectedItem = tray;
  generator->StartActivity();
  EXPECT_TRUE(CameraController::stop);  // held until the finger lifts
  EXPECT_FALSE(items[0]->activeSelf());
  ItemMover::selectedItem = nullptr;
  // No release is played here, so the lock is cleared by hand. Otherwise the check after the
  // disabled tap would read the value left by the first one.
  CameraController::stop = false;
  generator->setEnabled(false);
  generator->StartActivity();
  EXPECT_FALSE(CameraController::stop);
  EXPECT_FALSE(items[0]->activeSelf());
}

TEST_F(Generator, PickWhenClickPutsTheItemInTheFinger) {
  ObjectGenerator* generator = makeGenerator(1, 0);
  generator->isObjectPickWhenClick = true;
  tt::GameObject* item = items[0];
  item->addComponent<SortOrderScript>();
  item->addComponent<tt::SpriteRenderer>()->sortingOrder = 5;
  frames(1);
  // Slightly off the dispenser's centre, so an item that moved to the finger can be told from one
  // that stayed at the origin.
  const tt::Vec3 finger{0.02f, 0.01f, 0};
  // The finger goes into the input state as well as into the mover's call, so whichever of the two
  // is read gives the same point.
  fingerDown(screenOf(finger));
  frames(1);
  mover->OnTouchBegin(0, {screenOf(finger).x, screenOf(finger).y, 0});
  EXPECT_EQ(ItemMover::selectedItem.get(), item);
  EXPECT_NEAR(item->transform().position().x, finger.x, 1e-3);
  EXPECT_NEAR(item->transform().position().y, finger.y, 1e-3);
  // The item has left the dispenser and hangs on nothing while it is held.
  EXPECT_EQ(item->transform().parent(), nullptr);
}

// A toy coming round again may draw below the dispenser (it was on a shelf point): the
// finger still takes that toy, not the dispenser once more.
TEST_F(Generator, PickWhenClickHandsOutTheItemEvenWhenItDrawsBelowTheDispenser) {
  ObjectGenerator* generator = makeGenerator(2, 0);
  generator->isObjectPickWhenClick = true;
  generator->isGenerateInfinite = true;
  for (tt::GameObject* item : items) {
    item->addComponent<SortOrderScript>();
    item->addComponent<tt::SpriteRenderer>()->sortingOrder = -50;  // below the dispenser's 0
  }
  frames(1);
  const tt::Vec2 at = screenOf({0, 0, 0});
  // Three taps on two items have to give items 0, 1 and 0, so the last round takes a toy that has
  // been out before.
  for (int tap = 0; tap < 3; ++tap) {
    SCOPED_TRACE(tap);
    fingerDown(at);
    frames(1);
    mover->OnTouchBegin(0, {at.x, at.y, 0});
    EXPECT_EQ(ItemMover::selectedItem.get(), items[tap % 2]);
    mover->OnTouchEnded(0);
    fingerUp(at);
    seconds(0.6f);                                       // the release, then the dispenser's rest
    items[tap % 2]->transform().setPosition({0, 0, 0});  // left lying under the dispenser
  }
  // The counter ran 1, 2, then wrapped to 0 before the third toy and was raised to 1.
  EXPECT_EQ(generator->currentIndexToActive, 1);
}

// --- SingleAnimationScript ------------------------------------------------------------------

TEST_F(TapActivities, SingleAnimationCannotRestartUntilItsClipEnds) {
  tt::GameObject* g = tappable("Piano");
  auto* animator = g->addComponent<tt::Animator>();
  animator->controller = tt::AnimatorController::make(
      {{"Rest", animationClip("Rest")}, {"Play", animationClip("Play")}});
  auto* source = g->addComponent<tt::AudioSource>();
  source->playOnAwake = false;
  source->clip = clip("tune");
  source->loop = true;
  auto* effect = engine.createObject("Notes")->addComponent<tt::ParticleSystem>();
  effect->playOnAwake = false;
  auto* single = g->addComponent<SingleAnimationScript>();
  single->animationClipToPlay = animationClip("Play");
  single->particlePS = effect;
  frames(1);
  auto* mover = engine.createObject("Mover")->addComponent<ItemMover>();
  frames(1);

  const tt::Vec3 screen{screenOf({0, 0, 0}).x, screenOf({0, 0, 0}).y, 0};
  mover->OnTouchBegin(0, screen);
  EXPECT_EQ(animator->currentStateName(), "Play");
  EXPECT_TRUE(source->isPlaying() && effect->isPlaying());
  EXPECT_EQ(effects->oneShotCount(), 1);  // the button click
  mover->OnTouchEnded(0);
  frames(4);

  // Puts the animator back by hand, so that a tap that got through would show as "Play" instead of
  // "Rest".
  animator->Play("Rest");
  mover->OnTouchBegin(0, screen);  // the tap area is off while it plays
  EXPECT_EQ(animator->currentStateName(), "Rest");
  mover->OnTouchEnded(0);
  frames(4);

  // The end is called directly, as the clip has only a length. It stops sound and effect and opens
  // the tap area again, which the last tap relies on.
  single->EndAnimation();
  EXPECT_FALSE(source->isPlaying() || effect->isPlaying());
  mover->OnTouchBegin(0, screen);
  EXPECT_EQ(animator->currentStateName(), "Play");
}

TEST_F(TapActivities, SingleAnimationEventsForTheRiderAndTheHammer) {
  tt::GameObject* ride = engine.createObject("Ride");
  auto* single = ride->addComponent<SingleAnimationScript>();
  // Takes the place of child 0, so the arm becomes child 1. The rider is then found along arm,
  // seat and the seat's child.
  engine.createObject("Base", &ride->transform());
  tt::GameObject* arm = engine.createObject("Arm", &ride->transform());
  tt::GameObject* seat = engine.createObject("Seat", &arm->transform());
  auto* rider = engine.createObject("Rider", &seat->transform())->addComponent<Interactable>();
  single->hammerSound = clip("bang");
  single->numberSound = clip("five");
  frames(1);

  single->StopDrag();
  EXPECT_FALSE(rider->isAllowToDrag);
  single->AllowDrag();
  EXPECT_TRUE(rider->isAllowToDrag);
  // With two children on the seat, StopDrag leaves the rider's drag permission as it was.
  engine.createObject("Second", &seat->transform());  // not a lone rider any more
  single->StopDrag();
  EXPECT_TRUE(rider->isAllowToDrag);

  single->HammerParticle();
  EXPECT_EQ(effects->oneShotCount(), 1);
  // The hammer sounds at once, the number only later: still one sound after 1.3 s, two after 1.5
  // s.
  seconds(1.3f);
  EXPECT_EQ(effects->oneShotCount(), 1);
  seconds(0.2f);
  EXPECT_EQ(effects->oneShotCount(), 2);
}

}  // namespace
