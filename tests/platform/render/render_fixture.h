// A headless engine with a renderer on a 200 x 100 pixel screen and a camera at the origin
// (orthographicSize 5, so 10 pixels per world unit and the world origin at pixel (100, 50)).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace tt::testing {

inline uint32_t rgba(Color c) {
  auto b = [](float v) { return static_cast<uint32_t>(clamp01(v) * 255 + 0.5f); };
  return (b(c.r) << 24) | (b(c.g) << 16) | (b(c.b) << 8) | b(c.a);
}

// A 1 x 1 unit sprite of one colour.
inline std::shared_ptr<Sprite> solidSprite(Color c, std::string name = "solid") {
  return Sprite::fromPixels(2, 2, std::vector<uint32_t>(4, rgba(c)), std::move(name), 2);
}

// A 1 x 1 unit sprite, left half `left`, right half `right`.
inline std::shared_ptr<Sprite> splitSprite(Color left, Color right) {
  return Sprite::fromPixels(2, 2, {rgba(left), rgba(right), rgba(left), rgba(right)}, "split", 2);
}

inline bool near(Color a, Color b, float tolerance = 0.02f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
         std::fabs(a.b - b.b) <= tolerance;
}

inline std::string describe(Color c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kBackground{0, 0, 0};

class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture() : engine(EngineConfig{true, 200, 100}) {
    renderer = Renderer::addTo(engine);
    GameObject* cam = engine.createObject("Main Camera");
    cam->setTag("MainCamera");
    camera = cam->addComponent<Camera>();
    camera->backgroundColor = kBackground;
  }

  SpriteRenderer* addSprite(std::shared_ptr<Sprite> s, Vec3 position = {0, 0, 0},
                            std::string layer = "Default", int order = 0) {
    GameObject* g = engine.createObject("S");
    g->transform().setPosition(position);
    auto* r = g->addComponent<SpriteRenderer>();
    r->sprite = std::move(s);
    r->sortingLayerName = std::move(layer);
    r->sortingOrder = order;
    return r;
  }

  // The pixel at a world point.
  Color at(Vec2 world) {
    Vec2 p = renderer->worldToPixel(world);
    return renderer->pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  Engine engine;
  Renderer* renderer = nullptr;
  Camera* camera = nullptr;
};

}  // namespace tt::testing
