// The drop rule every released thing follows: which collider of a list takes it, what a floor
// strip means, and what the hooks of each kind of thing may change.
#include "items/drop_rule.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "items/placing_object_data.h"
#include "platform/physics/collider_2d.h"
#include "tests/common/play_scene_fixture.h"

namespace {

using play_test::PlaySceneTest;

// A thing that lists some areas and writes down what the rule asked of it.
class RecordingTaker : public drop::Taker {
 public:
  // A collider's position in this list is its listing number, the key used in freePoints. With
  // {full, shelf, tray} the shelf is listing 1.
  std::vector<const tt::Collider2D*> listed;
  std::map<int, int> freePoints;  // listing -> its free point; missing: full
  bool switchedOnOnly = true;
  drop::Ground onGround = drop::Ground::Noted;
  bool endsOnLast = false;
  const tt::Collider2D* skip = nullptr;
  const tt::Collider2D* takeFirst = nullptr;
  // The calls in the order the rule made them. The hooks that only answer a question, such as
  // listingOf and freePoint, write nothing here.
  std::vector<std::string> journal;

  bool onlySwitchedOnAreas() const override { return switchedOnOnly; }
  // Compares by identity; -1 means that the thing does not list this collider.
  int listingOf(const tt::Collider2D& c) const override {
    for (size_t i = 0; i < listed.size(); ++i)
      if (listed[i] == &c) return static_cast<int>(i);
    return -1;
  }
  // Skip and Pass leave no journal entry, only Taken does. The skip test comes first, so it wins
  // if both fields name the same collider.
  drop::Word firstLook(tt::Collider2D& c, drop::Look) override {
    if (&c == skip) return drop::Word::Skip;
    if (&c == takeFirst) {
      journal.push_back("first " + c.gameObject().name());
      return drop::Word::Taken;
    }
    return drop::Word::Pass;
  }
  // The index is the place in the walked list, not the listing number: walking {shelf} alone
  // writes "saw Shelf #0" although its listing is 1.
  void sawArea(PlacingObjectData& a, bool isListed, size_t index, drop::Look) override {
    journal.push_back(std::string(isListed ? "saw " : "saw unlisted ") + a.gameObject().name() +
                      " #" + std::to_string(index));
  }
  void enterArea(PlacingObjectData& a, drop::Look) override {
    journal.push_back("enter " + a.gameObject().name());
  }
  int freePoint(int listing) override {
    auto it = freePoints.find(listing);
    return it == freePoints.end() ? -1 : it->second;
  }
  // Accepts whatever point it is offered, so a walk that gets this far ends as taken.
  bool takePoint(PlacingObjectData& a, int point, drop::Look) override {
    journal.push_back("point " + std::to_string(point) + " of " + a.gameObject().name());
    return true;
  }
  drop::Ground ground(drop::Look) override {
    journal.push_back("ground");
    return onGround;
  }
  // Writes only when it ends the walk; being asked and declining leaves no trace in the journal.
  bool endsOnLastOther(drop::Look) override {
    if (endsOnLast) journal.push_back("last other");
    return endsOnLast;
  }
};

class DropRuleTest : public PlaySceneTest {
 protected:
  // The last argument of makeArea sets the number of points, and Tray is made without it so that
  // it takes things whole. The tests pass their collider lists to the walk directly, so the
  // positions here do not decide what is looked at.
  DropRuleTest() {
    full = collider(makeArea("Full", {0, 0, 0}, {1, 1}, 1)->gameObject());
    shelf = collider(makeArea("Shelf", {2, 0, 0}, {1, 1}, 2)->gameObject());
    tray = collider(makeArea("Tray", {4, 0, 0}, {1, 1})->gameObject());
    unlisted = collider(makeArea("Unlisted", {6, 0, 0}, {1, 1}, 1)->gameObject());
    floor = collider(*makeGround("Floor", -3));
    tt::GameObject* wall = engine.createObject("Wall");
    wall->addComponent<tt::BoxCollider2D>();
    plain = collider(*wall);
    taker.listed = {full, shelf, tray};
    taker.freePoints = {{1, 1}};  // the shelf has its second point free; Full has none
  }
  static tt::Collider2D* collider(tt::GameObject& g) { return g.getComponent<tt::Collider2D>(); }
  drop::Walk walk(const std::vector<tt::Collider2D*>& list) {
    return drop::walk(list, taker, drop::Look::AtReleasePoint);
  }

