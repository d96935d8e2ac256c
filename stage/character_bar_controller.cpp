/*
 * Slides a strip of characters up into view while the camera moves down, and keeps the characters
 * parented to standing points in the strip. Start measures the bar, notes its hidden height and
 * closes it in zero time; from then on the toggle button opens or closes it. While it is open,
 * finger events scroll it sideways, a carried character makes the others step aside or close up,
 * and a release over the bar takes her back. The shared lock CameraController::stop is held during
 * moves and scrolls, while the bar's own stop flag keeps touches out until it is fully open.
 */
#include "stage/character_bar_controller.h"

#include "core/durations.h"
#include "core/main_script.h"
#include "core/names.h"
#include "core/pointer.h"
#include "items/attacher_objects.h"
#include "items/character_manager.h"
#include "items/interactable.h"
#include "items/item_mover.h"
#include "items/placing_object_data.h"
#include "platform/anim/animator.h"
#include "platform/component_type.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "stage/camera_controller.h"
#include "stage/enable_disable_items.h"

static const tt::Registration<CharacterBarController> kType(
    "CharacterBarController", [](tt::ComponentTable<CharacterBarController>& t) {
      using C = CharacterBarController;
      t.perRun("instance", &C::instance);
      t.perRun("current", &CharacterBar::current);
      t.setting("isScrollingOff", &C::isScrollingOff,
                "stretches the bar once to the visible width");
      t.state("isCharacterPanelOpen", &C::isCharacterPanelOpen);
      t.setting("isAutoGetStandingPoints", &C::isAutoGetStandingPoints,
                "the standing points are the bar's children, taken at start");
      t.setting("arrayOfStandingPoints", &C::arrayOfStandingPoints,
                "where the children stand in the bar, in the order free ones are looked for");
      t.setting("CharacterScalingUpFactor", &C::CharacterScalingUpFactor,
                "the size of a child in the bar", "x her size");
      t.setting("CharacterScalingDownFactor", &C::CharacterScalingDownFactor,
                "the size a child shrinks to as she goes back into the bar", "x her size");
      t.setting("MakeScalingUpFactor_CharacterScale", &C::MakeScalingUpFactor_CharacterScale,
                "a child taken out of the bar keeps the bar's size as her own");
      t.setting("characterPanelTransform", &C::characterPanelTransform,
                "the button that opens and closes the bar");
      t.state("characterPanelButton", &C::characterPanelButton);
      t.setting("ButtonYPositionWithHiddenPanel", &C::ButtonYPositionWithHiddenPanel,
                "the button's height while the bar is closed", "reference pixels");
      t.setting("ButtonYPositionWithShowingPanel", &C::ButtonYPositionWithShowingPanel,
                "the button's height while the bar is open", "reference pixels");
      t.setting("leftButton", &C::leftButton, "the left arrow marker");
      t.setting("rightButton", &C::rightButton, "the right arrow marker");
      t.state("myCamera", &C::myCamera);
      t.state("myBarRenderer", &C::myBarRenderer);
      t.state("stop", &C::stop);
      t.state("location", &C::location);
      t.state("onTouchMove", &C::onTouchMove);
      t.state("panelHeight", &C::panelHeight);
      t.state("originalPositionY", &C::originalPositionY);
      t.state("cameraInitPositionY", &C::cameraInitPositionY);
      t.state("minimum_CameraX", &C::minimum_CameraX);
      t.state("maximum_CameraX", &C::maximum_CameraX);
      t.state("TouchStartingPosition", &C::TouchStartingPosition);
      t.state("currentTouchPosition", &C::currentTouchPosition);
      t.state("PanelStartingPostion", &C::PanelStartingPostion);
      t.state("scrollFinger", &C::scrollFinger);
      t.op("OnTouchMoved", &C::OnTouchMoved);
      t.op("OnTouchEnded", &C::OnTouchEnded);
      t.op("PanelButtonFunction", &C::PanelButtonFunction);
      t.op("OpenPanel", &C::OpenPanel);
      t.op("ClosePanel", &C::ClosePanel);
      t.op("ScaleUpCharacter", &C::ScaleUpCharacter);
      t.op("ScaleDownCharacter", &C::ScaleDownCharacter);
      t.op("SetPanelRelatedSettings", &C::SetPanelRelatedSettings);
      t.op("CalculatePositionsData", &C::CalculatePositionsData);
    });

