// Characters, garments, tethered items and the character bar on top of the play scene:
// builders for a character (tagged "Character", with optional hands that hold items) and for
// a bar of standing points under the camera, and a way to release an item as the drag
// controller does (detached at a world point, picked up at another).
#pragma once

#include <string>
#include <vector>

#include "items/character_manager.h"
#include "items/item_mover.h"
#include "items/placing_object_data.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "stage/character_bar_controller.h"
#include "tests/common/play_scene_fixture.h"

namespace character_test {

class CharacterScene : public play_test::PlaySceneTest {
 protected:
  CharacterScene() { CharacterBarController::instance.reset(); }
  ~CharacterScene() override { CharacterBarController::instance.reset(); }

  // A character of 1 x 1 at `position`. With hands, each hand is an area with one point,
  // reachable through arrayOfHands.
  CharacterManager* makeCharacter(const std::string& name, tt::Vec3 position,
                                  const std::function<void(CharacterManager&)>& configure = {},
                                  bool withHands = false, tt::Transform* parent = nullptr,
                                  int order = 10) {
    return makeItemOf<CharacterManager>(
        name, position, order,
        [&](CharacterManager& c) {
          c.gameObject().setTag("Character");
          if (withHands)
            for (const char* side : {"LeftHand", "RightHand"}) {
              PlacingObjectData* hand = makeArea(name + side, {0, 0, 0}, {0.3f, 0.3f}, 1, 0.3f, 50,
                                                 {}, &c.gameObject().transform());
              hand->gameObject().setTag("handObject");
              hand->character = &c.gameObject();
              c.arrayOfHands.emplace_back(&hand->gameObject());
            }
          if (configure) configure(c);
        },
        parent);
  }

  // Releases `item` at `world` as the drag controller does: detached to the root, picked up
  // at `pickedUpAt`, then its drop decision runs.
  void releaseAt(Interactable& item, tt::Vec3 world, tt::Vec3 pickedUpAt) {
    item.transform().setParent(nullptr, true);
    item.transform().setPosition(world);
    ItemMover::previousPosition = pickedUpAt;
    item.InteractedWith();
  }

  static std::vector<std::string> layersOf(const tt::GameObject& g) {
    std::vector<std::string> out;
    for (auto* r : g.getComponentsInChildren<tt::SpriteRenderer>(true))
      out.push_back(r->sortingLayerName);
    return out;
  }

  // The bar: a 19.2 x 2 sprite under the camera, with `points` standing points 2 units apart
  // centred on it, and a toggle button under a canvas. `configure` runs before it wakes.
  CharacterBarController* makeBar(
      int points, const std::function<void(CharacterBarController&)>& configure = {}) {
    tt::GameObject* canvas = engine.createObject("Canvas");
    canvas->addComponent<tt::Canvas>();
    toggle = engine.createObject("CharacterButton", &canvas->transform());
    toggle->addComponent<tt::RectTransform>();
    toggle->addComponent<tt::Image>();
    toggleButton = toggle->addComponent<tt::Button>();

    barObject = engine.createObject("CharacterBar", &cameraObject->transform());
    barObject->setActive(false);
    barObject->transform().setLocalPosition({0, 0, 10});
    auto* sr = barObject->addComponent<tt::SpriteRenderer>();
    sr->sprite = sprite(1920, 200, "bar", 100);
    sr->sortingLayerName = "Character_Layer";
    bar = barObject->addComponent<CharacterBarController>();
    for (int i = 0; i < points; ++i) {
      tt::GameObject* p = engine.createObject("Stand" + std::to_string(i), &barObject->transform());
      p->transform().setLocalPosition({-float(points - 1) + 2.0f * i, 0, 0});
      bar->arrayOfStandingPoints.emplace_back(p);
    }
    bar->characterPanelTransform = toggle;
    left = engine.createObject("LeftArrow");
    right = engine.createObject("RightArrow");
    bar->leftButton = left;
    bar->rightButton = right;
    if (configure) configure(*bar);
    barObject->setActive(true);
    return bar;
  }
  tt::Transform& standingPoint(int i) { return bar->arrayOfStandingPoints[i]->transform(); }
  // A character standing on point i of the bar.
  CharacterManager* standIn(int i, const std::string& name, bool withHands = false) {
    return makeCharacter(name, {0, 0, 0}, {}, withHands, &standingPoint(i));
  }
  tt::GameObject* occupant(int i) {
    tt::Transform* c = standingPoint(i).child(0);
    return c ? &c->gameObject() : nullptr;
  }

  tt::GameObject* barObject = nullptr;
  CharacterBarController* bar = nullptr;
  tt::GameObject* toggle = nullptr;
  tt::Button* toggleButton = nullptr;
  tt::GameObject* left = nullptr;
  tt::GameObject* right = nullptr;
};

}  // namespace character_test
