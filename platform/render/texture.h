// A GPU (or software) image owned by the Renderer. Game code only passes Texture pointers
// around (Gui::DrawTexture); the renderer and the engine's UI/text code create them.
#pragma once

struct SDL_Texture;

namespace tt {

class Texture {
 public:
  Texture(SDL_Texture* handle, int width, int height)
      : handle_(handle), width_(width), height_(height) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }    // pixels
  int height() const { return height_; }  // pixels
  // The SDL texture; engine code only.
  SDL_Texture* handle() const { return handle_; }

 private:
  SDL_Texture* handle_;
  int width_;
  int height_;
};

}  // namespace tt