namespace {

// The value an occupied point gets in the search for a free one.
constexpr float kTakenDistance = 100;

// The toggle button's height in its parent: the UI rectangle's anchored y when it has one.
void moveButtonY(tt::GameObject& button, float y, float seconds) {
  // The step callback holds a Ref and tests it, so a button destroyed during the motion is no
  // longer written to.
  if (auto* rect = button.getComponent<tt::RectTransform>()) {
    tt::Ref<tt::RectTransform> target(rect);
    tt::tween::value(*rect, rect->anchoredPosition.y, y, seconds, [target](float v) {
      if (target) target->anchoredPosition.y = v;
    });
    return;
  }
  tt::tween::moveLocalY(button.transform(), y, seconds);
}

void setActiveIfAny(const tt::Ref<tt::GameObject>& g, bool on) {
  if (g) g->setActive(on);
}

}  // namespace

void CharacterBarController::Awake() {
  instance = this;
  current = this;
}

// Gives the nearest free point, or null when there are no points or the chosen entry is unset. The
// empty test comes first because the search answers 0 even for an empty list. With every point
// taken it answers 0 as well, so the first point comes back although someone stands there.
tt::Transform* CharacterBarController::standingPointFor(tt::Transform& character) {
  if (arrayOfStandingPoints.empty()) return nullptr;
  const int index = FindTheNearestChild_WithoutParent(character);
  if (index < 0 || index >= static_cast<int>(arrayOfStandingPoints.size()) ||
      !arrayOfStandingPoints[index])
    return nullptr;
  return &arrayOfStandingPoints[index]->transform();
}

// Rearranges those standing in the bar according to where the carried character is now. While the
// bar is closed or moving, stop is set and the order is left alone.
void CharacterBarController::followDraggedCharacter(tt::Transform& character) {
  if (stop || !myCamera) return;
  if (barContains(character.position()))
    makeRoomFor(character);
  else
    closeGaps();  // it has left the bar: the others close up behind it
}

// Closing deactivates the object, so a closed bar hears no touches. OnDisable has to remove the
// same three handlers, or each reopening would add them once more.
void CharacterBarController::OnEnable() {
  MainScript::OnMouseDown.add(this, &CharacterBarController::OnTouchBegin);
  MainScript::OnMouseMoved.add(this, &CharacterBarController::OnTouchMoved);
  MainScript::OnMouseEnded.add(this, &CharacterBarController::OnTouchEnded);
}

void CharacterBarController::OnDisable() {
  MainScript::OnMouseDown.remove(this, &CharacterBarController::OnTouchBegin);
  MainScript::OnMouseMoved.remove(this, &CharacterBarController::OnTouchMoved);
  MainScript::OnMouseEnded.remove(this, &CharacterBarController::OnTouchEnded);
}

// The order matters: the measuring needs the camera and the renderer, the noted height must be the
// one the measuring has just set, and the standing points must be known before their occupants are
// resized or shrunk by the close.
void CharacterBarController::Start() {
  myCamera = tt::Camera::main();
  myBarRenderer = gameObject().getComponent<tt::SpriteRenderer>();
  SetPanelRelatedSettings();
  CalculatePositionsData();

  if (isAutoGetStandingPoints) {
    arrayOfStandingPoints.clear();
    for (tt::Transform* child : transform().children())
      arrayOfStandingPoints.emplace_back(&child->gameObject());
  }
  // Overwrites the size an occupant keeps as her own with the bar's size: a factor of 0.6 gives
  // {0.6, 0.6, 1}.
  if (MakeScalingUpFactor_CharacterScale) {
    for (int i = 0; i < static_cast<int>(arrayOfStandingPoints.size()); ++i)
      if (tt::GameObject* standing = occupantOf(i))
        if (auto* item = standing->getComponent<Interactable>())
          item->originalScale = {CharacterScalingUpFactor, CharacterScalingUpFactor, 1};
  }
  if (characterPanelTransform) {
    characterPanelButton = characterPanelTransform->getComponent<tt::Button>();
    if (characterPanelButton)
      characterPanelButton->onClick.add(this, &CharacterBarController::PanelButtonFunction);
  }
  // The bar starts where it closes to: closed at once, so nothing waits for a motion nobody
  // sees (the back key would take the bar for open and do nothing).
  closeOver(0);
}

