// The terminal as the game loads it: the real scene file and its scripted visit,
// tests/fixtures/input/terminal_play.json (written by tools/scenes/make_terminal_play.py).
#include <gtest/gtest.h>

#include <string>

#include "items/character_manager.h"
#include "items/cloth_attacher_objects.h"
#include "items/interactable.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider_2d.h"
#include "stage/stations/bag_scanning_handler.h"
#include "stage/stations/fish_weight_handler.h"
#include "stage/stations/security_scanner_handler.h"
#include "stage/stations/weight_measuring_handler.h"
#include "stage/uper_right_glass.h"
#include "tests/common/location_scene.h"

namespace {

using location_test::LocationScene;

const char* const kScene = "2_terminal";
const char* const kBags[] = {"RedSuitcase", "BlueSuitcase", "GreenBackpack",
                             "YellowBag",   "PinkCase",     "PurpleDuffel"};

class Terminal : public LocationScene {
 protected:
  Terminal() : LocationScene(kScene) {}

  float needleAngle(const std::string& path) {
    float z = object(path).transform().eulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
  Interactable& item(const std::string& path) { return component<Interactable>(path); }
};

TEST_F(Terminal, LoadsAsNumberFourWithEveryMachineWired) {
  ASSERT_GT(settings.scenes.size(), 4u);
  EXPECT_EQ(settings.scenes[4], kScene);
  engine.loadScene(4);
  frames(2);
  EXPECT_EQ(engine.activeScene().name(), kScene);
  const auto [items, activities] = expectTouchablesWired();
  EXPECT_GE(items, 4 + 1 + 6 + 4 + 8);  // children, the pilot, bags, clothes, the rest
  EXPECT_GE(activities, 2);             // the departure board and the plane
  // Every bag has its x-ray and its weight picture, named exactly like it.
  auto& belt = component<BagScanningHandler>("Security/XrayBelt");
  auto& scale = component<WeightMeasuringHandler>("LuggageScale");
  for (const char* bag : kBags) {
    bool xray = false, weight = false;
    for (auto& p : belt.bagsOnScreen) xray |= p->name() == bag && !p->activeSelf();
    for (auto& p : scale.bagsOnScreen) weight |= p->name() == bag && !p->activeSelf();
    EXPECT_TRUE(xray && weight) << bag;
  }
  EXPECT_TRUE(object("GreenBackpack").compareTag("ContainsWeapon"));
  EXPECT_TRUE(object("PurpleDuffel").compareTag("ContainsWeapon"));
  EXPECT_TRUE(component<FishWeightHandler>("FishScale").needle);
  EXPECT_TRUE(component<SecurityScannerHandler>("BodyScanner").scannerSound);
  // Behind the closed glass the case's shelf takes nothing and its things stay put.
  EXPECT_FALSE(component<tt::Collider2D>("CaseShelf").enabled());
  EXPECT_FALSE(item("CaseShelf/P1/SnowGlobe").isAllowToDrag);
  EXPECT_TRUE(component<UperRightGLass>("GiftCounter/P1/Key").glass);
  // The travel clothes are the children's fourth and fifth tops.
  EXPECT_EQ(component<ClothAttacherObjects>("ClothesUpper/P1/GirlsCoat").currentIndexHolding, 3);
  EXPECT_EQ(component<ClothAttacherObjects>("ClothesLower/P2/BoysSunHat").currentIndexHolding, 4);
}

// The scripted visit: a suitcase weighed and taken off, a fish weighed, a suitcase caught
// again while it slid onto the scale, a bag through the x-ray belt, a backpack with scissors
// sent back with the alarm, and Lily through the body scanner.
TEST_F(Terminal, ScriptedVisitRunsEveryMachine) {
  load();
  visit("terminal_play.json");
  auto& scale = component<WeightMeasuringHandler>("LuggageScale");
  playTo(80);  // the suitcase lies on the scale, locked, its weight showing
  EXPECT_TRUE(scale.OnMachine);
  EXPECT_FALSE(item("LuggageScale/P1/BlueSuitcase").isAllowToDrag);
  EXPECT_TRUE(object("LuggageScale/P1/BlueSuitcase/BlueSuitcase").activeSelf());
  EXPECT_GT(needleAngle("LuggageScale/Needle"), 1.0f);
  playTo(400);  // the needle is out, the suitcase free
  EXPECT_NEAR(needleAngle("LuggageScale/Needle"), 55, 0.01f);
  EXPECT_TRUE(item("LuggageScale/P1/BlueSuitcase").isAllowToDrag);
  EXPECT_FALSE(object("LuggageScale/P1/BlueSuitcase/BlueSuitcase").activeSelf());
  playTo(448);  // taken off: the needle swings home with the scale closed
  EXPECT_FALSE(scale.OnMachine);
  EXPECT_FALSE(component<tt::Collider2D>("LuggageScale").enabled());
  playTo(490);
  EXPECT_NEAR(needleAngle("LuggageScale/Needle"), 0, 0.01f);
  EXPECT_TRUE(component<tt::Collider2D>("LuggageScale").enabled());

  auto& fish = component<FishWeightHandler>("FishScale");
  playTo(560);
  EXPECT_TRUE(fish.OnMachine);
  EXPECT_FALSE(item("FishScale/P1/FishBlue").isAllowToDrag);
  playTo(880);
  EXPECT_NEAR(needleAngle("FishScale/Needle"), -52, 0.01f);
  EXPECT_TRUE(item("FishScale/P1/FishBlue").isAllowToDrag);

  // Caught again on its way onto the scale: no arrival, so the scale did nothing.
  playTo(950);
  EXPECT_FALSE(logged("RedSuitcase"));
  EXPECT_FALSE(scale.OnMachine);
  EXPECT_EQ(parentPath("RedSuitcase"), "");
  EXPECT_TRUE(item("RedSuitcase").isOnGround);
  EXPECT_TRUE(item("RedSuitcase").isAllowToDrag);

  // The yellow bag rides through, beeps and waits at the end of the belt.
  auto& beltAnimator = component<tt::Animator>("Security/XrayBelt/Stripes");
  playTo(1100);
  EXPECT_TRUE(logged("YellowBag"));
  EXPECT_TRUE(beltAnimator.enabled());
  EXPECT_FALSE(item("Security/XrayBelt/P1/YellowBag").isAllowToDrag);
  EXPECT_TRUE(object("Security/XrayBelt/P1/YellowBag/YellowBag").activeSelf());
  playTo(1350);
  EXPECT_EQ(parentPath("YellowBag"), "");  // off the belt: the bag itself is at the root
  EXPECT_NEAR(object("YellowBag").transform().position().x, 12.9f, 1e-3f);
  EXPECT_FALSE(beltAnimator.enabled());
  EXPECT_FALSE(object("Security/YellowBag").activeSelf());
  EXPECT_FALSE(item("YellowBag").isAllowToDrag);
  playTo(1420);
  EXPECT_TRUE(item("YellowBag").isAllowToDrag);

  // The backpack hides scissors: the alarm, the red cross, and back to the start.
  playTo(1510);
  EXPECT_TRUE(object("Security/CrossMark").activeSelf());
  EXPECT_NEAR(object("Security/XrayBelt/P1/GreenBackpack").transform().position().x, 10.6f, 1e-3f);
  playTo(1690);
  EXPECT_FALSE(object("Security/CrossMark").activeSelf());
  EXPECT_NEAR(object("Security/XrayBelt/P1/GreenBackpack").transform().position().x, 8.3f, 1e-3f);
  EXPECT_TRUE(item("Security/XrayBelt/P1/GreenBackpack").isAllowToDrag);
  EXPECT_FALSE(object("Security/GreenBackpack").activeSelf());

  // Lily in the body scanner, and out again.
  auto& scanner = component<SecurityScannerHandler>("BodyScanner");
  auto& hum = component<tt::AudioSource>("BodyScanner");
  playTo(1850);
  EXPECT_EQ(parentPath("BodyScanner/Spot/Lily"), "BodyScanner/Spot");
  EXPECT_TRUE(scanner.check);
  EXPECT_TRUE(hum.isPlaying());
  EXPECT_TRUE(component<tt::Animator>("BodyScanner/Light").enabled());
  playTo(1960);
  EXPECT_EQ(parentPath("Lily"), "");
  EXPECT_FALSE(scanner.check);
  EXPECT_FALSE(hum.isPlaying());
  EXPECT_FALSE(component<tt::Animator>("BodyScanner/Light").enabled());
  EXPECT_FALSE(ItemMover::selectedItem);
}

}  // namespace
