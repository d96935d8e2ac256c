#include "platform/scene_data/text_file.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace tt {

bool readTextFile(const std::string& path, FileKind kind, std::string& out, std::string& error) {
  std::string text, why;
  if (readFile(path, kind, text, why) != SmallFileRead::Read) {
    error = readError(path, why);
    return false;
  }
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

bool fileExists(const std::string& path) {
  std::error_code ec;
  // Only "nothing there" is no file; a status that cannot be taken (a folder on the way that
  // cannot be entered) is left to the reader to explain.
  if (std::filesystem::status(path, ec).type() != std::filesystem::file_type::not_found)
    return true;
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");  // an asset inside an Android app
  if (!rw) return false;
  SDL_RWclose(rw);
  return true;
}

}  // namespace tt
