/*
 * Feeds injected touches and mouse presses through whole engine frames and checks how buttons,
 * sliders, scroll views and scrollbars answer. Two fixtures build the scenes: one has a button
 * with both a code listener and a named binding, the other a masked view with wide content and a
 * button inside it. Injected input is judged after frames have run, so the order is inject, run,
 * then look. Callbacks count or record what arrives, and scrolling is also checked in screen
 * pixels.
 */
#include <gtest/gtest.h>

#include "platform/component_type.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "tests/platform/ui/ui_fixture.h"

using namespace tt;

namespace {

// The receiving end of scene-data bindings.
class UiBindingTarget : public Component {
 public:
  std::vector<int> ints;
  std::vector<float> floats;
  void Add(int v) { ints.push_back(v); }
  void Level(float v) { floats.push_back(v); }
};
// Makes the two methods reachable by name, which the bindings below depend on: they hold only the
// strings Add and Level.
const Registration<UiBindingTarget> kTargetType("UiBindingTarget",
                                                [](ComponentTable<UiBindingTarget>& t) {
                                                  t.op("Add", &UiBindingTarget::Add);
                                                  t.op("Level", &UiBindingTarget::Level);
                                                });

class UiControls : public tt::testing::UiFixture {
 protected:
  UiControls() {
    target = engine.createObject("Target")->addComponent<UiBindingTarget>();
    // Centred on (400, 400), the button covers x 300..500 and y 350..450, so a release at (900,
    // 900) misses it.
    buttonImage = image("Button", {400, 400}, {200, 100});
    button = buttonImage->gameObject().addComponent<Button>();
    button->onClick.add(this, "count", [this] { ++clicks; });
    // The binding stores its own argument, so one click must add exactly one 7 to the target's
    // ints.
    button->onClickCalls.push_back({target, "Add", 7});
  }
  UiBindingTarget* target;
  Image* buttonImage;
  Button* button;
  int clicks = 0;
};

}  // namespace

