/*
 * Checks an item tied to a fixed anchor by a thread: how the thread is made from an inactive
 * template, follows the item, and changes sorting layer as the item is dragged or let go. The
 * fixture builds anchor, template, kite and tail and runs one frame; the tests then move the kite
 * by touch, by tween or by a direct release and read the result from the thread's line. Point 0 is
 * expected at the anchor and point 2 at the tail, so the template's three knots and the indices in
 * the tests must change together.
 */
#include "items/attacher_objects.h"

#include <gtest/gtest.h>

#include "items/placing_object_data.h"
#include "items/thread_handler.h"
#include "items/thread_renderer.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/tween.h"
#include "tests/common/character_fixture.h"

namespace {

// A kite at (-3, 1) tied to a hook at (-3, 4) by a three-point thread; its tail, 0.5 above
// its centre, holds the thread's end. It may be dragged within [-5, 1] x [-2, 3].
class TetheredItem : public character_test::CharacterScene {
 protected:
  TetheredItem() {
    hook = engine.createObject("Hook");
    hook->transform().setPosition({-3, 4, 0});

    threadTemplate = engine.createObject("ThreadTemplate");
    threadTemplate->setActive(false);
    threadTemplate->setTag("Thread");
    threadTemplate->addComponent<tt::LineRenderer>();
    auto* points = threadTemplate->addComponent<ThreadRenderer>();
    for (int i = 0; i < 3; ++i)
      points->arrayOfThreadPoints.emplace_back(
          engine.createObject("Knot" + std::to_string(i), &threadTemplate->transform()));

    kite = makeItemOf<AttacherObjects>("Kite", {-3, 1, 0}, 10, [&](AttacherObjects& k) {
      tail = engine.createObject("Tail", &k.transform());
      tail->transform().setLocalPosition({0, 0.5f, 0});
      k.startingStaticPoint = hook;
      k.endingMovingPoint = tail;
      k.ThreadPrefab = threadTemplate;
      // Alpha 0.5 differs from the opaque colour expected on the line, so an alpha copied straight
      // from here would be noticed.
      k.threadColor = {1, 0, 0, 0.5f};
      k.threadWidth = 0.05f;
      k.minX = -5;
      k.maxX = 1;
      k.minY = -2;
      k.maxY = 3;
    });
    frames(1);
  }
  // Reads whichever thread the kite holds at the time of the call, so the kite must already have
  // one.
  tt::LineRenderer* line() const { return kite->thread->getComponent<tt::LineRenderer>(); }
  // The template has the same tag but is inactive: the count of 2 after two enables holds only
  // because the search leaves it out.
  int threadCount() { return static_cast<int>(engine.findGameObjectsWithTag("Thread").size()); }

