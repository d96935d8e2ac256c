// Replacing a small file so that a crash or a power cut never leaves it half written.
//
// Rules:
// - replace() writes the new contents to temporaryPathFor(path) in the same directory,
//   flushes and fsyncs it, renames it over `path` and fsyncs the directory. After a crash at
//   any moment, `path` holds either the complete old contents or the complete new ones.
// - Each writer has a temporary file of its own (the process, a token drawn at its start, and
//   the thread are in its name), so two copies of the game, or two threads, writing the same
//   file never write into each other's temporary file.
// - A temporary file left by a crash holds nothing that `path` needs: whoever owns the file
//   (platform/services/data_folder_lock.h) may delete them all on start, removeLeftovers().
// - A full disk: the registered MakeRoom frees space and the write is tried again once.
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
  // The temporary file that replace() on this thread writes before the rename:
  // path + ".tmp-<process>-<token>-<thread>", the same on every call of one thread.
  static std::string temporaryPathFor(const std::string& path);
  // Deletes every temporary file of `path` that writers left, any writer's (and the old
  // shared path + ".tmp"). Only the folder's owner calls it: a live writer's would go too.
  static void removeLeftovers(const std::string& path);
  // What replace() calls, once, when a write meets a full disk (ENOSPC, EDQUOT): it frees
  // what can be made again (the art cache deletes entries) for about `bytes` and says
  // whether it freed anything; replace() then tries once more, so that what is saved wins
  // over what is cached. One for the run (nullptr: none); any thread.
  using MakeRoom = bool (*)(size_t bytes);
  static void setMakeRoom(MakeRoom makeRoom);

 private:
  static bool replaceOnce(const std::string& path, std::string_view contents,
                          std::string* errorMessage);
};

}  // namespace tt
