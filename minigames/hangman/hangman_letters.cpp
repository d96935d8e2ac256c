#include "minigames/hangman/hangman_letters.h"

namespace hangman {
namespace {

constexpr char32_t kBad = 0xFFFFFFFF;

// The code point at `at` (moved past it), or kBad for bytes that are not UTF-8: a stray
// continuation byte, a cut sequence, an overlong form, a surrogate or beyond U+10FFFF.
char32_t decode(std::string_view s, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b = byte(at);
  int extra = 0;
  char32_t cp = 0;
  if (b < 0x80) {
    ++at;
    return b;
  }
  if ((b & 0xE0) == 0xC0)
    extra = 1, cp = b & 0x1F;
  else if ((b & 0xF0) == 0xE0)
    extra = 2, cp = b & 0x0F;
  else if ((b & 0xF8) == 0xF0)
    extra = 3, cp = b & 0x07;
  else
    return kBad;
  if (at + extra >= s.size()) return kBad;  // cut short
  for (int i = 1; i <= extra; ++i) {
    const unsigned char c = byte(at + i);
    if ((c & 0xC0) != 0x80) return kBad;
    cp = (cp << 6) | (c & 0x3F);
  }
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kBad;
  at += extra + 1;
  return cp;
}

void encode(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char32_t upper(char32_t c, bool turkish) {
  if (c == U'i' && turkish) return U'İ';
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c == U'ß') return U'ẞ';
  if (c == U'ÿ') return U'Ÿ';
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à..þ, not ÷
  if (c == U'ı') return U'I';
  if (c == U'ſ') return U'S';
  // Latin Extended-A pairs a capital and its small letter side by side: the capital first,
  // on even code points up to ķ and from Ŋ to ŷ, on odd ones in between and after Ÿ.
  const bool evenCapitals = (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if (evenCapitals && c % 2 == 1) return c - 1;
  if (oddCapitals && c % 2 == 0) return c - 1;
  return c;
}

bool isCombiningMark(char32_t c) {
  return c >= 0x300 && c <= 0x36F;
}

}  // namespace

std::string toUpper(std::string_view text, std::string_view language) {
  const bool turkish = language == "tr";
  std::string out;
  out.reserve(text.size() + 4);
  for (size_t at = 0; at < text.size();) {
    const size_t from = at;
    const char32_t c = decode(text, at);
    if (c == kBad) {  // not UTF-8: the byte passes through unchanged
      out += text[from];
      at = from + 1;
      continue;
    }
    encode(upper(c, turkish), out);
  }
  return out;
}

bool splitLetters(std::string_view word, std::vector<std::string>& letters, std::string& error) {
  letters.clear();
  if (word.empty()) {
    error = "an empty word";
    return false;
  }
  for (size_t at = 0; at < word.size();) {
    const size_t from = at;
    const char32_t c = decode(word, at);
    if (c == kBad) {
      error = "not UTF-8 at byte " + std::to_string(from + 1);
      return false;
    }
    if (isCombiningMark(c)) {
      const std::string before = letters.empty() ? "" : " after \"" + letters.back() + "\"";
      error =
          "an accent written apart" + before + ": write the letter with its accent as one letter";
      letters.clear();
      return false;
    }
    letters.emplace_back(word.substr(from, at - from));
  }
  return true;
}

}  // namespace hangman
