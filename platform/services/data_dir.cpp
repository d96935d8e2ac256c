/*
 * Picks the data directory: the explicit one, created if needed, or the platform default, with ""
 * telling the caller that nothing can be saved.
 */
#include "platform/services/data_dir.h"

#include <filesystem>
#include <system_error>

#include "platform/log.h"
#include "platform/services/prefs.h"

namespace tt {

std::string DataDirectory::resolve(std::string_view explicitDirectory) {
  if (explicitDirectory.empty()) {
    std::string directory = Prefs::defaultDirectory();
    if (directory.empty()) Log::error("No data directory on this platform; nothing will be saved");
    return directory;
  }
  const std::string directory(explicitDirectory);
  std::error_code ec;
  std::filesystem::create_directories(directory, ec);
  // ec is tested first, because is_directory() reuses it and would overwrite the reason why the
  // creation failed.
  if (ec || !std::filesystem::is_directory(directory, ec)) {
    Log::error("Cannot use the data directory " + directory + " (" +
               (ec ? ec.message() : std::string("not a directory")) + "); nothing will be saved");
    return {};
  }
  return directory;
}

}  // namespace tt
