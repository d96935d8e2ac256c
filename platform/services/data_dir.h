// Where the game keeps its data (preferences, analytics): a directory given on the command
// line, or the platform's per-user data directory.
#pragma once

#include <string>
#include <string_view>

namespace tt {

class DataDirectory {
 public:
  // `explicitDirectory` (created with its parents if missing) when it is not empty, else
  // Prefs::defaultDirectory(). Returns "" with a Log::error when the directory cannot be
  // created or the platform has none; the services then run in memory only.
  static std::string resolve(std::string_view explicitDirectory);
};

}  // namespace tt
