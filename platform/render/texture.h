// A GPU (or software) image owned by the Renderer. Game code only passes Texture pointers
// around (Gui::drawTexture); the renderer and the engine's UI/text code create them.
#pragma once

#include <cstdint>

struct SDL_Texture;

namespace tt {

class Texture {
 public:
  Texture(SDL_Texture* handle, int width, int height)
      : handle_(handle), width_(width), height_(height), id_(nextId()) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }    // pixels
  int height() const { return height_; }  // pixels
  // The SDL texture; engine code only.
  SDL_Texture* handle() const { return handle_; }
  // Unique for the run (an address can be reused by a later texture; an id is not).
  uint64_t id() const { return id_; }

 private:
  static uint64_t nextId() {
    static uint64_t next = 1;
    return next++;
  }
  SDL_Texture* handle_;
  int width_;
  int height_;
  uint64_t id_;
};

}  // namespace tt
