// Random fingers over a scene holding every kind of object of the interaction core. Nothing
// may crash, and once the fingers are gone and every travel has ended, each draggable item
// must rest somewhere it can be: on the ground, in an area, at a point, in a hand, or back
// where it started, inside the world.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "items/attacher_objects.h"
#include "items/character_manager.h"
#include "items/cloth_attacher_objects.h"
#include "items/interactable.h"
#include "items/item_mover.h"
#include "items/placing_object_data.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "stage/locker_object.h"
#include "stage/state_changer_object.h"
#include "stage/switcher_object.h"
#include "tests/common/play_scene_fixture.h"

namespace {

using play_test::PlayScene;

constexpr float kLowFloorY = -3.5f;
constexpr float kHighFloorY = -1.2f;

struct Scene : PlayScene {
  std::vector<Interactable*> items;
  std::vector<PlacingObjectData*> areas;

  Scene() {
    makeGround("LowFloor", kLowFloorY, 19.2f, 0.6f);
    makeGround("HighFloor", kHighFloorY, 6, 0.4f, -5);

    auto* shelf = makeArea("Shelf", {-4, 2, 0}, {3, 0.8f}, 3, 1, 100,
                           [](PlacingObjectData& a) { a.sortObjectAccordingToPlace = true; });
    auto* box = makeArea("Box", {4, 1.5f, 0}, {3, 1}, 0, 1, 120);
    auto* worldBox = makeArea("WorldBox", {0, 3.2f, 0}, {2, 0.6f}, 0, 1, 0,
                              [](PlacingObjectData& a) { a.isToUseWorldSpace = true; });
    auto* bin = makeArea("Bin", {7.5f, -2.5f, 0}, {1.5f, 1.5f}, 1, 1, 90, [](PlacingObjectData& a) {
      a.isTouchedObjectReset = true;
      a.gameObject().setTag("trash");
    });
    areas = {shelf, box, worldBox, bin};

    // A cupboard that closes over its own rack.
    tt::GameObject* cupboard = engine.createObject("Cupboard");
    cupboard->setActive(false);
    cupboard->transform().setPosition({1, -0.2f, 0});
    cupboard->addComponent<tt::SpriteRenderer>()->sprite = sprite(1, 1, "cupboard", 1.0f / 2.5f);
    cupboard->addComponent<tt::BoxCollider2D>()->setSize({2.5f, 2.5f});
    cupboard->addComponent<SortOrderScript>();
    auto* rack = makeArea("Rack", {0, 0.6f, 0}, {2, 0.5f}, 2, 1, 50, {}, &cupboard->transform());
    cupboard->addComponent<LockerObject>()->arrayOfAreaUnderConsidration = {
        rack->gameObject().getComponent<tt::Collider2D>()};
    cupboard->setActive(true);
    areas.push_back(rack);

    // Tap activities.
    for (int kind = 0; kind < 2; ++kind) {
      tt::GameObject* g = engine.createObject(kind ? "Lamp" : "Radio");
      g->setActive(false);
      g->transform().setPosition({kind ? -7.5f : -1.5f, 3.5f, 0});
      g->addComponent<tt::SpriteRenderer>()->sortingOrder = 5;
      g->addComponent<tt::BoxCollider2D>();
      g->addComponent<SortOrderScript>();
      if (kind)
        g->addComponent<SwitcherObject>();
      else
        g->addComponent<StateChangerObject>();
      g->setActive(true);
    }

    // A character with two hands standing on the low floor.
    auto* person = makeItemOf<CharacterManager>(
        "Person", {-1, kLowFloorY, 0}, 200,
        [](CharacterManager& c) {
          c.isOnGround = true;
          c.gameObject().setTag("Character");
        },
        nullptr, 1.5f);
    for (int h = 0; h < 2; ++h) {
      auto* hand = makeArea(
          h ? "RightHand" : "LeftHand", {h ? 0.7f : -0.7f, 0.3f, 0}, {0.5f, 0.5f}, 1, 0.5f, 400,
          [&](PlacingObjectData& a) {
            a.gameObject().setTag("handObject");
            a.character = &person->gameObject();
          },
          &person->transform());
      person->arrayOfHands.emplace_back(&hand->gameObject());
      areas.push_back(hand);
    }
    PlayScene::accept(*person, *box);
    items.push_back(person);

    // Plain items: grounded, on the shelf, in the box, under the shelf's rack.
    const tt::Vec3 groundSpots[] = {
        {-6, kHighFloorY, 0}, {3, kLowFloorY, 0}, {5.5f, kLowFloorY, 0}};
    int n = 0;
    for (tt::Vec3 p : groundSpots)
      items.push_back(makeItem("Grounded" + std::to_string(n++), p, 10,
                               [](Interactable& i) { i.isOnGround = true; }));
    items.push_back(makeItem("OnShelf", {0, 0, 0}, 10, {}, shelf->pointAt(1)));
    items.push_back(makeItem("InBox", {0.5f, 0, 0}, 10, {}, &box->transform()));
    items.push_back(makeItem("InCupboard", {0, 0, 0}, 10, {}, rack->pointAt(0)));
    items.push_back(makeItem("NoDownwards", {6, 3, 0}, 10,
                             [](Interactable& i) { i.isCheckDownwards = false; }));
    items.push_back(makeItem("GroundOnly", {-3, 0.5f, 0}, 10, [](Interactable& i) {
      i.DetectOnlyGroundWithinNothing = true;
      i.DetectOnlyGroundWithinSomething = true;
    }));
    // A plate that carries its own area.
    auto* plate = makeItem("Plate", {2, kLowFloorY, 0}, 10, [&](Interactable& i) {
      i.isOnGround = true;
      makeArea("PlateArea", {0, 0.2f, 0}, {0.8f, 0.4f}, 1, 0.8f, 30, {}, &i.transform());
    });
    items.push_back(plate);
    auto* plateArea = plate->gameObject().getComponentInChildren<PlacingObjectData>();
    areas.push_back(plateArea);

    // A tethered balloon and a garment on the shelf.
    auto* balloon = makeItemOf<AttacherObjects>("Balloon", {-8, 0, 0}, 10, [](AttacherObjects& a) {
      a.minX = -9;
      a.maxX = -5;
      a.minY = -1;
      a.maxY = 3;
    });
    PlayScene::accept(*balloon, *shelf);
    items.push_back(balloon);
    auto* dress = makeItemOf<ClothAttacherObjects>(
        "Dress", {0, 0, 0}, 10, [](ClothAttacherObjects& c) { c.targetObjectTag = "Character"; },
        shelf->pointAt(2));
    items.push_back(dress);

    // Plain items accept every area except the character's own box entry.
    for (Interactable* i : items) {
      if (dynamic_cast<CharacterManager*>(i) || dynamic_cast<AttacherObjects*>(i) ||
          dynamic_cast<ClothAttacherObjects*>(i))
        continue;
      for (PlacingObjectData* a : areas)
        if (&a->gameObject() != &i->gameObject() && !a->transform().isChildOf(i->transform()))
          PlayScene::accept(*i, *a);
    }
    frames(2);
  }

