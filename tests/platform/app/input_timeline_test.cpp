// Input timelines: validation messages and the order and place events are applied in.
#include <gtest/gtest.h>

#include "platform/app/input_timeline.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"

namespace tt {
namespace {

TEST(InputTimelineTest, BadEventsAreRefusedNamingTheEvent) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"frame": 1})", "expected a list of events"},
      {R"([{"touch": "down", "pos": [1, 2]}])", "event 0: missing \"frame\""},
      {R"([{"frame": 0, "touch": "down", "pos": [1, 2]}])",
       "event 0: \"frame\": expected a frame number 1 or more"},
      {R"([{"frame": 2, "key": "space"}, {"frame": 3, "tap": "down"}])",
       "event 1: needs exactly one of \"touch\", \"mouse\" or \"key\""},
      {R"([{"frame": 2, "touch": "press", "pos": [1, 2]}])",
       "event 0: \"touch\": expected \"down\", \"move\" or \"up\""},
      {R"([{"frame": 2, "touch": "down", "pos": [1]}])", "event 0: \"pos\": expected [x, y]"},
      {R"([{"frame": 2, "mouse": "down", "pos": ["a", 2]}])", "event 0: \"pos\": expected [x, y]"},
      {R"([{"frame": 2, "mouse": "down"}])",
       "event 0: needs exactly one of \"pos\" (pixels) or \"world\""},
      {R"([{"frame": 2, "mouse": "down", "button": 7, "pos": [1, 2]}])",
       "event 0: \"button\": expected 0..2"},
      {R"([{"frame": 2, "key": "hyperspace"}])", "event 0: \"key\": unknown key \"hyperspace\""},
      {R"([{"frame": 2, "key": "a", "finger": 1}])", "event 0: unknown key \"finger\""},
  };
  for (auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    InputTimeline t;
    std::string error;
    EXPECT_FALSE(InputTimeline::parse(Json::parse(text), t, error));
    EXPECT_EQ(error.rfind(message, 0), 0u) << error;
  }
}

// Events reach Input in their frame, in file order, and world points go through the camera.
TEST(InputTimelineTest, EventsArriveInTheirFrameAtTheirScreenPoint) {
  Engine engine(EngineConfig{.headless = true, .width = 1000, .height = 500});
  InputSystem::addTo(engine);
  GameObject* cam = engine.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->transform().setPosition({2, 1, -10});
  cam->addComponent<Camera>()->orthographicSize = 5;  // 50 pixels per unit

  InputTimeline t;
  std::string error;
  ASSERT_TRUE(InputTimeline::parse(Json::parse(R"([
      {"frame": 3, "touch": "up", "finger": 2, "world": [3, 1]},
      {"frame": 2, "touch": "down", "finger": 2, "world": [3, 1]},
      {"frame": 2, "key": "escape"},
      {"frame": 5, "key": "escape", "down": false}])"),
                                   t, error))
      << error;
  for (int64_t frame = 1; frame <= 5; ++frame) {
    SCOPED_TRACE(frame);
    t.apply(frame);
    engine.step(engine.config().frameTime);
    ASSERT_EQ(Time::frameCount(), frame);
    if (frame == 2 || frame == 3) {
      ASSERT_EQ(Input::touchCount(), 1);
      Touch touch = Input::GetTouch(0);
      EXPECT_EQ(touch.phase, frame == 2 ? TouchPhase::Began : TouchPhase::Ended);
      EXPECT_NEAR(touch.position.x, 550, 1e-3);  // 500 + (3 - 2) * 50
      EXPECT_NEAR(touch.position.y, 250, 1e-3);  // 250 + (1 - 1) * 50
    } else {
      EXPECT_EQ(Input::touchCount(), 0);
    }
    EXPECT_EQ(Input::GetKeyDown(Key::Escape), frame == 2);
    EXPECT_EQ(Input::GetKeyUp(Key::Escape), frame == 5);
  }
}

}  // namespace
}  // namespace tt
