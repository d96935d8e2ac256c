// The bedroom location as the game loads it: the real scene file, the project settings and
// the app's input timeline, run headless frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/main_script.h"
#include "core/sound_manager.h"
#include "core/tap_activity.h"
#include "items/attacher_objects.h"
#include "items/character_manager.h"
#include "items/character_pose.h"
#include "items/cloth_attacher_objects.h"
#include "items/interactable.h"
#include "items/item_mover.h"
#include "items/placing_object_data.h"
#include "items/resting_place.h"
#include "items/sort_order_manager.h"
#include "items/sort_order_script.h"
#include "platform/app/input_timeline.h"
#include "platform/assets.h"
#include "platform/audio/audio_system.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/run_state.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/scene_loader.h"
#include "platform/services/random.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"
#include "stage/camera_controller.h"
#include "stage/character_bar_controller.h"
#include "stage/enable_disable_items.h"
#include "stage/locker_object.h"
#include "stage/object_generator.h"
#include "stage/state_changer_object.h"
#include "stage/switcher_object.h"
#include "tests/common/location_scene.h"
#include "tests/common/scene_objects.h"
#include "tests/common/test_paths.h"

namespace {

const std::string kRoot = tt::testing::testDataDir() + "/..";
const std::string kScene = "1_Bed Chamber";

void resetClassLevelState() {
  tt::RunState::reset();
}

// The engine as the app builds it for a headless run (without drawing).
class Bedroom : public ::testing::Test {
 protected:
  Bedroom() : engine(config()) {
    resetClassLevelState();
    tt::Log::setEcho(false);
    std::string error;
    EXPECT_TRUE(tt::ProjectSettings::load(kRoot + "/project.json", settings, error)) << error;
    tt::Assets::setRoot(kRoot + "/assets");
    tt::Random::seed(tt::Random::kDefaultSeed);
    tt::InputSystem::addTo(engine);
    tt::PhysicsWorld::of(engine);
    tt::AudioSystem::ensure(engine);
    settings.apply();
    tt::SceneLoader::install(engine, tt::SceneFiles(kRoot), &settings);
  }
  ~Bedroom() override {
    resetClassLevelState();
    tt::Log::setEcho(true);
  }

  static tt::EngineConfig config() {
    tt::EngineConfig c;
    c.headless = true;
    c.width = 1920;
    c.height = 1080;
    return c;
  }

  void load() {
    std::string error;
    ASSERT_TRUE(engine.loadSceneNow(kScene, &error)) << error;
    frames(1);
  }
  void frames(int n, const tt::InputTimeline* timeline = nullptr) {
    for (int i = 0; i < n; ++i) {
      if (timeline) timeline->apply(tt::Time::frameCount() + 1);
      engine.step(engine.config().frameTime);
    }
  }
  // By path, inactive objects too (below an active root).
  tt::GameObject& object(const std::string& path) { return tt::testing::objectAt(engine, path); }
  template <class T>
  T& component(const std::string& path) {
    return tt::testing::componentAt<T>(engine, path);
  }
  std::string parentPath(const std::string& path) {
    return tt::testing::parentPathOf(engine, path);
  }
  bool logged(const std::string& text) const {
    for (const auto& line : tt::Log::captured())
      if (line.text == text) return true;
    return false;
  }

  tt::ProjectSettings settings;
  tt::Engine engine;
};

TEST_F(Bedroom, LoadsByItsNumberWithEveryServiceAndRoomWideCameraLimits) {
  ASSERT_GT(settings.scenes.size(), 2u);
  EXPECT_EQ(settings.scenes[2], kScene);
  engine.loadScene(2);  // as the loading screen does, by number
  frames(2);
  EXPECT_EQ(engine.activeScene().name(), kScene);
  EXPECT_EQ(engine.activeScene().buildIndex(), 2);
  EXPECT_TRUE(GameManager::instance);
  EXPECT_TRUE(SoundManager::instance);
  EXPECT_TRUE(MainScript::instance);
  EXPECT_TRUE(ItemMover::instance);
  EXPECT_TRUE(SortOrderManager::instance);
  EXPECT_TRUE(CameraController::instance);
  EXPECT_TRUE(CharacterBarController::instance);
  EXPECT_TRUE(EnableDisableItems::instance);
  // The sound service's two sources are different ones, on the object the settings panel
  // recognises by name.
  EXPECT_EQ(SoundManager::instance->gameObject().name(), "SoundManager");
  EXPECT_NE(SoundManager::instance->effectSource.get(), SoundManager::instance->loopSource.get());
  tt::Camera* camera = tt::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->gameObject().tag(), "MainCamera");
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
  // 40 units of room, 17.78 of view at 16:9.
  const float halfView = 5.0f * 1920 / 1080;
  EXPECT_NEAR(CameraController::instance->minimum_CameraX, -20 + halfView, 1e-3f);
  EXPECT_NEAR(CameraController::instance->maximum_CameraX, 20 - halfView, 1e-3f);
  EXPECT_FLOAT_EQ(MainScript::maxHeightFromCenter, 5);
}

