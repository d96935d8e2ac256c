// The renderer: draws the frame on SDL2's renderer.
//
// Frame (as a Subsystem):
//   draw        clear with Camera::main()'s backgroundColor (black without a camera), then
//               every drawing Drawable in order (drawable.h) through the main camera's view
//               (position 0, orthographicSize 5 without a camera)
//   gui(pass)   queued Gui::drawTexture calls of the previous pass are flushed (gui.h)
//   endFrame    the last pass is flushed; in window mode the frame is presented
//
// Headless (EngineConfig::headless) it draws with SDL's software renderer into a frame
// texture of Screen::width() x Screen::height(); no window or video driver is needed.
// Otherwise it opens a Window and draws straight into it; reading pixels or a screenshot of
// a window draws the last frame once more into an off-screen texture.
//
// A frame is recorded first (clear, clip rectangles, merged triangle lists) and sent to SDL
// at endFrame. When it is exactly the frame sent last time (same vertices, textures, clips)
// and the window has not been exposed or resized, nothing is sent or presented: a still
// screen costs no drawing. redrawnLastFrame() tells which happened.
//
// Ambient frames (window only, with holdsAmbientFrames): a frame whose only changes are those
// of ambient drawables (Drawable::setAmbientRate) is held back, not sent, until the slowest
// rate among them is due since the frame last shown; any other change shows the frame at once,
// the ambient ones with it. After kQuietAfterSeconds without input every drawable counts as
// ambient at kQuietFramesPerSecond (or its own rate, when higher). Headless and fixed-step
// runs never hold a frame back.
//
// A window keeps the frame it showed in a texture; a shown frame redraws only the pixels of
// the drawables that changed (where they were and where they are, every drawable over those
// pixels drawn again in order, clipped to them), then the texture is copied to the window.
// A moved camera, a changed draw order or a changed GUI redraws all of it.
//
// Coordinates of the draw calls below: "pixels" are screen pixels with y DOWN from the
// top-left corner (SDL's and IMGUI's convention); world points go through worldToPixel.
// Consecutive draws with the same texture are merged into one SDL_RenderGeometry call.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/render/texture.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace tt {

class Sprite;
class Window;
class Camera;
class Drawable;
class SubBufferCopy;

// One vertex of the renderer's triangle lists.
struct DrawVertex {
  Vec2 position;  // pixels, y down
  Color color;    // multiplies the texture
  Vec2 uv;        // 0..1 over the texture
};

class Renderer : public Subsystem {
 public:
  // Reads the current engine's config (headless or window, the size).
  Renderer();
  ~Renderer() override;
  // Adds a renderer to `engine` and returns it.
  static Renderer* addTo(Engine& engine);
  // The current engine's renderer, or nullptr.
  static Renderer* current();

  bool isHeadless() const { return window_ == nullptr; }
  Window* window() const { return window_.get(); }

  // Subsystem hooks.
  void sceneLoaded() override;
  void beginFrame() override;
  void draw() override;
  void gui(int pass) override;
  void endFrame() override;

  // --- the current view (valid during draw; set from the main camera) -----------------
  Vec2 worldToPixel(Vec3 world) const;
  float pixelsPerUnit() const { return viewPixelsPerUnit_; }  // screen pixels per unit

