// The washroom game played from dirty to done in one headless run of the game, as a recorded
// play session drives it: an input timeline of one finger on the room's world points, a seed,
// a trace of the tasks left, and the run's state dump. A small screen (640 x 360, 36 pixels a
// unit, the view centred) keeps the software drawing of some 4,500 frames quick.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/scene_data/text_file.h"
#include "shell/app.h"
#include "tests/platform/services/temp_directory.h"

namespace {

struct P {
  float x, y;
};

constexpr int kWidth = 640, kHeight = 360;
constexpr float kPixelsPerUnit = kHeight / 10.0f;

// One finger's session, frame by frame.
class Session {
 public:
  tt::Json timeline = tt::Json::array();
  int frame = 10;

  void down(P p) { add("down", p, 1); }
  void move(P p) { add("move", p, 1); }
  void up(P p) { add("up", p, 2); }
  void wait(float seconds) { frame += static_cast<int>(std::lround(seconds * 60)); }
  void tap(P p) {
    down(p);
    frame += 1;
    up(p);
  }
  P glide(P from, P to, int steps = 20) {
    for (int k = 1; k <= steps; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(steps);
      move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    return to;
  }
  void drag(P from, P to) {
    down(from);
    up(glide(from, to));
  }
  // Keys held together for a time each, one frame with no key after each step.
  void keys(const std::vector<std::pair<std::vector<std::string>, float>>& route) {
    for (const auto& [held, seconds] : route) {
      for (const auto& k : held) timeline.push_back({{"frame", frame}, {"key", k}, {"down", true}});
      frame += static_cast<int>(std::lround(seconds * 60));
      for (const auto& k : held)
        timeline.push_back({{"frame", frame}, {"key", k}, {"down", false}});
      frame += 1;
    }
  }
  // Picks the tool up and scrubs at each spot (where the finger, and so the tool's head, goes)
  // in small strokes.
  void scrub(P tool, const std::vector<P>& spots, int strokes = 60) {
    P at = tool;
    down(at);
    for (P s : spots) {
      at = glide(at, s);
      for (int k = 0; k < strokes; ++k) move({at.x + (k % 2 ? 0.08f : -0.08f), at.y});
    }
    up(at);
  }

 private:
  void add(const char* phase, P p, int advance) {
    timeline.push_back({{"frame", frame},
                        {"touch", phase},
                        {"pos", tt::Json::array({kWidth / 2 + p.x * kPixelsPerUnit,
                                                 kHeight / 2 + p.y * kPixelsPerUnit})}});
    frame += advance;
  }
};

// Runs the session; `tasks` gets the list of tasks left after every frame.
tt::Json run(const tt::test::TempDirectory& dir, const Session& s, int frames,
             const std::string& name, std::vector<tt::Json>* tasks = nullptr,
             const std::string& scene = "Basement Mini Game") {
  tt::AppOptions o;
  o.headless = true;
  o.scene = scene;
  o.frames = frames;
  o.seed = 8;
  o.width = kWidth;
  o.height = kHeight;
  if (tasks) {
    o.trace = dir.file(name + ".trace.jsonl");
    o.traceFields = {"Washroom#WashroomScript.tasks"};
  }
  o.inputFile = dir.file(name + ".input.json");
  std::string error;
  EXPECT_TRUE(tt::writeTextFile(o.inputFile, s.timeline.dump(), error)) << error;
  o.dump = dir.file(name + ".dump.json");
  EXPECT_EQ(tt::runApp(o), 0);
  std::string text;
  if (tasks) {
    std::string lines;
    EXPECT_TRUE(tt::readTextFile(o.trace, tt::FileKind::RunOutput, lines, error)) << error;
    size_t from = 0;
    for (size_t end; (end = lines.find('\n', from)) != std::string::npos; from = end + 1)
      tasks->push_back(tt::Json::parse(
          lines.substr(from, end - from))["fields"]["Washroom#WashroomScript.tasks"]);
  }
  EXPECT_TRUE(tt::readTextFile(o.dump, tt::FileKind::RunOutput, text, error)) << error;
  return tt::Json::parse(text);
}

const tt::Json& washroom(const tt::Json& dump) {
  for (const tt::Json& o : dump["objects"])
    if (o["path"] == "Washroom")
      for (const tt::Json& c : o["components"])
        if (c["type"] == "WashroomScript") return c;
  static const tt::Json none;
  ADD_FAILURE() << "no WashroomScript";
  return none;
}

TEST(WashroomThroughTheRunner, OneSessionTakesTheRoomFromDirtyToLevelPassed) {
  Session s;
  // Cleaning: the finger on the puddles and the webs, where the tools' heads go.
  s.scrub({-5.9f, -2.6f}, {{-3.0f, -3.7f}, {-0.3f, -4.3f}, {2.6f, -3.8f}});
  s.wait(1.5f);
  s.scrub({6.1f, -1.3f}, {{-4.2f, 3.9f}, {4.1f, 3.95f}});
  s.wait(1.5f);
  s.drag({-3.75f, 1.35f}, {-2.4f, 1.5f});  // the sponge onto the soap
  s.wait(4.0f);
  s.scrub({-1.8f, 1.57f}, {{-1.4f, 0.5f}, {1.3f, 0.3f}, {-2.9f, 2.3f}});
  s.wait(1.5f);
  const int cleaned = s.frame;
  // The repair pop-up.
  s.tap({3.0f, 2.0f});
  s.wait(0.5f);
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) {
      // Wires plugged, the count done: the valves go back on.
    } else {
      s.tap({-4.3f, 1.7f});
      s.wait(1.3f);
      s.tap({-1.6f, 1.7f});
      s.wait(2.5f);
      s.tap({1.0f, 0.9f});  // the broken joint out, the new one in
      s.wait(3.3f);
      s.drag({3.075f, -2.0f}, {1.0f, 0.9f});
      s.wait(1.3f);
      s.drag({4.3f, -0.7f}, {4.3f, 1.2f});  // the cable up to its socket
      s.wait(1.3f);
      s.drag({-3.0f, -2.5f}, {-3.0f, -1.4f});
      s.wait(1.3f);
      s.drag({-1.8f, -2.5f}, {-1.8f, -1.4f});
      s.wait(3.5f);
      continue;
    }
    s.tap({-4.3f, 1.7f});
    s.wait(1.3f);
    s.tap({-1.6f, 1.7f});
    s.wait(2.5f);
  }
  const int repaired = s.frame;
  // Tidying: three things onto the shelf's points, two into the basket.
  const std::pair<P, P> things[] = {{{-1.8f, -2.5f}, {-5.8f, 2.45f}},
                                    {{5.2f, -4.3f}, {4.15f, -2.55f}},
                                    {{-4.6f, -3.4f}, {-5.0f, 2.45f}},
                                    {{1.7f, -3.0f}, {5.05f, -2.55f}},
                                    {{-1.9f, -4.3f}, {-4.2f, 2.45f}}};
  for (const auto& [from, to] : things) {
    s.drag(from, to);
    s.wait(1.2f);
  }
  // The game pop-up: after its 5 s dialogue the keys take the germ through the level, every
  // mushroom collected, out by the door.
  s.tap({0.2f, -0.75f});
  s.frame += 316;
  s.keys({{{"right"}, 1.2f},
          {{"space"}, 0.05f},
          {{}, 0.25f},
          {{"left"}, 0.6f},
          {{}, 0.4f},
          {{"space"}, 0.05f},
          {{}, 0.5f},
          {{"left"}, 0.5f},
          {{}, 0.3f},
          {{"right"}, 0.23f},
          {{"right", "space"}, 0.05f},
          {{"right"}, 4.2f}});
  s.wait(3.0f);

