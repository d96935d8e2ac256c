// A small play scene for the interaction core: a headless 1920x1080 engine, the main camera
// (orthographic size 5 at z = -10) carrying the touch dispatcher over a 19.2 x 10 background,
// the scene services (game state, sound with two sources, drag controller, sorting manager,
// camera panning), the project's physics and sorting layers, and helpers to build ground
// strips, items and areas and to drive a finger in world coordinates.
//
// Objects are assembled inactive and then activated, so every setting is in place when the
// components wake, as it is for objects loaded from scene data.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/main_script.h"
#include "core/names.h"
#include "core/sound_manager.h"
#include "items/interactable.h"
#include "items/item_mover.h"
#include "items/placing_object_data.h"
#include "items/sort_order_manager.h"
#include "items/sort_order_script.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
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
#include "platform/run_state.h"
#include "platform/services/analytics.h"
#include "platform/services/network.h"
#include "platform/services/random.h"
#include "platform/time.h"
#include "stage/camera_controller.h"

namespace play_test {

// Class-level state of the game and the engine's static services back to a fresh run, then
// this scene's project settings: reachable network and the game's physics layers.
inline void resetClassLevelState() {
  tt::RunState::reset();
  tt::Network::force(true);
  tt::Layers::setName(physicsLayer::kInteractableObjectNumber, physicsLayer::kInteractableObject);
  tt::Layers::setName(physicsLayer::kTappableObjectNumber, physicsLayer::kTappableObject);
}

struct SceneOptions {
  bool withCameraController = true;
  bool withServices = true;
};

class PlayScene {
 public:
  explicit PlayScene(SceneOptions options = {}) {
    resetClassLevelState();
    tt::InputSystem::addTo(engine);

    background = engine.createObject("Background");
    background->addComponent<tt::SpriteRenderer>()->sprite = sprite(1920, 1000, "background", 100);

    cameraObject = engine.createObject("Main Camera");
    cameraObject->setActive(false);
    cameraObject->setTag(tag::kMainCamera);
    cameraObject->transform().setPosition({0, 0, -10});
    camera = cameraObject->addComponent<tt::Camera>();
    camera->orthographicSize = 5;
    dispatcher = cameraObject->addComponent<MainScript>();
    dispatcher->bgTransform = background;
    if (options.withCameraController) cameraObject->addComponent<CameraController>();
    cameraObject->setActive(true);

    if (!options.withServices) return;
    gameManager = engine.createObject("GameManager")->addComponent<GameManager>();
    tt::GameObject* soundObject = engine.createObject("SoundManager");
    soundObject->setActive(false);
    effects = soundObject->addComponent<tt::AudioSource>();
    effects->playOnAwake = false;
    loops = soundObject->addComponent<tt::AudioSource>();
    loops->playOnAwake = false;
    loops->loop = true;
    sound = soundObject->addComponent<SoundManager>();
    sound->effectSource = effects;
    sound->loopSource = loops;
    soundObject->setActive(true);
    mover = engine.createObject("ItemMover")->addComponent<ItemMover>();
    sorter = engine.createObject("SortOrderManager")->addComponent<SortOrderManager>();
  }
  ~PlayScene() { resetClassLevelState(); }

  // --- assets --------------------------------------------------------------------------
  // A plain white sprite of w x h pixels at `ppu` pixels per world unit.
  static std::shared_ptr<tt::Sprite> sprite(int w, int h, const std::string& name = "box",
                                            float ppu = 1) {
    return tt::Sprite::fromPixels(w, h, std::vector<uint32_t>(size_t(w) * h, 0xffffffffu), name,
                                  ppu);
  }
  // A short silent clip.
  static std::shared_ptr<tt::AudioClip> clip(const std::string& name) {
    return tt::AudioClip::fromSamples(std::vector<int16_t>(100, 0), 1000, name);
  }

  // --- building ------------------------------------------------------------------------
  // A floor strip tagged "Ground": a box collider `width` x `height` centred on (x, y).
  tt::GameObject* makeGround(const std::string& name, float y, float width = 40,
                             float height = 0.4f, float x = 0) {
    tt::GameObject* g = engine.createObject(name);
    g->setTag(tag::kGround);
    g->transform().setPosition({x, y, 0});
    g->addComponent<tt::BoxCollider2D>()->setSize({width, height});
    return g;
  }

  // A draggable item: a `size` x `size` sprite at `order` with a matching box collider and
  // the touch marker. `configure` runs before the item wakes (settings, more sprites).
  Interactable* makeItem(const std::string& name, tt::Vec3 position, int order = 10,
                         const std::function<void(Interactable&)>& configure = {},
                         tt::Transform* parent = nullptr, float size = 1) {
    return makeItemOf<Interactable>(name, position, order, configure, parent, size);
  }
  // An inactive object at `position` (local under a parent, else world), so that its
  // components are configured before they wake.
  tt::GameObject* makeInactiveAt(const std::string& name, tt::Vec3 position,
                                 tt::Transform* parent) {
    tt::GameObject* g = engine.createObject(name, parent);
    g->setActive(false);
    if (parent)
      g->transform().setLocalPosition(position);
    else
      g->transform().setPosition(position);
    return g;
  }