// Puts the bar at its hidden height and works out how far it may scroll. Without a renderer
// nothing is measured, and the position and limits stay as they were.
void CharacterBarController::SetPanelRelatedSettings() {
  if (!myBarRenderer) return;
  const float orthographicSize = myCamera ? myCamera->orthographicSize : 5.0f;
  // Half the visible width in world units, from the camera's half height: 5 on a 1920 by 1080
  // screen gives about 8.89.
  const float halfViewWidth = orthographicSize * static_cast<float>(tt::Screen::width()) /
                              static_cast<float>(tt::Screen::height());
  tt::Rect bounds = myBarRenderer->bounds();
  panelHeight = bounds.size().y;

  // Just below the bottom edge of the background, out of view.
  const float cameraY = myCamera ? myCamera->transform().position().y : 0.0f;
  tt::Vec3 p = transform().position();
  transform().setPosition(
      {p.x, cameraY - MainScript::maxHeightFromCenter - 0.5f * panelHeight, p.z});

  bounds = myBarRenderer->bounds();
  const float localX = transform().localPosition().x;
  const float width = bounds.size().x;
  // The limits are local x positions of the bar at which one of its ends meets the edge of the
  // view. With a half view of 8, a bar 20 wide and local x 0, they are 8 - 10 = -2 and 10 - 8 = 2.
  minimum_CameraX = halfViewWidth + localX - 0.5f * width;
  maximum_CameraX = localX + 0.5f * width - halfViewWidth;

  // Stretches the bar until there is nothing left to scroll. At local x 0 and scale 1, a bar 20
  // wide with a minimum of -2 becomes 20 - 4 = 16, the full width of the view, and both limits
  // come out as 0 on the second pass. The flag is cleared first, which is what ends the recursion.
  if (isScrollingOff) {
    isScrollingOff = false;
    const tt::Vec2 drawn =
        myBarRenderer->drawMode == tt::SpriteDrawMode::Sliced || !myBarRenderer->sprite
            ? myBarRenderer->size
            : myBarRenderer->sprite->size();
    myBarRenderer->drawMode = tt::SpriteDrawMode::Sliced;
    myBarRenderer->size = {drawn.x + 2 * minimum_CameraX, drawn.y};
    SetPanelRelatedSettings();
  }
}

// Notes the resting heights that opening and closing are measured from. It must run after
// SetPanelRelatedSettings has lowered the bar and while the camera is still at its normal height.
void CharacterBarController::CalculatePositionsData() {
  originalPositionY = transform().localPosition().y;
  cameraInitPositionY = myCamera ? myCamera->transform().position().y : 0.0f;
}

tt::Transform* CharacterBarController::pointAt(int pointIndex) const {
  if (pointIndex < 0 || pointIndex >= static_cast<int>(arrayOfStandingPoints.size()))
    return nullptr;
  const auto& point = arrayOfStandingPoints[pointIndex];
  return point ? &point->transform() : nullptr;
}

// The first child counts as the occupant. Null stands for a missing point as well as an empty one,
// so callers can walk through the indexes without further tests.
tt::GameObject* CharacterBarController::occupantOf(int pointIndex) const {
  tt::Transform* point = pointAt(pointIndex);
  tt::Transform* first = point ? point->child(0) : nullptr;
  return first ? &first->gameObject() : nullptr;
}