  tt::test::TempDirectory dir;
  std::vector<tt::Json> tasks;  // line n: after frame n
  const tt::Json done = run(dir, s, s.frame, "done", &tasks);
  ASSERT_EQ(tasks.size(), static_cast<size_t>(s.frame) + 1);
  // The stages end in their order, each taking the first task off the list.
  std::vector<tt::Json> stages = {tasks[0]};
  for (const tt::Json& t : tasks)
    if (t != stages.back()) stages.push_back(t);
  ASSERT_EQ(stages.size(), 5u);
  for (size_t k = 1; k < stages.size(); ++k) {
    tt::Json expected = stages[k - 1];
    expected.erase(expected.begin());
    EXPECT_EQ(stages[k], expected) << "stage " << k;
  }
  EXPECT_EQ(tasks[cleaned].size(), 3u) << "cleaned";
  EXPECT_EQ(tasks[repaired].size(), 2u) << "repaired";
  const tt::Json& game = washroom(done);
  EXPECT_TRUE(game["tasks"].empty());
  EXPECT_TRUE(game["exit"]);
  EXPECT_TRUE(game["objectsToPlace"].empty());
  EXPECT_EQ(done["prefs"]["LevelPassed"], 4);
  std::vector<std::string> completed;
  for (const tt::Json& e : done["analytics"])
    if (e["parameters"].contains("LevelCompleted"))
      completed.push_back(e["parameters"]["LevelCompleted"]);
  EXPECT_EQ(completed, std::vector<std::string>{"Basement Mini Game Completed"});
  for (const tt::Json& l : done["log"]) EXPECT_NE(l["level"], "error") << l["text"];
  // The same seed and session give the same run.
  EXPECT_EQ(run(dir, s, s.frame, "again")["objects"], done["objects"]);
}

