// The terminal's machines: the x-ray belt, the body scanner and the two scales, each a
// placing area whose placed event its handler answers.
#include <gtest/gtest.h>

#include <string>

#include "items/interactable.h"
#include "items/placing_object_data.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/log.h"
#include "platform/physics/box_collider_2d.h"
#include "stage/stations/bag_scanning_handler.h"
#include "stage/stations/fish_weight_handler.h"
#include "stage/stations/security_scanner_handler.h"
#include "stage/stations/weight_measuring_handler.h"
#include "tests/common/expect_near.h"
#include "tests/common/stage_scene.h"

namespace {

using stage_test::StageScene;

// A station under a "Hall" object: a placing area at the origin whose first child is its
// point, with the handler `H` beside it; items are put on the point and announced the way
// an arrival is.
class Stations : public StageScene {
 protected:
  // Creates the station inactive and hands back its handler, so that a test can fill the public
  // fields first. Nothing starts until open() is called. It also creates the hall, the point and
  // the area, which place() and picture() need.
  template <class H>
  H* station(const std::string& name) {
    hall = engine.createObject("Hall");
    stationObject = engine.createObject(name, &hall->transform());
    stationObject->setActive(false);
    stationBox = stationObject->addComponent<tt::BoxCollider2D>();
    stationBox->setSize({2, 2});
    spot = engine.createObject("Spot", &stationObject->transform());
    area = stationObject->addComponent<PlacingObjectData>();
    area->arrayOfPoints = {spot};
    H* handler = stationObject->addComponent<H>();
    return handler;
  }
  // Activates the filled station and gives it one frame for its start step.
  void open() {
    stationObject->setActive(true);
    frames(1);
  }
  // An item on the station's point, announced as arrived.
  Interactable* place(const std::string& name, const std::string& tag = "Untagged") {
    // The item becomes a child of the point before the event is raised, because the event passes
    // only the point and not the item.
    tt::GameObject* g = engine.createObject(name, &spot->transform());
    g->setTag(tag);
    // A scale other than 1 lets a test notice when changing parents along the way has altered the
    // item's size.
    g->transform().setLocalScale({0.8f, 0.8f, 1});
    auto* item = g->addComponent<Interactable>();
    area->PlayObjectPlacedEvent(&spot->transform());
    return item;
  }
  // Makes a hidden picture under the hall; give it the name of the bag it belongs to, since that
  // is how the handler finds it. Call station() first, because the hall does not exist before.
  tt::GameObject* picture(const std::string& name) {
    tt::GameObject* p = engine.createObject(name, &hall->transform());
    p->setActive(false);
    return p;
  }
  tt::GameObject* marker(const std::string& name, tt::Vec3 at) {
    tt::GameObject* g = engine.createObject(name);
    g->transform().setPosition(at);
    return g;
  }

  tt::GameObject* hall = nullptr;
  tt::GameObject* stationObject = nullptr;
  tt::BoxCollider2D* stationBox = nullptr;
  tt::GameObject* spot = nullptr;
  PlacingObjectData* area = nullptr;
};

// --- the x-ray belt ----------------------------------------------------------------------

class XrayBelt : public Stations {
 protected:
  void build() {
    belt = station<BagScanningHandler>("Xray");
    conveyer = engine.createObject("Belt");
    beltAnimator = conveyer->addComponent<tt::Animator>();
    beltAnimator->setEnabled(false);
    belt->conveyer = conveyer;
    // The stops lie on a line at x = 0, 3 and 6, with the parking point at y = -4 off that line,
    // so each position tells which stage a bag or picture has reached.
    belt->point = marker("Scanner", {3, 0, 0});
    belt->exit = marker("Exit", {6, 0, 0});
    belt->bagPoint = marker("Parking", {0, -4, 0});
    // At this value each leg of three units is finished when the tests look after 1.05 s.
    belt->conveyerSpeed = 1;
    belt->conveyerSound = clip("belt");
    belt->alarmSound = clip("alarm");
    belt->beepSound = clip("beep");
    cross = engine.createObject("Cross");
    cross->setActive(false);
    belt->crossMark = cross;
    open();
  }
  // Parked means three things together: hidden, back under the hall instead of under the bag, and
  // moved to the bag point.
  bool parkedAtBagPoint(tt::GameObject* p) const {
    return !p->activeSelf() && p->transform().parent() == &hall->transform() &&
           tt::distance(p->transform().position(), tt::Vec3{0, -4, 0}) < 1e-4f;
  }