// Only x and y are compared, so the depth of a carried object does not matter; without a renderer
// the answer is false.
bool CharacterBarController::barContains(tt::Vec3 worldPoint) const {
  return myBarRenderer && myBarRenderer->bounds().contains({worldPoint.x, worldPoint.y});
}

void CharacterBarController::setArrows() {
  const float x = transform().localPosition().x;
  // With limits -2 and 2, the left marker alone shows at -2, both show at 0, and the right one
  // alone shows at 2.
  if (x <= minimum_CameraX) {
    setActiveIfAny(leftButton, true);
    setActiveIfAny(rightButton, false);
  } else {
    setActiveIfAny(leftButton, x < maximum_CameraX);
    setActiveIfAny(rightButton, true);
  }
}

void CharacterBarController::setStandingCharactersDraggable(bool on) {
  for (int i = 0; i < static_cast<int>(arrayOfStandingPoints.size()); ++i)
    if (tt::GameObject* standing = occupantOf(i))
      if (auto* item = standing->getComponent<Interactable>()) item->isAllowToDrag = on;
}

void CharacterBarController::PanelButtonFunction() {
  // A character held over the bar is dropped into it before the bar moves.
  if (ItemMover* mover = ItemMover::instance.get())
    for (int finger : mover->fingersHolding()) OnTouchEnded(finger);
  // The stop flag is set when a close begins and cleared when an open ends, so it also tells which
  // way the bar has to go next.
  if (stop)
    OpenPanel();
  else
    ClosePanel();
}

// The bar's button comes back after each move, but not while a pop-up has the room dead.
void CharacterBarController::bringBackPanelButton() {
  if (!characterPanelButton) return;
  if (EnableDisableItems* items = EnableDisableItems::instance.get())
    items->bringBackButton(characterPanelButton->gameObject());
  else
    characterPanelButton->interactable = true;
}

// The button is dead until the motion ends, so a second press cannot start a move against this
// one. The object is activated first because closing left it inactive.
void CharacterBarController::OpenPanel() {
  if (characterPanelButton) characterPanelButton->interactable = false;
  CameraController::stop = true;
  gameObject().setActive(true);
  ScaleUpCharacter();

  if (characterPanelTransform)
    moveButtonY(*characterPanelTransform, ButtonYPositionWithShowingPanel, kMotionSeconds);
  // Both targets are counted from the noted heights, not from the present ones, so repeated moves
  // do not add up. With the bar noted at -8, the camera at 0 and a panel height of 3, they end at
  // -5 and -3.
  tt::tween::moveLocalY(transform(), originalPositionY + panelHeight, kMotionSeconds);
  tt::Ref<CharacterBarController> self(this);
  // Touches, the camera pan and dragging are released together, and only at the end of the motion.
  // The Ref is tested because the bar may be gone by then.
  auto opened = [self] {
    if (!self) return;
    self->setArrows();
    CameraController::stop = false;
    self->stop = false;
    self->bringBackPanelButton();
    self->isCharacterPanelOpen = true;
    self->setStandingCharactersDraggable(true);
  };
  if (myCamera)
    tt::tween::moveY(myCamera->transform(), cameraInitPositionY - panelHeight, kMotionSeconds)
        .onComplete(opened);
  else
    tt::tween::value(gameObject(), 0, 1, kMotionSeconds, [](float) {}).onComplete(opened);
}

void CharacterBarController::ClosePanel() {
  closeOver(kMotionSeconds);
}

