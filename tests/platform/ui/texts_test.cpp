// The text tables: their format, the fallback to English for a gap or an unknown language,
// and a Text that shows a key, follows a switch of language and shrinks to fit its box.
#include "platform/ui/texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "tests/platform/services/temp_directory.h"
#include "tests/platform/ui/ui_fixture.h"

namespace tt {
namespace {

// Counts captured log lines, not occurrences: a line holding the words twice adds one.
int linesSaying(const std::string& words) {
  int n = 0;
  for (const LogLine& l : Log::captured())
    if (l.text.find(words) != std::string::npos) ++n;
  return n;
}

// Two small tables in an assets folder of the test's own.
class TextTables : public testing::UiFixture {
 protected:
  // The old root is saved before it is replaced, and the tables are written before the root points
  // at them. The log capture is cleared last, so the counts in a test start from zero.
  TextTables() {
    RunState::reset();
    oldRoot_ = Assets::root();
    std::filesystem::create_directories(assets_.path() / "texts");
    write("en.txt",
          "# English\n"
          "hello = Hello!\n"
          "bye = Bye\n"
          "ask = Tap {digits}, then {digits} again\n"
          "dev.panel = Panel\n");
    // Only one key is given here, which makes every other English key a gap in German.
    write("de.txt", "hello = Hallo!\n");
    Assets::setRoot(assets_.str());
    Log::clearCapture();
  }
  // The root is put back while assets_ still exists, since members are destroyed after this body
  // has run.
  ~TextTables() override {
    Assets::setRoot(oldRoot_);
    RunState::reset();
  }
  void write(const std::string& name, const std::string& body) {
    // The temporary stream closes at the end of the statement, so the file is complete when write
    // returns.
    std::ofstream(assets_.path() / "texts" / name) << body;
  }

  test::TempDirectory assets_;
  std::string oldRoot_;
};

TEST(TextTableFormat, ReadsKeysValuesAndEscapesAndNamesEveryBadLine) {
  std::vector<std::string> problems;
  // Comments and blank lines count towards the line numbers, so the first bad line is number 5.
  // The input also covers a byte order mark, a carriage return, spaces around a value, and a
  // doubled backslash, which reaches the parser as a single one.
  auto table = Texts::parse(
      "\xEF\xBB\xBF# a comment\n"
      "\n"
      "  title =  Where shall we go?  \r\n"
      "two.lines = First\\nSecond \\\\ end\n"
      "no equals sign here\n"
      "bad key! = x\n"
      "title = written twice\n"
      "empty =\n",
      "texts/xx.txt", problems);
  EXPECT_EQ(table.at("title"), "Where shall we go?");
  EXPECT_EQ(table.at("two.lines"), "First\nSecond \\ end");
  EXPECT_EQ(table.at("empty"), "");
  // The keys are title, two.lines and empty; a key with an empty value still counts as present.
  EXPECT_EQ(table.size(), 3u);
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_EQ(problems[0], "texts/xx.txt:5: not \"key = value\"");
  // rfind from position 0 matches only at the start, so this fixes the message's beginning and
  // leaves the rest of its wording free.
  EXPECT_EQ(problems[1].rfind("texts/xx.txt:6: \"bad key!\"", 0), 0u) << problems[1];
  EXPECT_EQ(problems[2], "texts/xx.txt:7: \"title\" is written twice; the first is kept");
}

TEST_F(TextTables, AGapInALanguageShowsEnglishAndIsLoggedOnceByName) {
  Texts::use("de");
  EXPECT_EQ(Texts::get("hello"), "Hallo!");
  EXPECT_EQ(Texts::get("bye"), "Bye");
  // Asked twice on purpose: the count of one below shows that the second lookup logs nothing more.
  EXPECT_EQ(Texts::get("bye"), "Bye");
  EXPECT_EQ(linesSaying("\"bye\" is missing in de"), 1);
  EXPECT_EQ(Texts::get("dev.panel"), "Panel");
  EXPECT_EQ(linesSaying("dev.panel"), 0) << "developers' keys are English only";
}

TEST_F(TextTables, AnUnknownLanguageIsEnglishWithOneWarning) {
  Texts::use("xx");
  EXPECT_EQ(Texts::get("hello"), "Hello!");
  EXPECT_EQ(Texts::get("bye"), "Bye");
  EXPECT_EQ(linesSaying("No text table for the language \"xx\""), 1);
}

TEST_F(TextTables, AKeyNoTableHasShowsAsItselfAndIsLoggedOnce) {
  EXPECT_EQ(Texts::get("nowhere"), "nowhere");
  EXPECT_EQ(Texts::get("nowhere"), "nowhere");
  EXPECT_EQ(linesSaying("\"nowhere\""), 1);
}

TEST_F(TextTables, FormatFillsEveryMark) {
  // One argument fills both places where the mark stands in the English line.
  EXPECT_EQ(Texts::format("ask", {{"digits", "7 2"}}), "Tap 7 2, then 7 2 again");
}

TEST_F(TextTables, ATextShowsItsKeyAndFollowsASwitchOfLanguage) {
  Text* t = element("Label", {960, 540}, {800, 200})->addComponent<Text>();
  t->key = "hello";
  // The key is set after the component was added, so Awake is called by hand to look it up before
  // any frame runs.
  t->Awake();
  EXPECT_EQ(t->text, "Hello!");
  Texts::use("de");
  // The label is not touched after the switch; running a frame is enough for it to take the new
  // language.
  engine.runFrames(1);
  EXPECT_EQ(t->text, "Hallo!");
}

TEST_F(TextTables, ALongWordShrinksToFitItsBoxAndSaysWhenItCannot) {
  // The sizes below depend on measuring real letters, which needs a font file.
  if (Text::defaultFontFile().empty()) GTEST_SKIP() << "no font on this machine";
  Text* t = element("Label", {960, 540}, {420, 120})->addComponent<Text>();
  t->fontSize = 60;
  t->text = "Hi";
  EXPECT_TRUE(t->fits());
  EXPECT_EQ(t->drawnPixelSize(), 60);
  t->text = "Donaudampfschiff";  // one word, a little wider than the box at 60
  EXPECT_TRUE(t->fits());
  EXPECT_LT(t->drawnPixelSize(), 60);
  // The floor is 60% of the font size: 0.6 * 60 = 36. This word must land between that and 60.
  EXPECT_GE(t->drawnPixelSize(), 36);
  t->text = "Donaudampfschifffahrtsgesellschaftskapitän";  // far too long
  // At the floor the word is still too wide, so the size stays at 36 and fits() reports the
  // failure.
  EXPECT_FALSE(t->fits());
  EXPECT_EQ(t->drawnPixelSize(), 36) << "never below 60% of its size";
}

}  // namespace
}  // namespace tt
