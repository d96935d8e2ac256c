// Headless runs of a project: an input timeline drives a scene, the dump shows it, the same
// seed gives the same dump, and the run follows the scenes the game loads.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/app/component_listing.h"
#include "platform/app/input_timeline.h"
#include "platform/app/runner.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/scene_loader.h"
#include "platform/scene_data/text_file.h"
#include "platform/services/random.h"
#include "tests/common/test_paths.h"
#include "tests/platform/services/temp_directory.h"

namespace tt::testing {

// Counts touches and space presses; rolls one random number at start so the seed shows.
class TouchCounter : public Component {
 public:
  // Each touch is counted on its own, so two fingers landing in one frame add two to began.
  // Neither count is reset while the component lives.
  int began = 0;
  int ended = 0;
  Vec2 lastBegan;
  int spacePresses = 0;
  // Stays -1 until Start has run. The roll is drawn from 0 upward, so -1 in a dump means that
  // Start was not called.
  int roll = -1;

  Event<int, Vec2> OnBegan;                       // the count so far, where
  // Being static, this event outlives the component and the run. A subscriber left on it would
  // carry over into the next run in the same process, which is why the trace test ends by checking
  // that it is empty.
  static inline Event<const std::string&> OnKey;  // class-level: the key's name

  // One draw, made once per component, is enough to make the run's seed visible: the dump test
  // compares this value between seeds 7 and 8.
  void Start() override { roll = Random::range(0, 1000000); }
  void Update() override {
    for (int i = 0; i < Input::touchCount(); ++i) {
      Touch t = Input::getTouch(i);
      if (t.phase == TouchPhase::Began) {
        // The count goes up before the event is raised, so the argument includes this touch: the
        // first touch raises 1 and the second raises 2. The trace test expects exactly these
        // numbers.
        ++began;
        lastBegan = t.position;
        OnBegan.raise(began, t.position);
      }
      if (t.phase == TouchPhase::Ended) ++ended;
    }
    // getKeyDown is true only in the frame where the key goes down, so a held key counts as one
    // press.
    if (Input::getKeyDown(Key::Space)) {
      ++spacePresses;
      OnKey.raise("space");
    }
  }
};

// Loads `next` after `afterFrames` frames of its scene, once.
class SceneHopper : public Component {
 public:
  // Name of the scene to load, not a file path. Empty means this component counts frames and loads
  // nothing.
  std::string next;
  int afterFrames = 1;
  int framesSeen = 0;

