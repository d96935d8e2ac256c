// The touch dispatcher: which finger events reach the subscribers, and when.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/main_script.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/common/play_scene_fixture.h"

namespace {

// Writes every touch event it receives, subscribed while enabled.
class TouchRecorder : public tt::Component {
 public:
  // Kept in arrival order. The tests compare the whole list, so a missing, extra or misplaced
  // event fails them.
  std::vector<std::string> events;
  // Each add here has a remove in OnDisable with the same owner and method. Keep the two lists
  // matched, or switching the recorder off and on would leave a stale subscription behind.
  void OnEnable() override {
    MainScript::OnMouseDown.add(this, &TouchRecorder::down);
    MainScript::OnMouseMoved.add(this, &TouchRecorder::moved);
    MainScript::OnMouseEnded.add(this, &TouchRecorder::ended);
  }
  void OnDisable() override {
    MainScript::OnMouseDown.remove(this, &TouchRecorder::down);
    MainScript::OnMouseMoved.remove(this, &TouchRecorder::moved);
    MainScript::OnMouseEnded.remove(this, &TouchRecorder::ended);
  }
  // The casts drop any fraction, so a touch at {100, 200} reads "down 100,200,0". The tests use
  // whole pixel positions to keep the text exact.
  void down(int finger, tt::Vec3 p) {
    events.push_back(prefix(finger) + "down " + std::to_string(int(p.x)) + "," +
                     std::to_string(int(p.y)) + "," + std::to_string(int(p.z)));
  }
  void moved(int finger) { events.push_back(prefix(finger) + "moved"); }
  void ended(int finger) { events.push_back(prefix(finger) + "ended"); }
  // Finger 0 is written plain, any other by its number.
  static std::string prefix(int finger) { return finger == 0 ? "" : std::to_string(finger) + ": "; }
};

class MainScriptTest : public play_test::PlaySceneTest {
 protected:
  MainScriptTest() { recorder = engine.createObject("Recorder")->addComponent<TouchRecorder>(); }
  // Only injects the touch. The recorder is read after a frame has run, because that is when the
  // dispatcher passes the touch on.
  void finger(int id, tt::TouchPhase phase, tt::Vec2 p) { tt::Input::injectTouch(id, phase, p); }
  TouchRecorder* recorder;
};

// Finger 1 leaves while finger 0 is still held, which shows that events follow the finger's id and
// not its place among the current touches.
TEST_F(MainScriptTest, EveryFingerIsDispatchedByItsIdAndACancelEndsLikeALift) {
  finger(0, tt::TouchPhase::Began, {100, 200});
  finger(1, tt::TouchPhase::Began, {900, 900});
  frames(1);
  finger(1, tt::TouchPhase::Moved, {950, 900});
  frames(1);  // finger 0 is stationary: nothing for it
  finger(1, tt::TouchPhase::Canceled, {950, 900});
  frames(1);
  // Finger 1 is gone by now, and finger 0 must still be reported as finger 0, without a prefix.
  finger(0, tt::TouchPhase::Moved, {120, 200});
  frames(1);
  finger(0, tt::TouchPhase::Ended, {120, 200});
  frames(1);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"down 100,200,0", "1: down 900,900,0",
                                                        "1: moved", "1: ended", "moved", "ended"}));
}

// Seven fingers begin in one frame at x = 0, 100, up to 600. The last event recorded is finger 4
// at x = 400, so fingers 5 and 6 were left out.
TEST_F(MainScriptTest, AtMostFiveFingersPlayAtOnceAndALostFingerEnds) {
  for (int f = 0; f < 7; ++f) finger(f, tt::TouchPhase::Began, {100.0f * f, 100});
  frames(1);
  EXPECT_EQ(recorder->events.size(), 5u);
  EXPECT_EQ(recorder->events.back(), "4: down 400,100,0");
  // Drops the five begins, so that the next comparison holds nothing but the ends.
  recorder->events.clear();
  // The input forgets every finger (a new engine's input step): the five that played end.
  tt::Input::reset();
  // No Ended or Canceled touch was injected. The dispatcher has to notice in this frame that its
  // fingers are gone, and it ends them in id order.
  frames(1);
  EXPECT_EQ(recorder->events,
            (std::vector<std::string>{"ended", "1: ended", "2: ended", "3: ended", "4: ended"}));
}

