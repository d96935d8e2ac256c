// Starting a place again, in the children's ledger: who was out there goes back to the bar,
// the place's own toys go home, and what lay there from elsewhere goes back where it came from.
#include <gtest/gtest.h>

#include "platform/json.h"
#include "platform/services/save_store.h"
#include "stage/children_memory.h"

namespace {

// Closes the store before and after each test, so that a ledger written by one test is not found
// by the next.
class StartAgain : public ::testing::Test {
 protected:
  StartAgain() { tt::SaveStore::close(); }
  ~StartAgain() override { tt::SaveStore::close(); }
  // Dereferences the result of the read, so call it only when a ledger has been written.
  static tt::Json ledger() { return tt::SaveStore::read(children_memory::kSaveName)->contents; }
};

TEST_F(StartAgain, SendsTheChildrenThereToTheBarAndEveryToyOfThePlaceHome) {
  // In each toy entry "with" names the child holding it and "at" the place where it lies; one of
  // them is empty. A toy without an entry is at home, which is why the checks below look for
  // missing keys. The five toys cover a beach toy in a hand and one elsewhere, a foreign toy on
  // the beach, one held by a child there, and one unrelated.
  tt::SaveStore::write(children_memory::kSaveName, tt::Json::parse(R"({
    "children": {"lily": {"dress": 2, "pants": 0, "out": "4_beach"},
                 "tom": {"dress": 1, "pants": 1, "out": "2_terminal"}},
    "toys": {
      "4_beach/ball": {"home": "4_beach", "with": "tom", "at": ""},
      "4_beach/bucket": {"home": "4_beach", "with": "", "at": "2_terminal"},
      "1_Bed Chamber/teddy": {"home": "1_Bed Chamber", "with": "", "at": "4_beach"},
      "1_Bed Chamber/cup": {"home": "1_Bed Chamber", "with": "lily", "at": ""},
      "2_terminal/key": {"home": "2_terminal", "with": "", "at": "1_Bed Chamber"}}})"));
  children_memory::startAgain("4_beach");
  const tt::Json after = ledger();
  EXPECT_EQ(after["children"]["lily"]["out"], "") << "back in the bar";
  EXPECT_EQ(after["children"]["lily"]["dress"], 2) << "in her own clothes";
  EXPECT_EQ(after["children"]["tom"]["out"], "2_terminal") << "out elsewhere: stays";
  EXPECT_FALSE(after["toys"].contains("4_beach/ball")) << "the beach's toy goes home from a hand";
  EXPECT_FALSE(after["toys"].contains("4_beach/bucket")) << "and from another place";
  EXPECT_FALSE(after["toys"].contains("1_Bed Chamber/teddy")) << "what lay there goes home";
  EXPECT_TRUE(after["toys"].contains("1_Bed Chamber/cup")) << "a child's toy stays with her";
  EXPECT_TRUE(after["toys"].contains("2_terminal/key"));
}

TEST_F(StartAgain, OfAPlaceTheLedgerDoesNotKnowChangesNothing) {
  // No ledger exists yet, so the empty read also shows that the call did not create one.
  children_memory::startAgain("3_island");
  EXPECT_FALSE(tt::SaveStore::read(children_memory::kSaveName)) << "nothing written";
}

}  // namespace
