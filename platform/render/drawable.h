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

 protected:
  void beginDrawing();
  void endDrawing();

 private:
  friend class Renderer;
  uint64_t creation_;
  int listIndex_ = -1;
};

}  // namespace tt
