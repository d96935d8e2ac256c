// The island as the game loads it: the real scene file, its scripted visit
// tests/fixtures/input/island_play.json (written by tools/scenes/make_island_play.py), the way
// into the hut and out again by touch, and the views at phone and tablet sizes through the
// runner.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/main_script.h"
#include "core/scene_flow.h"
#include "core/screen_fader.h"
#include "items/character_manager.h"
#include "items/character_pose.h"
#include "items/interactable.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "shell/selection_manager.h"
#include "stage/hut/back_to_hut.h"
#include "stage/hut/hut_loader_script.h"
#include "stage/locker_object.h"
#include "stage/object_generator.h"
#include "stage/state_changer_object.h"
#include "stage/switcher_object.h"
#include "tests/common/location_scene.h"

namespace {

using location_test::LocationScene;

const char* const kScene = "3_island";
constexpr float kOutsideLeft = -32, kOutsideRight = 12;
constexpr float kInsideLeft = 12.9f, kInsideRight = 36.9f;
const tt::Vec3 kHutDoor{4.5f, -0.5f, 0};
const tt::Vec3 kLantern{28.55f, -0.6f, 0};
const char* const kBack = "Canvas/CharacterButton/BackButton";
const char* const kHutBack = "Canvas/CharacterButton/HutBackButton";
const char* const kSettings = "Canvas/CharacterButton/SettingsButton";

class Island : public LocationScene {
 protected:
  Island() : LocationScene(kScene) {}

