// The beach as the game loads it: the real scene file and its scripted visit,
// tests/fixtures/input/beach_play.json (written by tools/scenes/make_beach_play.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/names.h"
#include "items/attacher_objects.h"
#include "items/character_manager.h"
#include "items/cloth_attacher_objects.h"
#include "items/interactable.h"
#include "items/item_mover.h"
#include "items/thread_renderer.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "stage/locker_object.h"
#include "stage/object_generator.h"
#include "stage/state_changer_object.h"
#include "stage/switcher_object.h"
#include "tests/common/location_scene.h"

namespace {

using location_test::LocationScene;

const char* const kScene = "4_beach";

class Beach : public LocationScene {
 protected:
  Beach() : LocationScene(kScene) {}

  std::string spriteOf(const std::string& path) {
    auto& r = component<tt::SpriteRenderer>(path);
    return r.sprite ? r.sprite->name() : "";
  }
  tt::Vec3 at(const std::string& path) { return object(path).transform().position(); }
  // Which entries of a list of outfit parts show, as a string of 0s and 1s.
  static std::string shown(const std::vector<tt::Ref<tt::GameObject>>& parts) {
    std::string s;
    for (const auto& p : parts) s += p && p->activeSelf() ? '1' : '0';
    return s;
  }
  void finger(tt::TouchPhase phase, tt::Vec3 world) {
    tt::Input::injectTouch(0, phase, tt::Camera::main()->worldToScreenPoint(world).xy());
  }
  std::string threadLayer(AttacherObjects& kite) {
    return kite.thread->getComponent<tt::LineRenderer>()->sortingLayerName;
  }
  // The thread's last point, where it leaves the kite.
  tt::Vec3 threadEnd(AttacherObjects& kite) {
    return kite.threadUsing->arrayOfThreadPoints.back()->transform().position();
  }
  // The point the thread passes through on its way from the stake: the hand holding the kite.
  tt::Vec3 threadMiddle(AttacherObjects& kite) {
    return kite.threadUsing->arrayOfThreadPoints[1]->transform().position();
  }
};

TEST_F(Beach, LoadsAsNumberSixWithEverythingTouchableWired) {
  ASSERT_GT(settings.scenes.size(), 6u);
  EXPECT_EQ(settings.scenes[6], kScene);
  engine.loadScene(6);
  frames(2);
  EXPECT_EQ(engine.activeScene().name(), kScene);
  const auto [items, activities] = expectTouchablesWired();
  // Children, the lifeguard, swimming things, sand toys, ice creams, clothes, the kite.
  EXPECT_GE(items, 4 + 1 + 4 + 5 + 3 + 4 + 1);
  EXPECT_GE(activities, 5);  // the parasol, the sand castle, the hut, the cart, the shower
  EXPECT_EQ(component<LockerObject>("BeachHut").currentState, lockerState::close);
  auto& cart = component<ObjectGenerator>("IceCreamCart");
  EXPECT_EQ(cart.arrayOfObjectsHolding.size(), 3u);
  EXPECT_TRUE(cart.isObjectPickWhenClick);  // straight into the finger
  // The waves and the boat move by themselves.
  for (const char* path :
       {"Sea/BoatLane/Boat", "Sea/Foam1/Wave", "Sea/Crest1/Wave", "Sea/GullLane1/Gull"})
    EXPECT_TRUE(component<tt::Animator>(path).enabled()) << path;
  // The kite's string runs from its stake to the kite, every hand may hold it.
  auto& kite = component<AttacherObjects>("Kite");
  ASSERT_TRUE(kite.threadUsing);
  EXPECT_NEAR(kite.threadUsing->arrayOfThreadPoints.front()->transform().position().x, -6.3f,
              1e-4f);
  EXPECT_EQ(kite.arrayOfAreasToCollideWith.size(), 2u * 5u);
  // The beach clothes are the children's sixth and seventh tops; trunks bring their pants.
  auto& trunks = component<ClothAttacherObjects>("RackLow/P1/BoysTrunks");
  EXPECT_EQ(trunks.currentIndexHolding, 5);
  EXPECT_EQ(trunks.pantsIndexToWear, 3);
  EXPECT_EQ(component<ClothAttacherObjects>("RackTop/P2/GirlsSwimsuitHat").currentIndexHolding, 6);
  EXPECT_EQ(component<ClothAttacherObjects>("RackTop/P1/GirlsSwimsuit").pantsIndexToWear, -1);
  for (const char* child : {"Lily", "Amara", "Ravi", "Sam"}) {
    auto& c = component<CharacterManager>(std::string("Main Camera/CharacterBar/Spot") +
                                          (child[0] == 'L'   ? "1/"
                                           : child[0] == 'A' ? "2/"
                                           : child[0] == 'R' ? "3/"
                                                             : "4/") +
                                          child);
    EXPECT_EQ(c.arrayOfDress.size(), 7u) << child;
    EXPECT_EQ(c.arrayOfPants.size(), c.isMale ? 5u : 0u) << child;
  }
}

// The scripted visit: the parasol folds, the sand castle takes shape, the hut opens and its swim
// ring goes on a towel, an ice cream from the cart into the lifeguard's hand; the kite pulled past
// the end of its string stops there while the finger goes on, glides back when let go in the sky,
// and then goes into the lifeguard's other hand; Ravi onto a towel and into his trunks; the shower.
TEST_F(Beach, ScriptedVisitPlaysWithEverythingOnTheBeach) {
  load();
  visit("beach_play.json");
  playTo(38);
  EXPECT_EQ(spriteOf("Parasol"), "parasol_closed");
  EXPECT_EQ(spriteOf("SandCastle"), "castle_heap");
  playTo(58);
  EXPECT_EQ(spriteOf("SandCastle"), "castle_small");
  playTo(90);
  EXPECT_EQ(component<LockerObject>("BeachHut").currentState, lockerState::open);
  playTo(145);
  EXPECT_EQ(parentPath("TowelPinkTop/P1/SwimRing"), "TowelPinkTop/P1");
  playTo(200);
  EXPECT_EQ(parentPath("Lifeguard/Figure/LeftArm_3/LeftHand/Grip/IceCreamPink"),
            "Lifeguard/Figure/LeftArm_3/LeftHand/Grip");

  // Held past the end of its string: the kite stops at the right edge of its reach while
  // the finger goes on, and the string's end stays on it.
  auto& kite = component<AttacherObjects>("Kite");
  playTo(245);
  EXPECT_EQ(ItemMover::selectedItem.get(), &kite.gameObject());
  EXPECT_NEAR(at("Kite").x, kite.maxX, 1e-4f);
  EXPECT_NEAR(threadEnd(kite).x, at("Kite").x, 1e-4f);
  EXPECT_NEAR(threadEnd(kite).y, at("Kite").y, 1e-4f);
  EXPECT_EQ(threadLayer(kite), "Drag_Layer");
  // Let go in the sky: back to its place in 0.25 s, its string back behind the things.
  playTo(290);
  EXPECT_EQ(parentPath("Kite"), "");
  EXPECT_NEAR(at("Kite").x, -4.6f, 1e-4f);
  EXPECT_NEAR(at("Kite").y, 1.9f, 1e-4f);
  EXPECT_NEAR(threadEnd(kite).x, -4.6f, 1e-4f);
  EXPECT_EQ(threadLayer(kite), "Default_Layer");
  playTo(350);
  const std::string held = "Lifeguard/Figure/RightArm_3/RightHand/Grip/Kite";
  EXPECT_EQ(parentPath(held), "Lifeguard/Figure/RightArm_3/RightHand/Grip");
  // Upside down and leaning out to the right, the hand's side; its string through the hand.
  EXPECT_NEAR(object(held).transform().eulerAngles().z, 155.0f, 0.5f);
  EXPECT_NEAR(threadMiddle(kite).x, at(held).x, 1e-4f);

  playTo(760);
  const std::string ravi = "TowelYellow/Seat/Spot/Ravi";
  auto& boy = component<CharacterManager>(ravi);
  EXPECT_EQ(boy.currentDressNumber, 5);
  EXPECT_EQ(shown(boy.arrayOfDress), "0000010");
  EXPECT_EQ(shown(boy.arrayOfPants), "00010");
  EXPECT_EQ(parentPath("RackLow/P1/BoysTrunks"), "RackLow/P1");
  EXPECT_TRUE(object("Shower/Water").activeSelf());
  EXPECT_TRUE(component<SwitcherObject>("Shower").audioSourceObject->isPlaying());
  EXPECT_FALSE(ItemMover::selectedItem);
  EXPECT_FALSE(CameraController::stop);
}

// The kite's reach, corner by corner: however far the finger goes, the kite stays inside its
// rectangle (held by the point the finger took it at, 0.55 above its knot), its string's end
// on it, and let go anywhere but a hand it glides home.
TEST_F(Beach, TheKiteStaysWithinItsReachAndGlidesHomeWhenLetGoInTheSky) {
  load();
  // The view panned to where the fingers below are all on the screen.
  object("Main Camera").transform().setPosition({-9, 0, -10});
  auto& kite = component<AttacherObjects>("Kite");
  const struct {
    tt::Vec3 finger;
    float x, y;  // where the kite is held
  } cases[] = {{{-0.5f, 2.95f, 0}, -2.0f, 2.4f}, {{-17.5f, 2.95f, 0}, -15.0f, 2.4f},
               {{-4, 4.9f, 0}, -4.0f, 3.6f},     {{-4, -4.5f, 0}, -4.0f, -2.6f},
               {{-0.5f, 4.9f, 0}, -2.0f, 3.6f},  {{-3, 1.55f, 0}, -3.0f, 1.0f}};
  for (const auto& c : cases) {
    finger(tt::TouchPhase::Began, {-4.6f, 2.45f, 0});
    frames(2);
    ASSERT_EQ(ItemMover::selectedItem.get(), &kite.gameObject());
    finger(tt::TouchPhase::Moved, c.finger);
    frames(2);
    EXPECT_NEAR(at("Kite").x, c.x, 1e-4f) << c.finger.x << "," << c.finger.y;
    EXPECT_NEAR(at("Kite").y, c.y, 1e-4f) << c.finger.x << "," << c.finger.y;
    EXPECT_NEAR(threadEnd(kite).x, c.x, 1e-4f);
    finger(tt::TouchPhase::Ended, c.finger);
    frames(30);
    EXPECT_EQ(parentPath("Kite"), "");
    EXPECT_NEAR(at("Kite").x, -4.6f, 1e-4f);
    EXPECT_NEAR(at("Kite").y, 1.9f, 1e-4f);
    EXPECT_NEAR(threadEnd(kite).y, 1.9f, 1e-4f);
    EXPECT_EQ(threadLayer(kite), "Default_Layer");
  }
}

// A hand that already holds something has no room for the kite: it glides home, and the
// lifeguard's free hand takes it.
TEST_F(Beach, AFullHandLetsTheKiteGoHomeAndAFreeOneTakesIt) {
  load();
  auto drag = [&](tt::Vec3 from, tt::Vec3 to) {
    finger(tt::TouchPhase::Began, from);
    frames(2);
    finger(tt::TouchPhase::Moved, to);
    frames(2);
    finger(tt::TouchPhase::Ended, to);
    frames(40);
  };
  const std::string right = "Lifeguard/Figure/RightArm_3/RightHand/Grip";
  const std::string left = "Lifeguard/Figure/LeftArm_3/LeftHand/Grip";
  drag(at("SpadeGreen"), at(right));
  ASSERT_EQ(parentPath(right + "/SpadeGreen"), right);
  const tt::Vec3 grab{-4.6f, 2.45f, 0};
  drag(grab, at(right) + tt::Vec3(0, 0.55f, 0));
  EXPECT_EQ(parentPath("Kite"), "");
  EXPECT_NEAR(at("Kite").x, -4.6f, 1e-4f);
  drag(grab, at(left) + tt::Vec3(0, 0.55f, 0));
  EXPECT_EQ(parentPath(left + "/Kite"), left);
  EXPECT_NEAR(threadMiddle(component<AttacherObjects>(left + "/Kite")).x, at(left).x, 1e-4f);
}

// In a hand the kite flies high up its string on the hand's side, clear of its holder: the
// string runs from the stake through the hand to the kite. Back at its stake it flies low
// again, where a finger finds it as before.
TEST_F(Beach, AKiteInAHandFliesUpItsStringBesideItsHolder) {
  load();
  auto& kite = component<AttacherObjects>("Kite");
  const tt::Vec3 restAt = object("Kite/Flyer").transform().localPosition();
  const tt::Rect body = component<tt::SpriteRenderer>("Lifeguard/Figure/Body").bounds();
  const struct {
    const char* grip;
    float side;  // +1: the hand on the right of the body
  } hands[] = {{"Lifeguard/Figure/RightArm_3/RightHand/Grip", 1},
               {"Lifeguard/Figure/LeftArm_3/LeftHand/Grip", -1}};
  for (const auto& hand : hands) {
    SCOPED_TRACE(hand.grip);
    const tt::Vec3 grip = at(hand.grip);
    finger(tt::TouchPhase::Began, {-4.6f, 2.45f, 0});
    frames(2);
    finger(tt::TouchPhase::Moved, grip + tt::Vec3(0, 0.55f, 0));
    frames(2);
    finger(tt::TouchPhase::Ended, grip + tt::Vec3(0, 0.55f, 0));
    frames(40);
    ASSERT_EQ(parentPath(std::string(hand.grip) + "/Kite"), hand.grip);
    const std::string held = std::string(hand.grip) + "/Kite";
    const tt::Rect picture = component<tt::SpriteRenderer>(held + "/Flyer/Picture").bounds();
    EXPECT_GT(picture.min.y, grip.y + 1.2f) << "high above the hand";
    EXPECT_GT((picture.center().x - grip.x) * hand.side, 0.3f) << "out on the hand's side";
    EXPECT_TRUE(picture.max.x < body.min.x || picture.min.x > body.max.x)
        << "clear of its holder: " << picture.min.x << ".." << picture.max.x << " beside "
        << body.min.x << ".." << body.max.x;
    // (The arm sways: the string follows the hand at the frame's end.)
    EXPECT_NEAR(threadMiddle(kite).x, at(hand.grip).x, 0.01f);
    EXPECT_NEAR(threadMiddle(kite).y, at(hand.grip).y, 0.01f);
    const tt::Vec3 end = threadEnd(kite);
    EXPECT_GT(end.y, grip.y + 1.2f) << end.x << ", " << end.y;
    EXPECT_TRUE(end.x >= picture.min.x && end.x <= picture.max.x) << "the string ends on it";
    // The finger takes it by its picture, up in the air, and lets it go in the sky.
    const tt::Vec3 take{picture.center().x, picture.center().y, 0};
    finger(tt::TouchPhase::Began, take);
    frames(2);
    ASSERT_EQ(ItemMover::selectedItem.get(), &kite.gameObject());
    finger(tt::TouchPhase::Moved, {-8, 3.5f, 0});
    frames(2);
    finger(tt::TouchPhase::Ended, {-8, 3.5f, 0});
    frames(40);
    EXPECT_EQ(parentPath("Kite"), "");
    EXPECT_NEAR(at("Kite").x, -4.6f, 1e-4f);
    EXPECT_NEAR(object("Kite/Flyer").transform().localPosition().y, restAt.y, 1e-4f);
    EXPECT_NEAR(threadEnd(kite).y, 1.9f, 1e-4f);
  }
}

// The first view, at every screen shape from the wide phone to the 4:3 tablet: whatever
// stands or lies on the sand is whole or not there at all, never cut by the screen's edge.
// The waves, the boat and the gulls, which move by themselves, drift across the edges anyway.
struct ScreenShape {
  int width, height;
};
class BeachFirstView : public LocationScene, public ::testing::WithParamInterface<ScreenShape> {
 protected:
  BeachFirstView() : LocationScene(kScene, GetParam().width, GetParam().height) {}
};

TEST_P(BeachFirstView, CutsNothingOnTheSand) {
  load();
  frames(1);
  const tt::Camera* camera = tt::Camera::main();
  ASSERT_TRUE(camera);
  float sandTop = -1e9f, sandBottom = 1e9f;
  for (tt::GameObject* strip : engine.findGameObjectsWithTag(tag::kGround))
    for (tt::Collider2D* c : strip->getComponents<tt::Collider2D>())
      sandTop = std::max(sandTop, c->bounds().max.y),
      sandBottom = std::min(sandBottom, c->bounds().min.y);
  const tt::Transform& sea = object("Sea").transform();
  auto underTheCameraOrAtSea = [&](const tt::GameObject& g) {
    for (const tt::Transform* t = &g.transform(); t; t = t->parent())
      if (t->gameObject().getComponent<tt::Camera>() || t == &sea) return true;
    return false;
  };
  const float half = camera->orthographicSize * static_cast<float>(GetParam().width) /
                     static_cast<float>(GetParam().height);
  const float left = camera->transform().position().x - half;
  const float right = camera->transform().position().x + half;
  int seen = 0;
  for (tt::SpriteRenderer* r : engine.findObjectsOfType<tt::SpriteRenderer>()) {
    const tt::GameObject& g = r->gameObject();
    if (!r->enabled() || !r->sprite || underTheCameraOrAtSea(g)) continue;
    const tt::Rect b = r->bounds();
    if (b.min.y < sandBottom || b.min.y > sandTop || b.size().x >= right - left) continue;
    seen += b.min.x >= left && b.max.x <= right;
    for (const float edge : {left, right})
      EXPECT_FALSE(b.min.x + 0.02f < edge && edge < b.max.x - 0.02f)
          << g.path() << ": the view's edge at x " << edge << " cuts its picture from x " << b.min.x
          << " to " << b.max.x;
  }
  EXPECT_GE(seen, 4) << "the first view shows hardly anything on the sand";
}

INSTANTIATE_TEST_SUITE_P(ReferenceScreens, BeachFirstView,
                         ::testing::Values(ScreenShape{2340, 1080}, ScreenShape{1920, 1080},
                                           ScreenShape{1280, 800}, ScreenShape{1024, 768},
                                           ScreenShape{2048, 1536}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
