/*
 * Reads a whole file into a string under a byte limit and turns a failure into a result code plus
 * a reason in words. readFile picks the limit from the kind and calls readSmallFile, which empties
 * both outputs first. Outside Windows the bytes come through stat, open and read, and SDL is tried
 * only when the file system reports no such file; on Windows std::filesystem checks the type and
 * SDL does the reading. Both read loops ask for at most one byte beyond the limit.
 */
#include "platform/services/small_file.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tt {

namespace {

constexpr size_t kMB = size_t(1) << 20;

// "Permission denied" -> "permission denied", to sit inside a sentence.
std::string inWords(std::string reason) {
  // tolower is undefined for a negative char, so the byte goes through unsigned char first.
  if (!reason.empty()) reason[0] = static_cast<char>(std::tolower((unsigned char)reason[0]));
  return reason;
}

std::string tooLarge(size_t maxBytes) {
  return "it is larger than " + std::to_string(maxBytes) + " bytes";
}

// Reads what SDL opened, up to one byte past the limit (which tells a file at the limit from
// a larger one).
SmallFileRead readThroughSdl(SDL_RWops* file, size_t maxBytes, std::string& bytes,
                             std::string& why) {
  // Takes ownership of `file`: it is closed on each way out, so the caller must not touch it
  // afterwards.
  const Sint64 size = SDL_RWsize(file);
  // A size known to exceed the limit is refused before reading. A negative size means SDL cannot
  // tell, so the loop below has to find out.
  if (size > 0 && static_cast<uint64_t>(size) > maxBytes) {
    SDL_RWclose(file);
    why = tooLarge(maxBytes);
    return SmallFileRead::TooLarge;
  }
  char buffer[16384];
  bool failed = false;
  while (bytes.size() <= maxBytes) {
    // With a limit of 1048576, 64 full blocks of 16384 bring the text exactly to the limit; `want`
    // is then 1, and getting that byte proves the file too large.
    const size_t want = std::min(sizeof buffer, maxBytes + 1 - bytes.size());
    const size_t got = SDL_RWread(file, buffer, 1, want);
    if (got == 0) {
      // SDL reports an error and the end of the file alike; the size tells them apart.
      failed = size < 0 || static_cast<Sint64>(bytes.size()) != size;
      break;
    }
    bytes.append(buffer, got);
  }
  SDL_RWclose(file);
  // Tested before `failed`, and the bytes are dropped, so a caller never receives a truncated
  // file.
  if (bytes.size() > maxBytes) {
    bytes.clear();
    why = tooLarge(maxBytes);
    return SmallFileRead::TooLarge;
  }
  if (failed) {
    bytes.clear();
    why = "cannot read it (" + inWords(SDL_GetError()) + ")";
    return SmallFileRead::Unreadable;
  }
  return SmallFileRead::Read;
}

#if !defined(_WIN32)

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

SmallFileRead notRegular(mode_t mode, std::string& why) {
  why = std::string("it is ") + kindOf(mode) + ", not a regular file";
  return SmallFileRead::NotRegular;
}

// Only ENOENT becomes Missing, the one result that sends readSmallFile on to SDL. Other errors,
// such as a refused permission, stay Unreadable with the system's text.
SmallFileRead fromErrno(int error, std::string& why) {
  if (error == ENOENT) {
    why = "there is no such file";
    return SmallFileRead::Missing;
  }
  why = inWords(std::strerror(error));
  return SmallFileRead::Unreadable;
}

// The file system's way: the type is checked before opening (a device is never opened) and
// again on what was opened (the path may have changed in between); O_NONBLOCK keeps a FIFO
// from waiting for a writer; errno gives the exact reason.
SmallFileRead readPosix(const std::string& path, size_t maxBytes, std::string& bytes,
                        std::string& why) {
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0) return fromErrno(errno, why);
  if (!S_ISREG(before.st_mode)) return notRegular(before.st_mode, why);
  // O_NOCTTY keeps a terminal from becoming the process's controlling one, and O_CLOEXEC keeps the
  // descriptor out of programs started by exec.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return fromErrno(errno, why);
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    // close() may change errno, so the fstat error is saved before it.
    const int error = errno;
    ::close(fd);
    return S_ISREG(opened.st_mode) ? fromErrno(error, why) : notRegular(opened.st_mode, why);
  }
  // Checked before the reserve below, so the size a file claims cannot cause an allocation beyond
  // the limit.
  if (static_cast<uint64_t>(opened.st_size) > maxBytes) {
    ::close(fd);
    why = tooLarge(maxBytes);
    return SmallFileRead::TooLarge;
  }
  bytes.reserve(static_cast<size_t>(opened.st_size));
  char buffer[16384];
  // An error is kept here rather than returned from inside the loop, so that the descriptor is
  // closed in one place.
  int error = 0;
  // A file that grows while it is read still stops one byte past the limit.
  while (bytes.size() <= maxBytes) {
    const size_t want = std::min(sizeof buffer, maxBytes + 1 - bytes.size());
    const ssize_t got = ::read(fd, buffer, want);
    if (got < 0) {
      // A signal interrupted the call before any data arrived; nothing is lost, so the read is
      // simply repeated.
      if (errno == EINTR) continue;
      error = errno;
      break;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  if (bytes.size() > maxBytes) {
    bytes.clear();
    why = tooLarge(maxBytes);
    return SmallFileRead::TooLarge;
  }
  // What was read before the error is discarded: a partial text must not pass for the file.
  if (error != 0) {
    bytes.clear();
    why = "cannot read it (" + inWords(std::strerror(error)) + ")";
    return SmallFileRead::Unreadable;
  }
  return SmallFileRead::Read;
}

#endif

}  // namespace