  tt::Collider2D *full, *shelf, *tray, *unlisted, *floor, *plain;
  RecordingTaker taker;
};

// Full is listing 0 and has no entry in freePoints, so freePoint gives -1 and the walk goes on
// after "saw". Shelf is listing 1 with point 1 free and takes the thing, so Tray is never seen.
TEST_F(DropRuleTest, AFullAreaIsPassedOverAndTheNextListedOneTakesTheThingAtItsFreePoint) {
  const drop::Walk w = walk({full, shelf, tray});
  EXPECT_TRUE(w.taken);
  EXPECT_EQ(taker.journal,
            (std::vector<std::string>{"saw Full #0", "saw Shelf #1", "point 1 of Shelf"}));
}

// Tray has no entry in freePoints either, yet it is not treated as full: an area without points
// goes through enterArea instead.
TEST_F(DropRuleTest, AnAreaWithoutPointsTakesTheThingWhole) {
  EXPECT_TRUE(walk({tray, shelf}).taken);
  EXPECT_EQ(taker.journal, (std::vector<std::string>{"saw Tray #0", "enter Tray"}));
}

// The null entry is passed over but still counts as a position, which is why Unlisted is #1. The
// plain collider comes last, but endsOnLast is false, so nothing ends the walk and nothing takes
// the thing.
TEST_F(DropRuleTest, AnUnlistedAreaIsOnlySeenAndAFloorStripIsNoted) {
  const drop::Walk w = walk({nullptr, unlisted, floor, plain});
  EXPECT_FALSE(w.taken);
  EXPECT_TRUE(w.groundSeen);
  EXPECT_EQ(taker.journal, (std::vector<std::string>{"saw unlisted Unlisted #1", "ground"}));
}

// What the floor means differs: items note it and go on, garments go home at once, tethered
// toys pay it no heed.
TEST_F(DropRuleTest, TheFloorIsNotedEndsTheLookOrIsPassedOverAsTheThingSays) {
  struct Case {
    drop::Ground ground;
    bool taken, groundSeen;
    std::vector<std::string> journal;
  };
  // Ends reports the thing as taken without setting groundSeen, and the shelf is never reached.
  // Noted and Ignored both go on to the shelf and differ only in groundSeen. The floor holds
  // position 0, hence "saw Shelf #1".
  for (const Case& c :
       {Case{drop::Ground::Noted, true, true, {"ground", "saw Shelf #1", "point 1 of Shelf"}},
        Case{drop::Ground::Ends, true, false, {"ground"}},
        Case{drop::Ground::Ignored, true, false, {"ground", "saw Shelf #1", "point 1 of Shelf"}}}) {
    SCOPED_TRACE(static_cast<int>(c.ground));
    // All three cases share one taker, so entries left from the case before would spoil the
    // comparison.
    taker.journal.clear();
    taker.onGround = c.ground;
    const drop::Walk w = walk({floor, shelf});
    EXPECT_EQ(w.taken, c.taken);
    EXPECT_EQ(w.groundSeen, c.groundSeen);
    EXPECT_EQ(taker.journal, c.journal);
  }
}

TEST_F(DropRuleTest, ASwitchedOffAreaCountsOnlyForThingsThatTakeThoseToo) {
  // Switches off the area component and leaves the collider in the list. The empty journal shows
  // that such an area is dropped before sawArea is called.
  shelf->gameObject().getComponent<PlacingObjectData>()->setEnabled(false);
  EXPECT_FALSE(walk({shelf}).taken);
  EXPECT_TRUE(taker.journal.empty());
  taker.switchedOnOnly = false;
  EXPECT_TRUE(walk({shelf}).taken);
  EXPECT_EQ(taker.journal, (std::vector<std::string>{"saw Shelf #0", "point 1 of Shelf"}));
}

TEST_F(DropRuleTest, TheFirstLookMaySkipOrTakeAndTheLastStrangerMayEndTheWalk) {
  taker.skip = shelf;
  taker.endsOnLast = true;
  // Shelf is skipped without a "saw" entry. The plain collider is no area and stands last, so
  // endsOnLastOther is asked and its yes counts as taken.
  EXPECT_TRUE(walk({shelf, plain}).taken);
  EXPECT_EQ(taker.journal, (std::vector<std::string>{"last other"}));
  taker.journal.clear();
  // Taken at the first look stops the walk at once: Tray gets neither "saw" nor "enter", and Shelf
  // is not looked at.
  taker.takeFirst = tray;
  EXPECT_TRUE(walk({tray, shelf}).taken);
  EXPECT_EQ(taker.journal, (std::vector<std::string>{"first Tray"}));
  // A stranger before the last collider ends nothing.
  taker.journal.clear();
  taker.endsOnLast = true;
  taker.takeFirst = nullptr;
  taker.skip = nullptr;
  // The plain collider is now at position 0 of two, so "last other" is not written even though
  // endsOnLast is true. The skip had to be cleared for Shelf to take the thing.
  EXPECT_TRUE(walk({plain, shelf}).taken);
  EXPECT_EQ(taker.journal, (std::vector<std::string>{"saw Shelf #1", "point 1 of Shelf"}));
}

}  // namespace