  tt::GameObject* hook = nullptr;
  tt::GameObject* threadTemplate = nullptr;
  tt::GameObject* tail = nullptr;
  AttacherObjects* kite = nullptr;
};

TEST_F(TetheredItem, ItsThreadRunsFromTheAnchorToTheItemAndFollowsIt) {
  ASSERT_TRUE(kite->thread);
  ASSERT_NE(kite->thread.get(), threadTemplate);
  EXPECT_EQ(line()->startColor, tt::Color(1, 0, 0, 1));  // always opaque
  EXPECT_EQ(line()->endColor, tt::Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(line()->startWidth, 0.05f);
  EXPECT_FLOAT_EQ(line()->endWidth, 0.05f);

  kite->transform().setPosition({0, 0, 0});
  frames(2);
  ASSERT_EQ(line()->positionCount(), 3);
  EXPECT_EQ(line()->getPosition(0), tt::Vec3(-3, 4, 0));
  EXPECT_EQ(line()->getPosition(2), tt::Vec3(0, 0.5f, 0));

  // Every enable ties a new thread; the old one stays.
  kite->gameObject().setActive(false);
  kite->gameObject().setActive(true);
  EXPECT_EQ(threadCount(), 2);
}

// Let go, the item glides home in a tween: the thread's end is at the item in every frame,
// not a frame behind it.
TEST_F(TetheredItem, ItsThreadKeepsUpWithTheItemInEveryFrameOfAGlide) {
  tt::tween::move(kite->transform(), {0, 0, 0}, 0.25f);
  for (int frame = 0; frame < 20; ++frame) {
    frames(1);
    // Compared with the tail, not the kite, since the thread ends 0.5 above the kite's centre.
    EXPECT_EQ(line()->getPosition(2), tail->transform().position()) << "frame " << frame;
  }
}

TEST_F(TetheredItem, DraggedPastItsRectangleStaysOnTheEdgeWithTheThreadOnTop) {
  touchDown({-3, 1, 0});
  EXPECT_EQ(line()->sortingLayerName, "Drag_Layer");
  touchMove({0, 1, 0});
  // The first move stays inside the rectangle; this one asks for x = 4 and must be cut to maxX =
  // 1. The tail has no sideways offset, so the thread's end is expected at x = 1 too.
  touchMove({4, 1, 0});
  frames(1);

  EXPECT_FLOAT_EQ(kite->transform().position().x, 1.0f);
  EXPECT_FLOAT_EQ(kite->transform().position().z, 0.0f);
  EXPECT_NEAR(line()->getPosition(2).x, 1.0f, 1e-4);
}

TEST_F(TetheredItem, ReleasedOverAFreePointTurnsAndHangsThere) {
  PlacingObjectData* peg = makeArea("Peg", {0, 1, 0}, {1, 1}, 1, 1);
  accept(*kite, *peg);
  int placed = 0;
  peg->OnObjectPlaced.add(this, "count", [&](tt::Transform*) { ++placed; });
  frames(1);

  releaseAt(*kite, {0.2f, 1.1f, 0}, {-3, 1, 0});
  // The parent changes at the release, while the event waits for the end of the travel, hence the
  // two counts of `placed` around the wait.
  EXPECT_EQ(kite->transform().parent(), &peg->arrayOfPoints[0]->transform());
  EXPECT_EQ(placed, 0);
  seconds(0.35f);

  EXPECT_EQ(placed, 1);
  EXPECT_NEAR(kite->transform().position().x, 0.0f, 1e-4);
  EXPECT_NEAR(kite->transform().eulerAngles().z, 200.0f, 0.01f);  // -160
  EXPECT_EQ(kite->GetLowesetSortingOrder(), 100);
  EXPECT_TRUE(logged("Attacher Object is dragged inside an area 1"));  // after its own collider
}

TEST_F(TetheredItem, ReleasedAnywhereElseGlidesBackAndSendsTheThreadsBehind) {
  makeGround("Floor", -1);  // ground does not hold a tethered item
  frames(1);
  // Put on the drag layer by hand, so the change to Default_Layer at the end of the glide can be
  // told from a layer that was there from the start.
  line()->sortingLayerName = "Drag_Layer";

  releaseAt(*kite, {0, -1, 0}, {-3, 1, 0});
  seconds(0.1f);
  EXPECT_GT(kite->transform().position().x, -3.0f);
  EXPECT_EQ(line()->sortingLayerName, "Drag_Layer");
  seconds(0.25f);

  EXPECT_EQ(kite->transform().localPosition(), tt::Vec3(-3, 1, 0));
  EXPECT_EQ(line()->sortingLayerName, "Default_Layer");
  EXPECT_EQ(kite->GetLowesetSortingOrder(), kite->initSortingOrder);
}

TEST_F(TetheredItem, PressingAThreadHandlerBringsEveryThreadToTheFront) {
  tt::GameObject* knob = engine.createObject("Knob");
  knob->transform().setPosition({4, -3, 0});
  knob->addComponent<tt::BoxCollider2D>();
  knob->addComponent<ThreadHandler>();
  frames(1);

  // The press beside the knob is the counter-check: it must leave the layer alone. It is lifted
  // again so that the next press counts as a new touch.
  touchDown({-4, -3, 0});  // beside it
  EXPECT_EQ(line()->sortingLayerName, "Default");
  touchUp({-4, -3, 0});
  touchDown({4, -3, 0});
  EXPECT_EQ(line()->sortingLayerName, "Drag_Layer");
}

}  // namespace