size_t maxBytesOf(FileKind kind) {
  switch (kind) {
    case FileKind::Scene:
      return 16 * kMB;
    case FileKind::Project:
      return 1 * kMB;
    case FileKind::Template:
    case FileKind::Animation:
      return 4 * kMB;
    case FileKind::Svg:
      return 8 * kMB;
    case FileKind::SpriteSettings:
      return 64 * 1024;
    case FileKind::Image:
      return 32 * kMB;
    case FileKind::AudioClip:
      return 32 * kMB;
    case FileKind::Font:
      return 32 * kMB;
    case FileKind::TextTable:
      return 1 * kMB;
    case FileKind::Timeline:
      return 64 * kMB;
    case FileKind::Preferences:
      return 1 * kMB;
    case FileKind::Analytics:
      return 64 * kMB;
    case FileKind::ArtCacheEntry:
      // The largest picture (4096 x 4096, 4 bytes a pixel) and room for a header.
      return 64 * kMB + 64 * 1024;
    case FileKind::Save:
      return 4 * kMB;
    case FileKind::RunOutput:
      return 512 * kMB;
  }
  // Reached only by a value outside the enumerators, which gets one of the smaller limits.
  return 1 * kMB;
}

const char* nameOf(FileKind kind) {
  switch (kind) {
    case FileKind::Scene:
      return "scene";
    case FileKind::Project:
      return "project file";
    case FileKind::Template:
      return "template";
    case FileKind::Animation:
      return "animation";
    case FileKind::Svg:
      return "SVG art";
    case FileKind::SpriteSettings:
      return "sprite settings";
    case FileKind::Image:
      return "image";
    case FileKind::AudioClip:
      return "sound";
    case FileKind::Font:
      return "font";
    case FileKind::TextTable:
      return "text table";
    case FileKind::Timeline:
      return "input timeline";
    case FileKind::Preferences:
      return "preferences";
    case FileKind::Analytics:
      return "analytics";
    case FileKind::ArtCacheEntry:
      return "art-cache entry";
    case FileKind::Save:
      return "save";
    case FileKind::RunOutput:
      return "run output";
  }
  return "file";
}

SmallFileRead readFile(const std::string& path, FileKind kind, std::string& bytes,
                       std::string& why) {
  const SmallFileRead result = readSmallFile(path, maxBytesOf(kind), bytes, why);
  // For a project file the reason becomes "it is larger than 1048576 bytes, the limit for a
  // project file". A direct caller of readSmallFile gets just the first half.
  if (result == SmallFileRead::TooLarge) why += ", the limit for a " + std::string(nameOf(kind));
  return result;
}

SmallFileRead readSmallFile(const std::string& path, size_t maxBytes, std::string& bytes,
                            std::string& why) {
  // The readers append to `bytes` and count its length against the limit, so leftovers from an
  // earlier call would spoil both the content and the check.
  bytes.clear();
  why.clear();
#if !defined(_WIN32)
  const SmallFileRead result = readPosix(path, maxBytes, bytes, why);
  if (result != SmallFileRead::Missing) return result;
  // Not in the file system: perhaps packed inside the app (Android's assets).
  SDL_RWops* packed = SDL_RWFromFile(path.c_str(), "rb");
  // `why` still holds "there is no such file" from readPosix, which suits this result.
  if (!packed) return SmallFileRead::Missing;
  // The packed copy was found, so the file system's reason no longer applies.
  why.clear();
  return readThroughSdl(packed, maxBytes, bytes, why);
#else
  std::error_code ec;
  // The link's target counts: a link to a device is a device.
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  // Tested before `ec`, because status() can set an error code for a missing path as well.
  if (status.type() == std::filesystem::file_type::not_found) {
    why = "there is no such file";
    return SmallFileRead::Missing;
  }
  if (ec) {
    why = inWords(ec.message());
    return SmallFileRead::Unreadable;
  }
  if (status.type() != std::filesystem::file_type::regular) {
    why = status.type() == std::filesystem::file_type::directory
              ? "it is a directory, not a regular file"
              : "it is not a regular file";
    return SmallFileRead::NotRegular;
  }
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    why = "cannot open it (" + inWords(SDL_GetError()) + ")";
    return SmallFileRead::Unreadable;
  }
  return readThroughSdl(file, maxBytes, bytes, why);
#endif
}

std::string readError(const std::string& path, const std::string& why) {
  return "cannot read \"" + path + "\": " + why;
}

std::string whyNotAFile(const std::string& path) {
#if !defined(_WIN32)
  struct stat status {};
  // A path that does not exist yet is fine for a writer, so ENOENT gives an empty string; other
  // stat errors are reported.
  if (::stat(path.c_str(), &status) != 0)
    return errno == ENOENT ? std::string() : inWords(std::strerror(errno));
  if (S_ISREG(status.st_mode)) return {};
  std::string why;
  // Called only for its wording, so reader and writer messages match; the returned result is not
  // needed.
  notRegular(status.st_mode, why);
  return why;
#else
  std::error_code ec;
  const auto type = std::filesystem::status(path, ec).type();
  if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::regular)
    return {};
  return ec ? inWords(ec.message()) : "it is not a regular file";
#endif
}

}  // namespace tt
