#include "stage/camera_controller.h"

#include <algorithm>

#include "core/main_script.h"
#include "core/pointer.h"
#include "items/item_mover.h"
#include "platform/component_type.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"

static const tt::Registration<CameraController> kType("CameraController", [](tt::ComponentTable<
                                                                              CameraController>&
                                                                                 t) {
  t.perRun("instance", &CameraController::instance);
  t.setting("myCanvas", &CameraController::myCanvas,
            "the place's canvas: a pan that starts on one of its buttons is no pan");
  t.setting(
      "firstViewLeft", &CameraController::firstViewLeft,
      "the first view opens no further right than puts its left edge here, so a narrow screen "
      "starts on what a wide one shows at its left; -1e9 leaves the view where the scene puts it",
      "world x");
  t.state("minimum_CameraX", &CameraController::minimum_CameraX);
  t.state("maximum_CameraX", &CameraController::maximum_CameraX);
  t.state("myCamera", &CameraController::myCamera);
  t.state("bgTransform", &CameraController::bgTransform);
  t.state("TouchStartingPosition", &CameraController::TouchStartingPosition);
  t.state("currentTouchPosition", &CameraController::currentTouchPosition);
  t.state("CameraStartingPostion", &CameraController::CameraStartingPostion);
  t.state("onTouchMove", &CameraController::onTouchMove);
  t.state("isTouchEnabled", &CameraController::isTouchEnabled);
  t.state("currentFingerID", &CameraController::currentFingerID);
  t.staticState("stop", &CameraController::stop);
  t.op("ChangeBg", &CameraController::ChangeBg);
  t.op("SetCameraRelatedSettings", &CameraController::SetCameraRelatedSettings);
  t.op("OnTouchMoved", &CameraController::OnTouchMoved);
  t.op("OnTouchEnded", &CameraController::OnTouchEnded);
});

void CameraController::Awake() {
  instance = this;
  isTouchEnabled = true;
}

void CameraController::Start() {
  myCamera = tt::Camera::main();
  ChangeBg();
  SetCameraRelatedSettings();
  // A scene's starting view is chosen for one screen shape; on a wider screen it could show
  // beyond the room's edge until the first pan, so it is moved inside the limits at once.
  if (myCamera && bgTransform && minimum_CameraX <= maximum_CameraX) {
    tt::Transform& view = myCamera->transform();
    const tt::Vec3 at = view.position();
    float x = at.x;
    if (firstViewLeft != kNoFirstViewLeft)
      x = std::min(x, firstViewLeft + myCamera->orthographicSize *
                                          static_cast<float>(tt::Screen::width()) /
                                          static_cast<float>(tt::Screen::height()));
    x = std::clamp(x, minimum_CameraX, maximum_CameraX);
    if (x != at.x) view.setPosition({x, at.y, at.z});
  }
}

void CameraController::ChangeBg() {
  if (MainScript::instance) bgTransform = MainScript::instance->bgTransform;
}

void CameraController::SetCameraRelatedSettings() {
  if (!myCamera || !bgTransform) return;
  // Half the visible width, in world units.
  const float halfWidth = myCamera->orthographicSize * static_cast<float>(tt::Screen::width()) /
                          static_cast<float>(tt::Screen::height());
  const float middle = bgTransform->transform().position().x;
  float width = 0;
  if (auto* renderer = bgTransform->getComponent<tt::SpriteRenderer>())
    width = renderer->bounds().size().x;
  minimum_CameraX = middle - 0.5f * width + halfWidth;
  maximum_CameraX = middle + 0.5f * width - halfWidth;
}

namespace {
// Something holds the view still: the pan lock, or a hand carrying an item.
bool viewHeld() {
  return CameraController::stop || ItemMover::holdsAnything(-1);
}
}  // namespace

void CameraController::Update() {
  if (onTouchMove) {
    const PointerPhase pointer = fingerPhase(currentFingerID);
    if (!pointer.held || pointer.up) {
      OnTouchEnded();
    } else if (viewHeld()) {
      // Held still; the pan goes on from here once the view is free.
      TouchStartingPosition = fingerPosition(currentFingerID);
      if (myCamera) CameraStartingPostion = myCamera->transform().position();
    } else {
      OnTouchMoved();
    }
    return;
  }
  for (int i = 0; i < tt::Input::touchCount(); ++i) {
    const tt::Touch touch = tt::Input::getTouch(i);
    if (touch.phase != tt::TouchPhase::Began) continue;
    beginPan(touch.fingerId);
    if (onTouchMove) return;
  }
}

void CameraController::OnTouchBegin(tt::Vec3 /*mousePosition*/) {
  beginPan(tt::Input::touchCount() > 0 ? tt::Input::getTouch(0).fingerId : 0);
}

void CameraController::beginPan(int finger) {
  // A press on the UI, or while something holds the view, never pans.
  if (uiTakesPointer(finger) || viewHeld()) return;
  currentFingerID = finger;
  TouchStartingPosition = fingerPosition(finger);
  CameraStartingPostion = myCamera ? myCamera->transform().position() : transform().position();
  onTouchMove = true;
}

void CameraController::OnTouchMoved() {
  if (stop || !myCamera) return;
  currentTouchPosition = fingerPosition(currentFingerID);
  const tt::Vec3 displacement = myCamera->screenToWorldPoint(currentTouchPosition) -
                                myCamera->screenToWorldPoint(TouchStartingPosition);
  const tt::Vec3 target = CameraStartingPostion - displacement;
  // The lower bound is tested first: with a background narrower than the view the limits
  // cross and the upper one wins for every target at or above the lower one.
  float x = target.x;
  if (x < minimum_CameraX)
    x = minimum_CameraX;
  else if (x > maximum_CameraX)
    x = maximum_CameraX;
  tt::Transform& view = myCamera->transform();
  view.setPosition({x, view.position().y, -10});
}

void CameraController::OnDisable() {
  OnTouchEnded();
}

void CameraController::OnTouchEnded() {
  onTouchMove = false;
  currentFingerID = -1;
}