  void Update() override {
    // The counter is raised before the comparison, so with afterFrames 3 the third Update asks for
    // the load. Equality, not >=, keeps it to one request, since 4 and later no longer match. With
    // 0 the first comparison is 1 against 0 and nothing loads.
    if (++framesSeen == afterFrames && !next.empty()) Engine::current().loadScene(next);
  }
};

// The names given here are what scene files, trace fields and the listing use, so renaming one
// breaks the fixtures and the expected texts. The listing test wants "next" directly under
// "settings:", so it has to stay the first setting.
static const Registration<SceneHopper> kSceneHopperType(
    "SceneHopper", [](ComponentTable<SceneHopper>& t) {
      t.setting("next", &SceneHopper::next);
      t.setting("afterFrames", &SceneHopper::afterFrames);
      t.state("framesSeen", &SceneHopper::framesSeen);
    });

// Everything here is state or an event. A setting would put a "settings:" block ahead of "state:"
// and break the listing test, and an operation would undo the test that expects a "call" on this
// type to be refused.
static const Registration<TouchCounter> kTouchCounterType(
    "TouchCounter", [](ComponentTable<TouchCounter>& t) {
      t.state("began", &TouchCounter::began);
      t.state("ended", &TouchCounter::ended);
      t.state("lastBegan", &TouchCounter::lastBegan);
      t.state("spacePresses", &TouchCounter::spacePresses);
      t.state("roll", &TouchCounter::roll);
      t.event("OnBegan", &TouchCounter::OnBegan);
      t.staticEvent("OnKey", &TouchCounter::OnKey);
    });

// Lists counters, as areas list the colliders they take.
class CounterList : public Component {
 public:
  // Entries refer to components, not objects, so an object with two counters needs an index to
  // name the second one, as in "A#TouchCounter[1]".
  std::vector<Ref<TouchCounter>> counters;
};

// Registering the list lets a timeline "set" entry write it and a trace field read it back. One
// test does both.
static const Registration<CounterList> kCounterListType("CounterList",
                                                        [](ComponentTable<CounterList>& t) {
                                                          t.setting("counters",
                                                                    &CounterList::counters);
                                                        });

namespace {

const std::string kFixtures = tt::testing::testDataDir() + "/fixtures";

// A failed read marks the test as failed but does not stop it. The caller then gets a null Json,
// because an empty text is not passed to the parser.
Json readJson(const std::string& path) {
  std::string text, error;
  EXPECT_TRUE(readTextFile(path, tt::FileKind::RunOutput, text, error)) << error;
  return text.empty() ? Json() : Json::parse(text);
}

// Reads a trace file holding one JSON value per line. Text after the last newline is not parsed;
// it is caught by the check below the loop.
std::vector<Json> readLines(const std::string& path) {
  std::string text, error;
  EXPECT_TRUE(readTextFile(path, tt::FileKind::RunOutput, text, error)) << error;
  std::vector<Json> lines;
  size_t start = 0;
  // Each round takes the text from start up to the next newline, then moves start past it. For
  // "{}\n{}\n" the newlines are at 2 and 5, so start goes 0, 3, 6 and the loop ends with two
  // lines.
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(Json::parse(text.substr(start, end - start)));
  // start sits just past the last newline, so it equals the size only if nothing follows. A line
  // cut off halfway would leave start short of the end.
  EXPECT_EQ(start, text.size()) << "the last line ends with a newline";
  return lines;
}

// Everything but the seed and the dump's file name is fixed, so two dumps differ only through the
// seed. Separate names keep runs that share a directory from overwriting each other.
Json runAndDump(const test::TempDirectory& dir, uint64_t seed, const std::string& name) {
  RunOptions o;
  o.headless = true;
  o.sceneFiles = {kFixtures + "/scenes/touches.scene.json"};
  o.inputFile = kFixtures + "/touches.input.json";
  // Long enough for the whole fixture timeline: the trace test sees its touches begin in frames 3
  // and 8 and the space press in frame 10.
  o.frames = 12;
  o.seed = seed;
  o.dump = dir.file(name);
  EXPECT_EQ(runProject(o), 0);
  return readJson(o.dump);
}

// The result is a reference into the dump, so the dump must be a named variable that outlives it;
// a temporary would leave it dangling.
const Json& counterOf(const Json& dump) {
  for (const Json& o : dump["objects"])
    if (o["path"] == "Counter") return o["components"][0];
  // Static so that the returned reference stays valid after the function ends. The failure is
  // recorded here, and the caller's own checks then run against null.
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
  // Compares the full serialised text, so a difference in any dumped value counts, not only one in
  // the roll.
  EXPECT_EQ(a.dump(), b.dump());
  EXPECT_NE(counterOf(a)["roll"], counterOf(c)["roll"]);
}

TEST(HeadlessRunTest, FailuresGiveTheirExitCodes) {
  test::TempDirectory dir;
  RunOptions missing;
  missing.headless = true;
  // The path lies in a fresh temporary directory and no file was written to it, so the scene
  // cannot be read.
  missing.sceneFiles = {dir.file("none.scene.json")};
  EXPECT_EQ(runProject(missing), 1);

  RunOptions badInput;
  badInput.headless = true;
  badInput.sceneFiles = {kFixtures + "/scenes/touches.scene.json"};
  badInput.inputFile = kFixtures + "/scenes/touches.scene.json";  // not a list of events
  EXPECT_EQ(runProject(badInput), 1);

  RunHooks refusing;
  // The hook's answer becomes part of the result: the run itself has nothing wrong with it, yet
  // false from afterRun gives exit code 1.
  refusing.afterRun = [](Engine&) { return false; };
  RunOptions fine;
  fine.headless = true;
  fine.frames = 1;
  fine.sceneFiles = {kFixtures + "/scenes/touches.scene.json"};
  EXPECT_EQ(runProject(fine, refusing), 1);
}

// hop_a loads hop_b after 3 frames, hop_b loads hop_a after 2: --frames counts the whole run,
// the timeline's frames are frames of the run, and the dump lists every load.
TEST(HeadlessRunTest, TheRunFollowsSceneLoadsAndCountsFramesAcrossThem) {
  test::TempDirectory dir;
  RunOptions o;
  o.headless = true;
  o.frames = 7;
  // The run starts in the first file listed. The second has to be listed too, because the hopper
  // asks for it by scene name.
  o.sceneFiles = {kFixtures + "/scenes/hop_a.scene.json", kFixtures + "/scenes/hop_b.scene.json"};
  o.dump = dir.file("hops.json");
  o.trace = dir.file("hops.jsonl");
  o.traceFields = {"Hopper#SceneHopper.framesSeen"};
  std::vector<int64_t> framesSeenByHook;
  RunHooks hooks;
  // Scene files are given, so this hook's answer must not decide the start. If it did, the load at
  // frame 0 would not be hop_a.
  hooks.startScene = [](const SceneFiles&, const ProjectSettings&) { return "unused"; };
  hooks.beforeFrame = [&](Engine&, int64_t frame) { framesSeenByHook.push_back(frame); };
  ASSERT_EQ(runProject(o, hooks), 0);
  Json dump = readJson(o.dump);
  EXPECT_EQ(dump["frame"], 7);
  EXPECT_EQ(dump["scene"], "hop_a");
  // hop_a's hopper asks in its third Update, so the load is booked to frame 3. hop_b then runs
  // frames 4 and 5 and asks in its second, giving 5. The start scene counts as a load in frame 0.
  EXPECT_EQ(dump["sceneLoads"], Json::parse(R"([{"frame": 0, "scene": "hop_a"},
      {"frame": 3, "scene": "hop_b"}, {"frame": 5, "scene": "hop_a"}])"));
  // The scene loaded last has run frames 6 and 7.
  for (const Json& obj : dump["objects"]) {
    if (obj["path"] == "Hopper") {
      EXPECT_EQ(obj["components"][0]["framesSeen"], 2);
    }
  }
  EXPECT_EQ(framesSeenByHook, (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7}));
  // The trace sees each load in its frame, and the field of whichever scene is loaded.
  std::vector<Json> lines = readLines(o.trace);
  ASSERT_EQ(lines.size(), 8u);
  std::vector<Json> loads, seen;
  for (const Json& l : lines) {
    loads.push_back(l["sceneLoads"]);
    seen.push_back(l["fields"]["Hopper#SceneHopper.framesSeen"]);
  }
  EXPECT_EQ(Json(loads), Json::parse(R"([["hop_a"], [], [], ["hop_b"], [], ["hop_a"], [], []])"));
  EXPECT_EQ(Json(seen), Json::parse("[0, 1, 2, 0, 1, 0, 1, 2]"));
}

// One line per frame (and line 0 before the first): the events raised in it, with the
// object and the arguments, and the traced fields after it.
TEST(HeadlessRunTest, TraceWritesEachFramesEventsAndFields) {
  test::TempDirectory dir;
  RunOptions o;
  o.headless = true;
  o.frames = 12;
  o.sceneFiles = {kFixtures + "/scenes/touches.scene.json"};
  o.inputFile = kFixtures + "/touches.input.json";
  o.trace = dir.file("trace.jsonl");
  // The second entry names an object the scene lacks, but its type and field exist. That is
  // accepted and traced as null, unlike the unknown types and members that fail a run.
  o.traceFields = {"Counter#TouchCounter.began", "Nowhere#TouchCounter.began"};
  ASSERT_EQ(runProject(o), 0);
  std::vector<Json> lines = readLines(o.trace);
  ASSERT_EQ(lines.size(), 13u);
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i]["frame"], i);
    EXPECT_EQ(lines[i]["sceneLoads"], i == 0 ? Json::array({"touches"}) : Json::array());
    const int began = i < 3 ? 0 : i < 8 ? 1 : 2;
    EXPECT_EQ(lines[i]["fields"], Json({{"Counter#TouchCounter.began", began},
                                        {"Nowhere#TouchCounter.began", nullptr}}));
    // Starts as an empty array, not null, because a frame without events must still write an empty
    // list. A class-level event has no object, so frame 10 expects the bare type name.
    Json events = Json::array();
    if (i == 3)
      events.push_back(
          {{"object", "Counter#TouchCounter"}, {"event", "OnBegan"}, {"args", {1, {100, 200}}}});
    if (i == 8)
      events.push_back(
          {{"object", "Counter#TouchCounter"}, {"event", "OnBegan"}, {"args", {2, {960, 540}}}});
    if (i == 10)
      events.push_back({{"object", "TouchCounter"}, {"event", "OnKey"}, {"args", {"space"}}});
    EXPECT_EQ(lines[i]["events"], events);
  }
  // The run let go of every event: raising them now reaches no trace.
  EXPECT_TRUE(TouchCounter::OnKey.empty());
}

