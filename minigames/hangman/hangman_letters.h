// Letters as a child sees them in hangman: one written letter per slot, in capitals.
//
// Rules:
// - Text is UTF-8. A letter is one code point, written whole ("é", not "e" and a combining
//   accent): the font draws it as one glyph and a slot shows it as one letter.
// - Capitals follow the language: Turkish writes i as İ and ı as I; everywhere else i is I.
//   ß becomes ẞ (the German keyboard shows ẞ, so a word and its key look alike). Letters of
//   Latin-1 and Latin Extended-A (every letter of the game's languages) take their capital;
//   anything else is left as it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hangman {

// `text` in capitals the way `language` ("en", "tr", ...) writes them.
std::string toUpper(std::string_view text, std::string_view language);

// The letters of `word`, one UTF-8 code point each. False with the reason (naming the byte or
// the letter) when it is not UTF-8, holds a combining accent, or is empty.
bool splitLetters(std::string_view word, std::vector<std::string>& letters, std::string& error);

}  // namespace hangman