// What a child can touch must answer: every draggable thing and every tappable thing is a
// touch candidate on its physics layer, and every locker starts closed with its contents
// put away.
TEST_F(Bedroom, EverythingTouchableIsWiredUp) {
  load();
  int items = 0, activities = 0;
  for (Interactable* item : engine.findObjectsOfType<Interactable>(true)) {
    ++items;
    const tt::GameObject& g = item->gameObject();
    EXPECT_TRUE(g.getComponent<SortOrderScript>()) << g.path();
    EXPECT_TRUE(g.getComponent<tt::Collider2D>()) << g.path();
    EXPECT_EQ(tt::Layers::layerToName(g.layer()), "InteractableObject") << g.path();
    if (!dynamic_cast<CharacterManager*>(item)) {
      EXPECT_FALSE(item->arrayOfAreasToCollideWith.empty()) << g.path() << " fits nowhere";
    }
  }
  for (TapActivity* a : engine.findObjectsOfType<TapActivity>(true)) {
    ++activities;
    const tt::GameObject& g = a->gameObject();
    EXPECT_TRUE(g.getComponent<SortOrderScript>()) << g.path();
    EXPECT_TRUE(g.getComponent<tt::Collider2D>()) << g.path();
    EXPECT_EQ(tt::Layers::layerToName(g.layer()), "TappableObject") << g.path();
  }
  EXPECT_GE(items, 4 + 12 + 6 + 1);  // children, loose toys, garments, the balloon
  EXPECT_GE(activities, 8);
  // Every grounded toy and every child takes part in the floor sorting.
  for (Interactable* item : engine.findObjectsOfType<Interactable>(true)) {
    if (!item->isOnGround && !dynamic_cast<CharacterManager*>(item)) continue;
    bool listed = false;
    for (auto& g : SortOrderManager::instance->arrayOfInteractableObjects)
      listed |= g.get() == &item->gameObject();
    EXPECT_TRUE(listed) << item->gameObject().path();
  }
  for (const char* locker : {"Wardrobe", "Nightstand"}) {
    auto& l = component<LockerObject>(locker);
    EXPECT_EQ(l.currentState, lockerState::close) << locker;
    for (auto& area : l.arrayOfAreaUnderConsidration)
      EXPECT_FALSE(area->gameObject().activeSelf()) << locker;
  }
  // Each child has both hands, found by name, and starts in the bar.
  for (const char* child : {"Lily", "Amara", "Ravi", "Sam"}) {
    CharacterManager* c = nullptr;
    for (CharacterManager* m : engine.findObjectsOfType<CharacterManager>(true))
      if (m->gameObject().name() == child) c = m;
    ASSERT_NE(c, nullptr) << child;
    ASSERT_EQ(c->arrayOfHands.size(), 2u) << child;
    for (auto& hand : c->arrayOfHands) {
      ASSERT_TRUE(hand) << child;
      EXPECT_EQ(hand->tag(), "handObject") << child;
      EXPECT_TRUE(hand->getComponent<PlacingObjectData>()) << child;
    }
    EXPECT_TRUE(c->isInCharacterBar) << child;
    EXPECT_NE(c->isMale, c->isFemale) << child;
    EXPECT_GE(c->arrayOfDress.size(), 3u) << child;
  }
}

