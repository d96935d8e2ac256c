/*
 * Draws small solid sprites and reads pixels back to check which one ends up on top, which are
 * drawn at all, and how much work a frame takes. The layer is compared first, then the order
 * inside it, then the time of creation. Each rendering test changes the scene, runs a frame and
 * only then samples, since the picture is made by the frame. The last test works on the layer list
 * alone, which is static and so outlives a test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/log.h"
#include "platform/render/sorting_layers.h"
#include "render_fixture.h"

using namespace tt;
using namespace tt::testing;

namespace {
// Two sprites by layer and order, and which of them must cover the other.
struct OrderCase {
  const char* what;
  const char* layerA;
  int orderA;
  const char* layerB;  // B is created after A
  int orderB;
  bool bOnTop;
};
}  // namespace

TEST_F(RenderFixture, SortingLayersThenOrderThenCreationDecideWhatIsOnTop) {
  // Where bOnTop is false, the older sprite A must win, so creation order alone cannot satisfy
  // those rows. In the last one the unknown layer falls back to Default, where order 1 beats order
  // 0.
  const OrderCase cases[] = {
      {"same layer and order: the later one", "Default", 0, "Default", 0, true},
      {"higher order wins inside a layer", "Default", 5, "Default", 2, false},
      {"negative orders sort too", "Default", -1, "Default", -3, false},
      {"a later layer beats any order", "Drag_Layer", 0, "Character_Layer", 999, false},
      {"dragged items are above resting items", "Default_Layer", 10, "Drag_Layer", -10, true},
      {"pop-ups are above dragged items", "PopUp_Layer", 0, "Drag_Layer", 50, false},
      {"a dragged pop-up item is above its pop-up", "PopUp_Layer", 9, "PopUpDrag_Layer", 0, true},
      {"an unknown layer sorts as Default", "NoSuchLayer", 1, "Default", 0, false},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteRenderer* a = addSprite(solidSprite(kRed), {0, 0}, c.layerA, c.orderA);
    SpriteRenderer* b = addSprite(solidSprite(kBlue), {0.5f, 0}, c.layerB, c.orderB);
    engine.runFrames(1);
    // A covers x from -0.5 to 0.5 and B from 0 to 1, so both lie under 0.25.
    Color overlap = at({0.25f, 0});
    EXPECT_TRUE(near(overlap, c.bOnTop ? kBlue : kRed)) << describe(overlap);
    // The parts nobody covers show each sprite, and the background beside them.
    EXPECT_TRUE(near(at({-0.4f, 0}), kRed));
    EXPECT_TRUE(near(at({0.9f, 0}), kBlue));
    EXPECT_TRUE(near(at({2, 0}), kBackground));
    // Both sprites must be gone before the next case, which puts its own pair in the same places.
    engine.destroy(&a->gameObject());
    engine.destroy(&b->gameObject());
    engine.runFrames(1);
  }
}

TEST_F(RenderFixture, ReorderingAtRunTimeIsPickedUpNextFrame) {
  SpriteRenderer* a = addSprite(solidSprite(kRed));
  addSprite(solidSprite(kBlue));
  engine.runFrames(1);
  EXPECT_TRUE(near(at({0, 0}), kBlue));
  a->sortingOrder = 1;
  engine.runFrames(1);
  EXPECT_TRUE(near(at({0, 0}), kRed));
  // The order goes back to 0 along with the layer change, so only the later layer can keep red on
  // top.
  a->sortingOrder = 0;
  a->sortingLayerName = "PopUp_Layer";
  engine.runFrames(1);
  EXPECT_TRUE(near(at({0, 0}), kRed));
}

TEST_F(RenderFixture, OnlyActiveAndEnabledRenderersDraw) {
  // Many renderers, switched off in a scattered order, so the drawing list is churned.
  std::vector<SpriteRenderer*> all;
  for (int i = 0; i < 10; ++i) all.push_back(addSprite(solidSprite(kGreen), {-4.5f + i, 0}));
  // Four disabled renderers and one inactive object leave 5 of the 10 to draw.
  for (int i : {3, 0, 9, 5}) all[i]->setEnabled(false);
  all[7]->gameObject().setActive(false);
  engine.runFrames(1);
  for (int i = 0; i < 10; ++i) {
    bool off = i == 3 || i == 0 || i == 9 || i == 5 || i == 7;
    EXPECT_TRUE(near(at({-4.5f + i, 0}), off ? kBackground : kGreen)) << "sprite " << i;
  }
  EXPECT_EQ(renderer->drawnCount(), 5);
  all[3]->setEnabled(true);
  all[7]->gameObject().setActive(true);
  engine.destroy(&all[4]->gameObject());
  // Sprites 3 and 7 return and 4 is destroyed: 5 + 2 - 1 = 6 drawn.
  engine.runFrames(2);
  EXPECT_TRUE(near(at({-1.5f, 0}), kGreen));
  EXPECT_TRUE(near(at({2.5f, 0}), kGreen));
  EXPECT_TRUE(near(at({-0.5f, 0}), kBackground));
  EXPECT_EQ(renderer->drawnCount(), 6);
}

TEST_F(RenderFixture, SpritesOfOneTextureShareADrawCall) {
  auto red = solidSprite(kRed);
  for (int i = 0; i < 20; ++i) addSprite(red, {i * 0.1f, 0});
  engine.runFrames(1);
  EXPECT_EQ(renderer->drawCallCount(), 1);
  // Order -1 sorts blue before all the reds, so their run stays unbroken: one call for blue, one
  // for the twenty reds.
  addSprite(solidSprite(kBlue), {0, 0}, "Default", -1);  // another texture, underneath
  engine.runFrames(1);
  EXPECT_EQ(renderer->drawCallCount(), 2);
}

TEST_F(RenderFixture, AStillFrameIsNotSentAgainAndAnyChangeIsDrawn) {
  SpriteRenderer* s = addSprite(solidSprite(kRed));
  engine.runFrames(1);
  EXPECT_TRUE(renderer->redrawnLastFrame());
  const int64_t sent = renderer->redrawCount();
  engine.runFrames(5);
  EXPECT_FALSE(renderer->redrawnLastFrame());
  EXPECT_EQ(renderer->redrawCount(), sent);
  EXPECT_TRUE(near(at({0, 0}), kRed));  // the target still holds the still frame
  // A move, a colour, another texture, the background: each is drawn once.
  const std::vector<std::function<void()>> changes = {
      [&] {
        s->transform().setPosition({1, 0, 0});
      },
      [&] { s->color = kGreen; },
      [&] {
        s->sprite = solidSprite(kBlue, "blue");
        s->color = Color::white();
      },
      [&] { camera->backgroundColor = kGreen; },
  };
  // The changes build on each other, so the checks after the loop see their sum. The second frame
  // of each round proves that a change causes one redraw and then rests.
  for (const auto& change : changes) {
    change();
    engine.runFrames(1);
    EXPECT_TRUE(renderer->redrawnLastFrame());
    engine.runFrames(1);
    EXPECT_FALSE(renderer->redrawnLastFrame());
  }
  EXPECT_TRUE(near(at({1, 0}), kBlue));
  EXPECT_TRUE(near(at({-2, 0}), kGreen));
}

TEST(SortingLayers, CustomListsAndOneWarningPerUnknownName) {
  Log::clearCapture();
  // A list without "Default" gets it put in front, which makes "Front" index 2 and not 1.
  SortingLayers::setLayers({"Back", "Front"});
  EXPECT_EQ(SortingLayers::names(), (std::vector<std::string>{"Default", "Back", "Front"}));
  EXPECT_EQ(SortingLayers::index("Front"), 2);
  EXPECT_EQ(SortingLayers::index("Character_Layer"), 0);
  EXPECT_EQ(SortingLayers::index("Character_Layer"), 0);
  SortingLayers::setLayers({"Back", "Default", "Front"});
  EXPECT_EQ(SortingLayers::index("Missing"), 1);  // wherever "Default" is
  // Later tests sort by the built-in layers, so the custom list must not stay behind.
  SortingLayers::resetToDefaults();
  EXPECT_EQ(SortingLayers::index("Drag_Layer"), 3);
  int warnings = 0;
  for (const LogLine& l : Log::captured())
    if (l.level == LogLevel::Warning && l.text.find("sorting layer") != std::string::npos)
      ++warnings;
  EXPECT_EQ(warnings, 2);  // "Character_Layer" once, "Missing" once
}
