// A busy floor with N grounded items (50, 200, 1,000, 5,000): scene start, an idle frame, a
// frame while dragging, a drop on the floor (decision and renumbering), the renumbering pass
// alone; and a full drag (pick up, 60 moves, release, travel to a point) with 200 items, and
// the drop decision into a tray.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/main_script.h"
#include "core/sound_manager.h"
#include "items/interactable.h"
#include "items/item_mover.h"
#include "items/placing_object_data.h"
#include "items/sort_order_manager.h"
#include "items/sort_order_script.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/layers.h"
#include "platform/log.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace {

struct DragScene {
  tt::Engine engine;
  tt::Camera* camera = nullptr;
  Interactable* cup = nullptr;
  PlacingObjectData* tray = nullptr;
  std::shared_ptr<tt::Sprite> box =
      tt::Sprite::fromPixels(1, 1, std::vector<uint32_t>(1, 0xffffffffu), "box", 2);

  explicit DragScene(int groundedItems = 200) {
    tt::Log::setEcho(false);
    tt::Layers::setName(8, "InteractableObject");
    tt::SortingLayers::resetToDefaults();
    tt::Input::reset();
    ItemMover::selectedItem.reset();
    tt::InputSystem::addTo(engine);
    tt::GameObject* bg = engine.createObject("Background");
    bg->addComponent<tt::SpriteRenderer>()->sprite =
        tt::Sprite::fromPixels(192, 100, std::vector<uint32_t>(192 * 100, 0xffffffffu), "bg", 10);
    tt::GameObject* cam = engine.createObject("Main Camera");
    cam->setActive(false);
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 0, -10});
    camera = cam->addComponent<tt::Camera>();
    cam->addComponent<MainScript>()->bgTransform = bg;
    cam->setActive(true);
    engine.createObject("SoundManager")->addComponent<SoundManager>();
    engine.createObject("ItemMover")->addComponent<ItemMover>();
    auto* sorter = engine.createObject("SortOrderManager")->addComponent<SortOrderManager>();

    tt::GameObject* floor = engine.createObject("Floor");
    floor->setTag("Ground");
    floor->transform().setPosition({0, -3.5f, 0});
    // Bigger rooms for more items: the floor grows with the count, so that each item
    // overlaps as many others as in the 200-item room.
    const float floorWidth = 18.0f * std::max(1.0f, groundedItems / 200.0f);
    floor->addComponent<tt::BoxCollider2D>()->setSize({floorWidth + 1.2f, 2});

    tt::GameObject* trayObject = engine.createObject("Tray");
    trayObject->setActive(false);
    trayObject->transform().setPosition({6, 2, 0});
    auto* trigger = trayObject->addComponent<tt::BoxCollider2D>();
    trigger->isTrigger = true;
    trigger->setSize({3, 1});
    tray = trayObject->addComponent<PlacingObjectData>();
    tray->isManualMode = true;
    tray->sortingOrderOfPlacingObject = 900;
    for (int i = 0; i < 3; ++i) {
      tt::GameObject* p = engine.createObject("P" + std::to_string(i), &trayObject->transform());
      p->transform().setLocalPosition({-1.0f + i, 0, 0});
      tray->arrayOfPoints.emplace_back(p);
    }
    trayObject->setActive(true);

    uint32_t seed = 12345;
    auto next = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      return (seed >> 8) / float(1 << 24);
    };
    for (int i = 0; i < groundedItems; ++i) {
      tt::Vec3 at(floorWidth * (next() - 0.5f), -4.4f + 1.8f * next(), 0);
      Interactable* item = makeItem("Item" + std::to_string(i), at, true);
      sorter->arrayOfInteractableObjects.emplace_back(&item->gameObject());
    }
    cup = makeItem("Cup", {-6, 2, 0}, false);
    cup->arrayOfAreasToCollideWith.emplace_back(trigger);
    sorter->arrayOfInteractableObjects.emplace_back(&cup->gameObject());
    engine.runFrames(2);
  }
  ~DragScene() { ItemMover::selectedItem.reset(); }

  Interactable* makeItem(const std::string& name, tt::Vec3 at, bool grounded) {
    tt::GameObject* g = engine.createObject(name);
    g->setActive(false);
    g->transform().setPosition(at);
    auto* sr = g->addComponent<tt::SpriteRenderer>();
    sr->sprite = box;
    sr->sortingOrder = 10;
    g->addComponent<tt::BoxCollider2D>()->setSize({0.5f, 0.5f});
    g->addComponent<SortOrderScript>();
    auto* item = g->addComponent<Interactable>();
    item->isOnGround = grounded;
    g->setActive(true);
    return item;
  }

  tt::Vec2 screenOf(tt::Vec3 w) const { return camera->worldToScreenPoint(w).xy(); }

  // One whole drag from the cup's start into the tray, until it has arrived and settled.
  [[gnu::noinline]] void dragOnce() {
    tt::Vec3 from = cup->transform().position();
    tt::Vec3 to(6.2f, 2.1f, 0);
    tt::Input::injectTouch(0, tt::TouchPhase::Began, screenOf(from));
    engine.runFrames(1);
    for (int i = 1; i <= 60; ++i) {
      tt::Input::injectTouch(0, tt::TouchPhase::Moved, screenOf(tt::lerp(from, to, i / 60.0f)));
      engine.runFrames(1);
    }
    tt::Input::injectTouch(0, tt::TouchPhase::Ended, screenOf(to));
    engine.runFrames(24);  // 0.05 s release, 0.25 s travel, arrival
    // Back to the start without a drag, and one renumbering pass of the floor.
    cup->ResetMe();
    SortOrderManager::instance->SortItems();
  }
};