  BagScanningHandler* belt = nullptr;
  tt::GameObject* conveyer = nullptr;
  tt::Animator* beltAnimator = nullptr;
  tt::GameObject* cross = nullptr;
};

// The timeline is about one second to the scanner, a second's pause, a second to the exit, and one
// more second before the bag may be dragged.
TEST_F(XrayBelt, AClearedBagRidesThroughBeepsAndEndsAtTheExitFreeOfTheBelt) {
  build();
  tt::GameObject* shot = picture("RedSuitcase");
  // The matching picture is second in the list, so index 1 proves a search by name and not just
  // the use of the first entry.
  belt->bagsOnScreen = {picture("BlueBag"), shot};
  Interactable* bag = place("RedSuitcase");
  EXPECT_TRUE(logged("RedSuitcase"));
  EXPECT_FALSE(bag->isAllowToDrag);
  EXPECT_TRUE(beltAnimator->enabled());
  EXPECT_EQ(loops->clip, belt->conveyerSound);
  EXPECT_EQ(belt->index, 1);
  EXPECT_TRUE(shot->activeSelf());
  // The picture hangs under the bag, which makes it travel along without being moved separately.
  EXPECT_EQ(shot->transform().parent(), &bag->transform());

  seconds(1.05f);  // in the scanner
  EXPECT_NEAR(bag->transform().position().x, 3, 1e-3f);
  EXPECT_FALSE(beltAnimator->enabled());
  EXPECT_FALSE(loops->isPlaying());
  EXPECT_EQ(effects->oneShotCount(), 1);  // the beep
  EXPECT_FALSE(cross->activeSelf());

  seconds(1.0f + 1.05f);  // the pause, then on to the exit
  EXPECT_NEAR(bag->transform().position().x, 6, 1e-3f);
  // The bag has left the point, so it is no longer the station's child, yet it keeps the scale it
  // was placed with.
  EXPECT_EQ(bag->transform().parent(), nullptr);
  tt::testing::expectNear(bag->transform().localScale(), {0.8f, 0.8f, 1});
  EXPECT_TRUE(parkedAtBagPoint(shot));
  EXPECT_FALSE(bag->isAllowToDrag);
  seconds(1.05f);
  EXPECT_TRUE(bag->isAllowToDrag);
}

// The tag alone decides between beep and alarm. The cross shows for the one-second pause, then the
// belt runs again and takes the bag back to x = 0, where it is still a child of the point and can
// be dragged at once.
TEST_F(XrayBelt, ABagWithSomethingForbiddenSoundsTheAlarmAndComesBack) {
  build();
  tt::GameObject* shot = picture("Backpack");
  belt->bagsOnScreen = {shot};
  Interactable* bag = place("Backpack", "ContainsWeapon");
  seconds(1.05f);
  EXPECT_TRUE(cross->activeSelf());
  EXPECT_EQ(effects->oneShotCount(), 1);  // the alarm, no beep
  seconds(1.0f);
  EXPECT_FALSE(cross->activeSelf());
  EXPECT_TRUE(beltAnimator->enabled());
  seconds(1.05f);
  EXPECT_NEAR(bag->transform().position().x, 0, 1e-3f);
  EXPECT_EQ(bag->transform().parent(), &spot->transform());
  EXPECT_TRUE(bag->isAllowToDrag);
  EXPECT_TRUE(parkedAtBagPoint(shot));
  EXPECT_FALSE(beltAnimator->enabled());
}

// Without a picture of its name the bag still makes its whole run and comes free again,
// instead of the run stopping at a picture that is not there.
TEST_F(XrayBelt, ABagWithoutAPictureStillFinishesItsRun) {
  build();
  // Runs both routes, to the exit and back to the start, with an empty picture list; index is then
  // -1, which must not be used to reach into the list.
  for (const char* tag : {"Untagged", "ContainsWeapon"}) {
    Interactable* bag = place(std::string("Bag") + tag, tag);
    EXPECT_EQ(belt->index, -1);
    // Long enough for the longer route: ride, pause, ride and the wait before the bag comes free.
    seconds(1.05f + 1.0f + 1.05f + 1.05f);
    EXPECT_TRUE(bag->isAllowToDrag) << tag;
    EXPECT_FALSE(beltAnimator->enabled()) << tag;
    EXPECT_FALSE(loops->isPlaying()) << tag;
    bag->gameObject().transform().setParent(nullptr);
  }
}

// A second bag placed while the first still rides takes over `index`; each run parks only
// the picture it showed.
TEST_F(XrayBelt, EachBagParksItsOwnPicture) {
  build();
  tt::GameObject* first = picture("First");
  tt::GameObject* second = picture("Second");
  belt->bagsOnScreen = {first, second};
  place("First");
  // One second of riding plus half of the pause, so the first run is still under way when the
  // second bag arrives.
  seconds(1.5f);  // the first bag waits in the scanner
  EXPECT_EQ(belt->index, 0);
  tt::GameObject* next = engine.createObject("Second", &hall->transform());
  next->addComponent<Interactable>();
  // The first bag still hangs on the usual point, so the second one gets a point of its own and
  // the event finds it there.
  tt::GameObject* otherSpot = engine.createObject("OtherSpot", &stationObject->transform());
  next->transform().setParent(&otherSpot->transform(), false);
  area->PlayObjectPlacedEvent(&otherSpot->transform());
  EXPECT_EQ(belt->index, 1);
  // The first bag is now 3.2 s into its run and past the exit, while the second is at 1.7 s and
  // still waiting in the scanner. Parking by the shared index would hide the wrong picture here.
  seconds(1.7f);  // the first bag is through
  EXPECT_TRUE(parkedAtBagPoint(first));
  EXPECT_TRUE(second->activeSelf());
  seconds(1.5f);
  EXPECT_TRUE(parkedAtBagPoint(second));
}

// --- the body scanner --------------------------------------------------------------------

class BodyScanner : public Stations {
 protected:
  // The light and the hum are both off at the start, so either one running can only come from the
  // scanner. The hum loops, so it does not end by itself while a test lets frames pass.
  void build() {
    scanner = station<SecurityScannerHandler>("Arch");
    light = engine.createObject("Light");
    lightAnimator = light->addComponent<tt::Animator>();
    lightAnimator->setEnabled(false);
    hum = engine.createObject("Hum")->addComponent<tt::AudioSource>();
    hum->playOnAwake = false;
    hum->clip = clip("hum");
    hum->loop = true;
    scanner->scannerLight = light;
    scanner->scannerSound = hum;
    open();
  }
  SecurityScannerHandler* scanner = nullptr;
  tt::GameObject* light = nullptr;
  tt::Animator* lightAnimator = nullptr;
  tt::AudioSource* hum = nullptr;
};

TEST_F(BodyScanner, ScansACharacterUntilItStepsOut) {
  build();
  Interactable* child = place("Lily", "Character");
  EXPECT_TRUE(scanner->check);
  EXPECT_TRUE(lightAnimator->enabled());
  EXPECT_TRUE(hum->isPlaying());
  frames(10);
  EXPECT_TRUE(hum->isPlaying());
  // Leaving is not announced by an event; the scanner has to see the empty point in its next
  // frame.
  child->transform().setParent(nullptr);
  frames(1);
  EXPECT_FALSE(scanner->check);
  EXPECT_FALSE(lightAnimator->enabled());
  EXPECT_FALSE(hum->isPlaying());
}

// The suitcase has no "Character" tag, and the placed event alone must not start a scan.
TEST_F(BodyScanner, AnythingElseChangesNothing) {
  build();
  place("Suitcase");
  frames(2);
  EXPECT_FALSE(scanner->check);
  EXPECT_FALSE(lightAnimator->enabled());
  EXPECT_FALSE(hum->isPlaying());
}

// --- the scales --------------------------------------------------------------------------

struct ScaleCase {
  const char* name;
  // The z angle in degrees where the needle comes to rest; the sign gives the direction of the
  // swing.
  float swing;
  bool withPicture;
};

// Runs the same sequence against both handlers; withPicture chooses the luggage scale with its bag
// picture, otherwise the fish scale is built.
class Scale : public Stations, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(Scale, HoldsTheItemWhileTheNeedleSwingsThenLetsTheNeedleHomeWhenEmptied) {
  const ScaleCase c = GetParam();
  tt::GameObject* needle = engine.createObject("Needle");
  tt::GameObject* shot = nullptr;
  // The two handlers are of different types, so the test keeps a pointer to the flag of whichever
  // was built and shares the remaining steps.
  bool* onMachine = nullptr;
  if (c.withPicture) {
    auto* scale = station<WeightMeasuringHandler>("LuggageScale");
    shot = picture("Suitcase");
    scale->bagsOnScreen = {shot};
    scale->needle = needle;
    onMachine = &scale->OnMachine;
  } else {
    auto* scale = station<FishWeightHandler>("FishScale");
    scale->needle = needle;
    onMachine = &scale->OnMachine;
  }
  open();
  Interactable* item = place("Suitcase");
  EXPECT_TRUE(logged("Suitcase"));
  EXPECT_TRUE(*onMachine);
  EXPECT_FALSE(item->isAllowToDrag);
  if (shot) {
    EXPECT_TRUE(shot->activeSelf());
  }
  seconds(2.5f);
  EXPECT_FALSE(item->isAllowToDrag);  // locked for the whole swing
  seconds(2.55f);
  // Angles are read back from 0 to 360, so the fish scale's -52 is expected as 360 - 52 = 308,
  // while the luggage scale's 55 stays as it is.
  EXPECT_NEAR(needle->transform().eulerAngles().z, c.swing < 0 ? 360 + c.swing : c.swing, 0.01f);
  EXPECT_TRUE(item->isAllowToDrag);
  if (shot) {
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_EQ(shot->transform().parent(), &item->transform());
  }

