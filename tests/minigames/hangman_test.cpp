// The hangman scene as the game loads it: a seeded word, letters tapped on their buttons,
// won and lost games, play again, leaving, and the scene mistakes it reports.
#include <algorithm>
#include <cctype>
#include <set>

#include "core/language.h"
#include "minigames/hangman/hangman_letters.h"
#include "minigames/hangman/hangman_script.h"
#include "platform/anim/animator.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/minigames/minigame_fixture.h"

namespace minigame_test {
namespace {

// Plays the hangman scene through the engine: a test loads it, lets simulated time pass, then
// reads the public state of HangmanScript together with the scene's objects, reports and log.
// Letters go in either by a tap on their button or straight into AlphabetButtonPressed, which
// skips the button and its interactable flag. Some tests change the script's fields between load
// and the first frame, because the word and its list are taken up only once frames run. The
// keyboard test builds a scene of its own for each screen size and is repeated for each language.
const std::string kScene = "14. Hangman Scene";
const std::string kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

class Hangman : public MinigameScene {
 protected:
  // Looked up anew at each call, so it still finds the right script after a reload or a change of
  // scene.
  HangmanScript& game() { return component<HangmanScript>("Main Camera"); }
  tt::Image& health() { return component<tt::Image>("Canvas/HealthBar/Fill"); }

