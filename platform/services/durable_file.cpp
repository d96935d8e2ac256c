/*
 * Writes a file's new contents under a temporary name and renames it over the old one, so a reader
 * of the path meets one whole version. replace() clears the thread's disk-full flag and runs
 * replaceOnce(); when that fails with the flag set, it calls the registered MakeRoom and may try
 * once more. Outside Windows the order is write, fsync, close, rename, directory fsync, and a step
 * that fails before the rename leaves the old file as it was. describeErrno() both words the error
 * and sets the flag.
 */
#include "platform/services/durable_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#if defined(_WIN32)
#include <SDL.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#if defined(_WIN32)
#include <process.h>
#define TT_PROCESS_ID _getpid()
#else
#define TT_PROCESS_ID ::getpid()
#endif

namespace tt {

namespace {

// Whether the last failed step of this thread's replace() found the disk full.
thread_local bool tDiskFull = false;

void setError(std::string* errorMessage, const std::string& what) {
  // The caller's text is built even when errorMessage is null, and the disk-full flag set in
  // describeErrno() depends on that.
  if (errorMessage) *errorMessage = what;
}

#if !defined(_WIN32)

// Must run right after the failed call, before another one changes errno.
std::string describeErrno(const char* step, const std::string& path) {
#if defined(EDQUOT)
  tDiskFull = errno == ENOSPC || errno == EDQUOT;
#else
  tDiskFull = errno == ENOSPC;
#endif
  return std::string(step) + " " + path + ": " + std::strerror(errno);
}

// write() may take fewer bytes than asked: of 10 bytes, 6 written leave `left` at 4 and the loop
// goes on from there.
bool writeAll(int fd, std::string_view contents) {
  const char* data = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

// Makes the rename itself durable: without this a power cut may bring back the old name.
bool syncDirectory(const std::string& directory, std::string* errorMessage) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    setError(errorMessage, describeErrno("open directory", directory));
    return false;
  }
  const bool synced = ::fsync(fd) == 0;
  if (!synced) setError(errorMessage, describeErrno("fsync directory", directory));
  ::close(fd);
  return synced;
}

#endif

}  // namespace

namespace {

constexpr const char* kTemporaryMark = ".tmp";

// This process among the writers: its id, and a token drawn once, since ids repeat (every
// browser tab is process 42) and may be reused after a crash.
const std::string& writerOfThisProcess() {
  static const std::string writer = [] {
    std::random_device random;
    char token[16];
    std::snprintf(token, sizeof token, "%08x", static_cast<unsigned>(random()));
    return std::to_string(TT_PROCESS_ID) + "-" + token;
  }();
  return writer;
}

int threadNumber() {
  // Numbers go out in the order threads first ask and are not handed out again when a thread ends.
  static std::atomic<int> next{0};
  thread_local const int number = next++;
  return number;
}

}  // namespace

std::string DurableFile::temporaryPathFor(const std::string& path) {
  return path + kTemporaryMark + "-" + writerOfThisProcess() + "-" + std::to_string(threadNumber());
}

void DurableFile::removeLeftovers(const std::string& path) {
  const std::filesystem::path file(path);
  std::filesystem::path directory = file.parent_path();
  if (directory.empty()) directory = ".";
  const std::string prefix = file.filename().string() + kTemporaryMark;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(directory, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // For "a.json" this matches "a.json.tmp" and "a.json.tmp-..." but not "a.json.tmpx", because
    // the longer form needs the dash.
    if (name == prefix || name.rfind(prefix + "-", 0) == 0) {
      // A separate code, so that one file that cannot be deleted does not end the loop.
      std::error_code ignored;
      std::filesystem::remove(it->path(), ignored);
    }
  }
}

namespace {
std::atomic<DurableFile::MakeRoom> gMakeRoom{nullptr};
}  // namespace

void DurableFile::setMakeRoom(MakeRoom makeRoom) {
  gMakeRoom = makeRoom;
}

bool DurableFile::replace(const std::string& path, std::string_view contents,
                          std::string* errorMessage) {
  tDiskFull = false;
  if (replaceOnce(path, contents, errorMessage)) return true;
  // Loaded once, so the null check and the call see the same pointer even if another thread
  // changes it.
  const MakeRoom makeRoom = gMakeRoom.load();
  // The order matters: MakeRoom gives up cached data, so it is reached only after a full disk.
  // *errorMessage may still hold the first failure when the retry succeeds.
  if (!tDiskFull || !makeRoom || !makeRoom(contents.size())) return false;
  return replaceOnce(path, contents, errorMessage);
}

bool DurableFile::replaceOnce(const std::string& path, std::string_view contents,
                              std::string* errorMessage) {
  // Same directory as `path`, since a rename cannot cross file systems.
  const std::string temporary = temporaryPathFor(path);
  std::string directory = std::filesystem::path(path).parent_path().string();
  if (directory.empty()) directory = ".";

#if defined(_WIN32)
  // No fsync through SDL here; rename still keeps the old file whole if the write fails.
  SDL_RWops* file = SDL_RWFromFile(temporary.c_str(), "wb");
  if (!file) {
    setError(errorMessage, "create " + temporary + ": " + SDL_GetError());
    return false;
  }
  const bool written = SDL_RWwrite(file, contents.data(), 1, contents.size()) == contents.size();
  const bool closed = SDL_RWclose(file) == 0;
  if (!written || !closed) {
    setError(errorMessage, "write " + temporary + ": " + SDL_GetError());
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  std::error_code renameError;
  std::filesystem::rename(temporary, path, renameError);
  if (renameError) {
    setError(errorMessage, "rename " + temporary + ": " + renameError.message());
    std::filesystem::remove(temporary, renameError);
    return false;
  }
  return true;
#else
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    setError(errorMessage, describeErrno("create", temporary));
    return false;
  }
  bool ok = writeAll(fd, contents);
  if (!ok) setError(errorMessage, describeErrno("write", temporary));
  // Before the rename, or a power cut could leave the new name on contents that never reached the
  // disk.
  if (ok && ::fsync(fd) != 0) {
    setError(errorMessage, describeErrno("fsync", temporary));
    ok = false;
  }
  // close() runs even after a failure, but `ok` keeps its error from replacing the first one.
  if (::close(fd) != 0 && ok) {
    setError(errorMessage, describeErrno("close", temporary));
    ok = false;
  }
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
    setError(errorMessage, describeErrno("rename", temporary));
    ok = false;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The new contents are in place; a failed directory sync only weakens power-cut safety.
  return syncDirectory(directory, errorMessage);
#endif
}

}  // namespace tt