  template <class T>
  T* makeItemOf(const std::string& name, tt::Vec3 position, int order = 10,
                const std::function<void(T&)>& configure = {}, tt::Transform* parent = nullptr,
                float size = 1) {
    tt::GameObject* g = makeInactiveAt(name, position, parent);
    auto* sr = g->addComponent<tt::SpriteRenderer>();
    sr->sprite = sprite(1, 1, name, 1.0f / size);
    sr->sortingLayerName = sortingLayer::kDefaultLayer;
    sr->sortingOrder = order;
    g->addComponent<tt::BoxCollider2D>()->setSize({size, size});
    g->addComponent<SortOrderScript>();
    T* item = g->addComponent<T>();
    if (configure) configure(*item);
    g->setActive(true);
    if (sorter) sorter->arrayOfInteractableObjects.emplace_back(g);
    return item;
  }

  // An area: a trigger box `size` centred on `position`, with `points` placing points laid
  // out to the right of the area's left edge `spacing` apart (none: an area without points).
  // Items placed in it take the manual order `order`.
  PlacingObjectData* makeArea(const std::string& name, tt::Vec3 position, tt::Vec2 size,
                              int points = 0, float spacing = 1, int order = 100,
                              const std::function<void(PlacingObjectData&)>& configure = {},
                              tt::Transform* parent = nullptr) {
    tt::GameObject* g = makeInactiveAt(name, position, parent);
    auto* box = g->addComponent<tt::BoxCollider2D>();
    box->isTrigger = true;
    box->setSize(size);
    auto* area = g->addComponent<PlacingObjectData>();
    area->isManualMode = true;
    area->sortingOrderOfPlacingObject = order;
    float left = -size.x * 0.5f + spacing * 0.5f;
    for (int i = 0; i < points; ++i) {
      tt::GameObject* p = engine.createObject("P" + std::to_string(i), &g->transform());
      p->transform().setLocalPosition({left + spacing * i, 0, 0});
      area->arrayOfPoints.emplace_back(p);
    }
    if (configure) configure(*area);
    g->setActive(true);
    return area;
  }

  // Lets `item` drop into `area`.
  static void accept(Interactable& item, PlacingObjectData& area) {
    item.arrayOfAreasToCollideWith.emplace_back(area.gameObject().getComponent<tt::Collider2D>());
  }

  // --- fingers and time ----------------------------------------------------------------
  tt::Vec2 screenOf(tt::Vec3 world) const { return camera->worldToScreenPoint(world).xy(); }
  // Each injects one finger event and runs the frame that delivers it.
  void touchDown(tt::Vec3 world) {
    tt::Input::injectTouch(0, tt::TouchPhase::Began, screenOf(world));
    frames(1);
  }
  void touchMove(tt::Vec3 world) {
    tt::Input::injectTouch(0, tt::TouchPhase::Moved, screenOf(world));
    frames(1);
  }
  void touchUp(tt::Vec3 world) {
    tt::Input::injectTouch(0, tt::TouchPhase::Ended, screenOf(world));
    frames(1);
  }
  // A whole drag from `from` to `to` in `steps` moves, then the release and `settle` seconds.
  void drag(tt::Vec3 from, tt::Vec3 to, int steps = 4, float settle = 1.0f) {
    touchDown(from);
    for (int i = 1; i <= steps; ++i) touchMove(tt::lerp(from, to, float(i) / steps));
    touchUp(to);
    seconds(settle);
  }
  void frames(int n) { engine.runFrames(n); }
  void seconds(float s) { engine.runFrames(static_cast<int>(s * 60.0f + 0.5f)); }

  static bool logged(const std::string& line) {
    for (const auto& l : tt::Log::captured())
      if (l.text == line) return true;
    return false;
  }

  tt::Engine engine;
  tt::GameObject* background = nullptr;
  tt::GameObject* cameraObject = nullptr;
  tt::Camera* camera = nullptr;
  MainScript* dispatcher = nullptr;
  GameManager* gameManager = nullptr;
  SoundManager* sound = nullptr;
  tt::AudioSource* effects = nullptr;
  tt::AudioSource* loops = nullptr;
  ItemMover* mover = nullptr;
  SortOrderManager* sorter = nullptr;
};

// The same scene as a GoogleTest fixture.
class PlaySceneTest : public ::testing::Test, public PlayScene {};

}  // namespace play_test