// One visit, from tests/fixtures/input/bedroom_play.json: open the bar, take Lily out,
// open the wardrobe, dress her, give her the cup, put the toy car on the desk, take a toy
// from the dispenser into the basket and the car too, close the bar, switch the lamp on.
TEST_F(Bedroom, ScriptedVisitDressesLilyFillsHerHandAndTidiesUp) {
  tt::InputTimeline timeline;
  std::string error;
  ASSERT_TRUE(tt::InputTimeline::load(
      tt::testing::testDataDir() + "/fixtures/input/bedroom_play.json", timeline, error))
      << error;
  load();
  const tt::Vec3 carHome = object("ToyCar").transform().position();
  const tt::Vec3 chute = object("Dispenser/Chute").transform().position();
  frames(720, &timeline);

  EXPECT_FALSE(ItemMover::selectedItem);
  EXPECT_FALSE(CameraController::stop);
  // Lily stands in the room in the teal dress; the dress went back to its shelf.
  auto& lily = component<CharacterManager>("Lily");
  EXPECT_EQ(parentPath("Lily"), "");
  EXPECT_FALSE(lily.isInCharacterBar);
  EXPECT_TRUE(lily.isOnGround);
  EXPECT_FALSE(object("Lily/Figure/Dress1").activeSelf());
  EXPECT_TRUE(object("Lily/Figure/Dress2").activeSelf());
  EXPECT_EQ(lily.currentDressNumber, 1);
  EXPECT_TRUE(logged("Lily Character Character"));
  EXPECT_EQ(parentPath("WardrobeUpper/P2/GarmentDress2"), "WardrobeUpper/P2");
  EXPECT_NEAR(object("WardrobeUpper/P2/GarmentDress2").transform().localScale().x, 1, 1e-4f);
  // The wardrobe is open and its shelves take things.
  EXPECT_EQ(component<LockerObject>("Wardrobe").currentState, lockerState::open);
  EXPECT_TRUE(object("WardrobeUpper").activeInHierarchy());
  // The cup sits in her right hand.
  EXPECT_EQ(parentPath("Lily/Figure/RightArm_3/RightHand/Grip/Cup"),
            "Lily/Figure/RightArm_3/RightHand/Grip");
  EXPECT_TRUE(lily.isAllowToDrag);
  // The toy car went onto the desk, then into the basket, and is home on the floor again.
  auto& car = component<Interactable>("ToyCar");
  EXPECT_EQ(parentPath("ToyCar"), "");
  EXPECT_LT(tt::distance(car.transform().position(), carHome), 1e-3f);
  EXPECT_NEAR(car.transform().localScale().x, car.originalScale.x, 1e-4f);
  EXPECT_TRUE(car.isOnGround);
  // The dispenser's first toy went through the basket and back to the chute.
  auto& yoyo = component<Interactable>("DispenserYoyo");
  EXPECT_TRUE(yoyo.gameObject().activeSelf());
  EXPECT_LT(tt::distance(yoyo.transform().position(), chute), 1e-3f);
  EXPECT_NEAR(yoyo.transform().localScale().x, yoyo.originalScale.x, 1e-4f);
  // The bar is closed again, the view back where it started, the lamp lit.
  EXPECT_FALSE(component<CharacterBarController>("Main Camera/CharacterBar").isCharacterPanelOpen);
  EXPECT_NEAR(tt::Camera::main()->transform().position().y, 0, 1e-3f);
  EXPECT_NEAR(tt::Camera::main()->transform().position().x, -3.6f, 0.05f);
  EXPECT_TRUE(object("Lamp/On").activeSelf());
  EXPECT_TRUE(object("LampGlow").activeSelf());
  EXPECT_FALSE(component<SwitcherObject>("Lamp").touchCount);
}

// The dispenser hands out its toys in turn, each straight into the finger. A toy that
// comes round again from a shelf point draws below the dispenser; it must still be the one
// the finger takes (this used to recurse until the stack overflowed).
TEST_F(Bedroom, DispenserPutsEachToyInTheFingerAndLeavesTheOnesTakenWhereTheyWerePut) {
  load();
  tt::Camera* camera = tt::Camera::main();
  ASSERT_NE(camera, nullptr);
  auto lookAt = [&](float x) {  // where the child has panned to
    const tt::Vec3 view = camera->transform().position();
    camera->transform().setPosition({x, view.y, view.z});
  };
  auto screenOf = [&](tt::Vec3 w) { return camera->worldToScreenPoint(w).xy(); };
  // A drag from `from` to `to`; what the finger held.
  auto drag = [&](tt::Vec3 from, tt::Vec3 to) {
    tt::Input::injectTouch(0, tt::TouchPhase::Began, screenOf(from));
    frames(1);
    tt::GameObject* held = ItemMover::selectedItem.get();
    for (int i = 1; i <= 10; ++i) {
      tt::Input::injectTouch(0, tt::TouchPhase::Moved, screenOf(from + (to - from) * (i / 10.0f)));
      frames(1);
    }
    tt::Input::injectTouch(0, tt::TouchPhase::Ended, screenOf(to));
    frames(60);  // release, travel, and the dispenser's 0.5 s rest
    return held;
  };
  const float right = CameraController::instance->maximum_CameraX;
  const float left = CameraController::instance->minimum_CameraX;
  const tt::Vec3 dispenser = object("Dispenser").transform().position();
  auto& generator = component<ObjectGenerator>("Dispenser");
  ASSERT_EQ(generator.arrayOfObjectsHolding.size(), 3u);
  tt::GameObject* yoyo = generator.arrayOfObjectsHolding[0].get();

  // The first toy goes to the floor, then across the room onto shelf A.
  lookAt(right);
  EXPECT_EQ(drag(dispenser, {3, -3, 0}), yoyo);
  lookAt(-5);
  EXPECT_EQ(drag(yoyo->transform().position(), {-12, -3, 0}), yoyo);
  lookAt(left);
  const tt::Vec3 shelf = object("ShelfASpots").transform().position() + tt::Vec3(1, 0.5f, 0);
  EXPECT_EQ(drag(yoyo->transform().position(), shelf), yoyo);
  ASSERT_TRUE(yoyo->transform().parent());
  EXPECT_EQ(yoyo->transform().parent()->gameObject().path(), "ShelfASpots/P3");
  EXPECT_LT(yoyo->getComponent<SortOrderScript>()->GetHighestSortingOrder(),
            object("Dispenser").getComponent<SortOrderScript>()->GetHighestSortingOrder());

  // Two more toys onto the floor. Every toy is out in the room now: a tap hands out none,
  // and the yoyo stays on the shelf the child put it on.
  lookAt(right);
  tt::GameObject* duck = generator.arrayOfObjectsHolding[1].get();
  EXPECT_EQ(drag(dispenser, {11, -3, 0}), duck);
  EXPECT_EQ(drag(dispenser, {14, -3, 0}), generator.arrayOfObjectsHolding[2].get());
  EXPECT_EQ(drag(dispenser, {8, -3, 0}), nullptr);
  ASSERT_TRUE(yoyo->transform().parent());
  EXPECT_EQ(yoyo->transform().parent()->gameObject().path(), "ShelfASpots/P3");
  EXPECT_FALSE(ItemMover::selectedItem);
  EXPECT_FALSE(CameraController::stop);

  // The duck brought back to the dispenser is the next one handed out.
  const tt::Vec3 chute = object("Dispenser/Chute").transform().position();
  EXPECT_EQ(drag(duck->transform().position(), chute), duck);
  EXPECT_EQ(drag(dispenser, {12, -3, 0}), duck);
  EXPECT_FALSE(ItemMover::selectedItem);
  EXPECT_FALSE(CameraController::stop);
  EXPECT_EQ(generator.currentIndexToActive, 2);
}