// The scenes a run loaded, in order, and the frame the named one was first loaded at.
std::vector<std::string> loads(const tt::Json& dump, const std::string& scene = "",
                               int* frame = nullptr) {
  std::vector<std::string> out;
  for (const tt::Json& l : dump["sceneLoads"]) {
    out.push_back(l["scene"]);
    if (frame && *frame < 0 && l["scene"] == scene) *frame = l["frame"];
  }
  return out;
}

TEST(WashroomThroughTheRunner, TheMinigameMenusOfTheMainMenuAndOfAPlaceOpenItAndItsHomeGoesBack) {
  struct Way {
    const char* from;
    tt::Json open;  // the timeline entry that opens the washroom
    std::vector<std::string> there, back;
  };
  const Way ways[] = {
      {"Main Menu",
       {{"frame", 30},
        {"call", "MenuCanvas/MinigameMenu#DropDownMenuScript.OptionButtonPressed"},
        {"args", {"Basement Mini Game"}}},
       {"Main Menu", "Basement Mini Game"},
       {"Main Menu", "Basement Mini Game", "Main Menu"}},
      {"1_Bed Chamber",
       {{"frame", 30},
        {"call", "Canvas/CharacterButton/MinigameMenu#DropDownMenuScript.OptionButtonPressed"},
        {"args", {"Basement Mini Game"}}},
       {"1_Bed Chamber", "Basement Mini Game"},
       {"1_Bed Chamber", "Basement Mini Game", "1_Bed Chamber"}}};
  tt::test::TempDirectory dir;
  for (const Way& w : ways) {
    Session s;
    s.timeline.push_back(w.open);
    const tt::Json opened = run(dir, s, 900, "open", nullptr, w.from);
    int at = -1;
    EXPECT_EQ(loads(opened, "Basement Mini Game", &at), w.there) << w.from;
    ASSERT_GT(at, 0) << w.from;
    // The back button in the top-left corner, 95 reference pixels from either edge.
    s.frame = at + 60;
    const float px = 95 * kHeight / 1080.0f;
    s.timeline.push_back({{"frame", s.frame}, {"touch", "down"}, {"pos", {px, kHeight - px}}});
    s.timeline.push_back({{"frame", s.frame + 2}, {"touch", "up"}, {"pos", {px, kHeight - px}}});
    EXPECT_EQ(loads(run(dir, s, at + 600, "back", nullptr, w.from)), w.back) << w.from;
  }
}

}  // namespace
