// The demo hand through the runner, as a child meets it: touches that get nothing done (taps on
// an empty spot) do not put it off, so it shows the move a few seconds after the last progress;
// a child who keeps doing what it would show never sees it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "platform/scene_data/text_file.h"
#include "platform/services/prefs.h"
#include "shell/app.h"
#include "tests/platform/services/temp_directory.h"

namespace {

const char* kKnown = R"({"AdsPopUp": 1, "ConsentSet": 0, "Scroll": 1})";
const std::string kHand = "HintCanvas/Hand#DemoHand.";

struct Played {
  tt::Json dump;
  std::vector<tt::Json> trace;  // one line per frame
};

Played play(const std::string& scene, const tt::Json& timeline, int frames) {
  tt::test::TempDirectory dir;
  std::string error;
  EXPECT_TRUE(tt::writeTextFile(dir.file("prefs.json"), kKnown, error)) << error;
  EXPECT_TRUE(tt::writeTextFile(dir.file("input.json"), timeline.dump(), error)) << error;
  tt::AppOptions o;
  o.headless = true;
  o.scene = scene;
  o.frames = frames;
  o.width = 640;  // small: the moves are found by path, not by pixel
  o.height = 360;
  o.dataDir = dir.path().string();
  o.inputFile = dir.file("input.json");
  o.dump = dir.file("dump.json");
  o.trace = dir.file("trace.jsonl");
  o.traceFields = {kHand + "shown", kHand + "takes"};
  tt::Log::setEcho(false);
  EXPECT_EQ(tt::runApp(o), 0) << scene;
  tt::Log::setEcho(true);
  tt::RunState::reset();
  tt::Prefs::close();
  Played run;
  std::string text;
  EXPECT_TRUE(tt::readTextFile(o.dump, tt::FileKind::RunOutput, text, error)) << error;
  run.dump = tt::Json::parse(text);
  EXPECT_TRUE(tt::readTextFile(o.trace, tt::FileKind::RunOutput, text, error)) << error;
  for (size_t at = 0, end; at < text.size(); at = end + 1) {
    end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    if (end > at) run.trace.push_back(tt::Json::parse(text.substr(at, end - at)));
  }
  return run;
}

const tt::Json* objectAt(const tt::Json& dump, const std::string& path) {
  for (const tt::Json& o : dump["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}

const tt::Json* componentOf(const tt::Json& dump, const std::string& path,
                            const std::string& type) {
  if (const tt::Json* o = objectAt(dump, path))
    for (const tt::Json& c : (*o)["components"])
      if (c["type"] == type) return &c;
  return nullptr;
}

// The first frame from `from` on where the hand is shown, and what it takes then.
std::optional<std::pair<int, std::string>> firstShown(const Played& run, int from) {
  for (const tt::Json& line : run.trace) {
    const int frame = line["frame"].get<int>();
    const tt::Json& shown = line["fields"][kHand + "shown"];
    if (frame >= from && shown.is_number() && shown.get<int>() >= 0) {
      const tt::Json& takes = line["fields"][kHand + "takes"];
      return std::make_pair(frame, takes.is_string() ? takes.get<std::string>() : "");
    }
  }
  return std::nullopt;
}

void tap(tt::Json& t, int frame, const tt::Json& where) {
  tt::Json down = {{"frame", frame}, {"touch", "down"}},
           up = {{"frame", frame + 3}, {"touch", "up"}};
  const char* key = where.is_string() ? "at" : "pos";
  down[key] = up[key] = where;
  t.push_back(down);
  t.push_back(up);
}

// What a child does to carry a thing from one world point to another and rub it there a
// little (the washroom's tools clean by the way they travel over the dirt).
void drag(tt::Json& t, int frame, tt::Json from, tt::Json to) {
  const float ax = from[0], ay = from[1], bx = to[0], by = to[1];
  t.push_back({{"frame", frame}, {"touch", "down"}, {"world", {ax, ay}}});
  for (int i = 1; i <= 12; ++i) {
    const float u = i / 12.0f;
    t.push_back({{"frame", frame + 1 + i},
                 {"touch", "move"},
                 {"world", {ax + (bx - ax) * u, ay + (by - ay) * u}}});
  }
  for (int i = 0; i < 6; ++i)
    t.push_back({{"frame", frame + 14 + i},
                 {"touch", "move"},
                 {"world", {bx + (i % 2 ? 0.3f : -0.3f), by}}});
  t.push_back({{"frame", frame + 21}, {"touch", "up"}, {"world", {bx, by}}});
}

struct Game {
  const char* scene;
  tt::Json before;        // what the child does first (the start button)
  int playFrom;           // the frame from which the game waits for a move of hers
  tt::Json emptySpot;     // screen pixels where a tap does nothing
  std::string firstMove;  // what the hand takes when she is stuck (a path's beginning)
};

std::vector<Game> games() {
  tt::Json startHangman = tt::Json::array(), startMemory = tt::Json::array();
  tap(startHangman, 200, "Canvas/StartPopUp/Panel/StartButton");
  tap(startMemory, 60, "Canvas/StartPopUp/Panel/StartButton");
  return {
      {"14. Hangman Scene", startHangman, 240, {320, 330}, "Canvas/Alphabet/"},
      {"10. Memory Matching Game", startMemory, 400, {320, 20}, "Cards/Block"},
      {"DartGameMiniGame", tt::Json::array(), 0, {100, 100}, "Canvas/HitButton"},
      {"Dragon Mini Game", tt::Json::array(), 80, {320, 250}, "Basket/Slot"},
      {"Basement Mini Game", tt::Json::array(), 0, {320, 290}, "Tools/mop"},
  };
}

TEST(DemoHandThroughTheRunner, TapsThatGetNothingDoneDoNotPutTheHandOff) {
  for (const Game& g : games()) {
    tt::Json timeline = g.before;
    const int stuckFrom = g.playFrom + 20, frames = g.playFrom + 420;
    for (int f = stuckFrom; f < frames - 10; f += 30) tap(timeline, f, g.emptySpot);
    const Played run = play(g.scene, timeline, frames);
    const auto shown = firstShown(run, 1);
    ASSERT_TRUE(shown) << g.scene << ": the hand never came";
    EXPECT_GE(shown->first, g.playFrom + 230) << g.scene << ": about 4 s after the last progress";
    EXPECT_LE(shown->first, g.playFrom + 300) << g.scene << ": taps on nothing put it off";
    EXPECT_EQ(shown->second.rfind(g.firstMove, 0), 0u) << g.scene << ": " << shown->second;
    if (std::string(g.scene) == "14. Hangman Scene") {
      const tt::Json* game = componentOf(run.dump, "Main Camera", "HangmanScript");
      ASSERT_TRUE(game);
      const std::string letter = shown->second.substr(g.firstMove.size());
      EXPECT_NE((*game)["wordChoosen"].get<std::string>().find(letter), std::string::npos)
          << "a letter of the word, not " << letter;
    }
  }
}

// The child does what the hand would show, a move every 2.5 s: it never needs to show. Each
// move is found by playing the game up to it (the runs are the same up to there).
TEST(DemoHandThroughTheRunner, AChildWhoGetsThingsDoneNeverSeesIt) {
  for (const Game& g : games()) {
    tt::Json timeline = g.before;
    int frame = g.playFrom + 30;
    for (int move = 0; move < 3; ++move, frame += 150) {
      tt::Json next;
      for (int wait = 0; wait < 4; ++wait, frame += 20) {  // none while something moves
        const Played upTo = play(g.scene, timeline, frame);
        if (const tt::Json* hand = componentOf(upTo.dump, "HintCanvas/Hand", "DemoHand"))
          next = (*hand)["nextMove"];
        if (next.is_null()) continue;
        const std::string from = next[0], to = next[1];
        if (from == to) {
          tap(timeline, frame, from);
        } else {
          drag(timeline, frame, (*objectAt(upTo.dump, from))["position"],
               (*objectAt(upTo.dump, to))["position"]);
        }
        break;
      }
      ASSERT_FALSE(next.is_null()) << g.scene << ": no move to make at frame " << frame;
    }
    const Played run = play(g.scene, timeline, frame + 60);
    const auto shown = firstShown(run, 0);
    EXPECT_FALSE(shown) << g.scene << ": shown at frame " << shown->first << " (" << shown->second
                        << ")";
  }
}

}  // namespace