// Where an item may rest once every finger is gone and every travel has ended.
std::string restingPlace(Interactable& item) {
  tt::Transform* parent = item.transform().parent();
  if (parent && parent->gameObject().getComponent<PlacingObjectData>()) return "area";
  if (parent && parent->parent() &&
      parent->parent()->gameObject().getComponent<PlacingObjectData>())
    return "point";
  if (dynamic_cast<CharacterManager*>(&item) &&
      dynamic_cast<CharacterManager*>(&item)->isInCharacterBar)
    return "bar";
  bool home = parent == (item.initParent ? &item.initParent->transform() : nullptr) &&
              tt::distance(item.transform().localPosition(), item.originalPosition) < 1e-3f;
  if (home) return "start";
  // The release test of an item looks a quarter of its width around it, a child's 0.15.
  const float reach =
      dynamic_cast<CharacterManager*>(&item) ? 0.15f : std::max(0.15f, item.boundsArea * 0.25f);
  for (tt::Collider2D* c : tt::Physics2D::overlapCircleAll(item.transform().position().xy(), reach))
    if (c->gameObject().compareTag("Ground")) return "ground";
  if (dynamic_cast<CharacterManager*>(&item) &&
      tt::distance(item.transform().position(), ItemMover::previousPosition) < 1e-3f)
    return "where it was picked up";
  return "";
}