// Serves both ClosePanel and Start, which passes 0 seconds. Unlike opening, it sets stop at the
// beginning, so scrolling and rearranging end before the bar starts to move.
void CharacterBarController::closeOver(float seconds) {
  if (characterPanelButton) characterPanelButton->interactable = false;
  CameraController::stop = true;
  stop = true;
  setStandingCharactersDraggable(false);
  for (AttacherObjects* tethered : gameObject().getComponentsInChildren<AttacherObjects>(false))
    tethered->ResetAttacherObject();
  scaleDownOver(seconds);

  if (characterPanelTransform)
    moveButtonY(*characterPanelTransform, ButtonYPositionWithHiddenPanel, seconds);
  setActiveIfAny(leftButton, false);
  setActiveIfAny(rightButton, false);
  tt::tween::moveLocalY(transform(), originalPositionY, seconds);
  tt::Ref<CharacterBarController> self(this);
  auto closed = [self] {
    // The pan lock is shared with the camera, so it is let go before the test for the bar itself;
    // otherwise a bar destroyed during the motion would leave the view locked.
    CameraController::stop = false;
    if (!self) return;
    self->gameObject().setActive(false);
    self->bringBackPanelButton();
    self->isCharacterPanelOpen = false;
  };
  // Timed by the camera's motion; a scene without a camera is timed by the bar's own.
  if (myCamera)
    tt::tween::moveY(myCamera->transform(), cameraInitPositionY, seconds).onComplete(closed);
  else
    tt::tween::value(gameObject(), 0, 1, seconds, [](float) {}).onComplete(closed);
}

// Besides growing the occupants, this switches off each one's own PlacingObjectData and hides up
// to two of her hands while she stands in the bar. takeBack leaves a returning character in the
// same state.
void CharacterBarController::ScaleUpCharacter() {
  for (int i = 0; i < static_cast<int>(arrayOfStandingPoints.size()); ++i) {
    tt::GameObject* standing = occupantOf(i);
    if (!standing) continue;
    tt::tween::scale(standing->transform(), CharacterScalingUpFactor, kMotionSeconds);
    if (auto* ownArea = standing->getComponent<PlacingObjectData>()) ownArea->setEnabled(false);
    if (auto* character = standing->getComponent<CharacterManager>())
      for (size_t h = 0; h < character->arrayOfHands.size() && h < 2; ++h)
        setActiveIfAny(character->arrayOfHands[h], false);
  }
}

void CharacterBarController::ScaleDownCharacter() {
  scaleDownOver(kMotionSeconds);
}

void CharacterBarController::scaleDownOver(float seconds) {
  for (int i = 0; i < static_cast<int>(arrayOfStandingPoints.size()); ++i)
    if (tt::GameObject* standing = occupantOf(i))
      tt::tween::scale(standing->transform(), CharacterScalingDownFactor, seconds);
}