TEST_F(MainScriptTest, ATouchThatLandsOnUiSendsNoBeginButStillMovesAndEnds) {
  tt::GameObject* canvas = engine.createObject("Canvas");
  canvas->addComponent<tt::Canvas>();
  tt::GameObject* panel = engine.createObject("Panel", &canvas->transform());
  panel->addComponent<tt::RectTransform>();
  panel->addComponent<tt::Image>();
  frames(1);
  tt::Vec2 centre{960, 540};
  finger(0, tt::TouchPhase::Began, centre);
  frames(1);
  // x = 1500 is well off the small panel in the centre. The UI holds back the begin alone, so a
  // subscriber must cope with a move or an end that had no begin before it.
  finger(0, tt::TouchPhase::Moved, {1500, 540});
  frames(1);
  finger(0, tt::TouchPhase::Ended, {1500, 540});
  frames(1);
  EXPECT_EQ(recorder->events, (std::vector<std::string>{"moved", "ended"}));
}

// The begin and the end each get a frame of their own during the pause, and the two frames after
// it must not deliver them late.
TEST_F(MainScriptTest, NothingIsSentWhilePausedAndTouchesAreNotQueued) {
  GameManager::gamePaused = true;
  finger(0, tt::TouchPhase::Began, {100, 100});
  frames(1);
  finger(0, tt::TouchPhase::Ended, {100, 100});
  frames(1);
  GameManager::gamePaused = false;
  frames(2);
  EXPECT_TRUE(recorder->events.empty());
}

TEST_F(MainScriptTest, AConsumerEnabledAgainReceivesEachEventOnce) {
  recorder->setEnabled(false);
  recorder->setEnabled(true);
  mover->setEnabled(false);
  mover->setEnabled(true);
  // The two are the recorder and the fixture's mover, each counted once after being switched off
  // and on.
  EXPECT_EQ(MainScript::OnMouseDown.subscriberCount(), 2);
  finger(0, tt::TouchPhase::Began, {10, 10});
  frames(1);
  EXPECT_EQ(recorder->events.size(), 1u);
}

// The limits are half extents: a background 19.2 units wide and 10 high gives 9.6 and 5. Doubling
// its y scale makes the half height 10.
TEST_F(MainScriptTest, TheBackgroundIsMeasuredWhenEnabled) {
  EXPECT_FLOAT_EQ(MainScript::maxHeightFromCenter, 5.0f);
  EXPECT_FLOAT_EQ(MainScript::maxWidthFromCenter, 9.6f);
  // A later background is not measured until the dispatcher is enabled again.
  background->transform().setLocalScale({1, 2, 1});
  frames(1);
  EXPECT_FLOAT_EQ(MainScript::maxHeightFromCenter, 5.0f);
  dispatcher->setEnabled(false);
  dispatcher->setEnabled(true);
  EXPECT_FLOAT_EQ(MainScript::maxHeightFromCenter, 10.0f);
}

TEST(MainScriptScene, LoadingASceneWithTheDispatcherReportsItOnce) {
  play_test::PlayScene scene({.withCameraController = false, .withServices = false});
  // Clears what was captured while the fixture's scene was built, so that the count below covers
  // this load alone.
  tt::Analytics::clearCapture();
  // The builder ignores the scene name it is given, so "2_terminal" in the event can come only
  // from the load itself.
  scene.engine.setSceneBuilder([](tt::Engine& e, const std::string&, std::string&) {
    e.createObject("Main Camera")->addComponent<MainScript>();
    return true;
  });
  ASSERT_TRUE(scene.engine.loadSceneNow("2_terminal"));
  auto events = tt::Analytics::captured();
  // An assert and not an expect, because events[0] is read next and must exist.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], (tt::AnalyticsEvent{"GamePlay", {{"GameScene", "2_terminal"}}}));
}

}  // namespace
