// Every place keeps what a child changed there, by touch through the runner: its scripted
// visit, then a leave and a return in the same run, then a second launch from the same data
// folder. Each return shows the place as it was left (what it keeps: docs/saves.md), and the
// whole state dump the same but for what is transient (tools/monkey/return_dump.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/scene_data/text_file.h"
#include "shell/app.h"
#include "tests/common/test_paths.h"
#include "tests/platform/services/temp_directory.h"
#include "tools/monkey/kept_state.h"
#include "tools/monkey/return_dump.h"

namespace {

struct Place {
  const char* scene;
  const char* visit;          // tests/fixtures/input/<visit>.json
  const char* tapAfter = "";  // an object tapped after the visit ("" none)
};

tt::Json readJson(const std::string& path) {
  std::string text, error;
  EXPECT_TRUE(tt::readTextFile(path, tt::FileKind::RunOutput, text, error)) << error;
  return text.empty() ? tt::Json() : tt::Json::parse(text);
}

// What the place keeps, then the whole dump but for what is transient.
std::vector<std::string> returnDifferences(const tt::Json& before, const tt::Json& after) {
  std::vector<std::string> out = monkey::keptStateDifferences(before, after);
  for (const std::string& d : monkey::returnDumpDifferences(before, after)) out.push_back(d);
  return out;
}

std::string describe(const std::vector<std::string>& differences) {
  std::string out;
  for (size_t i = 0; i < differences.size() && i < 10; ++i) out += "\n  " + differences[i];
  return out;
}

class PlaceMemoryThroughTheRunner : public ::testing::TestWithParam<Place> {};

TEST_P(PlaceMemoryThroughTheRunner, AVisitSurvivesLeavingComingBackAndARelaunch) {
  const Place& place = GetParam();
  tt::test::TempDirectory dir;
  tt::Json timeline =
      readJson(tt::testing::testDataDir() + "/fixtures/input/" + place.visit + ".json");
  int last = 0;
  for (const tt::Json& e : timeline) last = std::max(last, e["frame"].get<int>());
  if (*place.tapAfter) {
    timeline.push_back({{"frame", last + 20}, {"touch", "down"}, {"at", place.tapAfter}});
    timeline.push_back({{"frame", last + 23}, {"touch", "up"}, {"at", place.tapAfter}});
  }
  timeline.push_back({{"frame", last + 90}, {"revisit", true}});
  std::string error;
  ASSERT_TRUE(tt::writeTextFile(dir.file("visit.json"), timeline.dump(), error)) << error;

  tt::AppOptions o;
  o.headless = true;
  o.scene = place.scene;
  o.frames = last + 150;
  o.inputFile = dir.file("visit.json");
  o.dataDir = dir.file("data");
  o.revisitDumps = dir.file("revisits");
  o.dump = dir.file("end.json");
  ASSERT_EQ(tt::runApp(o), 0);
  const tt::Json before = readJson(dir.file("revisits/revisit-1.before.json"));
  const tt::Json after = readJson(dir.file("revisits/revisit-1.after.json"));
  const tt::Json end = readJson(o.dump);
  auto differences = returnDifferences(before, after);
  EXPECT_TRUE(differences.empty()) << "back in the same run:" << describe(differences);

  // A second launch from the same data folder.
  tt::AppOptions again;
  again.headless = true;
  again.scene = place.scene;
  again.frames = 2;
  again.dataDir = o.dataDir;
  again.dump = dir.file("relaunch.json");
  ASSERT_EQ(tt::runApp(again), 0);
  const tt::Json relaunch = readJson(again.dump);
  differences = returnDifferences(end, relaunch);
  EXPECT_TRUE(differences.empty()) << "after a relaunch:" << describe(differences);

  // The visit did change the place: a fresh start (no data) is not what came back.
  tt::AppOptions fresh = again;
  fresh.dataDir.clear();
  fresh.dump = dir.file("fresh.json");
  ASSERT_EQ(tt::runApp(fresh), 0);
  EXPECT_FALSE(monkey::keptStateDifferences(readJson(fresh.dump), relaunch).empty())
      << "the visit changed nothing that is kept";
}

const tt::Json* objectAt(const tt::Json& dump, const std::string& path) {
  for (const tt::Json& o : dump["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}

bool logged(const tt::Json& dump, const std::string& words) {
  for (const tt::Json& l : dump["log"])
    if (l["text"].get<std::string>().find(words) != std::string::npos) return true;
  return false;
}

// A save of the format before this one, naming an item the bedroom no longer has and a shelf
// it lost: what it can is put back, the rest is left out or put on the floor, each said.
TEST(PlaceMemory, AnOlderSaveIsReadAndWhatTheSceneLostIsLeftOutOrPutOnTheFloor) {
  tt::test::TempDirectory dir;
  std::filesystem::create_directories(dir.file("data/world"));
  std::filesystem::copy_file(tt::testing::testDataDir() + "/fixtures/saves/1_Bed_Chamber.v1.save",
                             dir.file("data/world/1_Bed_Chamber.save"));
  tt::AppOptions o;
  o.headless = true;
  o.scene = "1_Bed Chamber";
  o.frames = 40;
  o.dataDir = dir.file("data");
  o.dump = dir.file("end.json");
  ASSERT_EQ(tt::runApp(o), 0);
  const tt::Json dump = readJson(o.dump);

  EXPECT_TRUE(objectAt(dump, "DeskTop/P2/Teddy")) << "the teddy sits on the desk";
  const tt::Json* cup = objectAt(dump, "Cup");
  ASSERT_TRUE(cup) << "the cup whose shelf is gone is at the root";
  EXPECT_LE((*cup)["position"][1].get<double>(), -1.9) << "on the floor, not in the air";
  for (const tt::Json& c : (*cup)["components"]) {
    if (c["type"] == "Interactable") {
      EXPECT_EQ(c["isOnGround"], true);
    }
  }
  EXPECT_TRUE(logged(dump, "\"Robot\" is no longer in the place"));
  EXPECT_TRUE(logged(dump, "(GoneShelf/P1) is gone; it goes to the floor"));
  const tt::Json* wardrobe = objectAt(dump, "Wardrobe");
  ASSERT_TRUE(wardrobe);
  for (const tt::Json& c : (*wardrobe)["components"]) {
    if (c["type"] == "LockerObject") {
      EXPECT_EQ(c["currentState"], "open");
    }
  }
  // The run saved the place anew, in this format.
  std::string text, error;
  ASSERT_TRUE(
      tt::readTextFile(dir.file("data/world/1_Bed_Chamber.save"), tt::FileKind::Save, text, error));
  EXPECT_EQ(text.rfind("tinytrips-save 2 ", 0), 0u);
}

void tapAt(tt::Json& t, int frame, const std::string& path) {
  t.push_back({{"frame", frame}, {"touch", "down"}, {"at", path}});
  t.push_back({{"frame", frame + 3}, {"touch", "up"}, {"at", path}});
}

// Drags what stands at `path` into the room, by touch.
void dragIntoTheRoom(tt::Json& t, int frame, const std::string& path) {
  t.push_back({{"frame", frame}, {"touch", "down"}, {"at", path}});
  for (int i = 1; i <= 10; ++i)
    t.push_back({{"frame", frame + i}, {"touch", "move"}, {"pos", {300 + 40 * i, 150 + 30 * i}}});
  t.push_back({{"frame", frame + 13}, {"touch", "up"}, {"pos", {700, 450}}});
}

int runPlace(const std::string& scene, const tt::Json& timeline, int frames,
             const tt::test::TempDirectory& dir, const std::string& dump) {
  std::string error;
  EXPECT_TRUE(tt::writeTextFile(dir.file("t.json"), timeline.dump(), error)) << error;
  tt::AppOptions o;
  o.headless = true;
  o.scene = scene;
  o.frames = frames;
  o.inputFile = dir.file("t.json");
  o.dataDir = dir.file("data");
  o.dump = dir.file(dump);
  return tt::runApp(o);
}

// Lily, dressed and given the cup in the bedroom, goes back into the bar there; on the beach
// she comes out of the bar in the same dress with the cup in her hand, and the bedroom no
// longer has the cup (she is on the beach with it) nor Lily out in the room.
TEST(ChildrenTravel, ADressedChildCarriedFromTheBedroomToTheBeachArrivesDressedHoldingHerToy) {
  tt::test::TempDirectory dir;
  tt::Json bedroom = readJson(tt::testing::testDataDir() + "/fixtures/input/bedroom_play.json");
  int last = 0;
  for (const tt::Json& e : bedroom) last = std::max(last, e["frame"].get<int>());
  tapAt(bedroom, last + 30, "Canvas/CharacterButton");
  bedroom.push_back({{"frame", last + 100}, {"touch", "down"}, {"at", "Lily"}});
  for (int i = 1; i <= 10; ++i)
    bedroom.push_back(
        {{"frame", last + 100 + i}, {"touch", "move"}, {"at", "Main Camera/CharacterBar/Spot2"}});
  bedroom.push_back(
      {{"frame", last + 113}, {"touch", "up"}, {"at", "Main Camera/CharacterBar/Spot2"}});
  ASSERT_EQ(runPlace("1_Bed Chamber", bedroom, last + 200, dir, "bedroom.json"), 0);
  const tt::Json inTheBedroom = readJson(dir.file("bedroom.json"));
  const tt::Json* lilyThere = objectAt(inTheBedroom, "Main Camera/CharacterBar/Spot2/Lily");
  ASSERT_TRUE(lilyThere) << "Lily went back into the bar";
  int dress = -1;
  for (const tt::Json& c : (*lilyThere)["components"])
    if (c["type"] == "CharacterManager") dress = c["currentDressNumber"];
  ASSERT_NE(dress, 0) << "the visit dressed her";

  tt::Json beach = tt::Json::array();
  tapAt(beach, 70, "Canvas/CharacterButton");
  dragIntoTheRoom(beach, 140, "Main Camera/CharacterBar/Spot1/Lily");
  ASSERT_EQ(runPlace("4_beach", beach, 260, dir, "beach.json"), 0);
  const tt::Json atTheBeach = readJson(dir.file("beach.json"));
  const tt::Json* lily = objectAt(atTheBeach, "Lily");
  ASSERT_TRUE(lily) << "Lily is out on the beach";
  for (const tt::Json& c : (*lily)["components"]) {
    if (c["type"] == "CharacterManager") {
      EXPECT_EQ(c["currentDressNumber"], dress);
    }
  }
  const tt::Json* cup =
      objectAt(atTheBeach, "Lily/Figure/LeftArm_3/LeftHand/Grip/Cup from 1_Bed Chamber");
  ASSERT_TRUE(cup) << "the bedroom's cup is in her hand";
  EXPECT_TRUE((*cup)["activeInHierarchy"].get<bool>());

  ASSERT_EQ(runPlace("1_Bed Chamber", tt::Json::array(), 3, dir, "back.json"), 0);
  const tt::Json back = readJson(dir.file("back.json"));
  for (const tt::Json& o : back["objects"]) {
    EXPECT_NE(o["name"], "Cup") << "the cup is on the beach, at " << o["path"];
    if (o["name"] == "Lily") {
      EXPECT_NE(o["path"].get<std::string>().find("CharacterBar/"), std::string::npos)
          << "Lily is out on the beach, so she waits in the bedroom's bar";
    }
  }
}

// Drags what stands at `from` onto `to`, by touch.
void dragOnto(tt::Json& t, int frame, const std::string& from, const std::string& to) {
  t.push_back({{"frame", frame}, {"touch", "down"}, {"at", from}});
  for (int i = 1; i <= 10; ++i) t.push_back({{"frame", frame + i}, {"touch", "move"}, {"at", to}});
  t.push_back({{"frame", frame + 12}, {"touch", "up"}, {"at", to}});
}

// Pans the view to the right end of the place (two swipes from frame 30 to 92), as the
// kitchen's visit does.
void panRight(tt::Json& t) {
  for (int start : {30, 70}) {
    for (int i = 0; i <= 20; ++i)
      t.push_back({{"frame", start + i},
                   {"touch", i == 0 ? "down" : "move"},
                   {"pos", {1800 - 85 * i, 950}}});
    t.push_back({{"frame", start + 22}, {"touch", "up"}, {"pos", {100, 950}}});
  }
}

// Drags from one world point to another, by touch.
void dragWorld(tt::Json& t, int frame, tt::Vec2 from, tt::Vec2 to) {
  for (int i = 0; i <= 20; ++i)
    t.push_back(
        {{"frame", frame + i},
         {"touch", i == 0 ? "down" : "move"},
         {"world", {from.x + (to.x - from.x) * i / 20, from.y + (to.y - from.y) * i / 20}}});
  t.push_back({{"frame", frame + 22}, {"touch", "up"}, {"world", {to.x, to.y}}});
}

const tt::Json* componentOf(const tt::Json& object, const std::string& type) {
  for (const tt::Json& c : object["components"])
    if (c["type"] == type) return &c;
  return nullptr;
}

// A field of a component of the object at `path` (null when either is missing).
tt::Json fieldOf(const tt::Json& dump, const std::string& path, const std::string& type,
                 const std::string& field) {
  const tt::Json* o = objectAt(dump, path);
  const tt::Json* c = o ? componentOf(*o, type) : nullptr;
  return c && c->contains(field) ? (*c)[field] : tt::Json();
}

// A thing a station or a machine keeps: changed by touch, the place left while it still works
// (`leaveAt`), then checked as it comes back and after a relaunch: settled, never half-way.
struct KeptThing {
  const char* name;
  const char* scene;
  std::function<void(tt::Json&)> play;
  int leaveAt;
  std::function<void(const tt::Json& dump, const std::string& when)> check;
};

class StationsThroughTheRunner : public ::testing::TestWithParam<KeptThing> {};

TEST_P(StationsThroughTheRunner, ComeBackSettledAfterLeavingMidWayAndAfterARelaunch) {
  const KeptThing& thing = GetParam();
  tt::test::TempDirectory dir;
  tt::Json timeline = tt::Json::array();
  thing.play(timeline);
  timeline.push_back({{"frame", thing.leaveAt}, {"revisit", true}});
  std::string error;
  ASSERT_TRUE(tt::writeTextFile(dir.file("visit.json"), timeline.dump(), error)) << error;
  tt::AppOptions o;
  o.headless = true;
  o.scene = thing.scene;
  o.frames = thing.leaveAt + 30;
  o.inputFile = dir.file("visit.json");
  o.dataDir = dir.file("data");
  o.revisitDumps = dir.file("revisits");
  o.dump = dir.file("end.json");
  ASSERT_EQ(tt::runApp(o), 0);
  const tt::Json before = readJson(dir.file("revisits/revisit-1.before.json"));
  const tt::Json after = readJson(dir.file("revisits/revisit-1.after.json"));
  thing.check(before, "as it was left");
  thing.check(after, "back in the same run");
  auto differences = returnDifferences(before, after);
  EXPECT_TRUE(differences.empty()) << "back in the same run:" << describe(differences);

  tt::AppOptions again;
  again.headless = true;
  again.scene = thing.scene;
  again.frames = 2;
  again.dataDir = o.dataDir;
  again.dump = dir.file("relaunch.json");
  ASSERT_EQ(tt::runApp(again), 0);
  const tt::Json relaunch = readJson(again.dump);
  thing.check(relaunch, "after a relaunch");
  differences = returnDifferences(readJson(o.dump), relaunch);
  EXPECT_TRUE(differences.empty()) << "after a relaunch:" << describe(differences);
}

double numberAt(const tt::Json& j, size_t i) {
  return j.is_array() && j.size() > i && j[i].is_number() ? j[i].get<double>() : 1e9;
}

const KeptThing kKeptThings[] = {
    {"XrayBelt", "2_terminal",
     [](tt::Json& t) {
       panRight(t);
       dragWorld(t, 110, {7.2f, -2.9f}, {8.3f, -0.58f});
     },
     170,
     [](const tt::Json& d, const std::string& when) {
       // Cleared, it waits at the end of the belt, takeable; its x-ray picture is parked.
       const tt::Json* bag = objectAt(d, "YellowBag");
       const tt::Json* exit = objectAt(d, "Security/XrayBelt/ExitPoint");
       ASSERT_TRUE(bag && exit) << when << ": the bag is not at the end of the belt";
       EXPECT_NEAR(numberAt((*bag)["position"], 0), numberAt((*exit)["position"], 0), 1e-3) << when;
       EXPECT_EQ(fieldOf(d, "YellowBag", "Interactable", "isAllowToDrag"), true) << when;
       const tt::Json* picture = objectAt(d, "Security/YellowBag");
       ASSERT_TRUE(picture) << when << ": the picture is not parked";
       EXPECT_EQ((*picture)["activeSelf"], false) << when;
       EXPECT_EQ(fieldOf(d, "Security/XrayBelt/Stripes", "Animator", "enabled"), false)
           << when << ": the belt still runs";
     }},
    {"LuggageScale", "2_terminal",
     [](tt::Json& t) { dragOnto(t, 10, "BlueSuitcase", "LuggageScale"); }, 60,
     [](const tt::Json& d, const std::string& when) {
       // Weighed: the needle out, the bag takeable, its weight picture hung on it and hidden.
       const std::string bag = "LuggageScale/P1/BlueSuitcase";
       ASSERT_TRUE(objectAt(d, bag)) << when << ": the bag is not on the scale";
       EXPECT_EQ(fieldOf(d, bag, "Interactable", "isAllowToDrag"), true) << when;
       EXPECT_EQ(fieldOf(d, "LuggageScale", "WeightMeasuringHandler", "OnMachine"), true) << when;
       EXPECT_NEAR(numberAt((*objectAt(d, "LuggageScale/Needle"))["localRotation"], 2), 55, 0.05)
           << when;
       const tt::Json* picture = objectAt(d, bag + "/BlueSuitcase");
       ASSERT_TRUE(picture) << when << ": the weight picture is not on the bag";
       EXPECT_EQ((*picture)["activeSelf"], false) << when;
     }},
    {"FishScale", "2_terminal",
     [](tt::Json& t) { dragOnto(t, 10, "FishCrateTop/P1/FishBlue", "FishScale"); }, 60,
     [](const tt::Json& d, const std::string& when) {
       ASSERT_TRUE(objectAt(d, "FishScale/P1/FishBlue")) << when << ": the fish is not weighed";
       EXPECT_EQ(fieldOf(d, "FishScale/P1/FishBlue", "Interactable", "isAllowToDrag"), true)
           << when;
       EXPECT_NEAR(numberAt((*objectAt(d, "FishScale/Needle"))["localRotation"], 2), 360 - 52, 0.05)
           << when;
     }},
    {"CraneHook", "5-Sea port",
     [](tt::Json& t) {
       t.push_back({{"frame", 10}, {"touch", "down"}, {"at", "CraneConsole/ArrowLeft"}});
       t.push_back({{"frame", 70}, {"touch", "up"}, {"at", "CraneConsole/ArrowLeft"}});
     },
     90,
     [](const tt::Json& d, const std::string& when) {
       // A second of the left arrow: the hook (and the trolley over it) stands left of where
       // the scene puts it (x 6.5).
       const tt::Json* hook = objectAt(d, "Hook");
       const tt::Json* trolley = objectAt(d, "Trolley");
       ASSERT_TRUE(hook && trolley) << when;
       EXPECT_LT(numberAt((*hook)["position"], 0), 6.0) << when;
       EXPECT_NEAR(numberAt((*trolley)["position"], 0), numberAt((*hook)["position"], 0), 1e-3)
           << when;
     }},
    {"RecordPlayer", "1_kitchen & lounge",
     [](tt::Json& t) {
       panRight(t);
       dragWorld(t, 110, {11.35f, 2.07f}, {12.3f, -0.1f});
     },
     190,
     [](const tt::Json& d, const std::string& when) {
       ASSERT_TRUE(objectAt(d, "RecordPlayer/Slot/P1/DiskYellow")) << when;
       EXPECT_EQ(fieldOf(d, "RecordPlayer/Slot", "MusicDiskPlacementScript", "isObjectPlaced"),
                 true)
           << when << ": the disk does not play";
       EXPECT_EQ(fieldOf(d, "RecordPlayer", "AudioSource", "isPlaying"), true) << when;
     }},
};

INSTANTIATE_TEST_SUITE_P(KeptThings, StationsThroughTheRunner, ::testing::ValuesIn(kKeptThings),
                         [](const ::testing::TestParamInfo<KeptThing>& info) {
                           return info.param.name;
                         });

INSTANTIATE_TEST_SUITE_P(
    EveryPlace, PlaceMemoryThroughTheRunner,
    ::testing::Values(Place{"1_Bed Chamber", "bedroom_play"},
                      // The visit puts the disk back: the picture on the lounge's wall turns.
                      Place{"1_kitchen & lounge", "kitchen_play", "Picture"},
                      Place{"2_terminal", "terminal_play"}, Place{"3_island", "island_play"},
                      Place{"4_beach", "beach_play"}, Place{"5-Sea port", "port_play"}),
    [](const ::testing::TestParamInfo<Place>& info) {
      std::string name;
      for (const char* c = info.param.visit; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

}  // namespace