// Occupied points count here, unlike in the search for a free place, because makeRoomFor wants to
// know whose place the carried character is over. A missing point gets a huge distance, so it
// loses to a real one.
int CharacterBarController::FindTheNearestChildPoint(tt::Transform& objectDragged) {
  int best = 0;
  float bestDistance = 0;
  const tt::Vec3 here = objectDragged.position();
  for (int i = 0; i < static_cast<int>(arrayOfStandingPoints.size()); ++i) {
    tt::Transform* point = pointAt(i);
    const float d = point ? tt::distance(here, point->position()) : 1e30f;
    if (i == 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

// Taken and missing points all get the same value of 100. With point 0 taken, point 1 free at 3
// and point 2 free at 1.5, the answer is 2. When none is free, the strict comparison keeps index
// 0, so callers must be ready for an occupied or missing point.
int CharacterBarController::FindTheNearestChild_WithoutParent(tt::Transform& objectDragged) {
  int best = 0;
  float bestDistance = 0;
  const tt::Vec3 here = objectDragged.position();
  for (int i = 0; i < static_cast<int>(arrayOfStandingPoints.size()); ++i) {
    tt::Transform* point = pointAt(i);
    const float d =
        !point || point->childCount() > 0 ? kTakenDistance : tt::distance(here, point->position());
    if (i == 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

void CharacterBarController::OnTouchBegin(int finger, tt::Vec3 mosPosition) {
  if (myCamera) {
    location = myCamera->screenToWorldPoint(mosPosition);
    location.z = 0;
  }
  // A second finger landing during a scroll is ignored, so the strip follows one finger at a time.
  if (stop || onTouchMove) return;
  if (!myCamera || !barContains(location)) return;
  // Taken so that the room does not pan under the same finger; OnTouchEnded lets it go when this
  // finger lifts.
  CameraController::stop = true;
  scrollFinger = finger;
  TouchStartingPosition = fingerPosition(finger);
  PanelStartingPostion = transform().localPosition();
  onTouchMove = true;
}

void CharacterBarController::OnTouchMoved(int finger) {
  if (stop || !onTouchMove || finger != scrollFinger || !myCamera) return;
  currentTouchPosition = fingerPosition(finger);
  location = myCamera->screenToWorldPoint(currentTouchPosition);
  location.z = 0;
  // A finger that took a character out of the bar carries it: the bar does not scroll.
  if (ItemMover::holdsAnything(finger)) return;
  // Off the bar the strip stays where it is. The scroll is not ended, so it goes on, still
  // measured from the first touch, if the finger comes back.
  if (!barContains(location)) return;
  const tt::Vec3 now = myCamera->screenToWorldPoint(currentTouchPosition);
  // The starting point is converted again with the camera as it stands now, so both ends of the
  // distance use the same view. A strip that began at 1 and is dragged 3 to the right would reach
  // 4 and is held at a maximum of 2.
  const tt::Vec3 start = myCamera->screenToWorldPoint(TouchStartingPosition);
  float x = PanelStartingPostion.x + (now.x - start.x);
  if (x < minimum_CameraX)
    x = minimum_CameraX;
  else if (x > maximum_CameraX)
    x = maximum_CameraX;
  const tt::Vec3 local = transform().localPosition();
  transform().setLocalPosition({x, local.y, local.z});
  setArrows();
}

// Opens a gap at the point nearest to the carried character by shifting those between it and the
// first free point. If no point is free, firstFree stays 0 and the shift runs towards point 0,
// which then holds two.
void CharacterBarController::makeRoomFor(tt::Transform& dragged) {
  const int count = static_cast<int>(arrayOfStandingPoints.size());
  if (count == 0) return;
  const int nearest = FindTheNearestChildPoint(dragged);
  int firstFree = 0;
  for (int i = 0; i < count; ++i)
    if (tt::Transform* point = pointAt(i); point && point->childCount() == 0) {
      firstFree = i;
      break;
    }

  // Each occupant between the nearest point and the free one steps one place towards the
  // free one; reparenting appends, so the first child is always the earlier occupant.
  auto stepAside = [&](int from, int to) {
    tt::GameObject* standing = occupantOf(from);
    tt::Transform* target = pointAt(to);
    if (!standing || !target) return;
    standing->transform().setParent(target, true);
    tt::tween::moveLocalX(standing->transform(), 0, duration::kTravelToPoint);
  };
  // With the nearest point 1 and point 3 free, the occupant of 1 goes to 2, then the earlier
  // occupant of 2 goes to 3, leaving 1 empty. When the nearest point is itself the free one,
  // nobody moves.
  if (nearest < firstFree)
    for (int k = nearest; k < firstFree; ++k) stepAside(k, k + 1);
  else if (nearest > firstFree)
    for (int k = nearest; k > firstFree; --k) stepAside(k, k - 1);
}

void CharacterBarController::closeGaps() {
  const int count = static_cast<int>(arrayOfStandingPoints.size());
  if (count == 0) return;
  // Everyone standing, in place order; a point holding two (a bar with more characters than
  // points) gives both, the earlier first.
  std::vector<tt::Transform*> standing;
  // The list is completed before anyone is moved, since reparenting changes the very children
  // being read.
  for (int i = 0; i < count; ++i)
    if (tt::Transform* point = pointAt(i))
      for (tt::Transform* child : point->children()) standing.push_back(child);
  int place = 0;
  for (tt::Transform* who : standing) {
    // A missing point is skipped, as the searches skip it.
    while (place < count - 1 && !pointAt(place)) ++place;
    tt::Transform* target = pointAt(place);
    if (target && who->parent() != target) {
      who->setParent(target, true);
      tt::tween::moveLocalX(*who, 0, duration::kTravelToPoint);
    }
    // The index stops at the last point, so any surplus characters share it. With A on 0, B on 2
    // and C on 3, A stays, B goes to 1 and C to 2.
    if (place < count - 1) ++place;
  }
}

// Ends a scroll if this was the scrolling finger, then settles what the finger carries. A
// character over the bar is taken back, and one let go elsewhere makes the others close up.
// PanelButtonFunction also calls this, for fingers that are still holding something.
void CharacterBarController::OnTouchEnded(int finger) {
  if (finger == scrollFinger) {
    onTouchMove = false;
    scrollFinger = -1;
    CameraController::stop = false;
  }
  ItemMover* mover = ItemMover::instance.get();
  tt::GameObject* dragged = mover ? mover->heldBy(finger) : nullptr;
  // A tap that lifts its character (tap-to-lift) leaves it in the drag controller's hands.
  if (!dragged || mover->liftsOnRelease(finger)) return;
  const bool overBar = barContains(dragged->transform().position());
  if (dragged->compareTag(tag::kCharacter)) {
    // Without standing points there is no place to take it to: the normal drop follows.
    auto* character = dragged->getComponent<CharacterManager>();
    if (overBar && character && !arrayOfStandingPoints.empty())
      takeBack(*character);
    else if (!overBar)
      closeGaps();
    return;
  }
  // Other objects have no place in the bar, so one let go over it is reset through its
  // Interactable.
  if (overBar)
    if (auto* item = dragged->getComponent<Interactable>()) item->ResetMe();
}

void CharacterBarController::takeBack(CharacterManager& character) {
  tt::GameObject& g = character.gameObject();
  // The drag controller's own drop, 0.05 s later, then finds nothing to drop.
  if (ItemMover* mover = ItemMover::instance.get()) mover->HandBack(g);
  for (tt::SpriteRenderer* r : g.getComponentsInChildren<tt::SpriteRenderer>(true))
    r->sortingLayerName = sortingLayer::kCharacterLayer;
  character.ResetToCharacterBar();

  // She is detached before the search, because a point that still had her as a child would count
  // as taken. World position is kept, so the distances are measured from where she was let go.
  g.transform().setParent(nullptr, true);
  const int place = FindTheNearestChild_WithoutParent(g.transform());
  if (tt::Transform* point = pointAt(place)) g.transform().setParent(point, true);
  // Set only after the parenting, since both values are relative to the point: zero puts her
  // exactly on it, and the scale is the one ScaleUpCharacter gives the others.
  g.transform().setLocalPosition({0, 0, 0});
  g.transform().setLocalScale({CharacterScalingUpFactor, CharacterScalingUpFactor, 1});

  if (auto* animator = g.getComponent<tt::Animator>())
    if (const auto& controller = animator->runtimeAnimatorController()) {
      // The first clip in the controller's list is the one started, so the order of the clips
      // decides what she plays in the bar. An empty list or an unset first entry leaves the
      // animator alone.
      const auto clips = controller->animationClips();
      if (!clips.empty() && clips.front()) animator->Play(clips.front()->name());
    }

  character.StopLoopSound();
  // She keeps what she holds: it waits with her hand, hidden, and goes where she goes next.
  for (size_t h = 0; h < character.arrayOfHands.size() && h < 2; ++h) {
    tt::GameObject* hand = character.arrayOfHands[h].get();
    if (!hand) continue;
    // A held object is looked for two levels down: the hand's first child is the holding point,
    // and that point's first child is the object. Its loop sound is stopped before the hand is
    // hidden.
    tt::Transform* handPoint = hand->transform().child(0);
    tt::Transform* held = handPoint ? handPoint->child(0) : nullptr;
    if (held)
      if (auto* item = held->gameObject().getComponent<Interactable>()) item->StopLoopSound();
    hand->setActive(false);
  }
  if (auto* ownArea = g.getComponent<PlacingObjectData>()) ownArea->setEnabled(false);
}
