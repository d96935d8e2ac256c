// The minigames through the headless runner, as a recorded play session would drive them: an
// input timeline of taps at the buttons' screen places, a seed, and the run's state dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "minigames/hangman/hangman_letters.h"
#include "minigames/hangman/word_list.h"
#include "platform/json.h"
#include "platform/scene_data/text_file.h"
#include "shell/app.h"
#include "tests/common/test_paths.h"
#include "tests/platform/services/temp_directory.h"

namespace {

// Runs whole minigames in the headless app and judges them by the JSON dump each run leaves
// behind. A test builds a timeline of input events keyed by frame; the run helpers write it to a
// temporary directory, play it for a fixed number of frames and parse the dump, from which the
// lookups pick components and reported events. The game cannot be questioned while it runs, so a
// test that needs the drawn word or a position first makes a short run with the same seed, then
// plays a second one using what it read.
constexpr int kWidth = 1920, kHeight = 1080;

// Screen pixels (y up) of a point `x`, `y` reference pixels from an anchor of the 1080-high
// reference canvas.
tt::Json uiPoint(float x, float y, float anchorX = 0.5f, float anchorY = 0.5f) {
  // The anchor is a fraction of the screen, with 0, 0 at the bottom left. `uiPoint(-180, 180, 1,
  // 0)` gives 1920 - 180 = 1740 across and 180 up; the default anchor is the centre, 960, 540.
  const float s = kHeight / 1080.0f;
  return tt::Json::array({kWidth * anchorX + x * s, kHeight * anchorY + y * s});
}

// The finger stays down for two frames, so the press and the release reach the game in separate
// frames.
void tap(tt::Json& timeline, int frame, const tt::Json& pos) {
  timeline.push_back({{"frame", frame}, {"touch", "down"}, {"pos", pos}});
  timeline.push_back({{"frame", frame + 2}, {"touch", "up"}, {"pos", pos}});
}

// `name` keeps the input and dump files of several runs in one directory apart. The checks are
// EXPECT because the function returns a value, and a fatal gtest assertion needs a void function.
tt::Json run(const tt::test::TempDirectory& dir, const std::string& scene, int frames,
             const tt::Json& timeline, uint64_t seed, const std::string& name) {
  tt::AppOptions o;
  o.headless = true;
  o.scene = scene;
  o.frames = frames;
  o.seed = seed;
  o.width = kWidth;
  o.height = kHeight;
  o.inputFile = dir.file(name + ".input.json");
  std::string error;
  EXPECT_TRUE(tt::writeTextFile(o.inputFile, timeline.dump(), error)) << error;
  o.dump = dir.file(name + ".dump.json");
  EXPECT_EQ(tt::runApp(o), 0);
  std::string text;
  EXPECT_TRUE(tt::readTextFile(o.dump, tt::FileKind::RunOutput, text, error)) << error;
  return tt::Json::parse(text);
}

// Returns a reference into `dump`, which must therefore outlive the result. The first object with
// the path and the first component of the type win.
const tt::Json& componentOf(const tt::Json& dump, const std::string& path,
                            const std::string& type) {
  for (const tt::Json& o : dump["objects"])
    if (o["path"] == path)
      for (const tt::Json& c : o["components"])
        if (c["type"] == type) return c;
  // Static, so the reference stays valid after the return; a miss fails the test and hands back
  // null.
  static const tt::Json none;
  ADD_FAILURE() << "no " << type << " on " << path;
  return none;
}

// `event` is matched against the parameter names of each entry, and the values keep the order of
// the dump.
std::vector<std::string> reported(const tt::Json& dump, const std::string& event) {
  std::vector<std::string> out;
  for (const tt::Json& e : dump["analytics"])
    if (e["parameters"].contains(event)) out.push_back(e["parameters"][event]);
  return out;
}

// Names the object instead of a pixel, so one timeline serves both the 1920 wide runs and the 2340
// wide ones.
void tapAt(tt::Json& timeline, int frame, const std::string& path) {
  timeline.push_back({{"frame", frame}, {"touch", "down"}, {"at", path}});
  timeline.push_back({{"frame", frame + 2}, {"touch", "up"}, {"at", path}});
}

// Hangman's start, then each key of `keys` tapped where it is on screen, 20 frames apart;
// returns the frame after the last tap.
int playKeys(tt::Json& timeline, const std::vector<std::string>& keys) {
  tapAt(timeline, 232, "Canvas/StartPopUp/Panel/StartButton");
  // Five keys are tapped at frames 300, 320, 340, 360 and 380, and 400 is returned; callers add
  // their waiting time for the ending to that.
  int frame = 300;
  for (const std::string& key : keys) {
    tapAt(timeline, frame, "Canvas/Alphabet/" + key);
    frame += 20;
  }
  return frame;
}

TEST(MinigamesThroughTheRunner, HangmanSpelledFromATimelineWinsTheSeededWord) {
  tt::test::TempDirectory dir;
  const tt::Json quiet = tt::Json::array();
  // An empty timeline: this run only reveals which word seed 11 draws, and five frames are enough
  // for that.
  const tt::Json first = run(dir, "14. Hangman Scene", 5, quiet, 11, "word");
  const std::string word = componentOf(first, "Main Camera", "HangmanScript")["wordChoosen"];
  ASSERT_FALSE(word.empty());

  tt::Json timeline = tt::Json::array();
  std::vector<std::string> keys;
  // One key for each char, repeated letters included, so a letter that occurs twice is also tapped
  // twice.
  for (char c : word) keys.emplace_back(1, c);
  const int frame = playKeys(timeline, keys);
  const tt::Json won = run(dir, "14. Hangman Scene", frame + 260, timeline, 11, "won");
  const tt::Json& game = componentOf(won, "Main Camera", "HangmanScript");
  // The second run must draw the word read from the first, otherwise the taps would spell
  // something else.
  EXPECT_EQ(game["wordChoosen"], word);
  EXPECT_FALSE(game["gameFailed"]);
  EXPECT_EQ(reported(won, "LevelCompleted"),
            std::vector<std::string>{"14. Hangman Scene Completed"});
  // The same seed and timeline give the same run.
  EXPECT_EQ(run(dir, "14. Hangman Scene", frame + 260, timeline, 11, "again")["objects"],
            won["objects"]);
}

// Hangman in each language, by touch on the language's own keyboard: a word with letters
// English has not is won (its accented letters filled from the plain letter's key where the
// language counts them so), and seven wrong letters lose.
struct HangmanGame {
  const char* language;
  const char* word;   // as in the list
  const char* shown;  // in capitals, as the slots show it
};

// gtest finds this by its name and the argument's type, and prints it for a failing case instead
// of the raw bytes.
void PrintTo(const HangmanGame& g, std::ostream* os) {
  *os << g.language << " " << g.word;
}

class HangmanInEveryLanguage : public ::testing::TestWithParam<HangmanGame> {
 protected:
  // Reads the list from the game's assets, so the test takes its keyboard and its letter-to-key
  // rules from the same data.
  hangman::WordList list() {
    std::string text, error;
    EXPECT_TRUE(tt::readTextFile(tt::testing::testDataDir() + "/../assets/hangman/word_lists/" +
                                     GetParam().language + ".txt",
                                 tt::FileKind::TextTable, text, error))
        << error;
    hangman::WordList out;
    EXPECT_TRUE(hangman::parseWordList(text, GetParam().language, out, error)) << error;
    return out;
  }
  // Like `run`, but with a language and a wider screen, and with the word set rather than left to
  // the seed.
  tt::Json play(const tt::test::TempDirectory& dir, const std::vector<std::string>& keys,
                const std::string& name) {
    tt::Json timeline = tt::Json::array();
    // Set at frame 1, long before the start button is tapped at frame 232, so the chosen word is
    // in place when play begins.
    timeline.push_back({{"frame", 1},
                        {"set", "Main Camera#HangmanScript.wordToPlay"},
                        {"value", GetParam().word}});
    const int frame = playKeys(timeline, keys);
    tt::AppOptions o;
    o.headless = true;
    o.scene = "14. Hangman Scene";
    o.frames = frame + 260;
    o.seed = 3;
    o.width = 2340;
    o.height = 1080;
    o.language = GetParam().language;
    o.inputFile = dir.file(name + ".input.json");
    std::string error;
    EXPECT_TRUE(tt::writeTextFile(o.inputFile, timeline.dump(), error)) << error;
    o.dump = dir.file(name + ".dump.json");
    EXPECT_EQ(tt::runApp(o), 0) << "every tap found its key";
    std::string text;
    EXPECT_TRUE(tt::readTextFile(o.dump, tt::FileKind::RunOutput, text, error)) << error;
    return tt::Json::parse(text);
  }
  static std::string slotText(const tt::Json& dump, size_t i) {
    // Slots are numbered from 1 in the scene, while `i` counts letters from 0.
    return componentOf(dump, "Canvas/Slots/Slot" + std::to_string(i + 1) + "/Letter",
                       "Text")["text"];
  }
};

TEST_P(HangmanInEveryLanguage, AWordWithTheLanguagesOwnLettersIsWonByTouchAndWrongOnesLose) {
  const HangmanGame& g = GetParam();
  const hangman::WordList words = list();
  std::vector<std::string> letters;
  std::string error;
  // Letters cannot be taken byte by byte here: in UTF-8 PIÑA is five bytes but four letters.
  ASSERT_TRUE(hangman::splitLetters(g.shown, letters, error)) << error;
  std::vector<std::string> right, wrong;
  for (const std::string& letter : letters) {
    const std::string key = words.keyOf(letter);
    ASSERT_FALSE(key.empty()) << letter;
    if (std::find(right.begin(), right.end(), key) == right.end()) right.push_back(key);
  }
  // What is left of the keyboard, in its own order, can only be wrong guesses.
  for (const std::string& key : words.keys)
    if (std::find(right.begin(), right.end(), key) == right.end()) wrong.push_back(key);

  tt::test::TempDirectory dir;
  const tt::Json won = play(dir, right, "won");
  const tt::Json& game = componentOf(won, "Main Camera", "HangmanScript");
  EXPECT_EQ(game["language"], g.language);
  // The word was set in the list's spelling, yet the script holds it in capitals.
  EXPECT_EQ(game["wordChoosen"], g.shown);
  EXPECT_FALSE(game["gameFailed"]);
  EXPECT_EQ(reported(won, "LevelCompleted"),
            std::vector<std::string>{"14. Hangman Scene Completed"});
  // The slots must show the accented letter itself, even where the plain letter's key filled it.
  for (size_t i = 0; i < letters.size(); ++i) EXPECT_EQ(slotText(won, i), letters[i]);

  // Keeps the first seven. The keyboard needs at least that many keys outside the word, since a
  // shorter list would be padded with empty names.
  wrong.resize(7);  // seven wrong letters empty the health bar
  const tt::Json lost = play(dir, wrong, "lost");
  EXPECT_TRUE(componentOf(lost, "Main Camera", "HangmanScript")["gameFailed"]);
  EXPECT_EQ(reported(lost, "LevelFailed"), std::vector<std::string>{"14. Hangman Scene Failed"});
  EXPECT_TRUE(reported(lost, "LevelCompleted").empty());
  for (size_t i = 0; i < letters.size(); ++i)
    EXPECT_EQ(slotText(lost, i), letters[i]) << "the word is shown after the loss";
}

// The capitals depend on the language: ß becomes the single letter ẞ, not SS, and the Turkish i
// becomes İ with its dot.
INSTANTIATE_TEST_SUITE_P(
    EveryLanguage, HangmanInEveryLanguage,
    ::testing::Values(HangmanGame{"en", "apple", "APPLE"}, HangmanGame{"es", "piña", "PIÑA"},
                      HangmanGame{"fr", "théière", "THÉIÈRE"}, HangmanGame{"de", "fuß", "FUẞ"},
                      HangmanGame{"pt-BR", "maçã", "MAÇÃ"}, HangmanGame{"it", "tè", "TÈ"},
                      HangmanGame{"pl", "łódka", "ŁÓDKA"}, HangmanGame{"tr", "kedi", "KEDİ"}),
    [](const ::testing::TestParamInfo<HangmanGame>& info) {
      // gtest does not accept a hyphen in a test name, so pt-BR becomes ptBR. The cast matters
      // because `isalnum` is undefined for negative char values.
      std::string name;
      for (const char* p = info.param.language; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      return name;
    });

TEST(MinigamesThroughTheRunner, DartsThrownFromATimelineEndTheGame) {
  tt::test::TempDirectory dir;
  tt::Json timeline = tt::Json::array();
  // Five throws at frames 60, 160, 260, 360 and 460, which leaves over 150 frames for the last one
  // to land and the game to end.
  for (int k = 0; k < 5; ++k) tap(timeline, 60 + k * 100, uiPoint(-180, 180, 1, 0));
  const tt::Json dump = run(dir, "DartGameMiniGame", 620, timeline, 5, "darts");
  const tt::Json& game = componentOf(dump, "Main Camera", "DartGameScript");
  EXPECT_TRUE(game["resetActive"]) << "won or lost";
  // Where the darts land is not checked, so either ending will do, but the two counts together
  // must come to exactly one report.
  const size_t ends =
      reported(dump, "LevelCompleted").size() + reported(dump, "LevelFailed").size();
  EXPECT_EQ(ends, 1u);
}

TEST(MinigamesThroughTheRunner, MemoryStartsFromItsPopUpAndShowsTheCards) {
  tt::test::TempDirectory dir;
  tt::Json timeline = tt::Json::array();
  // Presses the start button at pixel 960, 473. The dump at frame 120 then falls within the time
  // the cards are shown, so `stop` is still set.
  tap(timeline, 45, uiPoint(0, -67));
  const tt::Json dump = run(dir, "10. Memory Matching Game", 120, timeline, 3, "memory");
  EXPECT_TRUE(componentOf(dump, "Main Camera", "MemoryMatchingScript")["stop"])
      << "memorising: taps wait";
  int faceUp = 0;
  for (const tt::Json& o : dump["objects"]) {
    const std::string path = o["path"];
    // Counts the active face objects by their path; all twelve cards must be turned up at the same
    // moment.
    if (path.find("/Face") != std::string::npos && o["activeSelf"] == true) ++faceUp;
  }
  EXPECT_EQ(faceUp, 12);
  EXPECT_EQ(reported(dump, "GameScene"), std::vector<std::string>{"10. Memory Matching Game"});
}

// The dragon's first wish read from a seeded run, then the wanted food dragged to its mouth
// in world units: it is eaten, the dragon grows, and the same run comes out the same.
TEST(MinigamesThroughTheRunner, DragonFedTheWantedFoodFromATimelineGrows) {
  tt::test::TempDirectory dir;
  const tt::Json first = run(dir, "Dragon Mini Game", 100, tt::Json::array(), 3, "wish");
  // Stays null unless a food is found, which the assertion below catches. The wanted food is the
  // one whose list of areas to collide with is not empty.
  tt::Json from;
  for (const tt::Json& o : first["objects"])
    for (const tt::Json& c : o["components"])
      if (c["type"] == "DragonFood" && !c["arrayOfAreasToCollideWith"].empty())
        from = o["position"];
  ASSERT_TRUE(from.is_array()) << "one food is wanted";
  // A lambda called on the spot, so the nested search can end with a return. The result refers
  // into `first`, or to a static null when the mouth is missing.
  const tt::Json& mouth = [&]() -> const tt::Json& {
    for (const tt::Json& o : first["objects"])
      if (o["path"] == "Dragon/Flight/Head/MouthArea") return o["position"];
    static const tt::Json none;
    return none;
  }();
  ASSERT_TRUE(mouth.is_array());

  tt::Json timeline = tt::Json::array();
  const float x0 = from[0], y0 = from[1], x1 = mouth[0], y1 = mouth[1];
  // The drag starts at frame 110, after the 100 frames of the first run, so up to there both runs
  // are the same and the positions read still hold.
  timeline.push_back({{"frame", 110}, {"touch", "down"}, {"world", {x0, y0}}});
  // Eight moves, two frames apart, from frame 112 to 126. At i = 4 the finger is halfway; at i = 8
  // it is on the mouth, where it lifts at frame 128.
  for (int i = 1; i <= 8; ++i) {
    const float t = i / 8.0f;
    timeline.push_back({{"frame", 110 + 2 * i},
                        {"touch", "move"},
                        {"world", {x0 + (x1 - x0) * t, y0 + (y1 - y0) * t}}});
  }
  timeline.push_back({{"frame", 128}, {"touch", "up"}, {"world", {x1, y1}}});
  const tt::Json fed = run(dir, "Dragon Mini Game", 260, timeline, 3, "fed");
  const tt::Json& game = componentOf(fed, "Main Camera", "DragonGameScript");
  // One feed and no refusal show that the dragged food was the wanted one; the growth and the next
  // wish follow from that single feed.
  EXPECT_EQ(game["feeds"], 1);
  EXPECT_EQ(game["refusals"], 0);
  EXPECT_NEAR(game["growth"].get<float>(), 1.03f, 1e-4);
  EXPECT_EQ(game["wishInRound"], 1);
  EXPECT_EQ(reported(fed, "GameScene").back(), "Dragon Mini Game");
  // Played again with the same seed and timeline, every object must end in the same state.
  EXPECT_EQ(run(dir, "Dragon Mini Game", 260, timeline, 3, "again")["objects"], fed["objects"]);
}

// Every minigame carries the shell's pause: its settings button opens the panel, which stops
// time, and resume lets the game go on. `startTap` is the frame of a start-button tap a game
// needs before its settings button shows (0: none).
struct PauseCase {
  const char* scene;
  int startTap;
  int firstTap;
};

class MinigamePause : public ::testing::TestWithParam<PauseCase> {};

TEST_P(MinigamePause, TheSettingsButtonPausesTheGameAndResumeCarriesOn) {
  const PauseCase& c = GetParam();
  tt::test::TempDirectory dir;
  tt::Json timeline = tt::Json::array();
  // Only hangman has a start tap, at pixel 960, 495, and its gear is tapped at frame 300, well
  // after that.
  if (c.startTap) tap(timeline, c.startTap, uiPoint(0, -45));
  tap(timeline, c.firstTap, uiPoint(-95, -95, 1, 1));  // the gear in the top-right corner
  const tt::Json paused = run(dir, c.scene, c.firstTap + 30, timeline, 7, "paused");
  EXPECT_EQ(paused["statics"]["GameManager.gamePaused"], true);
  EXPECT_EQ(paused["timeScale"], 0);
  // Stays false when the panel is not in the dump at all, so a missing panel fails as a closed one
  // does.
  bool panelOpen = false;
  for (const tt::Json& o : paused["objects"])
    if (o["path"] == "ShellCanvas/SettingsPanel") panelOpen = o["activeSelf"];
  EXPECT_TRUE(panelOpen);

  // The timeline is extended, not replaced: the second run starts from the beginning, pauses again
  // and then taps resume at pixel 1130, 345, ten frames after the point where the first run found
  // the panel open.
  tap(timeline, c.firstTap + 40, uiPoint(170, -195));  // resume, bottom right of the card
  const tt::Json resumed = run(dir, c.scene, c.firstTap + 80, timeline, 7, "resumed");
  EXPECT_EQ(resumed["statics"]["GameManager.gamePaused"], false);
  EXPECT_EQ(resumed["timeScale"], 1);
}

INSTANTIATE_TEST_SUITE_P(EveryMinigame, MinigamePause,
                         ::testing::Values(PauseCase{"14. Hangman Scene", 232, 300},
                                           PauseCase{"10. Memory Matching Game", 0, 60},
                                           PauseCase{"DartGameMiniGame", 0, 60},
                                           PauseCase{"Dragon Mini Game", 0, 60}),
                         [](const ::testing::TestParamInfo<PauseCase>& info) {
                           // Dots and spaces are dropped as well, so "10. Memory Matching Game"
                           // becomes 10MemoryMatchingGame.
                           std::string name;
                           for (const char* p = info.param.scene; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

}  // namespace