  // Loads, waits for the help animation and the start pop-up, presses start.
  void startGame(uint64_t seed = 1) {
    load(kScene, seed);
    // The start button can be tapped only once the opening has played out, so a shorter wait fails
    // the check below.
    seconds(3.6f);
    // A failed ASSERT leaves only this helper, not the test that called it; the test then runs on
    // with a game that has not started.
    ASSERT_TRUE(component<tt::Button>("Canvas/StartPopUp/Panel/StartButton").interactable);
    tapUi("Canvas/StartPopUp/Panel/StartButton");
    seconds(0.7f);
    ASSERT_TRUE(component<tt::Button>("Canvas/Alphabet/A").interactable);
  }
  void press(char letter) { tapUi(std::string("Canvas/Alphabet/") + letter); }
  // The letters of kLetters that are not in the word, in alphabetical order. The search goes byte
  // by byte, which suits the plain A to Z words these tests play.
  std::string wrongLetters() {
    std::string out;
    for (char c : kLetters)
      if (game().wordChoosen.find(c) == std::string::npos) out += c;
    return out;
  }
  // `i` counts from 0 as in the word, while the slot objects are numbered from 1: slotText(0)
  // reads Slot1.
  std::string slotText(int i) {
    return component<tt::Text>("Canvas/Slots/Slot" + std::to_string(i + 1) + "/Letter").text;
  }
};

TEST_F(Hangman, TheSeedFixesTheWordAndEveryWordCanBeSpelled) {
  load(kScene, 7);
  frames(1);
  const std::string first = game().wordChoosen;
  load(kScene, 7);
  // One frame is enough for the word to be chosen; it is not read straight after load.
  frames(1);
  EXPECT_EQ(game().wordChoosen, first);
  EXPECT_GE(game().words.size(), 30u);
  EXPECT_EQ(game().wordPictures.size(), game().words.size());
  // One dash for each letter. The byte length of the word serves as its letter count only because
  // its letters are plain ASCII.
  EXPECT_EQ(game().arrayOfDashs.size(), first.size());
  EXPECT_FALSE(logged("HangmanScript:")) << "the scene's word pool has a fault";
  EXPECT_EQ(reports("GameScene"), (std::vector<std::string>{kScene, kScene}));
}

// Every minigame ends the same way: a short celebration that shows what was won, then the end
// card with again and home, home going back where the child came from.
TEST_F(Hangman, AWonGameCheersShowsTheWordThenAgainAndHomeGoesBackWhereItCameFrom) {
  GameManager::currentSceneToReturnTo = "1_Bed Chamber";
  startGame(3);
  const std::string word = game().wordChoosen;
  // A set, so a letter that occurs twice is pressed once; the slot check below then also shows
  // that one press fills all its places.
  std::set<char> distinct(word.begin(), word.end());
  for (char c : distinct) press(c);
  for (size_t i = 0; i < word.size(); ++i) EXPECT_EQ(slotText(int(i)), std::string(1, word[i]));
  EXPECT_FLOAT_EQ(health().fillAmount, 1.0f);
  // A letter pressed during the celebration changes nothing.
  const char other = wrongLetters()[0];
  EXPECT_FALSE(component<tt::Button>("Canvas/Alphabet/" + std::string(1, other)).interactable);
  // Called directly, since the button is already disabled: the script itself has to ignore the
  // letter too.
  game().AlphabetButtonPressed({other});
  EXPECT_FLOAT_EQ(health().fillAmount, 1.0f);
  seconds(3.5f);
  EXPECT_FALSE(object("Rope").activeSelf());
  EXPECT_EQ(component<tt::Animator>("Chick").currentStateName(), "HappyAnimation");
  EXPECT_NEAR(object("Chick").transform().position().y, -1.82f, 1e-3);
  EXPECT_EQ(reports("LevelCompleted"), std::vector<std::string>{kScene + " Completed"});
  seconds(3.0f);
  for (size_t i = 0; i < word.size(); ++i) {
    EXPECT_EQ(slotText(int(i)), std::string(1, word[i])) << "the word stays in sight";
    // The slots must not have faded out with the celebration; an alpha above 0.9 counts as fully
    // visible.
    EXPECT_GT(component<tt::Image>("Canvas/Slots/Slot" + std::to_string(i + 1)).color.a, 0.9f);
  }
  EXPECT_TRUE(object("Canvas/WordPicture").activeSelf()) << "and its picture";
  EXPECT_EQ(object("Canvas/GameOverPopUp/Panel").transform().localScale().x, 0.75f);
  EXPECT_TRUE(component<tt::Button>("Canvas/GameOverPopUp/Panel/PlayAgain").interactable);
  EXPECT_EQ(component<tt::Text>("Canvas/GameOverPopUp/Panel/Title").text, game().wonTitle);
  EXPECT_EQ(sceneName(), kScene) << "the card waits for the child";
  // Ten idle seconds show that the card has no timer that leaves by itself.
  seconds(10.0f);
  EXPECT_EQ(sceneName(), kScene);
  tapUi("Canvas/GameOverPopUp/Panel/Leave");
  waitForSceneChange();
  EXPECT_EQ(sceneName(), "1_Bed Chamber");
}

TEST_F(Hangman, EveryWrongLetterCostsTheSameAndTheLastOneShowsTheWord) {
  GameManager::currentSceneToReturnTo = "1_Bed Chamber";
  startGame(5);
  const std::string wrong = wrongLetters();
  const float step = game().timerDifference;
  // Follows the fill by the same repeated float subtraction, so rounding builds up here as it does
  // in the bar.
  float expected = 1.0f;
  size_t pressed = 0;
  while (!game().gameFailed) {
    // Stops the test with a failure, instead of reading past the end of `wrong`, if the game never
    // gets lost.
    ASSERT_LT(pressed, wrong.size());
    press(wrong[pressed++]);
    expected -= step;
    // The losing letter sets the fill to exactly 0 rather than to the remainder, so the comparison
    // holds only while the game goes on.
    if (!game().gameFailed) {
      EXPECT_FLOAT_EQ(health().fillAmount, expected);
    }
  }
  EXPECT_LE(static_cast<double>(expected), 0.1) << "lost on the first fill at or under 0.1";
  EXPECT_GT(static_cast<double>(expected + step), 0.1) << "not lost one letter earlier";
  EXPECT_EQ(health().fillAmount, 0.0f);
  EXPECT_FALSE(object("Canvas/HealthBar").activeSelf());
  // wrong[pressed] is the first letter not yet tried, so its button is disabled by the loss and
  // not by an earlier press.
  EXPECT_FALSE(
      component<tt::Button>("Canvas/Alphabet/" + std::string(1, wrong[pressed])).interactable);
  EXPECT_EQ(reports("LevelFailed"), std::vector<std::string>{kScene + " Failed"});

  seconds(1.2f);  // asleep on the pillow: the whole word and its picture show
  const std::string word = game().wordChoosen;
  for (size_t i = 0; i < word.size(); ++i) EXPECT_EQ(slotText(int(i)), std::string(1, word[i]));
  EXPECT_TRUE(object("Canvas/WordPicture").activeSelf());
  EXPECT_EQ(component<tt::Animator>("Chick").currentStateName(), "DeathAnimation");
  EXPECT_FALSE(object("Canvas/GameOverPopUp/Backdrop").activeSelf()) << "the word first";

  // The word completed after health ran out does not win.
  for (char c : std::set<char>(word.begin(), word.end())) game().AlphabetButtonPressed({c});
  // About 3.7 seconds after the loss the card has come up; at 1.2 seconds it had not.
  seconds(2.5f);
  EXPECT_TRUE(reports("LevelCompleted").empty());
  EXPECT_TRUE(object("Canvas/GameOverPopUp/Backdrop").activeSelf());
  EXPECT_TRUE(component<tt::Button>("Canvas/GameOverPopUp/Panel/Leave").interactable);

  tapUi("Canvas/GameOverPopUp/Panel/Leave");
  waitForSceneChange();
  EXPECT_EQ(sceneName(), "1_Bed Chamber");
  EXPECT_EQ(GameManager::sceneCounter, 0) << "a loss does not count towards an advert";
}

// The game is lost on the wrong letter after which the fill, compared in double precision, is
// 0.1 or less; a fill that comes out just above 0.1 in single precision (1 - 0.9, 1 - 2 x
// 0.45) still goes on.
TEST_F(Hangman, TheWrongLetterThatLosesFollowsTheHealthStep) {
  struct Case {
    float step;
    // Counted from 1: the number of wrong letters pressed when the game is lost, the losing one
    // included.
    size_t losingLetter;
  };
  // With 0.15 six subtractions in float leave about 0.10000006, still above 0.1, so the seventh
  // letter loses. With 0.3 three leave about 0.09999996, so the third one does.
  for (const Case& c :
       {Case{0.15f, 7}, Case{0.3f, 3}, Case{0.45f, 3}, Case{0.9f, 2}, Case{0.2f, 5}}) {
    SCOPED_TRACE(c.step);
    load(kScene, 5);
    // Set before the first frame and before any letter, so every press of this game costs the same
    // step.
    game().timerDifference = c.step;
    seconds(4.4f);
    const std::string wrong = wrongLetters();
    size_t pressed = 0;
    while (!game().gameFailed && pressed < wrong.size())
      game().AlphabetButtonPressed({wrong[pressed++]});
    EXPECT_EQ(pressed, c.losingLetter);
  }
}

TEST_F(Hangman, PlayAgainReopensTheSceneFromScratch) {
  startGame(5);
  // Eight wrong letters must be enough to lose at the scene's own health step; the check below
  // stops the test if that step is made smaller.
  for (char c : wrongLetters().substr(0, 8)) press(c);
  ASSERT_TRUE(game().gameFailed);
  seconds(3.6f);
  tapUi("Canvas/GameOverPopUp/Panel/PlayAgain");
  waitForSceneChange();
  EXPECT_EQ(sceneName(), kScene);
  // The reopened scene needs a frame to set itself up before its fresh state can be read.
  frames(1);
  EXPECT_FALSE(game().gameFailed);
  EXPECT_EQ(game().count, 0);
  EXPECT_EQ(health().fillAmount, 1.0f);
  EXPECT_EQ(game().arrayOfAlphabets.size(), kLetters.size());
}

TEST_F(Hangman, ARepeatedLetterFillsEverySlotAndCountsOncePerPress) {
  load(kScene);
  frames(1);
  // Play "BALL" whatever was drawn: the same slots as the scene builds for a 4-letter word.
  game().wordChoosen = "BALL";
  // The word, its letters, the keys that fill them and the length describe the same word and must
  // be changed together. In BALL each letter is its own key, so the keys are a copy of the
  // letters.
  game().arrayOfLetters = {"B", "A", "L", "L"};
  game().arrayOfKeys = game().arrayOfLetters;
  game().wordLength = 4;
  seconds(4.2f);
  game().AlphabetButtonPressed("L");
  // `count` is the number of slots filled, not of presses: one L fills the third and fourth slot.
  EXPECT_EQ(game().count, 2);
  game().AlphabetButtonPressed("L");  // already tried: nothing changes
  EXPECT_EQ(game().count, 2);
  game().AlphabetButtonPressed("A");
  // Three of the four slots are filled now, so the game must not be won before B.
  EXPECT_TRUE(reports("LevelCompleted").empty());
  game().AlphabetButtonPressed("B");
  seconds(3.5f);
  EXPECT_EQ(reports("LevelCompleted").size(), 1u);
}

// No scene to return to is set here, unlike in the tests that expect the bed chamber, so leaving
// goes through the loading screen with the selection screen's number.
TEST_F(Hangman, BackLeavesAndWithoutASceneToReturnToGoesToTheSelectionScreen) {
  startGame();
  tapUi("Canvas/BackButton");
  EXPECT_FALSE(object("Canvas/BackButton").activeSelf());
  waitForSceneChange();
  EXPECT_EQ(loadingScreenNumbers, std::vector<int>{scene_flow::kSelectionSceneNumber});
}

TEST_F(Hangman, AnEmptyWordPoolIsReportedAndTheGameLeaves) {
  GameManager::currentSceneToReturnTo = "1_Bed Chamber";
  load(kScene);
  // Changed before the first frame, so the script looks for its list in a folder that does not
  // exist.
  game().wordLists = "hangman/no_such_folder";
  frames(1);
  EXPECT_TRUE(logged("hangman/no_such_folder/en.txt"));
  EXPECT_TRUE(logged("the word pool is empty"));
  // Nothing is tapped: the game has to leave by itself when there is no word to play.
  waitForSceneChange();
  EXPECT_EQ(sceneName(), "1_Bed Chamber");
}

TEST_F(Hangman, TheHintShowsTheWordsPictureOnce) {
  startGame(2);
  ASSERT_TRUE(object("Canvas/HintButton").activeSelf());
  tapUi("Canvas/HintButton");
  EXPECT_FALSE(object("Canvas/HintButton").activeSelf());
  EXPECT_TRUE(object("Canvas/WordPicture").activeSelf());
  const auto& words = game().words;
  // `words` and `wordPictures` run in parallel, so the word's position in one finds its picture in
  // the other.
  const size_t index = std::find(words.begin(), words.end(), game().wordChoosen) - words.begin();
  EXPECT_EQ(component<tt::Image>("Canvas/WordPicture/Picture").sprite, game().wordPictures[index]);
}

// The keyboard of each language at the reference screen sizes, phone to tablet: every key
// wholly on screen, clear of the others and of the screen buttons, the word's slots too, and
// on the phones each key a finger wide.
class HangmanKeyboard : public ::testing::TestWithParam<std::string> {};

struct Screen {
  int width, height;
  // Only phones are held to the least key width in millimetres; the other sizes are checked for
  // place and overlap alone.
  bool phone;
};
const Screen kScreens[] = {{2340, 1080, true},
                           {1920, 1080, true},
                           {1024, 768, false},
                           {2048, 1536, false},
                           {1280, 800, false}};

// A fixture used as a plain object, so that one test can build a scene for each size. TestBody is
// defined because it is pure virtual in the gtest base class, and the using lines make the
// inherited helpers callable from outside. gtest does not run SetUp for an object made this way.
class HangmanAtSize : public MinigameScene {
 public:
  explicit HangmanAtSize(Screen s) : MinigameScene(configFor(s)) {}
  void TestBody() override {}
  // Static, because it is called to build the argument of the base constructor, before the object
  // exists.
  static tt::EngineConfig configFor(Screen s) {
    tt::EngineConfig c = config();
    c.width = s.width;
    c.height = s.height;
    return c;
  }
  using MinigameScene::component;
  using MinigameScene::load;
  using MinigameScene::object;
  using MinigameScene::seconds;
};

// Strict comparisons, so rectangles that only share an edge do not overlap: one ending at x = 100
// and one starting at x = 100 are clear of each other.
bool overlap(const tt::Rect& a, const tt::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string str(const tt::Rect& r) {
  return "(" + std::to_string(int(r.min.x)) + ", " + std::to_string(int(r.min.y)) + ")..(" +
         std::to_string(int(r.max.x)) + ", " + std::to_string(int(r.max.y)) + ")";
}

TEST_P(HangmanKeyboard, EveryKeyIsAFingerWideAndWhollyOnScreenClearOfTheButtons) {
  // Dots per inch divided by 25.4 mm per inch gives the pixels in one millimetre.
  const float pixelsPerMm = tt::Screen::kPhoneDotsPerInch / 25.4f;
  for (const Screen& size : kScreens) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    HangmanAtSize scene(size);
    // Set before load, so that the scene comes up with this language's words and keys.
    tt::setCurrentLanguage(GetParam());
    // The longest word of the list, so the slots are tried at their widest.
    scene.load(kScene);
    HangmanScript& game = scene.component<HangmanScript>("Main Camera");
    scene.seconds(0.1f);
    std::string longest;
    size_t most = 0;
    for (const std::string& w : game.words) {
      std::vector<std::string> letters;
      std::string error;
      // Length is counted in letters and not in bytes, since a letter such as Ł takes two bytes
      // but one slot. On a tie the first word found stays.
      if (hangman::splitLetters(w, letters, error) && letters.size() > most)
        longest = w, most = letters.size();
    }
    // Loaded a second time, because the longest word is known only after the list was read, and
    // wordToPlay has to be set before the first frame.
    scene.load(kScene);
    scene.component<HangmanScript>("Main Camera").wordToPlay = longest;
    scene.seconds(3.6f);
    // Fetched again, since `game` refers to the script of the first load.
    HangmanScript& played = scene.component<HangmanScript>("Main Camera");
    ASSERT_EQ(played.language, GetParam());
    ASSERT_EQ(played.wordChoosen, longest);

    const tt::Rect screen{{0, 0}, {float(size.width), float(size.height)}};
    auto inside = [&](const tt::Rect& r) {
      return r.min.x >= screen.min.x && r.min.y >= screen.min.y && r.max.x <= screen.max.x &&
             r.max.y <= screen.max.y;
    };
    std::vector<std::pair<std::string, tt::Rect>> buttons;
    for (const char* path :
         {"Canvas/BackButton", "Canvas/SettingsButton", "Canvas/HintButton", "Canvas/WordPicture"})
      buttons.push_back({path, scene.component<tt::RectTransform>(path).screenRect()});
    std::vector<tt::Rect> keys;
    // As many children as keys, so no button is left on the keyboard that the loop below would not
    // measure.
    ASSERT_EQ(scene.object("Canvas/Alphabet").transform().childCount(),
              static_cast<int>(played.keys.size()));
    for (const std::string& key : played.keys) {
      const tt::Rect r = scene.component<tt::RectTransform>("Canvas/Alphabet/" + key).screenRect();
      EXPECT_TRUE(inside(r)) << key << " " << str(r) << " is not wholly on screen";
      for (const auto& [button, at] : buttons)
        EXPECT_FALSE(overlap(r, at)) << key << " " << str(r) << " is under " << button;
      // `keys` holds only the keys already measured, so each pair is compared once and no key with
      // itself.
      for (const tt::Rect& other : keys)
        EXPECT_FALSE(overlap(r, other)) << key << " " << str(r) << " covers another key";
      if (size.phone) {
        // The shorter side decides, so a key that is wide but flat fails as well.
        const float mm = std::min(r.size().x, r.size().y) / pixelsPerMm;
        EXPECT_GE(mm, 9.8f) << key << " is " << mm << " mm on the phone";
      }
      keys.push_back(r);
    }
    for (size_t i = 0; i < played.arrayOfLetters.size(); ++i) {
      const std::string slot = "Canvas/Slots/Slot" + std::to_string(i + 1);
      const tt::Rect r = scene.component<tt::RectTransform>(slot).screenRect();
      EXPECT_TRUE(inside(r)) << slot << " " << str(r) << " is not wholly on screen";
      for (const auto& [button, at] : buttons)
        EXPECT_FALSE(overlap(r, at)) << slot << " " << str(r) << " is under " << button;
      for (const tt::Rect& key : keys) EXPECT_FALSE(overlap(r, key)) << slot << " under a key";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, HangmanKeyboard,
                         ::testing::ValuesIn(tt::supportedLanguages()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // gtest does not accept a hyphen in the name of a parameterised test,
                           // so only letters and digits are kept: pt-BR becomes ptBR.
                           std::string name;
                           for (char c : info.param)
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

}  // namespace
}  // namespace minigame_test