  // Taking the item off is noticed in the next frame, which clears the flag and starts the
  // needle's way back.
  item->transform().setParent(nullptr);
  frames(1);
  EXPECT_FALSE(*onMachine);
  EXPECT_FALSE(stationBox->enabled());  // nothing can be put on while the needle returns
  // The return is much quicker than the five-second swing: half a second later the needle is at 0
  // and the tap area is open again.
  seconds(0.5f);
  EXPECT_NEAR(needle->transform().eulerAngles().z, 0, 0.01f);
  EXPECT_TRUE(stationBox->enabled());
}

INSTANTIATE_TEST_SUITE_P(LuggageAndFish, Scale,
                         ::testing::Values(ScaleCase{"luggage", 55, true},
                                           ScaleCase{"fish", -52, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A luggage scale without pictures (its list empty by default) still weighs and frees.
TEST_F(Stations, ALuggageScaleWithoutPicturesStillWeighs) {
  auto* scale = station<WeightMeasuringHandler>("LuggageScale");
  tt::GameObject* needle = engine.createObject("Needle");
  scale->needle = needle;
  open();
  Interactable* item = place("Trolley");
  // -1 means that no picture matched; the weighing has to run on without one.
  EXPECT_EQ(scale->index, -1);
  // The full five-second swing plus a small margin for frame steps.
  seconds(5.05f);
  EXPECT_TRUE(item->isAllowToDrag);
}

}  // namespace
