/*
 * Converts between Key values and their text names through one table indexed by the enum value, so
 * a new Key needs its name inserted at the same position.
 */
#include "platform/input/key.h"

#include <array>
#include <cctype>
#include <string>

namespace tt {

namespace {

// Names in enum order; Count entries exactly.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames{
    "",      "escape",    "back", "left",       "right",       "up",        "down",       "space",
    "enter", "backspace", "tab",  "left shift", "right shift", "left ctrl", "right ctrl", "a",
    "b",     "c",         "d",    "e",          "f",           "g",         "h",          "i",
    "j",     "k",         "l",    "m",          "n",           "o",         "p",          "q",
    "r",     "s",         "t",    "u",          "v",           "w",         "x",          "y",
    "z",     "0",         "1",    "2",          "3",           "4",         "5",          "6",
    "7",     "8",         "9",    "f1",         "f2",          "f3",        "f4",         "f5",
    "f6",    "f7",        "f8",   "f9",         "f10",         "f11",       "f12"};

}  // namespace

Key keyFromName(std::string_view name) {
  std::string lower(name);
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "return") return Key::Enter;
  // Starts at 1 because entry 0, None, has an empty name; an empty input thus falls through to
  // None without a match.
  for (size_t i = 1; i < kNames.size(); ++i)
    if (kNames[i] == lower) return static_cast<Key>(i);
  return Key::None;
}

std::string_view keyName(Key key) {
  auto i = static_cast<size_t>(key);
  // Count equals the table size and so gives the empty view, as does a negative value, which
  // becomes a huge size_t.
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

}  // namespace tt