// Seeded random fingers over the whole room, half of them aimed at things: the bar opens
// and closes, the camera pans, lockers and switches toggle. Afterwards nothing is held and
// every item rests somewhere it can.
TEST_F(Bedroom, RandomFingersLeaveEveryItemSomewhereItCanRest) {
  load();
  // A tap on the dart board would open the darts game; these fingers stay in the room.
  component<tt::Collider2D>("DartBoard").setEnabled(false);
  // The shell's buttons lead out of the room or pause it; this run stays in the room.
  for (const char* b : {"BackButton", "SettingsButton", "MinigameMenu"})
    object(std::string("Canvas/CharacterButton/") + b).setActive(false);
  std::vector<Interactable*> items = engine.findObjectsOfType<Interactable>(true);
  const tt::Vec2 barButton{1920 - 24 - 75, 24 + 75};
  for (uint32_t seed : {3u, 2024u}) {
    std::mt19937 rng(seed);
    auto uniform = [&](float a, float b) {
      return std::uniform_real_distribution<float>(a, b)(rng);
    };
    auto screenOf = [&](tt::Vec3 w) { return tt::Camera::main()->worldToScreenPoint(w).xy(); };
    bool down = false;
    for (int e = 0; e < 2500; ++e) {
      tt::Vec2 at{uniform(0, 1920), uniform(0, 1080)};
      if (!down) {
        float pick = uniform(0, 1);
        if (pick < 0.03f) {
          at = barButton;
        } else if (pick < 0.55f) {
          Interactable* target = items[rng() % items.size()];
          if (target->gameObject().activeInHierarchy())
            at = screenOf(target->transform().position() +
                          tt::Vec3(uniform(-0.2f, 0.2f), uniform(-0.2f, 0.2f), 0));
        }
        tt::Input::injectTouch(0, tt::TouchPhase::Began, at);
        down = true;
      } else if (uniform(0, 1) < 0.7f) {
        tt::Input::injectTouch(0, tt::TouchPhase::Moved, at);
      } else {
        tt::Input::injectTouch(0, tt::TouchPhase::Ended, at);
        down = false;
      }
      frames(uniform(0, 1) < 0.1f ? 1 + static_cast<int>(rng() % 30) : 1);
    }
    if (down) tt::Input::injectTouch(0, tt::TouchPhase::Ended, {960, 900});
    frames(240);
    EXPECT_FALSE(ItemMover::selectedItem) << "seed " << seed;
    for (Interactable* item : items) {
      if (!item->gameObject().activeInHierarchy()) continue;  // put away in a closed locker
      tt::Vec3 p = item->transform().position();
      EXPECT_FALSE(restingPlace(*item).empty())
          << "seed " << seed << ": " << item->gameObject().path() << " rests nowhere at (" << p.x
          << ", " << p.y << ")";
      EXPECT_LE(std::abs(p.x), 20.0f) << "seed " << seed << ": " << item->gameObject().path();
      EXPECT_LE(std::abs(p.y), 7.0f) << "seed " << seed << ": " << item->gameObject().path();
    }
  }
}

// Let go of at `at` as a finger would let it go there (out of the bar, off its point).
void releaseAt(Interactable& item, tt::Vec3 at) {
  item.transform().setParent(nullptr, true);
  item.transform().setPosition(at);
  item.InteractedWith();
}

// Children dropped low on the front floor strip used to stand with their feet below the
// screen's bottom: the strip bounds where the feet rest, not where the middle of them is.
TEST_F(Bedroom, AChildOrAToyDroppedLowOnTheFloorRestsWhollyOnScreen) {
  load();
  auto& lily = component<CharacterManager>("Main Camera/CharacterBar/Spot1/Lily");
  auto& ball = component<Interactable>("Ball");
  releaseAt(lily, {-3.0f, -3.88f, 0});
  releaseAt(ball, {-5.0f, -4.8f, 0});
  frames(60);
  const float screenBottom = tt::Camera::main()->transform().position().y - 5;
  for (Interactable* item : {static_cast<Interactable*>(&lily), &ball}) {
    auto pictures = resting::pictureBounds(item->gameObject());
    ASSERT_TRUE(pictures);
    EXPECT_TRUE(item->isOnGround) << item->gameObject().path();
    EXPECT_GE(pictures->min.y, -4.95f - 1e-3f)
        << item->gameObject().path() << ": feet below the strip";
    EXPECT_GT(pictures->min.y, screenBottom) << item->gameObject().path() << ": feet off screen";
  }
  EXPECT_NEAR(lily.transform().position().x, -3.0f, 1e-4f);  // lifted, not moved aside
}

class BedroomByTouch : public location_test::LocationScene {
 protected:
  BedroomByTouch() : LocationScene(kScene) {}
};

