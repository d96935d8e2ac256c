// Anything the Renderer draws: sprite, line and particle renderers, and UI canvases.
//
// Rules:
// - A drawable is drawn while it is "drawing": call beginDrawing() from OnEnable and
//   endDrawing() from OnDisable (the destructor also ends it). So only active-and-enabled
//   components draw, and the renderer never walks the scene to find them.
// - World drawables are drawn first, sorted by (sorting layer index, order, creation
//   number); the creation number is a counter taken when the drawable is constructed, so of
//   two drawables with equal layer and order the one created later draws on top.
// - Screen-space overlay drawables (UI canvases) draw after every world drawable, sorted
//   among themselves by the same key. Then come the immediate-mode GUI passes (gui.h).
// - Ambient motion (a clock's hand, a slow swell) needs only a few frames a second:
//   setAmbientRate(n) lets a window show this drawable's changes at n frames a second while
//   nothing else on screen changes (renderer.h). Headless and fixed-step runs show every
//   frame whole, so screenshots and scripted visits do not depend on it.
#pragma once

#include <cstdint>

namespace tt {

class Renderer;

class Drawable {
 public:
  Drawable();
  virtual ~Drawable();
  Drawable(const Drawable&) = delete;
  Drawable& operator=(const Drawable&) = delete;

  // The sort key parts; read once per drawn frame.
  virtual int drawLayer() const = 0;  // SortingLayers::index of the layer
  virtual int drawOrder() const = 0;  // order inside the layer
  virtual bool screenSpaceOverlay() const { return false; }
  // Draws through the renderer's draw calls (renderer.h).
  virtual void draw(Renderer& renderer) = 0;

  uint64_t creationNumber() const { return creation_; }
  bool isDrawing() const { return listIndex_ >= 0; }

  // Frames a second this drawable's changes alone need on screen; 0 (the default): every
  // frame in which it changes is shown.
  void setAmbientRate(float framesPerSecond) {
    ambientRate_ = framesPerSecond > 0 ? framesPerSecond : 0;
  }
  float ambientRate() const { return ambientRate_; }

 protected:
  void beginDrawing();
  void endDrawing();

 private:
  friend class Renderer;
  uint64_t creation_;
  int listIndex_ = -1;
  float ambientRate_ = 0;
};

}  // namespace tt
