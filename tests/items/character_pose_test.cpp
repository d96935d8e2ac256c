// A character's pose follows the seat it is on: sitting folds its thighs (and tucks the shins
// under on the floor), lying turns its figure, and any way off the seat stands it up again.
#include "items/character_pose.h"

#include <gtest/gtest.h>

#include <string>

#include "items/seat.h"
#include "platform/engine.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace {

constexpr float kHip = -0.6f, kKnee = -1.0f, kSole = -1.5f, kKept = 0.25f;

// Holds a character whose drawn parts hang under a child named "Figure", so the figure can be
// turned while the character itself stays upright. It has a visible body, a hidden spare dress and
// a cup held under an arm.
class CharacterPoseTest : public ::testing::Test {
 protected:
  CharacterPoseTest() : engine(tt::EngineConfig{true, 320, 180}) {
    // One pixel per unit makes each part 1 by 3 units, from -1.5 to 1.5 around its centre. The
    // touch box has the same size, and the lower edge agrees with kSole.
    auto picture = tt::Sprite::fromPixels(1, 3, std::vector<uint32_t>(3, 0xffffffffu), "part", 1);
    character = engine.createObject("Mia");
    character->setActive(false);
    box = character->addComponent<tt::BoxCollider2D>();
    box->size = {1, 3};
    pose = character->addComponent<CharacterPose>();
    pose->hipY = kHip;
    pose->kneeY = kKnee;
    pose->soleY = kSole;
    pose->thighKept = kKept;
    tt::GameObject* figure = engine.createObject("Figure", &character->transform());
    auto part = [&](const char* name, bool active, tt::Transform* parent) {
      tt::GameObject* g = engine.createObject(name, parent);
      g->setActive(active);
      auto* r = g->addComponent<tt::SpriteRenderer>();
      r->sprite = picture;
      return r;
    };
    body = part("Body", true, &figure->transform());
    spareDress = part("Dress2", false, &figure->transform());
    tt::SpriteRenderer* arm = part("LeftArm_3", true, &figure->transform());
    heldCup = part("Cup", true, &arm->transform());
    // Switched on last, once the pose fields and the parts are in place.
    character->setActive(true);
  }

  // A seat of `pose` with its point, the character put on the point.
  Seat* sitOn(Pose seatPose) {
    tt::GameObject* seatObject = engine.createObject("Seat");
    Seat* seat = seatObject->addComponent<Seat>();
    seat->pose = seatPose;
    tt::GameObject* point = engine.createObject("Spot", &seatObject->transform());
    // Passing false keeps the local position, so the character lands on the point rather than
    // staying where it was in the world. The frame that follows lets the pose take notice of the
    // new seat.
    character->transform().setParent(&point->transform(), false);
    engine.runFrames(1);
    return seat;
  }
  // Found by name, so the child has to stay directly under the character and keep the name
  // "Figure".
  tt::Transform& figure() { return *character->transform().find("Figure"); }

  tt::Engine engine;
  tt::GameObject* character = nullptr;
  tt::BoxCollider2D* box = nullptr;
  CharacterPose* pose = nullptr;
  tt::SpriteRenderer* body = nullptr;
  tt::SpriteRenderer* spareDress = nullptr;
  tt::SpriteRenderer* heldCup = nullptr;
};