// A scene author reads an object's place and whether a component is on frame by frame, and
// sets a list of component references as scene files write it.
TEST(HeadlessRunTest, TraceReadsObjectEntriesAndTimelineSetsComponentReferenceLists) {
  test::TempDirectory dir;
  std::string error;
  const std::string scene = dir.file("list.scene.json");
  // A carries two counters so that the index in "A#TouchCounter[1]" has something to tell apart.
  ASSERT_TRUE(writeTextFile(scene, R"({"scene": "list", "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "orthographicSize": 5}]},
      {"name": "A", "position": [1, 2, 0],
       "components": [{"type": "TouchCounter"}, {"type": "TouchCounter"}]},
      {"name": "List", "components": [{"type": "CounterList"}]}]})",
                            error));
  const std::string input = dir.file("list.input.json");
  // The bare "A" has to resolve to the first TouchCounter on A, since the list holds counters.
  // Frame 3 then changes the second counter only.
  ASSERT_TRUE(writeTextFile(input, R"([
      {"frame": 2, "set": "List#CounterList.counters", "value": ["A#TouchCounter[1]", "A"]},
      {"frame": 3, "set": "A#TouchCounter[1].began", "value": 7}])",
                            error));
  RunOptions o;
  o.headless = true;
  o.frames = 3;
  o.sceneFiles = {scene};
  o.inputFile = input;
  o.dump = dir.file("d.json");
  o.trace = dir.file("t.jsonl");
  // GameObject stands in the place of a component type to reach the object's own entries, and
  // "enabled" is readable without being registered by TouchCounter.
  o.traceFields = {"A#GameObject.position", "A#GameObject.activeSelf", "A#TouchCounter.enabled",
                   "Nowhere#GameObject.position", "List#CounterList.counters"};
  // If the run fails, the dump's log is printed, which gives the reason and not just the exit
  // code.
  ASSERT_EQ(runProject(o), 0) << readJson(o.dump)["log"].dump();
  std::vector<Json> lines = readLines(o.trace);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["fields"]["A#GameObject.position"], Json::parse("[1, 2, 0]"));
  EXPECT_EQ(lines[0]["fields"]["A#GameObject.activeSelf"], true);
  EXPECT_EQ(lines[0]["fields"]["A#TouchCounter.enabled"], true);
  EXPECT_EQ(lines[0]["fields"]["Nowhere#GameObject.position"], nullptr);
  // The entry is due in frame 2, so after frame 1 the list is still empty.
  EXPECT_EQ(lines[1]["fields"]["List#CounterList.counters"], Json::array());
  // The second counter by its index, the first by the object alone.
  EXPECT_EQ(lines[2]["fields"]["List#CounterList.counters"],
            Json::parse(R"(["A#TouchCounter[1]", "A#TouchCounter"])"));
  const Json dump = readJson(o.dump);
  // Objects are dumped in the scene file's order: the camera is 0, A is 1 and List is 2.
  const Json& a = dump["objects"][1]["components"];
  EXPECT_EQ(a[0]["began"], 0);
  EXPECT_EQ(a[1]["began"], 7);
}

// The scene is a good one in each round, so only the trace field can cause the failure. The fields
// cover unknown types and members, a missing object or member part, and an index on GameObject, of
// which an object has just one.
TEST(HeadlessRunTest, BadTraceFieldsAndTimelineEntriesFailTheRun) {
  test::TempDirectory dir;
  for (const char* field :
       {"Counter#TouchCounter.nothing", "Counter#NoType.began", "TouchCounter.began",
        "Counter#TouchCounter", "Counter#GameObject.nothing", "Counter#GameObject[1].position",
        "GameObject.position", "TouchCounter.enabled"}) {
    SCOPED_TRACE(field);
    RunOptions o;
    o.headless = true;
    o.frames = 1;
    o.sceneFiles = {kFixtures + "/scenes/touches.scene.json"};
    o.trace = dir.file("t.jsonl");
    o.traceFields = {field};
    EXPECT_EQ(runProject(o), 1);
  }
  // An entry whose object is missing when it comes due: the run goes on, then fails.
  const std::string input = dir.file("missing.json");
  std::string error;
  ASSERT_TRUE(
      writeTextFile(input, R"([{"frame": 2, "call": "Nobody#TouchCounter.Update"}])", error));
  RunOptions o;
  o.headless = true;
  o.frames = 3;
  o.sceneFiles = {kFixtures + "/scenes/touches.scene.json"};
  o.inputFile = input;
  o.dump = dir.file("d.json");
  // TouchCounter has no operations: refused when read.
  EXPECT_EQ(runProject(o), 1);
  // Rewrites the same file, so the options above can be used again unchanged.
  ASSERT_TRUE(writeTextFile(
      input, R"([{"frame": 2, "set": "Nobody#TouchCounter.began", "value": 1}])", error));
  // The type and field are known, so this timeline passes reading. The missing object shows up
  // only in frame 2; the run still reaches frame 3 and writes its dump before returning 1.
  EXPECT_EQ(runProject(o), 1);
  Json dump = readJson(o.dump);
  EXPECT_EQ(dump["frame"], 3);
  EXPECT_EQ(dump["log"].back()["text"],
            "timeline, frame 2: no object \"Nobody\" in scene \"touches\"");
}

// Each bad file names itself: a directory is a directory, not a file with broken JSON.
TEST(HeadlessRunTest, ADirectoryGivenAsAFileIsNamedSo) {
  test::TempDirectory dir;
  const std::string folder = dir.file("folder.json");
  std::string error;
  // The folder has a .json name, so the name alone does not give it away.
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  ProjectSettings settings;
  EXPECT_FALSE(ProjectSettings::load(folder, settings, error));
  EXPECT_EQ(error, "cannot read \"" + folder + "\": it is a directory, not a regular file");
  InputTimeline timeline;
  EXPECT_FALSE(InputTimeline::load(folder, timeline, error));
  EXPECT_EQ(error, "cannot read \"" + folder + "\": it is a directory, not a regular file");
  // Loads the folder as a scene without a run around it: the name is mapped to the path, the
  // loader is installed on the engine, and the load is asked for by name.
  Engine engine;
  SceneFiles files(dir.path().string());
  files.add("folder", folder);
  SceneLoader::install(engine, files, nullptr);
  EXPECT_FALSE(engine.loadSceneNow("folder", &error));
  EXPECT_NE(error.find("it is a directory, not a regular file"), std::string::npos) << error;

  RunOptions o;
  o.headless = true;
  o.frames = 1;
  o.sceneFiles = {kFixtures + "/scenes/touches.scene.json"};
  o.inputFile = folder;
  EXPECT_EQ(runProject(o), 1);
}

TEST(HeadlessRunTest, ComponentListingShowsSettingsWithTypesDefaultsAndWhatTheyDo) {
  std::string listing = componentListing();
  // The searched text spans line ends, so it also fixes the order, the indentation and the empty
  // default shown as "". The setting has no help text, so the line ends right after it.
  EXPECT_NE(listing.find("SceneHopper\n  settings:\n    next (text) = \"\"\n"), std::string::npos);
  EXPECT_NE(listing.find("SpriteRenderer\n  settings:\n"), std::string::npos);
  EXPECT_NE(listing.find("    sortingOrder (int) = 0  order inside its sorting layer: higher is "
                         "drawn in front [any int]\n"),
            std::string::npos);
  EXPECT_NE(listing.find("    sortingLayerName (text) = \"Default\"  the sorting layer it is drawn "
                         "in [a layer name]\n"),
            std::string::npos);
  // State is listed with its type but without a default, unlike settings.
  EXPECT_NE(listing.find("TouchCounter\n  state:\n    began (int)\n"), std::string::npos);
  EXPECT_NE(listing.find("  events:\n    OnBegan\n    OnKey static\n"), std::string::npos);
}

}  // namespace
}  // namespace tt::testing
