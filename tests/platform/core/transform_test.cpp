/*
 * Builds small object trees in a fresh engine and checks the transform arithmetic and the
 * hierarchy operations against values worked out by hand. World values come from local ones by
 * scaling, then rotating, then moving through the parent, and setting a world value runs that path
 * backwards. The later tests cover sibling order, lookup by path, name and tag, and the effect of
 * an inactive parent.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "tests/common/expect_near.h"

using namespace tt;

using tt::testing::expectNear;

TEST(Transforms, WorldAndLocalThroughRotatedScaledParents) {
  Engine engine;
  GameObject* p = engine.createObject("P");
  p->transform().setPosition({2, 0, 0});
  p->transform().setEulerAngles({0, 0, 90});
  p->transform().setLocalScale({2, 2, 1});
  GameObject* c = engine.createObject("C", &p->transform());
  c->transform().setLocalPosition({1, 0, 0});
  // Local (1, 0) is scaled to (2, 0), turned 90 degrees to (0, 2) and moved by the parent's (2, 0)
  // to (2, 2).
  expectNear(c->transform().position(), {2, 2, 0});
  c->transform().setPosition({0, 0, 0});
  // The way back: (0, 0) minus (2, 0) is (-2, 0), turned by -90 degrees it is (0, 2), and halved
  // it is (0, 1).
  expectNear(c->transform().localPosition(), {0, 1, 0});
  expectNear(p->transform().inverseTransformPoint(p->transform().transformPoint({3, 4, 0})),
             {3, 4, 0});
  // The child has no turn of its own; the 90 degrees are the parent's, so eulerAngles is a world
  // value.
  EXPECT_NEAR(c->transform().eulerAngles().z, 90, 1e-3);
}

TEST(Transforms, SetParentKeepingTheWorldPositionOrNot) {
  Engine engine;
  GameObject* p = engine.createObject("P");
  p->transform().setPosition({5, 5, 0});
  p->transform().setLocalScale({2, 2, 1});
  GameObject* c = engine.createObject("C");
  c->transform().setPosition({1, 1, 0});
  c->transform().setParent(&p->transform(), true);
  expectNear(c->transform().position(), {1, 1, 0});
  // Keeping the world values means undoing the parent's scale: 1 / 2 = 0.5. The local position
  // becomes (1 - 5) / 2 = -2 on both axes.
  expectNear(c->transform().localScale(), {0.5f, 0.5f, 1});
  expectNear(c->transform().lossyScale(), {1, 1, 1});
  c->transform().setParent(nullptr, false);
  expectNear(c->transform().position(), {-2, -2, 0});  // the local values were kept
  EXPECT_EQ(engine.activeScene().roots().back(), c);
}

TEST(Transforms, ParentCyclesAreRefused) {
  Engine engine;
  GameObject* a = engine.createObject("A");
  GameObject* b = engine.createObject("B", &a->transform());
  a->transform().setParent(&b->transform());
  // The refused call leaves both links as they were.
  EXPECT_EQ(a->transform().parent(), nullptr);
  EXPECT_EQ(b->transform().parent(), &a->transform());
}

TEST(Transforms, SiblingOrderChildByIndexAndFind) {
  Engine engine;
  GameObject* p = engine.createObject("P");
  GameObject* a = engine.createObject("A", &p->transform());
  GameObject* b = engine.createObject("B", &p->transform());
  GameObject* c = engine.createObject("C", &b->transform());
  EXPECT_EQ(p->transform().childCount(), 2);
  b->transform().setSiblingIndex(0);
  EXPECT_EQ(p->transform().child(0), &b->transform());
  // The order is now B, A; the next call turns it back to A, B.
  EXPECT_EQ(a->transform().siblingIndex(), 1);
  a->transform().setAsFirstSibling();
  EXPECT_EQ(p->transform().child(0), &a->transform());
  EXPECT_EQ(p->transform().child(5), nullptr);
  EXPECT_EQ(p->transform().find("B/C"), &c->transform());
  EXPECT_EQ(engine.find("P/B/C"), c);
  // A bare name is found at any depth, while a path starts at a root.
  EXPECT_EQ(engine.find("C"), c);
  EXPECT_EQ(c->path(), "P/B/C");
  b->setActive(false);
  EXPECT_EQ(engine.find("C"), nullptr) << "find sees active objects only";
  EXPECT_FALSE(c->activeInHierarchy());
  // Only the inherited state changes; the child's own flag stays set.
  EXPECT_TRUE(c->activeSelf());
}

TEST(Transforms, TurnAboutYMirrorsInThePlane) {
  Engine engine;
  GameObject* p = engine.createObject("P");
  p->transform().setEulerAngles({0, 180, 0});
  GameObject* c = engine.createObject("C", &p->transform());
  c->transform().setLocalPosition({1, 1, 0});
  Vec3 w = c->transform().position();
  EXPECT_NEAR(w.x, -1, 1e-4);
  EXPECT_NEAR(w.y, 1, 1e-4);
  Vec3 e = p->transform().eulerAngles();
  // A turn of 180 about x and then z is the same rotation, so reading back must settle on the y
  // form.
  EXPECT_NEAR(e.y, 180, 1e-3);
}

TEST(Transforms, TagsAndFindAll) {
  Engine engine;
  GameObject* a = engine.createObject("A");
  GameObject* b = engine.createObject("B", &a->transform());
  a->setTag("Ground");
  b->setTag("Ground");
  EXPECT_EQ(engine.findGameObjectsWithTag("Ground").size(), 2u);
  // Both objects carry the tag; the parent is the one returned.
  EXPECT_EQ(engine.findWithTag("Ground"), a);
  EXPECT_TRUE(b->compareTag("Ground"));
}
