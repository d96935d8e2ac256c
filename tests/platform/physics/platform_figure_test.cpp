#include "tests/platform/physics/physics_fixture.h"

using namespace tt;
using namespace tt::testing;

namespace {

// A figure in a platform mini game: a dynamic box with a round foot, on static platforms.
class PlatformFigure : public PhysicsTest {
 protected:
  GameObject* figure = nullptr;
  Rigidbody2D* body = nullptr;

  void SetUp() override {
    Physics2D::gravity = {0, -9.81f};
    box("Ground", {0, -0.5f}, {20, 1});   // top at y = 0
    box("Ledge", {6, 2.25f}, {4, 0.5f});  // top at y = 2.5
    figure = engine.createObject("Figure");
    figure->transform().setPosition({0, 3});
    body = figure->addComponent<Rigidbody2D>();
    body->freezeRotation = true;
    auto* torso = figure->addComponent<BoxCollider2D>();
    torso->size = {0.6f, 1.0f};
    torso->offset = {0, 0.7f};
    auto* foot = figure->addComponent<CircleCollider2D>();
    foot->radius = 0.3f;
    foot->offset = {0, 0.3f};  // the foot's bottom is the figure's origin
  }
  float feet() const { return figure->transform().position().y; }
};

TEST_F(PlatformFigure, LandsAndRestsOnTheGround) {
  engine.runFrames(120);
  EXPECT_NEAR(feet(), 0, 0.02f);
  EXPECT_NEAR(body->velocity.y, 0, 0.05f);
  EXPECT_NEAR(figure->transform().eulerAngles().z, 0, 1e-3f) << "frozen rotation";
  float rest = feet();
  engine.runFrames(120);
  EXPECT_NEAR(feet(), rest, 0.005f) << "stays put, no sinking or jitter";
}

TEST_F(PlatformFigure, JumpsWhenVelocityIsSetAndLandsOnALedge) {
  engine.runFrames(120);
  body->velocity = {0, 7};
  engine.runFrames(10);
  EXPECT_GT(feet(), 0.8f) << "up in the air";
  float top = feet();
  engine.runFrames(120);
  EXPECT_NEAR(feet(), 0, 0.02f) << "back down after " << top;

  // Jump onto the ledge: up and to the right.
  body->velocity = {5, 8};
  engine.runFrames(60);
  body->velocity.x = 0;
  engine.runFrames(120);
  EXPECT_NEAR(feet(), 2.5f, 0.02f);
  EXPECT_GT(figure->transform().position().x, 4.0f);
}

TEST_F(PlatformFigure, FastFallDoesNotTunnelThroughAThinPlatform) {
  box("Thin", {30, 0}, {4, 0.1f});  // top at y = 0.05
  figure->transform().setPosition({30, 40});
  body->velocity = {0, -60};  // about 1.2 units per step, far more than the platform
  engine.runFrames(180);
  EXPECT_NEAR(feet(), 0.05f, 0.02f);
}

TEST_F(PlatformFigure, DraggedFigureIsPlacedWhereTheCodePutsIt) {
  engine.runFrames(60);
  figure->transform().setPosition({-5, 4});
  body->velocity = {};
  engine.runFrames(3);
  EXPECT_NEAR(figure->transform().position().x, -5, 1e-3f);
  EXPECT_LT(feet(), 4.0f);
  engine.runFrames(120);
  EXPECT_NEAR(feet(), 0, 0.02f);
  EXPECT_NEAR(figure->transform().position().x, -5, 1e-3f);
}

// Pushed into a wall in the air: with the default friction the figure clings to it; a shape
// with friction 0 slides down along it.
TEST_F(PlatformFigure, AFigureWithoutFrictionSlidesDownAWallItIsPushedInto) {
  box("Wall", {-3, 3}, {0.4f, 6});  // right face at x = -2.8
  for (float friction : {0.4f, 0.0f}) {
    for (auto* c : figure->getComponents<Collider2D>()) {
      c->friction = friction;
      c->refresh();
    }
    figure->transform().setPosition({-2.4f, 3});
    body->velocity = {};
    for (int i = 0; i < 60; ++i) {
      body->velocity.x = -20;  // keeps pushing, as a held move key does
      engine.runFrames(1);
    }
    if (friction > 0)
      EXPECT_GT(feet(), 1.0f) << "clings";
    else
      EXPECT_NEAR(feet(), 0, 0.05f) << "slides down to the ground";
  }
}

}  // namespace
