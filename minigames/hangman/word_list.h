// A hangman word list: one hand-edited text file per language
// (assets/hangman/word_lists/<language>.txt), read when the game starts.
//
// The file, line by line (blank lines and lines starting with # are skipped):
//   letters: a b c ... ñ ... z   the keyboard, in the order children learn the alphabet
//   same: á=a é=e ü=u            letters written in words that count as a key: tapping A
//                                fills the Á of ÁRBOL (optional)
//   gato cat                     a word, then its picture (assets/hangman/words/cat.svg)
// Words and letters may be written in small letters: the game shows them in capitals the
// language's way (hangman_letters.h). A word one of whose letters no key spells, a word
// given twice, or a line that is not a word and a picture is left out and named in
// `problems`; the list as a whole is refused only without a usable keyboard.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace hangman {

struct WordList {
  struct Word {
    std::string text;                  // in capitals, as the slots show it
    std::vector<std::string> letters;  // one per slot, as written
    std::string picture;               // asset path of its picture
    int line = 0;
  };
  std::vector<std::string> keys;              // the keyboard, in capitals, in order
  std::map<std::string, std::string> sameAs;  // written letter -> the key that fills it
  std::vector<Word> words;
  std::vector<std::string> problems;  // "line 12: ..." for each line left out

  // The key that fills `letter`: the letter itself when it is a key, its `same` key, else "".
  std::string keyOf(const std::string& letter) const;
};

// The asset path of a picture named in a list ("cat" -> "hangman/words/cat.svg").
std::string picturePath(const std::string& name);

// Reads a list; `language` decides the capitals. False with "line N: reason" when it has no
// usable keyboard (no letters line, a key that is not one letter, a key or a same given
// twice, a same whose key is not on the keyboard).
bool parseWordList(std::string_view text, std::string_view language, WordList& out,
                   std::string& error);

}  // namespace hangman
