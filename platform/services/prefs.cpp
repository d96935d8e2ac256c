#include "platform/services/prefs.h"

#include <SDL.h>

#include <climits>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "platform/log.h"
#include "platform/services/browser_storage.h"
#include "platform/services/durable_file.h"
#include "platform/services/small_file.h"

namespace tt {

namespace {

constexpr const char* kFileName = "prefs.json";
// Far above what the game stores (a few dozen keys); a larger file is not ours to parse.
constexpr size_t kMaxFileBytes = 1 << 20;

std::map<std::string, int> values;
std::string openPath;  // "" while in memory only
int batches = 0;       // Batch objects alive
bool unsaved = false;  // a change made during a batch

}  // namespace

// Why the file could not be used, or nullopt when it loaded into `out`.
std::optional<std::string> Prefs::parse(const std::string& text, std::map<std::string, int>& out) {
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (document.is_discarded()) return "not valid JSON";
  if (!document.is_object()) return "not a JSON object";
  for (const auto& [key, value] : document.items()) {
    // Unsigned integers above INT_MAX and every float or bool are refused alike.
    if (!value.is_number_integer()) return "the value of \"" + key + "\" is not an integer";
    if (value.is_number_unsigned()
            ? value.get<uint64_t>() > uint64_t(INT_MAX)
            : (value.get<int64_t>() < INT_MIN || value.get<int64_t>() > INT_MAX)) {
      return "the value of \"" + key + "\" is out of range";
    }
    out[key] = static_cast<int>(value.get<int64_t>());
  }
  return std::nullopt;
}

std::string Prefs::serialize(const std::map<std::string, int>& values) {
  // A key that is not valid UTF-8 is written with replacement characters rather than throwing.
  return nlohmann::json(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) +
         "\n";
}

namespace {

// Renames a bad file to the first free "<path>.corrupt-N". Returns the new path, or "" if
// the rename failed.
std::string keepAside(const std::string& path) {
  std::error_code ec;
  for (int n = 1; n < 100000; ++n) {
    const std::string candidate = path + ".corrupt-" + std::to_string(n);
    if (std::filesystem::exists(candidate, ec) || ec) continue;
    std::filesystem::rename(path, candidate, ec);
    return ec ? std::string() : candidate;
  }
  return {};
}

void save() {
  if (openPath.empty()) return;
  if (batches > 0) {
    unsaved = true;
    return;
  }
  const std::string text = Prefs::serialize(values);
  std::string error;
  if (!DurableFile::replace(openPath, text, &error)) {
    Log::error("Prefs: could not save " + openPath + " (" + error + ")");
  }
  BrowserStorage::changed();
}

}  // namespace

void Prefs::open(const std::string& directory, Access access) {
  close();
  const bool readOnly = access == Access::ReadOnly;
  std::error_code ec;
  if (!readOnly) std::filesystem::create_directories(directory, ec);
  const std::string path = (std::filesystem::path(directory) / kFileName).string();

  if (!readOnly) DurableFile::removeLeftovers(path);

  std::string text, reason;
  switch (readSmallFile(path, kMaxFileBytes, text, reason)) {
    case SmallFileRead::Missing:
      if (!readOnly) openPath = path;
      return;
    case SmallFileRead::Read:
      break;
    case SmallFileRead::NotRegular:
    case SmallFileRead::TooLarge:
    case SmallFileRead::Unreadable:
      // Not read, so not known to be bad: a passing failure must not cost a child's
      // progress. The file stays as it is and nothing is written over it in this run.
      Log::error("Prefs: " + path + " cannot be read (" + reason +
                 "); left in place, using defaults in memory only");
      return;
  }
  std::map<std::string, int> loaded;
  if (const auto problem = parse(text, loaded)) {
    reason = *problem;
  } else {
    values = std::move(loaded);
    if (!readOnly) openPath = path;
    return;
  }
  if (readOnly) {
    // The folder's owner keeps the evidence; this copy only plays on defaults.
    Log::error("Prefs: " + path + " is unusable (" + reason + "); using defaults in memory only");
    return;
  }

  const std::string aside = keepAside(path);
  if (aside.empty()) {
    Log::error("Prefs: " + path + " is unusable (" + reason +
               ") and could not be moved aside; using defaults in memory only");
    return;
  }
  Log::error("Prefs: " + path + " is unusable (" + reason + "); kept it as " + aside +
             " and started from defaults");
  openPath = path;
}

void Prefs::close() {
  values.clear();
  openPath.clear();
  unsaved = false;
}

std::string Prefs::defaultDirectory() {
  char* path = SDL_GetPrefPath("TinyTrips", "TinyTrips");
  if (!path) return {};
  std::string result(path);
  SDL_free(path);
  return result;
}

std::string Prefs::filePath() {
  return openPath;
}

int Prefs::getInt(const std::string& key, int defaultValue) {
  const auto it = values.find(key);
  return it == values.end() ? defaultValue : it->second;
}

void Prefs::setInt(const std::string& key, int value) {
  const auto [it, inserted] = values.try_emplace(key, value);
  if (!inserted) {
    if (it->second == value) return;
    it->second = value;
  }
  save();
}

bool Prefs::hasKey(const std::string& key) {
  return values.count(key) != 0;
}

void Prefs::deleteKey(const std::string& key) {
  if (values.erase(key) != 0) save();
}

void Prefs::deleteAll() {
  if (values.empty()) return;
  values.clear();
  save();
}

void Prefs::setInts(const std::vector<std::pair<std::string, int>>& changes) {
  Batch together;
  for (const auto& [key, value] : changes) setInt(key, value);
}

Prefs::Batch::Batch() {
  ++batches;
}

Prefs::Batch::~Batch() {
  if (--batches > 0 || !unsaved) return;
  unsaved = false;
  save();
}

std::map<std::string, int> Prefs::all() {
  return values;
}

}  // namespace tt
