/*
 * Checks which UI object lies under a screen point and how a press changes the selection. The
 * tests build elements with the fixture's helpers, then ask the current EventSystem. Plain hit
 * tests call raycastTopmost directly and need no frame. Pointer and selection tests inject touches
 * first and read the result only after frames have run, because the engine handles input while it
 * steps.
 */
#include <gtest/gtest.h>

#include "platform/component_type.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_mask.h"
#include "tests/platform/ui/ui_fixture.h"

using namespace tt;

namespace {

class UiHitTest : public tt::testing::UiFixture {
 protected:
  EventSystem& events() { return *EventSystem::current(); }
};

// A game script that notes, in the frame a touch begins, what the UI has selected.
class SelectionWatcher : public Component {
 public:
  bool sawPress = false;
  // Starts as a non-null marker that matches no real object, so a case expecting nullptr cannot
  // pass just because no press was recorded. It is only compared, never dereferenced.
  GameObject* selectedAtPress = reinterpret_cast<GameObject*>(1);
  void Update() override {
    // The count is tested first so that touch 0 is asked for only while there is one.
    if (Input::touchCount() > 0 && Input::getTouch(0).phase == TouchPhase::Began) {
      sawPress = true;
      selectedAtPress = EventSystem::current()->currentSelectedGameObject();
    }
  }
};

}  // namespace

TEST_F(UiHitTest, TopmostRaycastTargetWins) {
  Image* back = image("Back", {500, 500}, {400, 400});
  Image* front = image("Front", {500, 500}, {100, 100});  // later sibling: drawn on top
  // Positions count from the parent's bottom-left corner. Back spans 300 to 700, so the child's
  // centre lands at 350 and it covers 340 to 360 on both axes.
  Image* child = image("Child", {50, 50}, {20, 20}, &back->gameObject());
  struct Case {
    Vec2 point;
    GameObject* expected;
  };
  const Case cases[] = {
      {{500, 500}, &front->gameObject()},  // front covers the back and its child here
      {{320, 320}, &back->gameObject()},
      {{350, 350}, &child->gameObject()},  // child of the back, outside the front
      {{10, 10}, nullptr},
  };
  for (const Case& c : cases)
    EXPECT_EQ(events().raycastTopmost(c.point), c.expected) << c.point.x << "," << c.point.y;

  // A canvas sorted above wins whatever its creation order.
  GameObject* overlayObject = engine.createObject("Overlay");
  auto* overlay = overlayObject->addComponent<Canvas>();
  Image* cover = image("Cover", {500, 500}, {50, 50}, overlayObject);
  EXPECT_EQ(events().raycastTopmost({500, 500}), &cover->gameObject());
  // Only the order changes here: the overlay, though created later, now loses the same point to
  // the first canvas.
  overlay->sortingOrder = -1;
  EXPECT_EQ(events().raycastTopmost({500, 500}), &front->gameObject());
}

TEST_F(UiHitTest, NonTargetsInactiveObjectsAndCanvasesAndMasksAreIgnored) {
  Image* img = image("Img", {500, 500}, {200, 200});
  // Created after the image and equally large, so once it is a target it covers the image
  // completely.
  Text* label = element("Label", {500, 500}, {200, 200})->addComponent<Text>();
  EXPECT_EQ(events().raycastTopmost({500, 500}), &img->gameObject()) << "text is no target";
  label->raycastTarget = true;
  EXPECT_EQ(events().raycastTopmost({500, 500}), &label->gameObject());
  label->setEnabled(false);
  EXPECT_EQ(events().raycastTopmost({500, 500}), &img->gameObject());
  img->gameObject().setActive(false);
  EXPECT_EQ(events().raycastTopmost({500, 500}), nullptr);
  img->gameObject().setActive(true);
  // The image is active again by now, so the miss can only come from the inactive canvas.
  canvasObject->setActive(false);
  EXPECT_EQ(events().raycastTopmost({500, 500}), nullptr);
  canvasObject->setActive(true);

  // A mask clips its children's hits to its own rectangle.
  GameObject* viewport = element("Viewport", {1000, 500}, {100, 100});
  viewport->addComponent<RectMask2D>();
  // Centred in the viewport and 400 wide, it spans x 800 to 1200 while the mask spans 950 to 1050.
  // The point at 1150 is therefore on the image but clipped away.
  Image* inside = image("Wide", {50, 50}, {400, 100}, viewport);
  EXPECT_EQ(events().raycastTopmost({1000, 500}), &inside->gameObject());
  EXPECT_EQ(events().raycastTopmost({1150, 500}), nullptr) << "outside the mask";
}

