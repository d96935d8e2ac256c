/*
 * Finds displayed words by key in per-language tables, which are read from disk on first need and
 * kept until the per-run reset. A lookup tries the table of the language in use, then the
 * fallback's, and ends with the key itself. It all rests on one shared state: the two language
 * codes, the loaded tables, the messages already logged and a generation number. Users of a text
 * remember the generation they last saw and look again when it differs, so a change of language
 * has to raise it. Parsing touches none of this state and hands its problems back to the loader,
 * which logs them.
 */
#include "platform/ui/texts.h"

#include <cctype>
#include <set>

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "platform/services/small_file.h"

namespace tt {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct LoadedTable {
  bool found = false;
  Table entries;
  std::vector<std::string> problems;
};

struct TextsState {
  std::string language = "en";
  std::string fallback = "en";
  int generation = 0;
  // By table file, so a run with another assets folder reads its own.
  std::map<std::string, LoadedTable, std::less<>> tables;
  std::set<std::string, std::less<>> reported;  // "language\x1fkey" already logged
};

TextsState& state() {
  static TextsState s;
  return s;
}

// The generation is carried over and raised, not set back to 0: a text that remembered 0 from the
// run before would see no change and keep its old words. The tables are dropped, so references
// into them end here.
const RunStateReset kReset("Texts", [] {
  const int generation = state().generation;
  state() = TextsState{};
  state().generation = generation + 1;  // texts shown before the reset look again
});

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

bool validKey(std::string_view key) {
  if (key.empty()) return false;
  // The cast is needed because isalnum is undefined for negative values, which the bytes of UTF-8
  // letters have where char is signed.
  for (char c : key)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-'))
      return false;
  return true;
}

// "\n" is a line break and "\\" a backslash; any other backslash stays as written.
std::string unescape(std::string_view v) {
  std::string out;
  out.reserve(v.size());
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '\\' && i + 1 < v.size() && (v[i + 1] == 'n' || v[i + 1] == '\\')) {
      out += v[i + 1] == 'n' ? '\n' : '\\';
      // Stepping over the second character keeps it from starting another escape: backslash,
      // backslash, n becomes a backslash and an n, not a line break.
      ++i;
    } else {
      out += v[i];
    }
  }
  return out;
}

const LoadedTable& loaded(std::string_view language) {
  TextsState& s = state();
  const std::string file = Assets::resolve("texts/" + std::string(language) + ".txt");
  auto it = s.tables.find(file);
  if (it != s.tables.end()) return it->second;
  // The entry is made before the read, so a missing or unreadable file is remembered as an empty
  // table and not tried again at each lookup. Map nodes stay in place, so a reference to one table
  // survives the loading of another, which get() relies on.
  LoadedTable& t = s.tables[file];
  std::string bytes, why;
  // A missing file passes without a message here, as get() warns about it; other failures are
  // logged.
  const SmallFileRead read = readFile(file, FileKind::TextTable, bytes, why);
  if (read == SmallFileRead::Read) {
    t.found = true;
    t.entries = Texts::parse(bytes, "texts/" + std::string(language) + ".txt", t.problems);
    for (const std::string& p : t.problems) Log::error("Text table " + p);
  } else if (read != SmallFileRead::Missing) {
    Log::error("Text table: " + readError(file, why));
  }
  return t;
}

// Logs once per language and key.
bool firstReport(std::string_view language, std::string_view key) {
  return state().reported.insert(std::string(language) + '\x1f' + std::string(key)).second;
}

}  // namespace

Table Texts::parse(std::string_view text, const std::string& where,
                   std::vector<std::string>& problems) {
  Table out;
  int lineNumber = 0;
  size_t start = 0;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") start = 3;  // a byte-order mark from an editor
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = trim(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const std::string at = where + ":" + std::to_string(lineNumber) + ": ";
    // The first '=' splits the line, so "a = b = c" gives the key "a" and the value "b = c".
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      problems.push_back(at + "not \"key = value\"");
      continue;
    }
    const std::string_view key = trim(line.substr(0, eq));
    if (!validKey(key)) {
      problems.push_back(at + "\"" + std::string(key) +
                         "\" is not a key (letters, digits, '.', '_' and '-')");
      continue;
    }
    if (out.count(key)) {
      problems.push_back(at + "\"" + std::string(key) + "\" is written twice; the first is kept");
      continue;
    }
    out.emplace(std::string(key), unescape(trim(line.substr(eq + 1))));
  }
  return out;
}

void Texts::use(std::string_view language, std::string_view fallback) {
  TextsState& s = state();
  // Choosing the same pair again leaves the generation alone, so shown texts are not looked up for
  // nothing.
  if (s.language == language && s.fallback == fallback) return;
  s.language = std::string(language);
  s.fallback = std::string(fallback);
  ++s.generation;
}

const std::string& Texts::language() {
  return state().language;
}

int Texts::generation() {
  return state().generation;
}

const std::string& Texts::get(std::string_view key) {
  TextsState& s = state();
  const LoadedTable& own = loaded(s.language);
  if (auto it = own.entries.find(key); it != own.entries.end()) return it->second;
  const LoadedTable& fallback = loaded(s.fallback);
  auto it = fallback.entries.find(key);
  if (it == fallback.entries.end()) {
    if (firstReport("", key))
      Log::error("No text table has the key \"" + std::string(key) + "\"; it shows as its key");
    // The returned reference needs a string that lasts, and the key may view a temporary. This map
    // is outside the state, so its strings also outlive the per-run reset.
    static std::map<std::string, std::string, std::less<>> shownAsKey;
    return shownAsKey.try_emplace(std::string(key), std::string(key)).first->second;
  }
  const bool developersOnly = key.substr(0, 4) == "dev.";
  if (s.language != s.fallback && !developersOnly) {
    if (!own.found && firstReport(s.language, ""))
      Log::warning("No text table for the language \"" + s.language + "\"; texts are in " +
                   s.fallback);
    else if (own.found && firstReport(s.language, key))
      Log::warning("The text \"" + std::string(key) + "\" is missing in " + s.language +
                   "; it is shown in " + s.fallback);
  }
  return it->second;
}

std::string Texts::format(std::string_view key,
                          const std::vector<std::pair<std::string, std::string>>& values) {
  std::string out = get(key);
  for (const auto& [name, value] : values) {
    const std::string mark = "{" + name + "}";
    // The search goes on behind the inserted value, so a value that contains its own mark, such as
    // "{n}" for n, is not replaced forever.
    for (size_t at = out.find(mark); at != std::string::npos;
         at = out.find(mark, at + value.size()))
      out.replace(at, mark.size(), value);
  }
  return out;
}

const Table& Texts::table(std::string_view language) {
  return loaded(language).entries;
}

const std::vector<std::string>& Texts::problemsOf(std::string_view language) {
  return loaded(language).problems;
}

}  // namespace tt
