// A small UI scene for tests: an engine, a 1920x1080 canvas and helpers to add elements.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace tt::testing {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    Input::reset();
    canvasObject = engine.createObject("Canvas");
    canvas = canvasObject->addComponent<Canvas>();
    canvasObject->addComponent<RectTransform>()->stretchToParent();
  }
  ~UiFixture() override { Input::reset(); }

  // An element with its pivot at `pos` (reference pixels from the parent's bottom-left).
  GameObject* element(const std::string& name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
    GameObject* g = engine.createObject(name, &(parent ? parent : canvasObject)->transform());
    auto* rt = g->addComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return g;
  }
  Image* image(const std::string& name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
    return element(name, pos, size, parent)->addComponent<Image>();
  }

  // A tap (press, then release a frame later) at a screen point.
  void tap(Vec2 p, int finger = 0) {
    Input::injectTouch(finger, TouchPhase::Began, p);
    engine.runFrames(1);
    Input::injectTouch(finger, TouchPhase::Ended, p);
    engine.runFrames(1);
  }
  // A press at `from`, moves in `steps` frames to `to`, and a release there.
  void drag(Vec2 from, Vec2 to, int steps = 4, int finger = 0) {
    Input::injectTouch(finger, TouchPhase::Began, from);
    engine.runFrames(1);
    for (int i = 1; i <= steps; ++i) {
      Input::injectTouch(finger, TouchPhase::Moved, from + (to - from) * (float(i) / steps));
      engine.runFrames(1);
    }
    Input::injectTouch(finger, TouchPhase::Ended, to);
    engine.runFrames(1);
  }

  Engine engine;
  GameObject* canvasObject;
  Canvas* canvas;
};

inline void expectRect(Rect r, Rect expected, float eps = 0.01f) {
  EXPECT_NEAR(r.min.x, expected.min.x, eps);
  EXPECT_NEAR(r.min.y, expected.min.y, eps);
  EXPECT_NEAR(r.max.x, expected.max.x, eps);
  EXPECT_NEAR(r.max.y, expected.max.y, eps);
}

}  // namespace tt::testing
