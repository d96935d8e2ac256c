/*
 * Polls the input in Update and raises begin, move and end events, either from touches or from the
 * left mouse button as finger 0. begun_ holds the fingers whose begin went out: it limits how many
 * play at once and lets a finger that vanished still get its end. Each raise runs inside a
 * TouchingFinger scope, so subscribers can ask touchingFinger() whom they answer. Scene loads are
 * reported to analytics through a subscription that lasts from Awake to OnDestroy.
 */
#include "core/main_script.h"

#include <algorithm>

#include "core/analytics_reporter.h"
#include "core/game_manager.h"
#include "core/pointer.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/sprite_renderer.h"

void MainScript::Awake() {
  instance = this;
  isTouchEnabled = true;
  tt::Engine::current().sceneLoaded.add(this, &MainScript::onSceneLoaded);
}

void MainScript::OnDestroy() {
  if (auto* e = tt::Engine::currentOrNull())
    e->sceneLoaded.remove(this, &MainScript::onSceneLoaded);
}

void MainScript::OnEnable() {
  measureBackground();
}

void MainScript::measureBackground() {
  // Without a background or its sprite renderer the static measurements keep their earlier values.
  if (!bgTransform) return;
  auto* sprite = bgTransform->getComponent<tt::SpriteRenderer>();
  if (!sprite) return;
  bgBounds = sprite->bounds();
  tt::Vec2 size = bgBounds.size();
  // A background 20 wide and 10 high gives 5 here and 10 for the width.
  maxHeightFromCenter = size.y * 0.5f;
  maxWidthFromCenter = size.x * 0.5f;
}

void MainScript::onSceneLoaded(const std::string& sceneName) {
  AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GameScene,
                                 sceneName);
}

void MainScript::Update() {
  if (GameManager::gamePaused) return;
  if (isTouchEnabled)
    dispatchTouch();
  else
    dispatchMouse();
}

void MainScript::OnDisable() {
  begun_.clear();
}

void MainScript::begin(int finger, tt::Vec3 position) {
  // The clamp makes a setting of 0 count as 1 and 9 as 5. With a limit of 2, a third finger gets
  // no begin and stays out of begun_.
  if (static_cast<int>(begun_.size()) >= std::clamp(maxFingers, 1, kMaxFingers)) return;
  begun_.insert(finger);
  TouchingFinger touching(finger);
  OnMouseDown.raise(finger, position);
}

void MainScript::end(int finger) {
  // Erased before the raise, so the slot is already free while subscribers run. Erasing a finger
  // that never began does nothing, but its end is still raised.
  begun_.erase(finger);
  TouchingFinger touching(finger);
  OnMouseEnded.raise(finger);
}

void MainScript::dispatchTouch() {
  // A finger lost without an end (the input was reset) ends here.
  const std::set<int> fingers = begun_;
  // The loop walks a copy because end() erases from begun_. It runs before the live touches, so a
  // lost finger's slot is free for a begin in the same frame.
  for (int finger : fingers) {
    tt::Touch t;
    if (!tt::Input::findTouch(finger, t)) end(finger);
  }
  for (int i = 0; i < tt::Input::touchCount(); ++i) {
    const tt::Touch touch = tt::Input::getTouch(i);
    switch (touch.phase) {
      case tt::TouchPhase::Moved: {
        TouchingFinger touching(touch.fingerId);
        OnMouseMoved.raise(touch.fingerId);
        break;
      }
      case tt::TouchPhase::Ended:
      case tt::TouchPhase::Canceled:
        end(touch.fingerId);
        break;
      case tt::TouchPhase::Stationary:
        break;
      case tt::TouchPhase::Began:
        // A begin on a UI control, or while a UI element is selected, is the UI's.
        if (uiTakesPointer(touch.fingerId)) break;
        begin(touch.fingerId, tt::Vec3(touch.position.x, touch.position.y, 0));
        break;
    }
  }
}

void MainScript::dispatchMouse() {
  // Press, release and hold are tested in this order, so a frame raises at most one event and a
  // press is never also a move.
  if (tt::Input::getMouseButtonDown(0)) {
    if (uiTakesPointer()) return;
    begin(0, tt::Input::mousePosition());
  } else if (tt::Input::getMouseButtonUp(0)) {
    end(0);
  } else if (tt::Input::getMouseButton(0)) {
    // A held button raises a move every frame, even when the mouse rests, whereas a touch needs
    // the Moved phase.
    TouchingFinger touching(0);
    OnMouseMoved.raise(0);
  }
}

static const tt::Registration<MainScript> kType(
    "MainScript", [](tt::ComponentTable<MainScript>& t) {
      t.perRun("instance", &MainScript::instance);
      t.perRun("OnMouseDown", &MainScript::OnMouseDown);
      t.perRun("OnMouseMoved", &MainScript::OnMouseMoved);
      t.perRun("OnMouseEnded", &MainScript::OnMouseEnded);
      t.perRun("bgBounds", &MainScript::bgBounds);
      t.staticEvent("OnMouseDown", &MainScript::OnMouseDown);
      t.staticEvent("OnMouseMoved", &MainScript::OnMouseMoved);
      t.staticEvent("OnMouseEnded", &MainScript::OnMouseEnded);
      t.setting("bgTransform", &MainScript::bgTransform,
                "the background the view pans over (a sprite renderer)");
      t.setting("bg1Transform", &MainScript::bg1Transform, "a hut's inside background");
      t.setting("bg2Transform", &MainScript::bg2Transform, "a hut's outside background");
      t.setting("isTouchEnabled", &MainScript::isTouchEnabled,
                "plays by touch; off: by the left mouse button");
      t.setting("maxFingers", &MainScript::maxFingers,
                "how many fingers play at once; a minigame for one finger follows the first only",
                "1..5");
      t.staticState("maxHeightFromCenter", &MainScript::maxHeightFromCenter);
      t.staticState("maxWidthFromCenter", &MainScript::maxWidthFromCenter);
    });