  // The game's own rule for a drop on the ground: a floor within a quarter of the item's
  // size of its position.
  static bool onGround(const Interactable& item) {
    tt::Vec3 p = item.transform().position();
    for (tt::Collider2D* c : tt::Physics2D::overlapCircleAll(p.xy(), item.boundsArea * 0.25f))
      if (c->gameObject().compareTag("Ground")) return true;
    return false;
  }

  static bool groundBelow(const Interactable& item) {
    for (auto& hit : tt::Physics2D::raycastAll(item.transform().position().xy(), {0, -3}))
      if (hit.collider->gameObject().compareTag("Ground")) return true;
    return false;
  }

  // Where the item rests, or "" when that is no valid place.
  std::string restingPlace(Interactable& item) const {
    tt::Transform* parent = item.transform().parent();
    if (parent && parent->gameObject().getComponent<PlacingObjectData>()) return "area";
    if (parent && parent->parent() &&
        parent->parent()->gameObject().getComponent<PlacingObjectData>())
      return "point";
    bool home = parent == (item.initParent ? &item.initParent->transform() : nullptr) &&
                tt::distance(item.transform().localPosition(), item.originalPosition) < 1e-3f;
    if (home) return "start";
    if (onGround(item)) return "ground";
    // An item that does not look down stays where it was let go when no ground lies below.
    if (!item.isCheckDownwards && !groundBelow(item)) return "released over nothing";
    if (auto* c = dynamic_cast<CharacterManager*>(&item);
        c && tt::distance(item.transform().position(), ItemMover::previousPosition) < 1e-3f)
      return "where it was picked up";
    return "";
  }
};

// Drives one finger (and now and then a second) at random for `events` input events. Every
// draw goes through the game's own generator, the same on every compiler and standard
// library, and each into its own statement: the order of two draws in one argument list
// differs between compilers.
void randomFingers(Scene& s, uint32_t seed, int events) {
  tt::Random::seed(seed);
  auto uniform = [](float a, float b) { return tt::Random::range(a, b); };
  auto chance = [&](float p) { return uniform(0, 1) < p; };
  auto below = [](size_t n) {
    return static_cast<size_t>(tt::Random::range(0, static_cast<int>(n)));
  };
  auto randomOffset = [&](float half) {
    float dx = uniform(-half, half);
    float dy = uniform(-half, half);
    return tt::Vec3(dx, dy, 0);
  };
  auto randomWorld = [&] {
    tt::Vec3 cam = s.camera->transform().position();
    float x = cam.x + uniform(-9.5f, 9.5f);
    float y = uniform(-4.9f, 4.9f);
    return tt::Vec3(x, y, 0);
  };
  bool down = false, second = false;
  for (int e = 0; e < events; ++e) {
    tt::Vec3 at = randomWorld();
    if (!down) {
      if (chance(0.6f)) {  // aim at an item
        Interactable* target = s.items[below(s.items.size())];
        at = target->transform().position() + randomOffset(0.2f);
      }
      tt::Input::injectTouch(0, tt::TouchPhase::Began, s.screenOf(at));
      down = true;
    } else if (chance(0.7f)) {
      tt::Input::injectTouch(0, tt::TouchPhase::Moved, s.screenOf(at));
    } else if (chance(0.8f)) {
      tt::Input::injectTouch(0, tt::TouchPhase::Ended, s.screenOf(at));
      down = false;
    } else {
      tt::Input::injectTouch(1, second ? tt::TouchPhase::Ended : tt::TouchPhase::Began,
                             s.screenOf(at));
      second = !second;
    }
    if (chance(0.01f)) GameManager::gamePaused = !GameManager::gamePaused;
    s.frames(chance(0.1f) ? 1 + static_cast<int>(below(20)) : 1);
  }
  GameManager::gamePaused = false;
  if (second) tt::Input::injectTouch(1, tt::TouchPhase::Ended, {0, 0});
  if (down) tt::Input::injectTouch(0, tt::TouchPhase::Ended, s.screenOf(randomWorld()));
  s.frames(1);
  // A drag whose end was lost during a pause is finished by one more tap on empty sky.
  if (ItemMover::selectedItem) {
    tt::Input::injectTouch(0, tt::TouchPhase::Began, {5, 5});
    s.frames(1);
    tt::Input::injectTouch(0, tt::TouchPhase::Ended, {5, 5});
  }
  s.seconds(3);
}

TEST(RandomTouch, EveryItemEndsInAValidPlaceAfterManySeededGestures) {
  tt::Log::setEcho(false);
  const uint32_t seeds[] = {1, 7, 42, 1234, 99991};
  for (uint32_t seed : seeds) {
    Scene scene;
    randomFingers(scene, seed, 20000);
    EXPECT_FALSE(ItemMover::selectedItem) << "seed " << seed;
    for (Interactable* item : scene.items) {
      std::string place = scene.restingPlace(*item);
      tt::Vec3 p = item->transform().position();
      EXPECT_FALSE(place.empty()) << "seed " << seed << ": " << item->gameObject().name()
                                  << " rests nowhere at (" << p.x << ", " << p.y << ")";
      EXPECT_LE(std::abs(p.x), 9.6f + 1e-3f)
          << "seed " << seed << ": " << item->gameObject().name();
      EXPECT_LE(std::abs(p.y), 5.0f + 1e-3f)
          << "seed " << seed << ": " << item->gameObject().name();
      // Dropped on the ground an item keeps its drag scale; anywhere else it has its own.
      if (place == "area" || place == "point" || place == "start") {
        EXPECT_NEAR(item->transform().localScale().x, item->originalScale.x, 1e-3f)
            << "seed " << seed << ": " << item->gameObject().name() << " at " << place;
      }
    }
  }
  tt::Log::setEcho(true);
}

}  // namespace
