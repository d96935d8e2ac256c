// Headless runs of the whole app: an input timeline drives a scene, the dump shows it, and
// the same seed gives the same dump.
#include <gtest/gtest.h>

#include "tests/common/test_paths.h"
#include "platform/app/app.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/scene_data/text_file.h"
#include "platform/services/random.h"
#include "tests/platform/services/temp_directory.h"

namespace tt::testing {

// Counts touches and space presses; rolls one random number at start so the seed shows.
class TouchCounter : public Component {
 public:
  int began = 0;
  int ended = 0;
  Vec2 lastBegan;
  int spacePresses = 0;
  int roll = -1;

  void Start() override { roll = Random::Range(0, 1000000); }
  void Update() override {
    for (int i = 0; i < Input::touchCount(); ++i) {
      Touch t = Input::GetTouch(i);
      if (t.phase == TouchPhase::Began) {
        ++began;
        lastBegan = t.position;
      }
      if (t.phase == TouchPhase::Ended) ++ended;
    }
    if (Input::GetKeyDown(Key::Space)) ++spacePresses;
  }
};

static const Registration<TouchCounter> kTouchCounterType(
    "TouchCounter", [](ComponentTable<TouchCounter>& t) {
      t.state("began", &TouchCounter::began);
      t.state("ended", &TouchCounter::ended);
      t.state("lastBegan", &TouchCounter::lastBegan);
      t.state("spacePresses", &TouchCounter::spacePresses);
      t.state("roll", &TouchCounter::roll);
    });

namespace {

const std::string kFixtures = tt::testing::testDataDir() + "/fixtures";

Json runAndDump(const test::TempDirectory& dir, uint64_t seed, const std::string& name) {
  AppOptions o;
  o.headless = true;
  o.sceneFile = kFixtures + "/scenes/touches.scene.json";
  o.inputFile = kFixtures + "/touches.input.json";
  o.frames = 12;
  o.seed = seed;
  o.dump = dir.file(name);
  EXPECT_EQ(runApp(o), 0);
  std::string text, error;
  EXPECT_TRUE(readTextFile(o.dump, text, error)) << error;
  return Json::parse(text);
}

const Json& counterOf(const Json& dump) {
  for (const Json& o : dump["objects"])
    if (o["path"] == "Counter") return o["components"][0];
  static const Json none;
  ADD_FAILURE() << "no Counter in the dump";
  return none;
}

TEST(HeadlessRunTest, InputTimelineDrivesTheSceneAndTheDumpShowsIt) {
  test::TempDirectory dir;
  Json dump = runAndDump(dir, 7, "a.json");
  EXPECT_EQ(dump["scene"], "touches");
  EXPECT_EQ(dump["frame"], 12);
  const Json& c = counterOf(dump);
  EXPECT_EQ(c["type"], "TouchCounter");
  EXPECT_EQ(c["began"], 2);
  EXPECT_EQ(c["ended"], 2);
  EXPECT_EQ(c["spacePresses"], 1);
  // The second touch was given in world units at the camera's position: the screen centre.
  EXPECT_EQ(c["lastBegan"], Json::array({960, 540}));
}

TEST(HeadlessRunTest, SameSeedGivesTheSameDump) {
  test::TempDirectory dir;
  Json a = runAndDump(dir, 7, "a.json");
  Json b = runAndDump(dir, 7, "b.json");
  Json c = runAndDump(dir, 8, "c.json");
  EXPECT_EQ(a.dump(), b.dump());
  EXPECT_NE(counterOf(a)["roll"], counterOf(c)["roll"]);
}

TEST(HeadlessRunTest, FailuresGiveTheirExitCodes) {
  test::TempDirectory dir;
  AppOptions missing;
  missing.headless = true;
  missing.sceneFile = dir.file("none.scene.json");
  EXPECT_EQ(runApp(missing), 1);

  AppOptions badInput;
  badInput.headless = true;
  badInput.sceneFile = kFixtures + "/scenes/touches.scene.json";
  badInput.inputFile = kFixtures + "/scenes/touches.scene.json";  // not a list of events
  EXPECT_EQ(runApp(badInput), 1);

  const char* argv[] = {"tinytrips", "--frames", "many"};
  EXPECT_EQ(runApp(3, const_cast<char**>(argv)), 2);
}

TEST(HeadlessRunTest, ComponentListingShowsSettingsWithTypesAndDefaults) {
  std::string listing = componentListing();
  EXPECT_NE(listing.find("SpriteRenderer\n  settings:\n"), std::string::npos);
  EXPECT_NE(listing.find("    sortingOrder (int) = 0\n"), std::string::npos);
  EXPECT_NE(listing.find("    sortingLayerName (text) = \"Default\"\n"), std::string::npos);
  EXPECT_NE(listing.find("TouchCounter\n  state:\n    began (int)\n"), std::string::npos);
}

}  // namespace
}  // namespace tt::testing
