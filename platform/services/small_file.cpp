#include "platform/services/small_file.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace tt {

namespace {

const char* kindOf(std::filesystem::file_type type) {
  switch (type) {
    case std::filesystem::file_type::directory:
      return "a directory";
    case std::filesystem::file_type::fifo:
      return "a FIFO";
    case std::filesystem::file_type::character:
    case std::filesystem::file_type::block:
      return "a device";
    case std::filesystem::file_type::socket:
      return "a socket";
    default:
      return "not a regular file";
  }
}

}  // namespace

SmallFileRead readSmallFile(const std::string& path, size_t maxBytes, std::string& text,
                            std::string& why) {
  text.clear();
  std::error_code ec;
  // The link's target counts: a link to /dev/zero is a device.
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) return SmallFileRead::Missing;
  if (ec) {
    why = "cannot look at it (" + ec.message() + ")";
    return SmallFileRead::Unreadable;
  }
  if (status.type() != std::filesystem::file_type::regular) {
    why = std::string("it is ") + kindOf(status.type()) + ", not a regular file";
    return SmallFileRead::NotRegular;
  }
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    why = std::string("cannot open it (") + SDL_GetError() + ")";
    return SmallFileRead::Unreadable;
  }
  // One byte past the limit tells a file at the limit from a larger one.
  char buffer[4096];
  bool failed = false;
  while (text.size() <= maxBytes) {
    const size_t want = std::min(sizeof buffer, maxBytes + 1 - text.size());
    const size_t got = SDL_RWread(file, buffer, 1, want);
    if (got == 0) {
      // SDL reports an error and the end of the file alike; the size tells them apart.
      const Sint64 size = SDL_RWsize(file);
      failed = size < 0 || static_cast<Sint64>(text.size()) != size;
      break;
    }
    text.append(buffer, got);
  }
  SDL_RWclose(file);
  if (text.size() > maxBytes) {
    text.clear();
    why = "it is larger than " + std::to_string(maxBytes) + " bytes";
    return SmallFileRead::TooLarge;
  }
  if (failed) {
    text.clear();
    why = "cannot read it";
    return SmallFileRead::Unreadable;
  }
  return SmallFileRead::Read;
}

}  // namespace tt
