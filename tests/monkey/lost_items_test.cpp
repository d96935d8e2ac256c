// The lost-item check of random play: a small dump of a room (a floor, a shelf, a hand, a
// character bar, a plain box) with one toy put in every place it may or may not rest.
#include "tools/monkey/lost_items.h"

#include <gtest/gtest.h>

#include <functional>

namespace monkey {
namespace {

using tt::Json;

// A path without a slash gives npos, and npos + 1 wraps to 0, so a root object's name is its whole
// path; "Lily/Hand/Grip" gives "Grip". The position is stored both as world and as local, so a
// child made here has a local position that ignores its parent.
Json object(const std::string& path, const Json& parent, Json position = {0, 0, 0}) {
  return {{"path", path},
          {"name", path.substr(path.find_last_of('/') + 1)},
          {"tag", "Untagged"},
          {"activeSelf", true},
          {"activeInHierarchy", true},
          {"position", position},
          {"localPosition", position},
          {"scale", {1, 1, 1}},
          {"parent", parent},
          {"spriteRenderers", Json::array()},
          {"components", Json::array()}};
}

// The cases lean on these numbers: the world reaches 10 to either side and 5 up and down, and the
// bar at y -6 lies below that.
Json room() {
  Json objects = Json::array();
  Json camera = object("Main Camera", nullptr);
  // MainScript has to stay the camera's first component, because withHut finds it by index 0.
  camera["components"].push_back({{"type", "MainScript"}, {"bgTransform", "Background"}});
  objects.push_back(camera);
  objects.push_back(object("Background", nullptr));
  Json floor = object("Floor", nullptr, {0, -4, 0});
  floor["tag"] = "Ground";
  // The collider's size is local: 10 wide times scale 2 spans x -10 to 10, and its top is at -4 +
  // 0.5 = -3.5.
  floor["scale"] = {2, 1, 1};  // 20 units wide in the world
  floor["components"].push_back({{"type", "BoxCollider2D"}, {"size", {10, 1}}, {"offset", {0, 0}}});
  objects.push_back(floor);
  Json shelf = object("Shelf", nullptr, {3, 2, 0});
  shelf["components"].push_back({{"type", "PlacingObjectData"}});
  objects.push_back(shelf);
  objects.push_back(object("Shelf/P1", "Shelf", {3, 2, 0}));
  Json hand = object("Lily/Hand", nullptr, {-3, 0, 0});
  hand["tag"] = "handObject";
  objects.push_back(hand);
  objects.push_back(object("Lily/Hand/Grip", "Lily/Hand", {-3, 0, 0}));
  Json bar = object("Main Camera/Bar", "Main Camera", {0, -6, 0});
  bar["components"].push_back(
      {{"type", "CharacterBarController"}, {"arrayOfStandingPoints", {"Main Camera/Bar/Spot1"}}});
  objects.push_back(bar);
  objects.push_back(object("Main Camera/Bar/Spot1", "Main Camera/Bar", {0, -6, 0}));
  objects.push_back(object("Box", nullptr, {5, -4, 0}));
  Json mover = object("Mover", nullptr);
  mover["components"].push_back({{"type", "ItemMover"}, {"stop", false}});
  objects.push_back(mover);
  return {{"objects", objects},
          {"statics",
           {{"MainScript.maxWidthFromCenter", 10.0},
            {"MainScript.maxHeightFromCenter", 5.0},
            {"ItemMover.selectedItem", nullptr},
            {"CameraController.stop", false}}}};
}

// The toy, resting on the floor where it started; cases move it.
Json toy(const std::string& type = "Interactable") {
  // Its position equals its originalPosition and it has no parent, so an unchanged toy gives no
  // finding.
  Json t = object("Toy", nullptr, {1, -4, 0});
  t["spriteRenderers"].push_back({{"sortingLayer", "Default_Layer"}, {"order", 10}});
  t["components"].push_back({{"type", type},
                             {"initParent", nullptr},
                             {"originalPosition", {1, -4, 0}},
                             {"boundsArea", 0.5}});
  return t;
}

// The reference points into the dump, so edits through it change the dump itself. An unknown path
// fails the test without stopping it and yields one shared static value.
Json& find(Json& dump, const std::string& path) {
  for (Json& o : dump["objects"])
    if (o["path"] == path) return o;
  static Json none;
  ADD_FAILURE() << "no " << path;
  return none;
}

// This renames the toy to "<parent>/Toy", so find(dump, "Toy") no longer works afterwards. A case
// that edits other fields of the toy must do so before this call.
void putUnder(Json& dump, const std::string& parent, Json position) {
  Json& t = find(dump, "Toy");
  t["parent"] = parent;
  t["position"] = position;
  t["localPosition"] = {0, 0, 0};
  t["path"] = parent + "/Toy";
}

// At the root the local position is the world one.
void moveTo(Json& dump, Json position) {
  find(dump, "Toy")["position"] = position;
  find(dump, "Toy")["localPosition"] = position;
}

// The room with a hut: the touch dispatcher's second view 24.9 to the right.
void withHut(Json& dump) {
  // The dispatcher is written in full before the push_back below, which may move the array's
  // elements and leave this reference dangling.
  Json& dispatcher = find(dump, "Main Camera")["components"][0];
  dispatcher["bg1Transform"] = "Background";
  dispatcher["bg2Transform"] = "Inside";
  dump["objects"].push_back(object("Inside", nullptr, {24.9, 0, 0}));
}

// Each case starts from two equal rooms with the resting toy and changes one or both. A case that
// expects a finding must give exactly one, so a change must not trip a second check by accident.
TEST(LostItems, EachPlaceAnItemMayOrMayNotRestIn) {
  struct Case {
    const char* what;
    // The end dump comes first and the start dump second; most cases leave the start dump alone.
    std::function<void(Json& end, Json& start)> change;
    const char* lost;  // a part of the finding, "" for none
  };
  const Case cases[] = {
      {"on the floor", [](Json&, Json&) {}, ""},
      {"at the root in mid-air",
       [](Json& e, Json&) {
         moveTo(e, {1, 1, 0});
       },
       "no floor under it"},
      {"just above the floor, within its reach",
       [](Json& e, Json&) {
         // The floor's top is at -3.5, so the toy hangs only 0.1 above it; at y 1, as in the case
         // before, the gap is 4.5.
         moveTo(e, {1, -3.4, 0});
       },
       ""},
      {"in mid-air where it started",
       [](Json& e, Json&) {
         // The list holds one pointer and serves only to name the toy for three writes. The start
         // dump keeps the toy on the floor, so what excuses it is the originalPosition in the end
         // dump.
         for (Json* t : {&find(e, "Toy")}) {
           (*t)["position"] = {1, 1, 0};
           (*t)["localPosition"] = {1, 1, 0};
           (*t)["components"][0]["originalPosition"] = {1, 1, 0};
         }
       },
       ""},
      {"in an area",
       [](Json& e, Json&) {
         putUnder(e, "Shelf", {3, 2, 0});
       },
       ""},
      {"at a point of an area",
       [](Json& e, Json&) {
         putUnder(e, "Shelf/P1", {3, 2, 0});
       },
       ""},
      {"in a hand",
       [](Json& e, Json&) {
         putUnder(e, "Lily/Hand/Grip", {-3, 0, 0});
       },
       ""},
      {"under a plain box",
       [](Json& e, Json&) {
         putUnder(e, "Box", {5, -4, 0});
       },
       "under Box, which is no place for it"},
      {"under a plain box that is its home",
       [](Json& e, Json&) {
         // The home is set while the toy is still found as "Toy"; putUnder then changes its path.
         find(e, "Toy")["components"][0]["initParent"] = "Box";
         putUnder(e, "Box", {5, -4, 0});
       },
       ""},
      {"a sprite left on the drag layer",
       [](Json& e, Json&) { find(e, "Toy")["spriteRenderers"][0]["sortingLayer"] = "Drag_Layer"; },
       "left on a drag layer"},
      {"falling to the floor in a game left paused",
       [](Json& e, Json&) {
         // Both the height and the drag layer are findings in a running game. With time stopped
         // and a floor below, the toy counts as still on its way down.
         e["timeScale"] = 0;
         moveTo(e, {1, 1, 0});
         find(e, "Toy")["spriteRenderers"][0]["sortingLayer"] = "Drag_Layer";
       },
       ""},
      {"beyond the floor's end in a game left paused",
       [](Json& e, Json&) {
         e["timeScale"] = 0;
         // The narrower floor ends at x 5 while the world goes on to 10, so a toy at x 7 is inside
         // the world with nothing below it, and the pause does not excuse that.
         find(e, "Floor")["scale"] = {1, 1, 1};  // x -5 .. 5
         moveTo(e, {7, 1, 0});
       },
       "no floor under it"},
      {"a child's sprite left on the pop-up drag layer",
       [](Json& e, Json&) {
         // The toy's own sprite stays on its normal layer, so the finding can come only from the
         // sprite of the object below it.
         Json child = object("Toy/Wheel", "Toy", {1, -4, 0});
         child["spriteRenderers"].push_back({{"sortingLayer", "PopUpDrag_Layer"}});
         e["objects"].push_back(child);
       },
       "left on a drag layer"},
      {"beyond the room's end",
       [](Json& e, Json&) {
         // This is just past the half width of 10. The floor ends at x 10 too, yet only the one
         // finding is expected.
         moveTo(e, {10.1, -4, 0});
       },
       "outside the world"},
      {"in the inside view of a hut, far right of the outside one",
       [](Json& e, Json&) {
         withHut(e);
         // The inside view is centred on 24.9 and reaches to 24.9 + 10 = 34.9, so x 30 is in the
         // world although it is far past the outside view's 10.
         putUnder(e, "Shelf", {30, 2, 0});
       },
       ""},
      {"beyond the end of a hut's inside view",
       [](Json& e, Json&) {
         withHut(e);
         // This is 0.2 past the inside view's right end at 34.9.
         putUnder(e, "Shelf", {35.1, 2, 0});
       },
       "outside the world"},
      {"hidden, though shown at the start",
       [](Json& e, Json&) { find(e, "Toy")["activeSelf"] = false; }, "hidden"},
      {"hidden at the start and at the end (a dispenser's stock)",
       [](Json& e, Json& s) {
         // Hiding counts only as a change between the dumps, so the toy has to be hidden in both.
         find(e, "Toy")["activeSelf"] = false;
         find(s, "Toy")["activeSelf"] = false;
       },
       ""},
      {"a child waiting in the closed bar below the view",
       [](Json& e, Json&) {
         // At y -6 the toy is beyond the half height of 5, so it is its place under the bar that
         // keeps it from being reported.
         find(e, "Toy")["components"][0]["type"] = "CharacterManager";
         putUnder(e, "Main Camera/Bar/Spot1", {0, -6, 0});
       },
       ""},
      {"held by a child waiting in the closed bar",
       [](Json& e, Json&) {
         // The holder and its hand are added here because the room's bar has only an empty
         // standing point. The toy then hangs two levels below that point.
         e["objects"].push_back(object("Main Camera/Bar/Spot1/Amara", "Main Camera/Bar/Spot1"));
         Json hand = object("Main Camera/Bar/Spot1/Amara/Hand", "Main Camera/Bar/Spot1/Amara");
         hand["tag"] = "handObject";
         e["objects"].push_back(hand);
         putUnder(e, "Main Camera/Bar/Spot1/Amara/Hand", {0, -6, 0});
       },
       ""},
      {"a garment (a kind of item) in mid-air",
       [](Json& e, Json&) {
         // The type is no longer "Interactable", so the finding shows that the item check accepts
         // other registered types.
         find(e, "Toy")["components"][0]["type"] = "ClothAttacherObjects";
         moveTo(e, {1, 1, 0});
       },
       "no floor under it"},
      {"the drag state left set",
       [](Json& e, Json&) { e["statics"]["ItemMover.selectedItem"] = "Toy"; },
       "the drag state is left set"},
      {"the pan lock left set",
       [](Json& e, Json&) { e["statics"]["CameraController.stop"] = true; },
       "the pan lock is left set"},
      {"the drag controller left blocked",
       [](Json& e, Json&) { find(e, "Mover")["components"][0]["stop"] = true; }, "left blocked"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Json start = room(), end = room();
    start["objects"].push_back(toy());
    end["objects"].push_back(toy());
    c.change(end, start);
    const std::vector<Finding> found = findLostItems(end, &start, isRegisteredItemType);
    if (*c.lost == '\0') {
      // A case without an expected text fails once for every finding, with its path and reason, so
      // a wrong report can be read from the log.
      for (const Finding& f : found) ADD_FAILURE() << f.path << ": " << f.why;
    } else {
      // The size is asserted because found[0] is read next; a wrong count ends the whole test and
      // the later cases do not run.
      ASSERT_EQ(found.size(), 1u);
      EXPECT_NE(found[0].why.find(c.lost), std::string::npos) << found[0].why;
    }
  }
}

// A toy that is hidden at the end is a finding only when a start dump shows it visible. With a
// null start there is nothing to compare, so the result is empty.
TEST(LostItems, WithoutAStartDumpHiddenItemsAreNotJudged) {
  Json end = room();
  end["objects"].push_back(toy());
  find(end, "Toy")["activeSelf"] = false;
  EXPECT_TRUE(findLostItems(end, nullptr, isRegisteredItemType).empty());
  EXPECT_TRUE(isRegisteredItemType("CharacterManager"));
  // The shelf's component is a place for items and not an item, and an unknown type name answers
  // false as well.
  EXPECT_FALSE(isRegisteredItemType("PlacingObjectData"));
  EXPECT_FALSE(isRegisteredItemType("NoSuchType"));
}

}  // namespace
}  // namespace monkey