  // --- draw calls (for Drawables and UI code) ------------------------------------------
  // A sprite in world space: its quad (size, pivot) through `localToWorld`, mirrored by the
  // flips. Sliced: drawn at `slicedSize` units with the borders unscaled.
  void drawSprite(Sprite& sprite, const Mat4& localToWorld, Color color, bool flipX = false,
                  bool flipY = false);
  void drawSpriteSliced(Sprite& sprite, const Mat4& localToWorld, Vec2 slicedSize, Color color,
                        bool flipX = false, bool flipY = false);
  // Brightness of a folded band, 0..1: the lap is a little in shade under the body.
  static constexpr float kFoldShade = 0.86f;
  // A simple sprite with the band [bandBottom, bandTop] (local units from the pivot, +y up)
  // squashed to `kept` of its height and the part under it moved up to meet it; nothing
  // under `cut` is drawn.
  void drawSpriteFolded(Sprite& sprite, const Mat4& localToWorld, Color color, bool flipX,
                        bool flipY, float bandTop, float bandBottom, float kept, float cut);
  // A sprite into a pixel rectangle (min = top-left). Sliced: borders drawn at
  // `pixelsPerSourcePixel` screen pixels per source pixel.
  void drawSpriteScreen(Sprite& sprite, Rect pixels, Color color, bool sliced = false,
                        float pixelsPerSourcePixel = 1);
  // A texture (nullptr: plain white) into a pixel rectangle, uv min/max over the texture.
  void drawTextureScreen(const Texture* texture, Rect pixels, Color color,
                         Rect uv = {{0, 0}, {1, 1}});
  // Indexed triangles; texture nullptr means untextured (vertex colours only).
  void drawTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount,
                     const int* indices, int indexCount);
  // Limits drawing to a pixel rectangle; nullptr removes the limit.
  void setClipRect(const Rect* pixels);
  // Sends whatever is merged so far to SDL (done automatically on texture change).
  void flush();

  // --- textures ------------------------------------------------------------------------
  // Owned by the renderer; freed with destroyTexture or with the renderer.
  Texture* createTexture(SDL_Surface* surface);
  Texture* createTextureRGBA(int width, int height, const uint32_t* rgba);  // 0xRRGGBBAA
  void destroyTexture(Texture* texture);
  // A 1x1 white texture (tinted by the draw colour).
  Texture* whiteTexture() const { return white_; }
  // Changes on every new renderer; sprites cache textures against it.
  uint64_t serial() const { return serial_; }

  // --- art ---------------------------------------------------------------------------
  // Asks the ArtCache for every vector sprite the current scene draws now, at the size it
  // is drawn, without drawing anything; with `wait`, returns when all of it is ready. Done
  // on every scene load (not waiting: the workers start while the objects start) and again
  // before the scene's first frame is drawn (waiting), so that no frame of play waits.
  void preloadArt(bool wait);
  // True while preloadArt walks the scene (sprites then only ask for their art).
  bool preloading() const { return preloading_; }
  // Whether a sprite whose art is still being made is waited for at draw (headless: every
  // frame complete and reproducible) or drawn once ready (window: no hitch).
  bool waitsForArt() const { return waitsForArt_; }
  void setWaitsForArt(bool wait) { waitsForArt_ = wait; }

  // --- reading the frame ---------------------------------------------------------------
  // PNG of the last drawn frame. False (logged) on failure.
  bool saveScreenshot(const std::string& pngPath);
  // RGBA pixels (0xRRGGBBAA, rows top first) of the last drawn frame.
  std::vector<uint32_t> readPixels(int& width, int& height);
  // One pixel, x right and y down from the top-left; alpha is 1.
  Color pixel(int x, int y);

  // Counters of the last drawn frame.
  int drawCallCount() const { return drawCalls_; }
  int drawnCount() const { return drawnLastFrame_; }
  // Whether the last frame was sent to SDL (false: identical to the one before, skipped).
  bool redrawnLastFrame() const { return redrawn_; }
  // Frames sent to SDL since the renderer was made.
  int64_t redrawCount() const { return redraws_; }
  // Ambient frames held back (window only; off until the run loop turns it on).
  void setHoldsAmbientFrames(bool on) { holdsAmbient_ = on; }
  bool holdsAmbientFrames() const { return holdsAmbient_; }
  // Seconds until the changes of a held-back ambient frame are due on screen; negative when
  // no frame is held back.
  double secondsUntilAmbientDue() const;
  // Whether the window's back buffer, never swapped, holds the frame shown (sub_buffer_copy.h)
  // rather than a texture.
  bool keepsFrameInBackBuffer() const { return subBuffer_ != nullptr; }
  // A window nobody touched for this long shows its changes at kQuietFramesPerSecond: what
  // moves then moves by itself (waves, breathing, a boat going by).
  static constexpr double kQuietAfterSeconds = 3;
  static constexpr double kQuietFramesPerSecond = 4;

  SDL_Renderer* handle() const { return sdl_; }  // engine code only
  // Upright quads go to whole pixels (the software renderer cuts their rectangles, see
  // renderer.cpp); others are drawn where they fall.
  bool snapsUprightQuads() const { return snapsUprightQuads_; }

 private:
  struct GuiItem {
    int depth;
    int sequence;
    Rect pixels;
    const Texture* texture;
    Color color;
  };
  friend class Gui;
  // Pixels of the target, x1 and y1 past the end; empty when x1 <= x0 or y1 <= y0.
  struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
  };
  // One recorded step of a frame.
  struct Command {
    enum Kind : uint8_t { kClear, kClip, kNoClip, kGeometry } kind;
    uint8_t r = 0, g = 0, b = 0;       // kClear
    int x = 0, y = 0, w = 0, h = 0;    // kClip
    const Texture* texture = nullptr;  // kGeometry; nullptr: untextured
    uint64_t textureId = 0;
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    bool operator==(const Command& o) const;
  };
  void ensureTarget();
  void finishFrame();
  // Sends recorded commands; with `bound`, nothing outside that pixel rectangle changes.
  void submit(const std::vector<Command>& commands, const void* vertices, const int* indices,
              const PixelBox* bound = nullptr);
  void setView();
  void sortDrawables();
  void flushGui();
  void queueGui(GuiItem item) { guiQueue_.push_back(item); }

  std::unique_ptr<Window> window_;
  SDL_Surface* surface_ = nullptr;  // headless target
  SDL_Renderer* sdl_ = nullptr;
  SDL_Texture* frame_ = nullptr;  // window mode target
  int targetWidth_ = 0, targetHeight_ = 0;
  std::vector<std::unique_ptr<Texture>> textures_;
  Texture* white_ = nullptr;
  uint64_t serial_;
  // The view of the current frame.
  Vec2 viewCenter_{0, 0};
  float viewPixelsPerUnit_ = 108;
  float halfWidth_ = 960, halfHeight_ = 540;
  // Merged geometry waiting for flush.
  const Texture* batchTexture_ = nullptr;
  struct RawVertex {  // laid out like SDL_Vertex
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
  };
  std::vector<RawVertex> batchVertices_;
  std::vector<int> batchIndices_;
  // The frame being recorded and the one sent last.
  std::vector<Command> commands_, lastCommands_;
  std::vector<RawVertex> frameVertices_, lastVertices_;
  std::vector<int> frameIndices_, lastIndices_;
  bool recording_ = false;
  bool lastValid_ = false;  // lastCommands_ is what the target shows
  // What each drawable recorded this frame (by sorted index) and in the frame last shown:
  // a hash of its geometry and the pixels it covers. They tell a frame whose only changes are
  // ambient from one that must be shown at once, and which parts of the window to redraw.
  struct Shown {
    const Drawable* drawable;  // compared, never followed: it may be gone
    uint64_t signature;
    PixelBox box;
  };
  double framesPerSecondNeeded();
  void showInWindow();
  void hashVertices(const RawVertex* vertices, int count, int indexCount, uint64_t textureId);
  uint64_t drawHash_ = 0;  // of the drawable being drawn, or of the clear and the GUI
  PixelBox drawBox_;       // of the drawable being drawn
  std::vector<Shown> drawn_, shown_;
  uint64_t looseHash_ = 0, shownLooseHash_ = 0;
  uint64_t shownAt_ = 0;     // performance counter when the last frame was shown
  uint64_t ambientDue_ = 0;  // when the held-back frame is due; 0: none held back
  bool holdsAmbient_ = false;
  bool heldBack_ = false;  // this frame is not recorded (a quiet window before its due time)
  // Window mode: the frame last shown, kept whole, so that a frame in which a few things
  // moved redraws only where they were and are (the rest stays as composed).
  SDL_Texture* windowFrame_ = nullptr;
  std::unique_ptr<SubBufferCopy> subBuffer_;  // instead of windowFrame_, where the GL has it
  int windowFrameWidth_ = 0, windowFrameHeight_ = 0;
  bool redrawn_ = false;
  int64_t redraws_ = 0;
  int drawCalls_ = 0;
  int drawnLastFrame_ = 0;
  // Sorted drawables of the last frame.
  std::vector<std::pair<uint64_t, Drawable*>> sorted_;
  std::vector<GuiItem> guiQueue_;
  bool frameDrawn_ = false;
  bool preloading_ = false;
  bool preloadBeforeFirstFrame_ = false;
  bool dropUntakenArt_ = false;
  bool waitsForArt_ = true;
  bool snapsUprightQuads_ = false;
};

}  // namespace tt
