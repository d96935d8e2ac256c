#include "platform/services/prefs.h"

#include <SDL.h>

#include <climits>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "platform/services/durable_file.h"
#include "platform/services/log.h"

namespace tt {

namespace {

constexpr const char* kFileName = "prefs.json";

std::map<std::string, int> values;
std::string openPath;  // "" while in memory only

// Why the file could not be used, or nullopt when it loaded into `out`.
std::optional<std::string> parseInto(const std::string& text, std::map<std::string, int>& out) {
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

// Reads the whole file through SDL. Returns nullopt with `missing` set when there is no file,
// nullopt with `missing` clear when it exists but cannot be read.
std::optional<std::string> readWholeFile(const std::string& path, bool& missing,
                                         std::string& reason) {
  std::error_code ec;
  missing = !std::filesystem::exists(path, ec) && !ec;
  if (missing) return std::nullopt;
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    reason = std::string("cannot open it (") + SDL_GetError() + ")";
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  for (;;) {
    const size_t got = SDL_RWread(file, buffer, 1, sizeof buffer);
    if (got == 0) break;
    text.append(buffer, got);
  }
  // SDL_RWread reports an error and the end of the file alike; the size tells them apart
  // (a directory, for one, opens but has no readable size).
  const Sint64 size = SDL_RWsize(file);
  SDL_RWclose(file);
  if (size < 0 || static_cast<Sint64>(text.size()) != size) {
    reason = "cannot read it";
    return std::nullopt;
  }
  return text;
}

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
  // A key that is not valid UTF-8 is written with replacement characters rather than throwing.
  const std::string text =
      nlohmann::json(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::string error;
  if (!DurableFile::replace(openPath, text, &error)) {
    Log::error("Prefs: could not save " + openPath + " (" + error + ")");
  }
}

}  // namespace

void Prefs::open(const std::string& directory) {
  close();
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  const std::string path = (std::filesystem::path(directory) / kFileName).string();

  std::filesystem::remove(DurableFile::temporaryPathFor(path), ec);

  bool missing = false;
  std::string reason;
  std::optional<std::string> text = readWholeFile(path, missing, reason);
  if (missing) {
    openPath = path;
    return;
  }
  if (text) {
    std::map<std::string, int> loaded;
    if (const auto problem = parseInto(*text, loaded)) {
      reason = *problem;
    } else {
      values = std::move(loaded);
      openPath = path;
      return;
    }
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

int Prefs::GetInt(const std::string& key, int defaultValue) {
  const auto it = values.find(key);
  return it == values.end() ? defaultValue : it->second;
}

void Prefs::SetInt(const std::string& key, int value) {
  const auto [it, inserted] = values.try_emplace(key, value);
  if (!inserted) {
    if (it->second == value) return;
    it->second = value;
  }
  save();
}

bool Prefs::HasKey(const std::string& key) {
  return values.count(key) != 0;
}

void Prefs::DeleteKey(const std::string& key) {
  if (values.erase(key) != 0) save();
}

void Prefs::DeleteAll() {
  if (values.empty()) return;
  values.clear();
  save();
}

std::map<std::string, int> Prefs::all() {
  return values;
}

}  // namespace tt
