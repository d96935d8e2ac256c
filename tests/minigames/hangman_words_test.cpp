// Hangman's words in every language: capitals the language's way, the letters that count as
// another key, the lists as shipped (enough words, each with its picture, every letter on a
// key and drawn by the font), and the mistakes a hand-edited list can hold.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/language.h"
#include "minigames/hangman/hangman_letters.h"
#include "minigames/hangman/word_list.h"
#include "platform/assets.h"
#include "platform/render/sprite.h"
#include "platform/scene_data/text_file.h"
#include "platform/ui/text.h"
#include "tests/common/test_paths.h"

namespace {

const std::string kAssets = tt::testing::testDataDir() + "/../assets/";

hangman::WordList shippedList(const std::string& language) {
  std::string text, error;
  EXPECT_TRUE(tt::readTextFile(kAssets + "hangman/word_lists/" + language + ".txt",
                               tt::FileKind::TextTable, text, error))
      << error;
  hangman::WordList list;
  EXPECT_TRUE(hangman::parseWordList(text, language, list, error)) << language << ": " << error;
  return list;
}

// The first code point of a UTF-8 letter.
char32_t codePoint(const std::string& s) {
  const auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
  if (b(0) < 0x80) return b(0);
  if (b(0) < 0xE0) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
  if (b(0) < 0xF0) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}

TEST(HangmanLetters, CapitalsFollowTheLanguage) {
  struct Case {
    const char* language;
    const char* written;
    const char* capitals;
  };
  for (const Case& c : {
           Case{"en", "kite", "KITE"}, Case{"tr", "kedi", "KEDİ"},  // dotted i keeps its dot
           Case{"tr", "balık", "BALIK"},                            // dotless ı stays dotless
           Case{"tr", "çiçek ağaç şiş", "ÇİÇEK AĞAÇ ŞİŞ"},
           Case{"tr", "Istanbul İzmir", "ISTANBUL İZMİR"},  // capitals stay as they are
           Case{"en", "kedi", "KEDI"},                      // elsewhere i is I
           Case{"de", "fuß", "FUẞ"},  // ß is shown as the capital ẞ, as on its key
           Case{"de", "schlüssel bär öl", "SCHLÜSSEL BÄR ÖL"},
           Case{"es", "piña corazón pingüino", "PIÑA CORAZÓN PINGÜINO"},
           Case{"fr", "garçon théière œuf ÿ", "GARÇON THÉIÈRE ŒUF Ÿ"},
           Case{"pt-BR", "maçã ônibus põe", "MAÇÃ ÔNIBUS PÕE"},
           Case{"it", "tè città perché", "TÈ CITTÀ PERCHÉ"},
           Case{"pl", "źdźbło książka łódź żaba ńś", "ŹDŹBŁO KSIĄŻKA ŁÓDŹ ŻABA ŃŚ"},
           Case{"pl", "ĄĆĘŁŃÓŚŹŻ", "ĄĆĘŁŃÓŚŹŻ"}, Case{"en", "3 cats!", "3 CATS!"},
           Case{"en", "x\xFFy", "X\xFFY"},  // bytes that are not UTF-8 pass through
       }) {
    EXPECT_EQ(hangman::toUpper(c.written, c.language), c.capitals)
        << c.language << ": " << c.written;
  }
}

TEST(HangmanLetters, AWordSplitsIntoWholeLettersOrSaysWhyNot) {
  std::vector<std::string> letters;
  std::string error;
  ASSERT_TRUE(hangman::splitLetters("ŁÓDŹ", letters, error)) << error;
  EXPECT_EQ(letters, (std::vector<std::string>{"Ł", "Ó", "D", "Ź"}));
  ASSERT_TRUE(hangman::splitLetters("FUẞ", letters, error)) << error;
  EXPECT_EQ(letters.size(), 3u);

  struct Case {
    std::string word, reason;
  };
  for (const Case& c :
       {Case{"", "an empty word"}, Case{"CAF\xC3", "not UTF-8 at byte 4"},
        Case{"A\x80", "not UTF-8 at byte 2"}, Case{"\xC0\xAF", "not UTF-8 at byte 1"},  // overlong
        Case{"\xED\xA0\x80", "not UTF-8 at byte 1"},  // a surrogate
        Case{"CAFE\xCC\x81", "an accent written apart after \"E\""}}) {
    EXPECT_FALSE(hangman::splitLetters(c.word, letters, error)) << c.word;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

// Which key fills a written letter: a letter of the alphabet is its own key; an accent the
// language does not count as a letter of its own is filled by the plain letter's key.
TEST(HangmanLetters, EachLanguageFillsALetterFromTheKeyTheChildTaps) {
  struct Case {
    const char* language;
    const char* letter;
    const char* key;  // "" when no key fills it
  };
  for (const Case& c : {
           Case{"en", "E", "E"},    Case{"en", "É", ""},     Case{"es", "Ñ", "Ñ"},
           Case{"es", "Á", "A"},    Case{"es", "Ü", "U"},    Case{"fr", "É", "E"},
           Case{"fr", "È", "E"},    Case{"fr", "Ç", "C"},    Case{"fr", "Â", "A"},
           Case{"de", "Ä", "Ä"},    Case{"de", "Ö", "Ö"},    Case{"de", "Ü", "Ü"},
           Case{"de", "ẞ", "ẞ"},    Case{"de", "É", ""},     Case{"pt-BR", "Ã", "A"},
           Case{"pt-BR", "Ç", "C"}, Case{"pt-BR", "Õ", "O"}, Case{"pt-BR", "Ê", "E"},
           Case{"it", "È", "E"},    Case{"it", "Ù", "U"},    Case{"it", "J", ""},
           Case{"pl", "Ł", "Ł"},    Case{"pl", "Ó", "Ó"},    Case{"pl", "Ż", "Ż"},
           Case{"pl", "Ź", "Ź"},    Case{"pl", "Q", ""},     Case{"tr", "I", "I"},
           Case{"tr", "İ", "İ"},    Case{"tr", "Ş", "Ş"},    Case{"tr", "Ğ", "Ğ"},
           Case{"tr", "Â", "A"},    Case{"tr", "W", ""},
       }) {
    EXPECT_EQ(shippedList(c.language).keyOf(c.letter), c.key) << c.language << ": " << c.letter;
  }
}

// Every list as shipped: at least 30 words, none left out, each short enough for the screen,
// with its picture, every letter filled by a key and drawn by the font; each language but
// English has words with its own letters, and each key has its place once.
TEST(HangmanLetters, EveryLanguagesListIsCompleteAndDrawable) {
  tt::Assets::setRoot(kAssets);
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  TTF_Font* font = TTF_OpenFont(tt::Text::defaultFontFile().c_str(), 40);
  ASSERT_NE(font, nullptr) << TTF_GetError();
  for (const std::string& language : tt::supportedLanguages()) {
    SCOPED_TRACE(language);
    const hangman::WordList list = shippedList(language);
    EXPECT_TRUE(list.problems.empty()) << list.problems.front();
    EXPECT_GE(list.words.size(), 30u);
    std::set<std::string> keys(list.keys.begin(), list.keys.end());
    EXPECT_EQ(keys.size(), list.keys.size());
    bool ownLetters = false;
    for (const auto& w : list.words) {
      EXPECT_LE(w.letters.size(), 9u) << w.text << ": too long for the slots of a 4:3 screen";
      std::string error;
      EXPECT_NE(tt::Sprite::load(w.picture, error), nullptr) << w.text << ": " << error;
      for (const std::string& letter : w.letters) {
        EXPECT_FALSE(list.keyOf(letter).empty()) << w.text << ": " << letter;
        if (static_cast<unsigned char>(letter[0]) >= 0x80) ownLetters = true;
      }
    }
    EXPECT_EQ(ownLetters, language != "en");
    for (const std::string& key : list.keys)
      EXPECT_TRUE(TTF_GlyphIsProvided32(font, codePoint(key))) << "the font lacks " << key;
    for (const auto& [letter, key] : list.sameAs)
      EXPECT_TRUE(TTF_GlyphIsProvided32(font, codePoint(letter))) << "the font lacks " << letter;
  }
  TTF_CloseFont(font);
}

TEST(HangmanLetters, AHandEditedListsMistakesAreNamedByLine) {
  struct Case {
    std::string text;
    std::string error;  // "" when the list is read, with `problem` as its one problem
    std::string problem = "";
  };
  for (const Case& c : {
           Case{"gato cat\n", "no letters line"},
           Case{"letters: a b a\n", "line 1: the key A is given twice"},
           Case{"letters: a bc\n", "line 1: the key \"bc\" is not one letter"},
           Case{"letters:\n", "line 1: the letters line names no keys"},
           Case{"letters: a\nletters: b\n", "line 2: a second letters line"},
           Case{"letters: a b\nsame: á=x\n", "line 2: \"á=x\": X is not a key"},
           Case{"letters: a b\nsame: b=a\n", "line 2: \"b=a\": B is a key or given twice"},
           Case{"letters: a b\nsame: áa\n", "line 2: \"áa\" is not a pair of letters"},
           Case{"letters: a b\n# a note\n\nbaba\n", "", "line 4: not a word and its picture"},
           Case{"letters: a b\nabc cat\n", "", "line 2: no key spells C of ABC"},
           Case{"letters: a b\nab Cat\n", "", "line 2: \"Cat\" is not a picture's name"},
           Case{"letters: a b\nab cat\nAB dog\n", "", "line 3: AB is given twice"},
           Case{"letters: a b\nbabe\xCC\x81 cat\n", "",
                "line 2: \"babe\xCC\x81\": an accent written apart after \"E\""},
       }) {
    hangman::WordList list;
    std::string error;
    const bool read = hangman::parseWordList(c.text, "en", list, error);
    EXPECT_EQ(read, c.error.empty()) << c.text;
    if (!read) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      continue;
    }
    ASSERT_EQ(list.problems.size(), 1u) << c.text;
    EXPECT_NE(list.problems[0].find(c.problem), std::string::npos) << list.problems[0];
  }
  // CRLF line ends, a byte-order mark and small letters are all fine.
  hangman::WordList list;
  std::string error;
  ASSERT_TRUE(hangman::parseWordList("\xEF\xBB\xBFletters: a b\r\nsame: á=a\r\nbába cat\r\n", "en",
                                     list, error))
      << error;
  ASSERT_EQ(list.words.size(), 1u);
  EXPECT_EQ(list.words[0].text, "BÁBA");
  EXPECT_EQ(list.words[0].picture, "hangman/words/cat.svg");
  EXPECT_EQ(list.keyOf("Á"), "A");
}

}  // namespace