TEST_F(UiHitTest, PointerOverGameObjectPerFinger) {
  image("Img", {500, 500}, {200, 200});
  Input::injectTouch(0, TouchPhase::Began, {500, 500});
  Input::injectTouch(1, TouchPhase::Began, {1500, 500});
  engine.runFrames(1);
  EXPECT_TRUE(events().isPointerOverGameObject(0));
  EXPECT_FALSE(events().isPointerOverGameObject(1));
  EXPECT_FALSE(events().isPointerOverGameObject(7)) << "no such finger";
  EXPECT_TRUE(events().isPointerOverGameObject()) << "finger 0 while it is down";
  Input::injectTouch(0, TouchPhase::Ended, {500, 500});
  // Finger 1 stays down away from the image, and the mouse is moved off it too, so nothing still
  // points at it once finger 0 has lifted.
  Input::injectMouseMove({1500, 900});
  engine.runFrames(2);
  EXPECT_FALSE(events().isPointerOverGameObject()) << "the mouse, away from the image";
}

TEST_F(UiHitTest, PressSelectsControlsAndAnythingElseClearsBeforeScriptsSeeIt) {
  auto* button = image("Button", {300, 300}, {200, 100})->gameObject().addComponent<Button>();
  Image* icon = image("Icon", {0, 0}, {40, 40}, &button->gameObject());
  image("Decor", {1000, 300}, {200, 100});  // UI, but no control
  auto* disabled = image("Off", {1500, 300}, {200, 100})->gameObject().addComponent<Button>();
  disabled->interactable = false;
  auto* watcher = engine.createObject("Script")->addComponent<SelectionWatcher>();

  struct Case {
    const char* what;
    Vec2 press;
    GameObject* selected;
  };
  // The order matters: each case expecting nullptr follows one that selected the button, so it
  // passes only if the press really cleared the selection.
  const Case cases[] = {
      {"the button", {300, 300}, &button->gameObject()},
      {"the world", {900, 900}, nullptr},
      {"a child of the button", {300 - 100 + 5, 300 - 50 + 5}, &button->gameObject()},
      {"UI that is no control", {1000, 300}, nullptr},
      {"the button again", {300, 300}, &button->gameObject()},
      {"a non-interactable button", {1500, 300}, nullptr},
  };
  ASSERT_TRUE(icon->screenRect().contains(cases[2].press));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset for each case, or a press seen earlier would hide one the script missed.
    watcher->sawPress = false;
    // Runs one frame for the press and one for the release. The watcher records during the first,
    // and the check after the loop's tap shows that the selection outlives the release.
    tap(c.press);
    EXPECT_TRUE(watcher->sawPress);
    EXPECT_EQ(watcher->selectedAtPress, c.selected) << "in the frame of the press";
    EXPECT_EQ(events().currentSelectedGameObject(), c.selected);
  }
}

TEST_F(UiHitTest, SceneEventSystemTakesOverFromTheDefault) {
  EventSystem* fallback = EventSystem::current();
  // Without this, the last comparison could succeed with two null pointers.
  ASSERT_NE(fallback, nullptr);
  auto* own = engine.createObject("EventSystem")->addComponent<EventSystem>();
  EXPECT_EQ(EventSystem::current(), own);
  auto* button = image("B", {300, 300}, {100, 100})->gameObject().addComponent<Button>();
  tap({300, 300});
  EXPECT_EQ(own->currentSelectedGameObject(), &button->gameObject());
  engine.destroy(&own->gameObject());
  // The destruction gets a frame to take effect before the current system is asked for again.
  engine.runFrames(1);
  EXPECT_EQ(EventSystem::current(), fallback);
}
