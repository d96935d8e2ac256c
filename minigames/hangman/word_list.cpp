/*
 * Turns the text of one language's list into a keyboard and playable words. parseWordList makes
 * two passes: the first reads every line and sets aside pairs and words with their line numbers,
 * the second checks them once the whole keyboard is known, so the letters line may stand anywhere
 * in the text. A fault in the keyboard or in a pair ends the parse with an error, while a fault in
 * a word only adds to `problems`. Everything is compared in capitals, which the language decides.
 */
#include "minigames/hangman/word_list.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "minigames/hangman/hangman_letters.h"

namespace hangman {
namespace {

// Splits at whitespace; a run of blanks counts as one break, so no field is ever empty.
std::vector<std::string> fields(std::string_view line) {
  std::vector<std::string> out;
  std::istringstream in{std::string(line)};
  for (std::string f; in >> f;) out.push_back(f);
  return out;
}

// Cutting '\r' as well lets a text with Windows line ends parse like any other. The result is a
// view into the caller's text and lives no longer than it.
std::string_view trimmed(std::string_view s) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

bool startsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// One letter in capitals, or false with the reason.
bool oneLetter(const std::string& written, std::string_view language, std::string& letter,
               std::string& why) {
  // The capitals are made before the split, so what counts is the number of letters in the capital
  // form.
  std::vector<std::string> letters;
  if (!splitLetters(toUpper(written, language), letters, why)) return false;
  if (letters.size() != 1) {
    why = "\"" + written + "\" is not one letter";
    return false;
  }
  letter = letters[0];
  return true;
}

// The name goes into an asset path, so dots, slashes and capitals are refused: "cat_2" passes,
// "Cat" and "a/b" do not. The empty check is needed because all_of is true for an empty string.
bool isPictureName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

// Keys are looked up before pairs, so a letter with its own key is never sent to another one. An
// empty result means that no key fills the letter, and parseWordList drops a word on it.
std::string WordList::keyOf(const std::string& letter) const {
  if (std::find(keys.begin(), keys.end(), letter) != keys.end()) return letter;
  auto it = sameAs.find(letter);
  return it == sameAs.end() ? "" : it->second;
}

std::string picturePath(const std::string& name) {
  return "hangman/words/" + name + ".svg";
}

bool parseWordList(std::string_view text, std::string_view language, WordList& out,
                   std::string& error) {
  // Filled on the side and moved to `out` only at the end, so after a failure `out` is as the
  // caller left it and only `error` tells what happened.
  WordList list;
  if (startsWith(text, "\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark
  struct Pending {
    std::string word, picture;
    int line;
  };
  std::vector<Pending> pending;
  bool haveLetters = false, haveSame = false;
  std::vector<std::pair<std::string, int>> sames;  // "á=a" and its line, checked after letters
  int number = 0;
  // `<=` lets the last line through when no newline ends it: `end` becomes the size and `at` goes
  // one past it, which stops the loop. An empty text gives one empty line and then fails for want
  // of letters.
  for (size_t at = 0; at <= text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = trimmed(text.substr(at, end - at));
    at = end + 1;
    ++number;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (line.empty() || line.front() == '#') continue;
    if (startsWith(line, "letters:")) {
      if (haveLetters) {
        error = where + "a second letters line (the keyboard is given once)";
        return false;
      }
      haveLetters = true;
      for (const std::string& f : fields(line.substr(8))) {
        std::string key, why;
        if (!oneLetter(f, language, key, why)) {
          error = where + "the key " + why;
          return false;
        }
        if (std::find(list.keys.begin(), list.keys.end(), key) != list.keys.end()) {
          error = where + "the key " + key + " is given twice";
          return false;
        }
        list.keys.push_back(key);
      }
      if (list.keys.empty()) {
        error = where + "the letters line names no keys";
        return false;
      }
      continue;
    }
    if (startsWith(line, "same:")) {
      if (haveSame) {
        error = where + "a second same line (put every pair on one)";
        return false;
      }
      haveSame = true;
      for (const std::string& f : fields(line.substr(5))) sames.push_back({f, number});
      continue;
    }
    const std::vector<std::string> f = fields(line);
    // A third field makes the line a problem too, so a word cannot contain a blank.
    if (f.size() != 2) {
      list.problems.push_back(where + "not a word and its picture's name (\"gato cat\")");
      continue;
    }
    pending.push_back({f[0], f[1], number});
  }
  if (!haveLetters) {
    error = "no letters line (the keyboard: \"letters: a b c ...\")";
    return false;
  }
  for (const auto& [pair, line] : sames) {
    const std::string where = "line " + std::to_string(line) + ": ";
    const size_t eq = pair.find('=');
    std::string letter, key, why;
    // Without a '=' the other tests are skipped and `why` stays empty, so the message has no
    // reason in brackets.
    if (eq == std::string::npos || !oneLetter(pair.substr(0, eq), language, letter, why) ||
        !oneLetter(pair.substr(eq + 1), language, key, why)) {
      error = where + "\"" + pair + "\" is not a pair of letters like á=a" +
              (why.empty() ? "" : " (" + why + ")");
      return false;
    }
    // The right side must itself be a key; pairs do not chain. With the keys A and E, á=a is
    // taken, but ä=á after it is refused, as Á is only a written letter.
    if (list.keyOf(key) != key) {
      error = where + "\"" + pair + "\": " + key + " is not a key";
      return false;
    }
    if (list.keyOf(letter) == letter || list.sameAs.count(letter)) {
      error = where + "\"" + pair + "\": " + letter + " is a key or given twice";
      return false;
    }
    list.sameAs[letter] = key;
  }
  std::set<std::string> seen;
  for (const Pending& p : pending) {
    const std::string where = "line " + std::to_string(p.line) + ": ";
    WordList::Word w;
    w.text = toUpper(p.word, language);
    w.line = p.line;
    std::string why;
    if (!splitLetters(w.text, w.letters, why)) {
      list.problems.push_back(where + "\"" + p.word + "\": " + why);
      continue;
    }
    std::string missing;
    // Collects each letter without a key once, so one message names everything the word lacks.
    for (const std::string& letter : w.letters)
      if (list.keyOf(letter).empty() && missing.find(letter) == std::string::npos)
        missing += (missing.empty() ? "" : " ") + letter;
    if (!missing.empty()) {
      list.problems.push_back(where + "no key spells " + missing + " of " + w.text +
                              " (add it to letters or to same)");
      continue;
    }
    if (!isPictureName(p.picture)) {
      list.problems.push_back(where + "\"" + p.picture +
                              "\" is not a picture's name (small letters, digits, _)");
      continue;
    }
    // Tested last, so only accepted words are remembered: if the first "gato" has a bad picture
    // name, a later correct "gato" still gets in. The comparison is in capitals, so "gato" and
    // "Gato" are the same word.
    if (!seen.insert(w.text).second) {
      list.problems.push_back(where + w.text + " is given twice");
      continue;
    }
    w.picture = picturePath(p.picture);
    list.words.push_back(std::move(w));
  }
  out = std::move(list);
  return true;
}

}  // namespace hangman
