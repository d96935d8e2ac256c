/*
 * Polls the input once per frame and passes it on as static events, from either the first finger
 * or the left mouse button. Update picks the source and stops at a pause; a press is first offered
 * to the UI through uiTakesPointer, while moves and lifts are raised without that check.
 * Subscribers must therefore cope with a move or end whose begin they never received. It also
 * measures the background and reports loaded scenes to analytics.
 */
#include "core/main_script.h"

#include "core/analytics_reporter.h"
#include "core/game_manager.h"
#include "core/pointer.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/sprite_renderer.h"

void MainScript::Awake() {
  instance = this;
  // Overrides whatever the field held before, so the mouse path runs only if the flag is cleared
  // after Awake.
  isTouchEnabled = true;
  tt::Engine::current().sceneLoaded.add(this, &MainScript::onSceneLoaded);
}

void MainScript::OnDestroy() {
  // The engine may already be gone at shutdown, hence the null check before unsubscribing.
  if (auto* e = tt::Engine::currentOrNull())
    e->sceneLoaded.remove(this, &MainScript::onSceneLoaded);
}

void MainScript::OnEnable() {
  measureBackground();
}

void MainScript::OnDisable() {}

// Bounds of 20 by 10 units give a half width of 10 and a half height of 5. Without a background or
// a sprite the static values stay as they were, possibly from an earlier scene.
void MainScript::measureBackground() {
  if (!bgTransform) return;
  auto* sprite = bgTransform->getComponent<tt::SpriteRenderer>();
  if (!sprite) return;
  bgBounds = sprite->bounds();
  tt::Vec2 size = bgBounds.size();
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

void MainScript::dispatchTouch() {
  if (tt::Input::touchCount() == 0) return;
  tt::Touch touch = tt::Input::GetTouch(0);
  switch (touch.phase) {
    case tt::TouchPhase::Moved:
      OnMouseMoved.raise();
      return;
    case tt::TouchPhase::Ended:
      OnMouseEnded.raise();
      return;
    case tt::TouchPhase::Stationary:
    case tt::TouchPhase::Canceled:
      return;
    case tt::TouchPhase::Began:
      // A begin on a UI control, or while a UI element is selected, is the UI's.
      if (uiTakesPointer(touch.fingerId)) return;
      OnMouseDown.raise(tt::Vec3(touch.position.x, touch.position.y, 0));
      return;
  }
}

void MainScript::dispatchMouse() {
  // The order matters: a button counts as held in the frame it is pressed too, so testing for held
  // first would turn the begin into a move. While held, a move is raised every frame, even if the
  // mouse rests.
  if (tt::Input::GetMouseButtonDown(0)) {
    if (uiTakesPointer()) return;
    OnMouseDown.raise(tt::Input::mousePosition());
  } else if (tt::Input::GetMouseButtonUp(0)) {
    OnMouseEnded.raise();
  } else if (tt::Input::GetMouseButton(0)) {
    OnMouseMoved.raise();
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
      t.setting("bgTransform", &MainScript::bgTransform);
      t.setting("bg1Transform", &MainScript::bg1Transform);
      t.setting("bg2Transform", &MainScript::bg2Transform);
      t.setting("isTouchEnabled", &MainScript::isTouchEnabled);
      t.staticState("maxHeightFromCenter", &MainScript::maxHeightFromCenter);
      t.staticState("maxWidthFromCenter", &MainScript::maxWidthFromCenter);
    });