// Children put on the chair or the bed used to stand on them. On the chair a child sits: the
// folded lap rests on the seat and the feet hang above the floor. On the bed she lies down
// with her head on the pillow. Taken off, they stand again.
TEST_F(BedroomByTouch, AChildSitsOnTheChairLiesOnTheBedAndStandsUpWhenTakenOff) {
  load();
  openCharacterBar();
  auto& lily = component<CharacterManager>("Main Camera/CharacterBar/Spot1/Lily");
  auto& amara = component<CharacterManager>("Main Camera/CharacterBar/Spot2/Amara");
  drag(lily.transform().position(), {3.3f, -0.5f, 0});
  drag(amara.transform().position(), {-10.0f, -0.1f, 0});

  const auto& sitting = *lily.gameObject().getComponent<CharacterPose>();
  EXPECT_EQ(parentPath(lily.gameObject().path()), "Chair/Stand/Spot");
  EXPECT_EQ(sitting.current, Pose::Sit);
  const float seatTop = -1.78f, floor = -2.6f;
  const float lap = lily.transform().position().y + sitting.hipY -
                    sitting.thighKept * (sitting.hipY - sitting.kneeY);
  EXPECT_NEAR(lap, seatTop, 0.05f);
  auto pictures = resting::pictureBounds(lily.gameObject());
  ASSERT_TRUE(pictures);
  EXPECT_LT(pictures->min.y, seatTop - 0.3f) << "the shins hang from the seat";
  EXPECT_GT(pictures->min.y, floor + 0.1f) << "the feet dangle above the floor";
  // The chair's front is drawn over her lap, so her thighs go under it (she stood on the
  // seat, to the eye).
  auto lapOf = [](CharacterManager& child) {
    return child.transform().find("Lap")->gameObject().getComponent<tt::SpriteRenderer>();
  };
  ASSERT_TRUE(lapOf(lily)->sprite);
  EXPECT_EQ(lapOf(lily)->sprite->name(), "chair_front");
  EXPECT_GT(lapOf(lily)->sortingOrder, lily.transform()
                                           .find("Figure/Dress1")
                                           ->gameObject()
                                           .getComponent<tt::SpriteRenderer>()
                                           ->sortingOrder);

  EXPECT_EQ(parentPath(amara.gameObject().path()), "Bed/Seat1/Spot");
  EXPECT_EQ(amara.gameObject().getComponent<CharacterPose>()->current, Pose::Lie);
  const tt::Vec3 head = amara.transform().find("Figure/Body")->transformPoint({0, 0.86f, 0});
  const float bed = object("Bed").transform().position().x;
  EXPECT_GT(head.x, bed - 1.54f) << "the head lies on the pillow";
  EXPECT_LT(head.x, bed - 0.48f) << "the head lies on the pillow";
  EXPECT_GT(head.y, -0.93f) << "the head lies above the blanket";

  float x = -6;
  for (CharacterManager* child : {&lily, &amara}) {
    drag(child->transform().position(), {x += 3, -3.0f, 0});
    EXPECT_EQ(parentPath(child->gameObject().path()), "");
    EXPECT_EQ(child->gameObject().getComponent<CharacterPose>()->current, Pose::Stand);
    EXPECT_FALSE(lapOf(*child)->sprite) << "standing, no seat front";
    pictures = resting::pictureBounds(child->gameObject());
    ASSERT_TRUE(pictures);
    EXPECT_NEAR(pictures->min.y, child->transform().position().y - 1.5f, 0.05f);
  }
}

// A child let go with the finger on the chair's seat stood in front of the chair: only her
// middle was looked at, and it had to be over the chair's back. Wherever the finger holds
// her, let go on the seat she sits; let go on the floor in front of the chair she stands.
TEST_F(BedroomByTouch, AChildLetGoWithTheFingerOnTheSeatSitsWhereverTheFingerHoldsHer) {
  load();
  openCharacterBar();
  auto& lily = component<CharacterManager>("Main Camera/CharacterBar/Spot1/Lily");
  const tt::Vec3 seat{3.3f, -1.7f, 0};  // on the chair's seat, in front of its back
  struct Case {
    const char* hold;
    float above;  // the finger's height above her middle
  };
  for (const Case c : {Case{"middle", 0}, Case{"head", 1.1f}, Case{"feet", -1.2f}}) {
    drag(lily.transform().position(), {-2.0f, -3.2f, 0});
    ASSERT_EQ(parentPath(lily.gameObject().path()), "") << c.hold;
    const tt::Vec3 grip{0, c.above, 0};
    drag(lily.transform().position() + grip, seat);
    EXPECT_EQ(parentPath(lily.gameObject().path()), "Chair/Stand/Spot") << "held by the " << c.hold;
    EXPECT_EQ(lily.gameObject().getComponent<CharacterPose>()->current, Pose::Sit) << c.hold;
  }
  drag(lily.transform().position(), {3.3f, -3.6f, 0});
  EXPECT_EQ(parentPath(lily.gameObject().path()), "") << "let go on the floor, she stands";
  EXPECT_EQ(lily.gameObject().getComponent<CharacterPose>()->current, Pose::Stand);
}

