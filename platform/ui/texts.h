// The words the game shows, by key, from one table per language: assets/texts/<code>.txt
// (its format is written in assets/texts/README.md: "key = value" lines, "#" comments,
// "\n" for a line break, "{name}" for a value filled in by code).
//
// Rules:
// - The engine only loads tables and looks keys up; the game decides which language is in
//   use (use()). Every table is read once per run, lazily, when a key is first looked up.
// - A key the language's table lacks comes from the fallback table, with one warning per
//   key and language naming it; a key no table has is logged once and shows as the key
//   itself, so it is seen and never crashes. A language without a table (unknown code,
//   missing file) uses the fallback table whole, with one warning. Keys under "dev." are
//   for developers' screens and live in the fallback table only, without warnings.
// - A line that is not "key = value", or a key written twice, is reported with its file and
//   line; the rest of the table is kept (the first value of a key wins).
// - generation() changes whenever the language changes: a Text that shows a key looks it
//   up again then, so a switch of language shows at once.
// - Main thread only; back to the fallback language at every per-run reset.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tt {

class Texts {
 public:
  // The language whose table is used, and the one that fills its gaps ("en" by default).
  static void use(std::string_view language, std::string_view fallback = "en");
  static const std::string& language();
  static int generation();

  // The text of `key` in the language in use (see the rules for gaps).
  static const std::string& get(std::string_view key);
  // get() with every "{name}" replaced by its value.
  static std::string format(std::string_view key,
                            const std::vector<std::pair<std::string, std::string>>& values);

  // The keys and values of a language's own table, as read (for checks and tests); empty
  // when it has no table.
  static const std::map<std::string, std::string, std::less<>>& table(std::string_view language);
  // The problems found while reading it ("texts/de.txt:12: ..."), empty for a clean table.
  static const std::vector<std::string>& problemsOf(std::string_view language);

  // Parses a table's text; problems are "<where>:<line>: <what>".
  static std::map<std::string, std::string, std::less<>> parse(std::string_view text,
                                                               const std::string& where,
                                                               std::vector<std::string>& problems);
};

}  // namespace tt