TEST_F(CharacterPoseTest, OnAChairEveryPartFoldsAtTheThighsButWhatTheHandsHoldDoesNot) {
  engine.runFrames(1);
  EXPECT_EQ(pose->current, Pose::Stand);
  sitOn(Pose::Sit);

  EXPECT_EQ(pose->current, Pose::Sit);
  // The spare dress is inactive but must fold as well, or it would appear unfolded when put on
  // while sitting.
  for (tt::SpriteRenderer* part : {body, spareDress}) {
    EXPECT_TRUE(part->folded());
    EXPECT_FLOAT_EQ(part->foldTop, kHip);
    EXPECT_FLOAT_EQ(part->foldBottom, kKnee);
    EXPECT_FLOAT_EQ(part->foldKept, kKept);
    EXPECT_FLOAT_EQ(part->foldCut, kSole);  // no shadow under dangling feet
  }
  EXPECT_FALSE(heldCup->folded());
  // The touch box loses the folded-away height from its bottom.
  const float lift = (1 - kKept) * (kHip - kKnee);
  // The lift is 0.75 * 0.4 = 0.3. The box becomes 2.7 high and moves up by 0.15, so its top stays
  // at 1.5 while its bottom rises from -1.5 to -1.2.
  EXPECT_NEAR(box->size.y, 3 - lift, 1e-5f);
  EXPECT_NEAR(box->offset.y, lift / 2, 1e-5f);
  EXPECT_NEAR(body->bounds().min.y, -1.5f + lift, 1e-5f);
}

TEST_F(CharacterPoseTest, OnATowelTheShinsAreTuckedUnderOutOfSight) {
  sitOn(Pose::SitOnFloor);
  EXPECT_EQ(pose->current, Pose::SitOnFloor);
  EXPECT_FLOAT_EQ(body->foldCut, kKnee);
  // Nothing is drawn under the folded lap.
  const float lap = kHip - kKept * (kHip - kKnee);
  // The lap ends at -0.6 - 0.25 * 0.4 = -0.7. With the cut at the knee instead of the sole, this
  // is the lowest point drawn.
  EXPECT_NEAR(body->bounds().min.y, lap, 1e-5f);
}

TEST_F(CharacterPoseTest, InAHammockTheFigureLiesOnItsSideAndSoDoesItsTouchBox) {
  Seat* hammock = sitOn(Pose::Lie);
  EXPECT_NEAR(figure().localEulerAngles().z, 90, 1e-3f);
  EXPECT_FALSE(body->folded());
  EXPECT_NEAR(box->size.x, 3, 1e-5f);
  EXPECT_NEAR(box->size.y, 1, 1e-5f);
  // Changed while the character is already lying, so the angle has to be read again after the pose
  // was taken. -90 is reported as 270.
  hammock->lieAngle = -90;  // head to the right
  engine.runFrames(1);
  EXPECT_NEAR(figure().localEulerAngles().z, 270, 1e-3f);
}

TEST_F(CharacterPoseTest, EveryWayOffTheSeatStandsTheCharacterUpBeforeItIsDrawn) {
  struct Case {
    const char* what;
    Pose seat;
  } cases[] = {{"off a chair", Pose::Sit},
               {"off a towel", Pose::SitOnFloor},
               {"out of the hammock", Pose::Lie}};
  // The same character goes through the cases in turn, so a fold or turn left behind by one seat
  // would also spoil the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sitOn(c.seat);
    character->transform().setParent(nullptr, true);  // picked up by a finger
    engine.runFrames(1);
    EXPECT_EQ(pose->current, Pose::Stand);
    EXPECT_FALSE(body->folded());
    EXPECT_FALSE(spareDress->folded());
    EXPECT_NEAR(figure().localEulerAngles().z, 0, 1e-3f);
    EXPECT_NEAR(box->size.x, 1, 1e-5f);
    EXPECT_NEAR(box->size.y, 3, 1e-5f);
    EXPECT_NEAR(box->offset.y, 0, 1e-5f);
  }
}

TEST_F(CharacterPoseTest, AStandingSpotOrADisabledSeatChangesNothing) {
  Seat* seat = sitOn(Pose::Stand);
  EXPECT_EQ(pose->current, Pose::Stand);
  EXPECT_FALSE(body->folded());
  seat->pose = Pose::Sit;
  seat->setEnabled(false);
  // The character stays on the same point throughout; only the seat's pose and enabled state
  // change, and the pose must follow them within a frame.
  engine.runFrames(1);
  EXPECT_EQ(pose->current, Pose::Stand);
  seat->setEnabled(true);
  engine.runFrames(1);
  EXPECT_EQ(pose->current, Pose::Sit);
}

}  // namespace
