// Replacing a small file so that a crash or a power cut never leaves it half written.
//
// Rules:
// - replace() writes the new contents to temporaryPathFor(path) in the same directory,
//   flushes and fsyncs it, renames it over `path` and fsyncs the directory. After a crash at
//   any moment, `path` holds either the complete old contents or the complete new ones.
// - A temporary file left by a crash holds nothing that `path` needs: whoever owns the file
//   may delete it on start.
// - This is the one place in the engine that calls POSIX file functions (open, fsync,
//   rename): SDL_RWops cannot fsync. Everything else reads and writes through SDL.
#pragma once

#include <string>
#include <string_view>

namespace tt {

class DurableFile {
 public:
  // Replaces the file at `path` (UTF-8) with `contents`. Returns false on failure, with the
  // reason in *errorMessage when given. The old file is then untouched, except when only the
  // last step (the directory fsync) failed: the new contents are in place but may not survive
  // a power cut.
  static bool replace(const std::string& path, std::string_view contents,
                      std::string* errorMessage = nullptr);
  // The temporary file that replace() writes before the rename: path + ".tmp".
  static std::string temporaryPathFor(const std::string& path);
};

}  // namespace tt