void BM_FullDrag(benchmark::State& state) {
  DragScene scene;
  for (auto _ : state) scene.dragOnce();
  state.SetLabel("200 grounded items, 60 moves, 86 frames");
}
BENCHMARK(BM_FullDrag)->Unit(benchmark::kMicrosecond);
// A fixed count, for instruction counts under callgrind:
//   valgrind --tool=callgrind --toggle-collect='*dragOnce*' bench_drag
//            --benchmark_filter=BM_FullDragTen   (total Ir / 10 = Ir per drag)
BENCHMARK(BM_FullDrag)->Name("BM_FullDragTen")->Iterations(10)->Unit(benchmark::kMicrosecond);

void BM_DropDecision(benchmark::State& state) {
  DragScene scene;
  for (auto _ : state) {
    scene.cup->transform().setPosition({6.2f, 2.1f, 0});
    scene.cup->InteractedWith();  // decides, parents and starts the travel
    state.PauseTiming();
    scene.engine.tweens().killAll(scene.cup->gameObject());
    scene.cup->ResetMe();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DropDecision)->Unit(benchmark::kMicrosecond);

// Just the release-to-ground decision on the busy floor (overlaps 200 sorted items).
void BM_DropOnFloor(benchmark::State& state) {
  DragScene scene;
  for (auto _ : state) {
    scene.cup->transform().setPosition({0, -3.5f, 0});
    scene.cup->InteractedWith();  // ground found: world sorting and the renumbering pass
  }
}
BENCHMARK(BM_DropOnFloor)->Unit(benchmark::kMicrosecond);

constexpr int kCounts[] = {50, 200, 1000, 5000};
void counts(benchmark::internal::Benchmark* b) {
  for (int n : kCounts) b->Arg(n);
}

// Building the scene and running its first two frames (every item's Start, one renumbering).
void BM_SceneStart(benchmark::State& state) {
  for (auto _ : state) {
    auto scene = std::make_unique<DragScene>(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(scene->cup);
    state.PauseTiming();  // tearing down is not starting
    scene.reset();
    state.ResumeTiming();
  }
}

void BM_IdleFrame(benchmark::State& state) {
  DragScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.engine.runFrames(1);
}

void BM_FrameWhileDragging(benchmark::State& state) {
  DragScene scene(static_cast<int>(state.range(0)));
  tt::Vec3 from = scene.cup->transform().position();
  tt::Input::injectTouch(0, tt::TouchPhase::Began, scene.screenOf(from));
  scene.engine.runFrames(1);
  int i = 0;
  for (auto _ : state) {
    tt::Vec3 at = from + tt::Vec3(std::sin(i * 0.05f), 0.5f * std::cos(i * 0.05f), 0);
    ++i;
    tt::Input::injectTouch(0, tt::TouchPhase::Moved, scene.screenOf(at));
    scene.engine.runFrames(1);
  }
}

// Released on the floor: the drop decision finds the ground, sorts the item by its height,
// and the frame's one renumbering pass follows.
void BM_DropOnFloorWithRenumbering(benchmark::State& state) {
  DragScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    scene.cup->transform().setPosition({0, -3.5f, 0});
    scene.cup->InteractedWith();
    if (SortOrderManager::instance->sortPending) SortOrderManager::instance->SortItems();
  }
}

void BM_Renumbering(benchmark::State& state) {
  DragScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) SortOrderManager::instance->SortItems();
}

BENCHMARK(BM_SceneStart)->Apply(counts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleFrame)->Apply(counts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWhileDragging)->Apply(counts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DropOnFloorWithRenumbering)->Apply(counts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Renumbering)->Apply(counts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