  std::string spriteOf(const std::string& path) {
    auto& r = component<tt::SpriteRenderer>(path);
    return r.sprite ? r.sprite->name() : "";
  }
  tt::Transform& view() { return tt::Camera::main()->transform(); }
  CameraController& pan() { return component<CameraController>("Main Camera"); }
  bool shown(const std::string& path) { return object(path).activeSelf(); }
  void tap(tt::Vec3 world) {
    const tt::Vec3 at = tt::Camera::main()->worldToScreenPoint(world);
    tt::Input::injectTouch(0, tt::TouchPhase::Began, at.xy());
    frames(2);
    tt::Input::injectTouch(0, tt::TouchPhase::Ended, at.xy());
    frames(1);
  }
  // Frames until `done` holds, at most `limit` seconds; the seconds it took.
  float secondsUntil(const std::function<bool()>& done, float limit = 10) {
    int n = 0;
    for (; n < static_cast<int>(limit * 60) && !done(); ++n) frames(1);
    EXPECT_TRUE(done()) << "not within " << limit << " s";
    return n / 60.0f;
  }
};

TEST_F(Island, LoadsAsNumberFiveWithEverythingTouchableAndTheHutWired) {
  ASSERT_GT(settings.scenes.size(), 5u);
  EXPECT_EQ(settings.scenes[5], kScene);
  engine.loadScene(5);
  frames(2);
  EXPECT_EQ(engine.activeScene().name(), kScene);
  const auto [items, activities] = expectTouchablesWired();
  EXPECT_GE(items, 4 + 1 + 6 + 4 + 6);  // children, the explorer, coconuts, shells, hut things
  EXPECT_GE(activities, 8);
  // The touch road knows both views; the outside one is the first.
  auto& dispatcher = component<MainScript>("Main Camera");
  EXPECT_EQ(dispatcher.bgTransform.get(), &object("Background"));
  EXPECT_EQ(dispatcher.bg1Transform.get(), &object("Background"));
  EXPECT_EQ(dispatcher.bg2Transform.get(), &object("InsideBackground"));
  auto& hut = component<HutLoaderScript>("Hut");
  EXPECT_EQ(hut.backBtn.get(), &object(kHutBack));
  EXPECT_EQ(hut.MainbackBtn.get(), &object(kBack));
  EXPECT_EQ(hut.settingBtn.get(), &object(kSettings));
  EXPECT_EQ(hut.closeHut.get(), &object("Hut/Door"));
  EXPECT_TRUE(hut.click);
  auto& exit = component<BackToHut>(kHutBack);
  EXPECT_EQ(exit.hut.get(), &hut);
  EXPECT_EQ(exit.mainBackBtn.get(), &object(kBack));
  EXPECT_FALSE(shown(kHutBack));
  // Each palm holds three coconuts in its crown; the chest starts shut.
  for (const char* palm : {"PalmLeft", "PalmRight"})
    EXPECT_EQ(component<ObjectGenerator>(palm).arrayOfObjectsHolding.size(), 3u) << palm;
  EXPECT_EQ(component<LockerObject>("Chest").currentState, lockerState::close);
}

TEST_F(Island, TheSelectionScreenOpensItsButton) {
  tt::Prefs::setInt("Scroll", 1);  // the first visit's demonstration has run
  std::string error;
  ASSERT_TRUE(engine.loadSceneNow("Selection", &error)) << error;
  frames(2);
  auto* manager = engine.findObjectOfType<SelectionManager>();
  ASSERT_TRUE(manager);
  int island = -1;
  for (size_t i = 0; i < manager->levels.size(); ++i)
    if (SceneFlow::sceneName(manager->levels[i]) == kScene) island = static_cast<int>(i);
  ASSERT_GE(island, 0);
  EXPECT_TRUE(manager->isOpen(island));
  manager->LevelSelection(island);
  secondsUntil([&] { return engine.activeScene().name() == kScene; }, 20);
}

// The scripted visit: the campfire lit, the castle patted up twice, a shell into the bucket, a
// coconut dropped, then into the hut (the lantern lit, the chest's map onto the shelf, Lily
// onto the bed) and out again, where a second coconut drops.
TEST_F(Island, ScriptedVisitPlaysOnTheBeachAndInTheHut) {
  load();
  visit("island_play.json");
  playTo(90);
  EXPECT_TRUE(object("Campfire/Flames").activeSelf());
  EXPECT_TRUE(component<tt::ParticleSystem>("Campfire/Embers").isPlaying());
  EXPECT_EQ(spriteOf("SandCastle"), "castle_big");
  playTo(215);
  EXPECT_EQ(parentPath("BucketTop/P2/ShellSpiral"), "BucketTop/P2");
  // The coconut fell from the crown onto the sand.
  const tt::Vec3 nut = object("PalmRightCoconut1").transform().position();
  EXPECT_LT(nut.y, -1.5f);
  EXPECT_FALSE(ItemMover::selectedItem);

  playTo(530);  // inside
  EXPECT_NEAR(view().position().x, 24.9f, 1e-3f);
  EXPECT_TRUE(shown(kHutBack));
  EXPECT_FALSE(shown(kBack));
  playTo(600);
  EXPECT_TRUE(object("Lantern/Lit").activeSelf());
  EXPECT_TRUE(object("LanternGlow").activeSelf());
  EXPECT_EQ(component<LockerObject>("Chest").currentState, lockerState::open);
  playTo(760);
  EXPECT_EQ(parentPath("HutShelfSpots/P2/TreasureMap"), "HutShelfSpots/P2");
  EXPECT_EQ(parentPath("HutBed/Seat1/Spot/Lily"), "HutBed/Seat1/Spot");

  playTo(1060);  // out again
  EXPECT_NEAR(view().position().x, 0.0f, 1e-3f);
  EXPECT_TRUE(shown(kBack));
  EXPECT_FALSE(shown(kHutBack));
  EXPECT_EQ(component<MainScript>("Main Camera").bgTransform.get(), &object("Background"));
  EXPECT_NEAR(pan().maximum_CameraX, kOutsideRight - 5.0f * 1920 / 1080, 1e-3f);
  playTo(1110);
  EXPECT_LT(object("PalmRightCoconut2").transform().position().y, -1.5f);
  EXPECT_FALSE(CameraController::stop);
  EXPECT_TRUE(pan().enabled());
}

// The hammock takes one child, lying along it under the cloth's front edge; taken out, she
// stands up again.
TEST_F(Island, AChildPutInTheHammockLiesInItUnderItsFrontEdge) {
  load();
  openCharacterBar();
  auto& lily = component<CharacterManager>("Main Camera/CharacterBar/Spot1/Lily");
  drag(lily.transform().position(), object("Hammock/Seat1").transform().position());
  EXPECT_EQ(parentPath("Hammock/Seat1/Spot/Lily"), "Hammock/Seat1/Spot");
  const auto& pose = component<CharacterPose>("Hammock/Seat1/Spot/Lily");
  EXPECT_EQ(pose.current, Pose::Lie);
  EXPECT_NEAR(object("Hammock/Seat1/Spot/Lily/Figure").transform().localEulerAngles().z, 90, 1e-3f);
  EXPECT_GT(component<tt::SpriteRenderer>("HammockFront").sortingOrder,
            lily.GetHighestSortingOrder());
  // Lying, she is wider than tall, and so is what a finger can take her by.
  const tt::Vec2 box = component<tt::BoxCollider2D>("Hammock/Seat1/Spot/Lily").size;
  EXPECT_GT(box.x, box.y);

  drag(lily.transform().position(), {-14.0f, -3.0f, 0});
  EXPECT_EQ(pose.current, Pose::Stand);
  EXPECT_NEAR(lily.transform().find("Figure")->localEulerAngles().z, 0, 1e-3f);
}

// By touch: the door opens, the screen darkens, the view jumps inside with the inside's
// panning range and the hut's back button; taps during the walk do nothing; the back button
// walks out the same way.
TEST_F(Island, TheHutsWayInAndOutByTouch) {
  load();
  frames(60);
  view().setPosition({3.1f, 0, -10});
  frames(1);
  const float outsideMin = pan().minimum_CameraX, outsideMax = pan().maximum_CameraX;
  ScreenFader& fader = *ScreenFader::instance;
  tap(kHutDoor);
  EXPECT_FALSE(component<tt::SpriteRenderer>("Hut/Door").enabled());
  EXPECT_FALSE(shown(kBack));
  EXPECT_FALSE(shown(kSettings));
  EXPECT_FALSE(pan().enabled());
  EXPECT_FALSE(component<tt::Collider2D>("Hut").enabled());
  // A second tap on the hut while it darkens starts nothing more.
  frames(50);
  EXPECT_EQ(fader.FadingDirection, 1);
  component<HutLoaderScript>("Hut").StartActivity();
  tap(kHutDoor);
  secondsUntil([&] { return view().position().x > 20; }, 2);
  EXPECT_NEAR(fader.a, 1.0f, 1e-3f) << "the jump is hidden under the cover";
  EXPECT_NEAR(view().position().x, 24.9f, 1e-3f);
  EXPECT_NEAR(pan().minimum_CameraX, kInsideLeft + 5.0f * 1920 / 1080, 1e-3f);
  EXPECT_NEAR(pan().maximum_CameraX, kInsideRight - 5.0f * 1920 / 1080, 1e-3f);
  EXPECT_TRUE(component<tt::SpriteRenderer>("Hut/Door").enabled());
  // A tap on the lantern while the screen is dark does nothing.
  tap(kLantern);
  EXPECT_FALSE(object("Lantern/Lit").activeSelf());
  EXPECT_NEAR(secondsUntil([&] { return fader.FadingDirection == -1; }), 2.0f - 4 / 60.0f, 0.05f);
  EXPECT_TRUE(shown(kHutBack));
  EXPECT_TRUE(shown(kSettings));
  EXPECT_FALSE(shown(kBack));
  secondsUntil([&] { return fader.a <= 0; }, 2);
  EXPECT_TRUE(pan().enabled());
  tap(kLantern);
  EXPECT_TRUE(object("Lantern/Lit").activeSelf());
  EXPECT_NEAR(view().position().x, 24.9f, 1e-3f) << "a second walk would have moved it";

  // Out by the hut's back button, pressed twice.
  component<BackToHut>(kHutBack).BackToMainHut();
  EXPECT_TRUE(CameraController::stop);
  EXPECT_FALSE(shown(kHutBack));
  component<BackToHut>(kHutBack).BackToMainHut();
  secondsUntil([&] { return view().position().x < 20; }, 2);
  EXPECT_NEAR(fader.a, 1.0f, 1e-3f);
  EXPECT_NEAR(view().position().x, 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(pan().minimum_CameraX, outsideMin);
  EXPECT_FLOAT_EQ(pan().maximum_CameraX, outsideMax);
  secondsUntil([&] { return fader.a <= 0; }, 4);
  EXPECT_TRUE(shown(kBack));
  EXPECT_FALSE(shown(kHutBack));
  EXPECT_TRUE(component<tt::Collider2D>("Hut").enabled());
  // The next touch that ends frees the pan lock; the hut can be entered again.
  tap({0, 4, 0});
  frames(6);
  EXPECT_FALSE(CameraController::stop);
  tap(kHutDoor);
  EXPECT_TRUE(component<HutLoaderScript>("Hut").isMoving);
}

// --- at phone and tablet sizes --------------------------------------------------------------

// The island at another screen size.
class IslandAt : public LocationScene {
 public:
  IslandAt(int width, int height) : LocationScene(kScene, width, height) {}
  void TestBody() override {}
  using LocationScene::component;
  using LocationScene::engine;
  using LocationScene::frames;
  using LocationScene::load;
};

// Nothing a child drags or taps in the hut's room starts under a screen button, at any pan of
// the inside view (the design rules sweep the buttons over the outside view's range only).
void expectNothingInsideUnderAButton(tt::Engine& engine, const CameraController& pan) {
  tt::Camera* camera = tt::Camera::main();
  const float x = camera->transform().position().x;
  std::vector<std::pair<std::string, tt::Rect>> sweeps;
  for (tt::Button* button : engine.findObjectsOfType<tt::Button>()) {
    auto* rt = button->gameObject().getComponent<tt::RectTransform>();
    if (!rt) continue;
    const tt::Rect r = rt->screenRect();
    if (r.size().x <= 0 || r.size().y <= 0) continue;
    const tt::Vec3 a = camera->screenToWorldPoint({r.min.x, r.min.y, 0});
    const tt::Vec3 b = camera->screenToWorldPoint({r.max.x, r.max.y, 0});
    sweeps.push_back({button->gameObject().path(),
                      {{std::min(a.x, b.x) + pan.minimum_CameraX - x, std::min(a.y, b.y)},
                       {std::max(a.x, b.x) + pan.maximum_CameraX - x, std::max(a.y, b.y)}}});
  }
  EXPECT_FALSE(sweeps.empty());
  for (tt::Collider2D* c : engine.findObjectsOfType<tt::Collider2D>()) {
    const tt::GameObject& g = c->gameObject();
    if (!c->enabled() || (!g.getComponent<Interactable>() && !firstActivityOf(g))) continue;
    const tt::Rect box = c->bounds();
    if (box.min.x < kInsideLeft || g.transform().parent() == &camera->transform()) continue;
    bool underBar = false;
    for (const tt::Transform* t = &g.transform(); t; t = t->parent())
      underBar |= t->gameObject().getComponent<tt::Camera>() != nullptr;
    if (underBar) continue;
    for (const auto& [button, swept] : sweeps)
      EXPECT_FALSE(box.min.x < swept.max.x && swept.min.x < box.max.x && box.min.y < swept.max.y &&
                   swept.min.y < box.max.y)
          << g.path() << " is under " << button;
  }
}

// Inside, the view never shows past the hut's walls at any pan; outside again, never past the
// beach's ends; and the view starts within its range both times.
TEST(IslandViews, EachViewStaysWithinItsRoomAtEveryScreenSize) {
  struct Case {
    int width, height;
  };
  const Case cases[] = {{1920, 1080}, {2340, 1080}, {1024, 768}, {2048, 1536}, {1280, 800}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    IslandAt island(c.width, c.height);
    island.load();
    island.frames(5);
    const float half = 5.0f * static_cast<float>(c.width) / static_cast<float>(c.height);
    auto& pan = island.component<CameraController>("Main Camera");
    auto expectWithin = [&](float left, float right, float at) {
      const float x = tt::Camera::main()->transform().position().x;
      EXPECT_NEAR(x, at, 1e-3f);
      EXPECT_GE(pan.minimum_CameraX - half, left - 1e-3f);
      EXPECT_LE(pan.maximum_CameraX + half, right + 1e-3f);
      EXPECT_GE(x, pan.minimum_CameraX - 1e-3f) << "the view starts within its range";
      EXPECT_LE(x, pan.maximum_CameraX + 1e-3f);
      EXPECT_TRUE(pan.enabled());
    };
    island.component<HutLoaderScript>("Hut").StartActivity();
    island.frames(4 * 60);
    expectWithin(kInsideLeft, kInsideRight, 24.9f);
    expectNothingInsideUnderAButton(island.engine, pan);
    island.component<BackToHut>(kHutBack).BackToMainHut();
    island.frames(4 * 60);
    expectWithin(kOutsideLeft, kOutsideRight, 0.0f);
  }
}

}  // namespace
