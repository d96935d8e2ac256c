/*
 * Reads and writes whole files through SDL and turns failures to open or write into messages that
 * name the path.
 */
#include "platform/scene_data/text_file.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace tt {

bool readTextFile(const std::string& path, std::string& out, std::string& error) {
  // Opening a directory for reading succeeds here and reads nothing, which would then be
  // reported as a file with no JSON in it.
  std::error_code ignored;
  // The overload with an error code does not throw. A path it cannot examine counts as no
  // directory and goes on to SDL, which then decides whether it opens.
  if (std::filesystem::is_directory(path, ignored)) {
    error = "cannot read \"" + path + "\": it is a directory, not a file";
    return false;
  }
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) {
    error = "cannot open \"" + path + "\": " + SDL_GetError();
    return false;
  }
  // The size is not asked for in advance; chunks are appended until a read gives nothing. With
  // full reads, 40000 bytes arrive as 16384, 16384 and 7232.
  std::string text;
  char buf[16384];
  for (;;) {
    size_t n = SDL_RWread(rw, buf, 1, sizeof buf);
    if (n == 0) break;
    text.append(buf, n);
  }
  SDL_RWclose(rw);
  out = std::move(text);
  return true;
}

bool writeTextFile(const std::string& path, const std::string& text, std::string& error) {
  // Opening with "wb" empties an existing file at once, before the new text is written.
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "wb");
  if (!rw) {
    error = "cannot write \"" + path + "\": " + SDL_GetError();
    return false;
  }
  size_t written = text.empty() ? 0 : SDL_RWwrite(rw, text.data(), 1, text.size());
  bool closed = SDL_RWclose(rw) == 0;
  // Closing can flush buffered bytes, so a failed close counts as a failed write even when the
  // byte count matches.
  if (written != text.size() || !closed) {
    error = "cannot write \"" + path + "\": " + SDL_GetError();
    return false;
  }
  return true;
}

// Tests by opening for reading, so a file that exists but cannot be opened counts as missing.
bool fileExists(const std::string& path) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return false;
  SDL_RWclose(rw);
  return true;
}

}  // namespace tt