// A toy let go under the character-bar button would be covered by it (and a tap there opens
// the bar instead): it slides out from under the button, towards the middle of the screen.
TEST_F(Bedroom, AToyDroppedUnderTheCharacterBarButtonSlidesOutFromUnderIt) {
  load();
  tt::Camera* camera = tt::Camera::main();
  const tt::Rect pixels = component<tt::RectTransform>("Canvas/CharacterButton").screenRect();
  const tt::Vec3 a = camera->screenToWorldPoint({pixels.min.x, pixels.min.y, 0});
  const tt::Vec3 b = camera->screenToWorldPoint({pixels.max.x, pixels.max.y, 0});
  auto& car = component<Interactable>("ToyCar");
  releaseAt(car, {(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
  frames(60);
  auto pictures = resting::pictureBounds(car.gameObject());
  ASSERT_TRUE(pictures);
  EXPECT_TRUE(car.isOnGround);
  EXPECT_LT(pictures->max.x, a.x) << "the car still lies under the button";
  EXPECT_GT(pictures->min.x, camera->transform().position().x - 9) << "the car left the view";
}

// A finger stops at the screen's edge, and what it let go there stood half off the screen: it
// steps wholly into view, on either side.
TEST_F(Bedroom, AChildOrAToyLetGoAtTheScreensEdgeStepsWhollyIntoView) {
  load();
  tt::Camera* camera = tt::Camera::main();
  const float left = camera->screenToWorldPoint({0, 0, 0}).x;
  const float right = camera->screenToWorldPoint({1920, 0, 0}).x;
  auto& lily = component<CharacterManager>("Main Camera/CharacterBar/Spot1/Lily");
  auto& ball = component<Interactable>("Ball");
  releaseAt(lily, {left, -3.0f, 0});
  releaseAt(ball, {right, -2.6f, 0});
  frames(60);
  for (Interactable* item : {static_cast<Interactable*>(&lily), &ball}) {
    auto pictures = resting::pictureBounds(item->gameObject());
    ASSERT_TRUE(pictures);
    EXPECT_TRUE(item->isOnGround) << item->gameObject().path();
    EXPECT_GE(pictures->min.x, left) << item->gameObject().path();
    EXPECT_LE(pictures->max.x, right) << item->gameObject().path();
  }
}

// After the room was re-sorted (a toy dropped higher on the floor renumbers everything
// standing lower), a dress put on drew below the body's layers: the renumbering gave the
// shown pictures new orders and left the hidden garments at their old, lower ones.
TEST_F(Bedroom, AGarmentPutOnAfterTheRoomWasReSortedDrawsOverTheBody) {
  load();
  auto& amara = component<CharacterManager>("Main Camera/CharacterBar/Spot2/Amara");
  releaseAt(amara, {-3.0f, -1.75f, 0});
  frames(40);
  // Lily and two toys at the back of the floor, behind Amara: she is renumbered above them.
  releaseAt(component<CharacterManager>("Main Camera/CharacterBar/Spot1/Lily"), {-1, -1.6f, 0});
  releaseAt(component<Interactable>("Ball"), {0, -1.6f, 0});
  releaseAt(component<Interactable>("Train"), {1, -1.6f, 0});
  frames(40);
  SortOrderManager::instance->SortItems();
  for (int dress = 0; dress < 3; ++dress) {
    amara.ChangeMyDressTo(dress);
    frames(1);
    const auto& body = component<tt::SpriteRenderer>("Amara/Figure/Body");
    for (tt::GameObject* g : {&object("Amara/Figure/Dress1"), &object("Amara/Figure/Dress2"),
                              &object("Amara/Figure/Dress3")}) {
      if (!g->activeSelf()) continue;
      const auto& worn = *g->getComponent<tt::SpriteRenderer>();
      EXPECT_EQ(worn.sortingLayerName, body.sortingLayerName) << g->path();
      EXPECT_GT(worn.sortingOrder, body.sortingOrder) << g->path() << " is drawn under the body";
    }
  }
}

// The basket sends a toy home: it used to vanish there and pop up at home; now it is seen
// flying back over the room.
TEST_F(Bedroom, TheBasketSendsAToyHomeFlyingOverTheRoom) {
  load();
  auto& ball = component<Interactable>("Ball");
  const tt::Vec3 home = ball.transform().position();
  const tt::Vec3 basket = object("Basket/P1").transform().position();
  releaseAt(ball, basket + tt::Vec3(0, 0.3f, 0));
  frames(18);  // into the basket (0.25 s) and a little way back
  const tt::Vec3 flying = ball.transform().position();
  EXPECT_TRUE(ball.gameObject().activeInHierarchy());
  EXPECT_LT(flying.x, basket.x - 0.5f) << "not on its way yet";
  EXPECT_GT(flying.x, home.x + 0.5f) << "already home";
  EXPECT_GT(ball.transform().localScale().x, 0.2f) << "too small to be seen";
  frames(45);
  EXPECT_NEAR(ball.transform().position().x, home.x, 1e-3f);
  EXPECT_NEAR(ball.transform().position().y, home.y, 1e-3f);
  EXPECT_NEAR(ball.transform().localScale().x, 1, 1e-3f);
  EXPECT_EQ(component<tt::SpriteRenderer>("Ball").sortingLayerName, "Default_Layer");
}

// A misspelt scene name is reported as unknown, not as a scene still to come.
TEST_F(Bedroom, AnUnknownSceneNameIsToldApartFromAListedSceneNotBuiltYet) {
  std::string error;
  EXPECT_FALSE(engine.loadSceneNow("1_Bed Chamberr", &error));
  EXPECT_NE(error.find("unknown scene \"1_Bed Chamberr\""), std::string::npos) << error;
  // A listed scene without a file yet, while there is one (the places are built one by one).
  for (const std::string& listed : settings.scenes) {
    if (engine.sceneExists(listed)) continue;
    error.clear();
    EXPECT_FALSE(engine.loadSceneNow(listed, &error));
    EXPECT_NE(error.find("\"" + listed + "\" is not built yet"), std::string::npos) << error;
    break;
  }
}

// Every picture on the wall turns to a new image at a tap; however the taps fall, no two
// pictures ever show the same image.
TEST_F(Bedroom, ThePicturesNeverShowTheSameImageAtOnce) {
  load();
  const std::vector<std::string> names{"Picture1", "Picture2", "Picture3"};
  auto shown = [&](const std::string& name) {
    const auto& sprite = component<tt::SpriteRenderer>(name).sprite;
    return sprite ? sprite->name() : std::string();
  };
  std::mt19937 random(7);
  for (int tap = 0; tap < 60; ++tap) {
    const std::string& name = names[random() % names.size()];
    const std::string before = shown(name);
    auto& picture = component<StateChangerObject>(name);
    picture.StartActivity();
    picture.StopActivity();
    EXPECT_NE(shown(name), before) << name << " did not change at tap " << tap;
    for (size_t a = 0; a < names.size(); ++a)
      for (size_t b = a + 1; b < names.size(); ++b)
        EXPECT_NE(shown(names[a]), shown(names[b]))
            << names[a] << " and " << names[b] << " both show it after tap " << tap;
  }
}

}  // namespace

namespace {

class BedroomAt : public location_test::LocationScene {
 public:
  BedroomAt(int width, int height) : LocationScene(kScene, width, height) {}
  void TestBody() override {}
  using LocationScene::engine;
  using LocationScene::frames;
  using LocationScene::load;
};

// At 4:3 the first view cut the bed in half: at every screen shape it opens on the whole bed,
// and from 16:9 on where it always did.
TEST(BedroomFirstView, ShowsTheWholeBedAtEveryScreenShape) {
  const std::pair<int, int> sizes[] = {
      {2340, 1080}, {1920, 1080}, {1024, 768}, {2048, 1536}, {1280, 800}};
  for (auto [width, height] : sizes) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    BedroomAt room(width, height);
    room.load();
    room.frames(5);
    const tt::Camera* camera = tt::Camera::main();
    ASSERT_TRUE(camera);
    const float half = camera->orthographicSize * static_cast<float>(width) / height;
    const float x = camera->transform().position().x;
    const auto bed = resting::pictureBounds(*room.engine.find("Bed"));
    ASSERT_TRUE(bed);
    // The picture's outermost 3 pixels are empty: what is drawn starts 0.03 in.
    EXPECT_GE(bed->min.x + 0.03f, x - half);
    EXPECT_LE(bed->max.x - 0.03f, x + half);
    if (width * 9 >= height * 16) {
      EXPECT_NEAR(x, -3.6f, 1e-4f);
    }
  }
}

}  // namespace

namespace {

class BedroomSound : public location_test::LocationScene {
 protected:
  BedroomSound() : LocationScene(kScene) {}
};

// Every sound came from the middle. A toy taken up at the left of the screen is heard more in
// the left speaker, one at the right in the right one, one in the middle from the middle.
TEST_F(BedroomSound, ATapIsHeardFromWhereItIsOnTheScreen) {
  load();
  frames(30);
  tt::AudioSystem& audio = tt::AudioSystem::ensure(engine);
  tt::Camera* camera = tt::Camera::main();
  struct Case {
    const char* item;
    int side;  // -1 left, +1 right
  };
  for (const Case c : {Case{"Train", -1}, Case{"ToyCar", +1}}) {
    audio.clearPlayLog();
    const tt::Vec3 at = object(c.item).transform().position();
    const tt::Vec2 finger = camera->worldToScreenPoint(at).xy();
    touch(tt::TouchPhase::Began, finger);
    touch(tt::TouchPhase::Ended, finger);
    frames(30);
    const tt::AudioPlayRecord* tap = nullptr;
    for (const auto& r : audio.playLog())
      if (r.clip == "audio/tap.wav") tap = &r;
    ASSERT_NE(tap, nullptr) << c.item;
    EXPECT_NEAR(tap->pan, c.side * SoundManager::kMostPan * 0.9f, SoundManager::kMostPan * 0.1f)
        << c.item << " near the screen's edge";
  }
  EXPECT_NEAR(SoundManager::panOf(camera->transform().position()), 0, 1e-4f);
}

}  // namespace