TEST_F(UiControls, ClickRaisesOnClickOnceAndCallsBindingsWithTheirArgument) {
  Input::injectTouch(0, TouchPhase::Began, {400, 400});
  engine.runFrames(1);
  EXPECT_EQ(clicks, 0) << "a press alone is no click";
  EXPECT_EQ(buttonImage->tint(), button->pressedColor);
  engine.runFrames(3);
  // The finger has moved by 5 and 2 px but is still on the button, so the click counts.
  Input::injectTouch(0, TouchPhase::Ended, {405, 402});
  engine.runFrames(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(target->ints, std::vector<int>{7});
  EXPECT_EQ(buttonImage->tint(), button->normalColor);
}

TEST_F(UiControls, NoClickWhenReleasedElsewhereOrNotUsable) {
  struct Case {
    const char* what;
    std::function<void()> setUp;
    Vec2 release;
  };
  const Case cases[] = {
      {"released off the button", [] {}, {900, 900}},
      {"not interactable", [this] { button->interactable = false; }, {400, 400}},
      {"disabled", [this] { button->setEnabled(false); }, {400, 400}},
      {"object inactive", [this] { buttonImage->gameObject().setActive(false); }, {400, 400}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All three switches are put back first, because the case before may have left one of them
    // off.
    button->interactable = true;
    button->setEnabled(true);
    buttonImage->gameObject().setActive(true);
    c.setUp();
    Input::injectTouch(0, TouchPhase::Began, {400, 400});
    engine.runFrames(1);
    Input::injectTouch(0, TouchPhase::Ended, c.release);
    engine.runFrames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(target->ints.empty());
  }
  // The last case left the object inactive. With object and component on again, interactable alone
  // decides the tint.
  buttonImage->gameObject().setActive(true);
  button->setEnabled(true);
  button->interactable = false;
  engine.runFrames(1);
  EXPECT_EQ(buttonImage->tint(), button->disabledColor);
}

TEST_F(UiControls, MouseClicksAsFingerZero) {
  Input::injectMouse(0, true, {400, 400});
  engine.runFrames(1);
  Input::injectMouse(0, false, {400, 400});
  engine.runFrames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiControls, SliderFollowsTheDragAndNotifies) {
  Image* track = image("Track", {960, 200}, {1000, 40});  // 460..1460
  auto* slider = track->gameObject().addComponent<Slider>();
  slider->maxValue = 10;
  // The fill has no size of its own; the slider shows its value by moving the fill's anchorMax.x.
  GameObject* fill = element("Fill", {0, 0}, {0, 0}, &track->gameObject());
  slider->fillRect = fill->getComponent<RectTransform>();
  std::vector<float> seen;
  slider->onValueChanged.add(this, "seen", [&](float v) { seen.push_back(v); });
  // No argument is stored here, unlike the 7 of the button, and the target receives the slider's
  // value.
  slider->onValueChangedCalls.push_back({target, "Level", {}});

  // The press is at (560 - 460) / 1000 = 0.1 of the track and the release at (1210 - 460) / 1000 =
  // 0.75. With maxValue 10 that gives 1.0 first and 7.5 last.
  drag({560, 200}, {1210, 220});  // 10% .. 75% of the track
  EXPECT_NEAR(slider->value, 7.5f, 1e-3f);
  ASSERT_FALSE(seen.empty());
  EXPECT_NEAR(seen.front(), 1.0f, 1e-3f) << "the press itself sets the value";
  EXPECT_NEAR(seen.back(), 7.5f, 1e-3f);
  EXPECT_EQ(target->floats, seen) << "bindings get the value as argument";
  EXPECT_NEAR(fill->getComponent<RectTransform>()->anchorMax.x, 0.75f, 1e-4f);

  slider->wholeNumbers = true;
  // 1500 lies 40 px past the track's end at 1460, so the value stops at maxValue.
  drag({1210, 200}, {1500, 200});  // past the end: clamped
  EXPECT_EQ(slider->value, 10);
  slider->setValue(3.4f);
  EXPECT_EQ(slider->value, 3);
}

class UiScrollView : public tt::testing::UiFixture {
 protected:
  UiScrollView() {
    viewImage = image("View", {960, 540}, {1000, 300});  // 460..1460
    viewImage->gameObject().addComponent<RectMask2D>();
    scroll = viewImage->gameObject().addComponent<ScrollRect>();
    // Gliding after the release would disturb the exact positions compared below, so only the
    // inertia test turns it on.
    scroll->inertia = false;
    // Content of 3000 px in a view of 1000 px leaves 2000 px of travel for positions 0 to 1.
    content = element("Content", {0, 0}, {3000, 300}, &viewImage->gameObject());
    content->getComponent<RectTransform>()->pivot = {0, 0};
    scroll->content = content;
    itemButton =
        image("Item", {150, 150}, {200, 200}, content)->gameObject().addComponent<Button>();
    itemButton->onClick.add(this, "c", [this] { ++clicks; });
    engine.runFrames(1);
  }
  Rect contentRect() const { return content->getComponent<RectTransform>()->screenRect(); }
  Image* viewImage;
  ScrollRect* scroll;
  GameObject* content;
  Button* itemButton;
  int clicks = 0;
};

TEST_F(UiScrollView, DragScrollsClampedAndCodeCanSetThePosition) {
  EXPECT_NEAR(contentRect().min.x, 460, 0.01f);
  drag({1200, 540}, {800, 540});  // 400 px left, the first ~10 px go to the drag threshold
  // The full 400 px would give 400 / 2000 = 0.2. With about 10 px lost to the threshold it is
  // about 0.195, hence the window from 0.18 to 0.2.
  float n = scroll->horizontalNormalizedPosition;
  EXPECT_GT(n, 0.18f);  // 2000 px of range
  EXPECT_LE(n, 0.2f + 1e-4f);
  EXPECT_NEAR(contentRect().min.x, 460 - n * 2000, 0.05f);

  // These drags add 900 + 100 + 900 px to the first 400, well over the 2000 px of travel even
  // after each has lost its threshold.
  drag({1400, 540}, {500, 540});
  drag({500, 540}, {400, 540});
  drag({1400, 540}, {500, 540});
  EXPECT_EQ(scroll->horizontalNormalizedPosition, 1) << "clamped at the end";
  EXPECT_NEAR(contentRect().max.x, 1460, 0.05f);

  scroll->horizontalNormalizedPosition = 0.5f;
  engine.runFrames(1);
  EXPECT_NEAR(contentRect().min.x, 460 - 1000, 0.05f);
}

TEST_F(UiScrollView, DragOverAButtonScrollsInsteadOfClicking) {
  Vec2 onItem = itemButton->gameObject().getComponent<RectTransform>()->screenRect().center();
  drag(onItem, onItem - Vec2{300, 0});
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(scroll->horizontalNormalizedPosition, 0.1f);
  // The button gives up its press once the drag belongs to the view.
  EXPECT_FALSE(itemButton->isPressed());
  // onItem is a fixed point on the screen, so the content has to be back at its start before the
  // tap can hit the item again.
  scroll->horizontalNormalizedPosition = 0;
  engine.runFrames(1);
  tap(onItem);
  EXPECT_EQ(clicks, 1) << "a tap still clicks";
}

TEST_F(UiScrollView, LinkedScrollbarShowsAndSetsThePosition) {
  Image* bar = image("Bar", {960, 300}, {1000, 30});
  auto* scrollbar = bar->gameObject().addComponent<Scrollbar>();
  GameObject* handle = element("Handle", {0, 0}, {0, 0}, &bar->gameObject());
  handle->addComponent<Image>();
  scrollbar->handleRect = handle->getComponent<RectTransform>();
  scroll->horizontalScrollbar = scrollbar;
  scroll->horizontalNormalizedPosition = 0.5f;
  engine.runFrames(1);
  // The handle's size is the visible share of the content, 1000 of 3000 px.
  EXPECT_NEAR(scrollbar->size, 1000.f / 3000, 1e-4f);
  EXPECT_NEAR(scrollbar->value, 0.5f, 1e-4f);

  // Dragging the handle by a third of the free track moves the view by a third.
  Rect h = handle->getComponent<RectTransform>()->screenRect();
  // The handle fills a third of the 1000 px bar and leaves about 667 px free. Moving it by a third
  // of that, about 222 px, takes the value from 0.5 to about 0.833.
  float freeTrack = 1000 * (1 - scrollbar->size);
  drag(h.center(), h.center() + Vec2{freeTrack / 3, 0});
  EXPECT_NEAR(scrollbar->value, 0.5f + 1.f / 3, 1e-3f);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition, scrollbar->value, 1e-4f);
}

TEST_F(UiScrollView, InertiaKeepsGlidingAfterRelease) {
  scroll->inertia = true;
  drag({1200, 540}, {900, 540}, 3);
  float atRelease = scroll->horizontalNormalizedPosition;
  engine.runFrames(30);
  EXPECT_GT(scroll->horizontalNormalizedPosition, atRelease);
  float later = scroll->horizontalNormalizedPosition;
  // The glide has to end within these frames with a velocity of exactly zero, and the view must
  // not slide back on the way.
  engine.runFrames(600);
  EXPECT_EQ(scroll->velocity(), Vec2(0, 0)) << "it comes to rest";
  EXPECT_GE(scroll->horizontalNormalizedPosition, later);
}
