/*
 * Turns the scene's drawables and queued screen pieces into a list of recorded commands (clear,
 * clip, textured triangles) and sends that list to SDL when it differs from the frame last shown.
 * Drawing runs in a fixed order: draw() starts a recording and visits the drawables by sort key,
 * endFrame() adds the queued GUI, and finishFrame() compares the result with the last frame and
 * then shows, skips or postpones it. The sprite methods build quads or grids that end in
 * drawTriangles(), which batches them by texture until flush() records the batch. Hashes and pixel
 * boxes gathered per drawable on the way let a window repaint just the parts that changed. Without
 * a usable window the same commands go into an off-screen texture, which the pixel-reading methods
 * use directly.
 */
#include "platform/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/render/art_cache.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/sub_buffer_copy.h"
#include "platform/render/triangle_clip.h"
#include "platform/render/window.h"

namespace tt {

namespace {
// Counting starts at 1, so no renderer gets serial 0, and a renderer made after another was
// destroyed still has a different serial.
std::atomic<uint64_t> gNextSerial{1};

// A window frame's share of making art where there are no worker threads (half a frame).
constexpr double kArtSecondsPerFrame = 0.008;

constexpr uint64_t kHashSeed = 0x84222325cbf29ce4ull;
// Folds one value into a running hash. The result depends on the order of the calls, so the same
// values mixed in another order give another hash. The final shift brings high bits down, because
// the multiplication alone carries changes only upwards.
uint64_t mixHash(uint64_t h, uint64_t v) {
  h ^= v;
  h *= 0x100000001b3ull;
  return h ^ (h >> 29);
}

uint8_t toByte(float v) {
  // Adding 0.5 rounds to the nearest step, where the cast alone would cut down: 0.5 becomes 127.5
  // + 0.5 = 128, and 1.0 becomes 255.5, cut to 255.
  return static_cast<uint8_t>(clamp01(v) * 255.0f + 0.5f);
}

// Sort key: overlay flag, layer, order, creation number (highest bits first).
uint64_t sortKey(const Drawable& d) {
  uint64_t overlay = d.screenSpaceOverlay() ? 1 : 0;
  uint64_t layer = static_cast<uint64_t>(std::clamp(d.drawLayer(), 0, 255));
  // Negative orders are shifted up by 2^19 so that they compare correctly as unsigned bits: order
  // -1 is stored as 524287, order 0 as 524288. The clamp keeps the field within its 20 bits; a
  // larger value would spill into the layer above it.
  int64_t order = std::clamp(d.drawOrder(), -(1 << 19), (1 << 19) - 1) + (1 << 19);
  return (overlay << 63) | (layer << 55) | (static_cast<uint64_t>(order) << 35) |
         (d.creationNumber() & ((uint64_t(1) << 35) - 1));
}
}  // namespace

Renderer::Renderer() : serial_(gNextSerial++) {
  const EngineConfig& config = Engine::current().config();
  IMG_Init(IMG_INIT_PNG);
  if (!config.headless) {
    WindowDef def;
    def.width = config.width;
    def.height = config.height;
    window_ = std::make_unique<Window>(def);
    if (window_->isOpen()) {
      // SDL reads this hint when a texture is created, so it has to be set before the first one is
      // made.
      SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
      Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
      sdl_ = SDL_CreateRenderer(window_->handle(), -1, flags | SDL_RENDERER_ACCELERATED);
      // An accelerated renderer is tried first, then a software one for the same window. If both
      // fail, the window is given up below and drawing goes off-screen.
      if (!sdl_) sdl_ = SDL_CreateRenderer(window_->handle(), -1, flags | SDL_RENDERER_SOFTWARE);
      if (!sdl_) Log::error(std::string("No renderer for the window: ") + SDL_GetError());
    } else {
      Log::error("No window could be opened; drawing off-screen");
      window_.reset();
    }
  }
  if (!sdl_) {
    // From here on a window_ that is set means sdl_ draws into it; the other methods test window_
    // alone to tell the two modes apart.
    window_.reset();
    // Off-screen: everything goes into the frame texture, this surface is never drawn.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
  }
  if (!sdl_) {
    Log::error(std::string("No renderer could be made: ") + SDL_GetError());
    return;
  }
  waitsForArt_ = window_ == nullptr;
  if (window_) subBuffer_ = SubBufferCopy::find(sdl_);
  SDL_RendererInfo info{};
  // Asked of the renderer that was really made, since a window may also have ended up with the
  // software one.
  snapsUprightQuads_ =
      SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  uint32_t white = 0xffffffffu;
  // Needs sdl_, because createTexture returns null without it. drawTextureScreen uses this single
  // white pixel for solid rectangles, coloured by the vertices.
  white_ = createTextureRGBA(1, 1, &white);
  batchVertices_.reserve(4096);
  batchIndices_.reserve(6144);
  // sorted_ starts empty, so the first sort has to copy the whole draw list even if nothing was
  // added to it lately.
  DrawList::get().changed = true;
}

Renderer::~Renderer() {
  textures_.clear();  // SDL frees the textures with the renderer
  if (frame_) SDL_DestroyTexture(frame_);
  if (windowFrame_) SDL_DestroyTexture(windowFrame_);
  // The SDL renderer goes before the surface or window it draws on.
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
  window_.reset();
  DrawList::get().changed = true;
}

Renderer* Renderer::addTo(Engine& engine) {
  return engine.addSubsystem(std::make_unique<Renderer>());
}

// Returns null while there is no engine, so callers have to check the result.
Renderer* Renderer::current() {
  Engine* e = Engine::currentOrNull();
  return e ? e->subsystem<Renderer>() : nullptr;
}

// ---------------------------------------------------------------------------------------
// Frame

void Renderer::sceneLoaded() {
  // The workers start on the art at once; the first frame, after every Start has run
  // (characters scale themselves, outfits change), asks again at the final sizes and waits.
  preloadArt(false);
  preloadBeforeFirstFrame_ = true;
}

// Finds out which art is needed by running the drawables' own draw code with preloading_ set: the
// sprites ask for their textures at the current view scale, while flush() and setClipRect() record
// nothing. With wait set, it returns after the art cache has finished its work.
void Renderer::preloadArt(bool wait) {
  if (!sdl_) return;
  // The target size and the view come first because the scale at which sprites ask for art is
  // worked out from both.
  ensureTarget();
  setView();
  preloading_ = true;
  sortDrawables();
  for (auto& [key, d] : sorted_) d->draw(*this);
  preloading_ = false;
  // What the dry run left in the batch is thrown away, and the texture is forgotten with it, so
  // that none of it reaches the next real frame.
  batchVertices_.clear();
  batchIndices_.clear();
  batchTexture_ = nullptr;
  if (wait) ArtCache::get().waitAll();
}

void Renderer::beginFrame() {
  if (window_) SDL_PumpEvents();
  // Without worker threads (the browser) art asked for during play is made here, a little
  // each frame; headless frames wait for theirs at draw.
  if (window_) ArtCache::get().workOnMainThread(kArtSecondsPerFrame);
}

// Brings the target in line with the screen size before a frame is drawn. With a window the size
// comes from the renderer's output and is passed on to Screen; off-screen, Screen decides and the
// frame texture is made again to match. A new size clears lastValid_, since the recorded frame no
// longer describes the target.
void Renderer::ensureTarget() {
  if (window_) {
    window_->update();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    // An output size of zero is ignored, which keeps the last usable size.
    if (w > 0 && h > 0 && (w != Screen::width() || h != Screen::height())) Screen::setSize(w, h);
  }
  int w = Screen::width(), h = Screen::height();
  ArtCache::get().setScreenSize({w, h});
  if (window_) {
    if (w != targetWidth_ || h != targetHeight_) lastValid_ = false;
    targetWidth_ = w;
    targetHeight_ = h;
    return;
  }
  if (frame_ && w == targetWidth_ && h == targetHeight_) return;
  if (frame_) SDL_DestroyTexture(frame_);
  frame_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!frame_) Log::error(std::string("No frame texture: ") + SDL_GetError());
  targetWidth_ = w;
  targetHeight_ = h;
  lastValid_ = false;
  SDL_SetRenderTarget(sdl_, frame_);
}

// Works out the numbers that worldToPixel and the sprite methods share. The camera's size is half
// the visible height in units: size 5 on a target 720 pixels high gives 720 / 10 = 72 pixels per
// unit. Without a camera the view is centred on the origin with size 5, and the lower limit on the
// size prevents a division by zero.
void Renderer::setView() {
  Camera* cam = Camera::main();
  halfWidth_ = targetWidth_ * 0.5f;
  halfHeight_ = targetHeight_ * 0.5f;
  viewCenter_ = cam ? cam->transform().position().xy() : Vec2{0, 0};
  float size = cam ? cam->orthographicSize : 5.0f;
  viewPixelsPerUnit_ = targetHeight_ / (2 * std::max(size, 1e-6f));
}

// Keeps sorted_ as a copy of the draw list in drawing order. The pointers are copied again only
// when the list reports a change, so whoever adds or removes a drawable must set that flag, or a
// removed one would still be drawn here.
void Renderer::sortDrawables() {
  auto& list = DrawList::get();
  if (list.changed) {
    sorted_.clear();
    sorted_.reserve(list.items.size());
    for (Drawable* d : list.items) sorted_.emplace_back(0, d);
    list.changed = false;
  }
  // Keys are refreshed every frame; the sort runs only when one moved out of order.
  bool inOrder = true;
  uint64_t previous = 0;
  for (auto& [key, d] : sorted_) {
    key = sortKey(*d);
    if (key < previous) inOrder = false;
    previous = key;
  }
  // The sort need not be stable, because the creation number in the lowest bits of the key
  // separates drawables of equal layer and order.
  if (!inOrder)
    std::sort(sorted_.begin(), sorted_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
}

// Records the scene's part of a frame; nothing reaches the screen until endFrame(). After it
// returns, recording stays open so that GUI drawing can still be added.
void Renderer::draw() {
  if (!sdl_) return;
  ensureTarget();
  if (preloadBeforeFirstFrame_) {
    // Cleared before the call, so the waiting preload runs once per loaded scene. Art left over
    // from the earlier sizes is dropped in endFrame(), after the first frame has asked for what it
    // uses.
    preloadBeforeFirstFrame_ = false;
    preloadArt(true);
    dropUntakenArt_ = true;
  }
  if (window_ && window_->takeRedrawRequest()) lastValid_ = false;
  // Nobody touches a window that holds back a frame: whatever changes now changes by itself,
  // so nothing needs recording until the held-back frame is due.
  heldBack_ = holdsAmbient_ && window_ && lastValid_ && ambientDue_ != 0 &&
              SDL_GetPerformanceCounter() < ambientDue_ &&
              window_->secondsWithoutInput() >= kQuietAfterSeconds;
  // recording_ stays false on this path. While heldBack_ is set, flush() and setClipRect() discard
  // what they are given, so GUI calls made before endFrame() cost little and leave no trace.
  if (heldBack_) {
    redrawn_ = false;
    return;
  }
  setView();
  drawCalls_ = 0;
  commands_.clear();
  frameVertices_.clear();
  frameIndices_.clear();
  recording_ = true;
  Camera* cam = Camera::main();
  Color bg = cam ? cam->backgroundColor : Color::black();
  Command clear{Command::kClear};
  clear.r = toByte(bg.r);
  clear.g = toByte(bg.g);
  clear.b = toByte(bg.b);
  commands_.push_back(clear);
  sortDrawables();
  drawn_.resize(sorted_.size());
  for (size_t i = 0; i < sorted_.size(); ++i) {
    // Hash and box start afresh for each drawable. Both are filled in as vertices enter the batch
    // and not when it is flushed, so drawables that share a batch still get separate signatures
    // and boxes.
    drawHash_ = kHashSeed;
    drawBox_ = {};
    sorted_[i].second->draw(*this);
    drawn_[i] = {sorted_[i].second, drawHash_, drawBox_};
  }
  flush();
  // Whatever is drawn after the drawables, such as the GUI, is hashed from here together with the
  // background colour. finishFrame() keeps the result as looseHash_; it has no box of its own, so
  // a change in it means repainting the whole window.
  drawHash_ = mixHash(kHashSeed, uint64_t(clear.r) << 16 | uint64_t(clear.g) << 8 | clear.b);
  setClipRect(nullptr);
  drawnLastFrame_ = static_cast<int>(sorted_.size());
  frameDrawn_ = true;
}

// The texture pointer is left out and its id compared instead. Vertex and index positions count
// too, so a batch that grew makes the later commands differ as well.
bool Renderer::Command::operator==(const Command& o) const {
  return kind == o.kind && r == o.r && g == o.g && b == o.b && x == o.x && y == o.y && w == o.w &&
         h == o.h && textureId == o.textureId && firstVertex == o.firstVertex &&
         vertexCount == o.vertexCount && firstIndex == o.firstIndex && indexCount == o.indexCount;
}

// Sends recorded commands to SDL on the current render target. With a bound, everything is limited
// to that rectangle: recorded clips are cut down to it, and "no clip" means the bound itself. That
// lets showInWindow() replay one recording once per changed area.
void Renderer::submit(const std::vector<Command>& commands, const void* vertexData,
                      const int* indices, const PixelBox* bound) {
  const auto* vertices = static_cast<const RawVertex*>(vertexData);
  SDL_Rect limit{};
  if (bound) limit = {bound->x0, bound->y0, bound->x1 - bound->x0, bound->y1 - bound->y0};
  bool clippedAway = false;
  for (const Command& c : commands) {
    switch (c.kind) {
      case Command::kClear:
        SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, 255);
        if (bound) {
          // A clear ignores the clip rectangle: the bound is filled instead.
          SDL_RenderSetClipRect(sdl_, &limit);
          SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
          SDL_RenderFillRect(sdl_, &limit);
          SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
        } else {
          SDL_RenderSetClipRect(sdl_, nullptr);
          SDL_RenderClear(sdl_);
        }
        break;
      case Command::kClip: {
        SDL_Rect r{c.x, c.y, c.w, c.h};
        // A recorded clip that lies wholly outside the bound leaves nothing to draw, so geometry
        // is skipped until the next clip command. With a bound of x 0 to 100, for example, a clip
        // starting at x 200 sets clippedAway.
        clippedAway = bound && !SDL_IntersectRect(&r, &limit, &r);
        if (!clippedAway) SDL_RenderSetClipRect(sdl_, &r);
        break;
      }
      case Command::kNoClip:
        clippedAway = false;
        SDL_RenderSetClipRect(sdl_, bound ? &limit : nullptr);
        break;
      case Command::kGeometry: {
        if (clippedAway) break;
        if (c.textureId == ~uint64_t(0)) break;  // its texture went since it was recorded
        // The recorded indices count from the batch's own first vertex, so the vertex pointer is
        // moved there and the indices are passed on unchanged.
        const RawVertex& v = vertices[c.firstVertex];
        SDL_RenderGeometryRaw(sdl_, c.texture ? c.texture->handle() : nullptr, &v.x,
                              sizeof(RawVertex), reinterpret_cast<const SDL_Color*>(&v.r),
                              sizeof(RawVertex), &v.u, sizeof(RawVertex), c.vertexCount,
                              indices + c.firstIndex, c.indexCount, sizeof(int));
        break;
      }
    }
  }
}

// Closes the recording and decides what becomes of it. A frame equal to the last one shown is
// skipped, a frame with only ambient changes may be put off, and any other is drawn and becomes
// the new reference. Without an open recording it does nothing.
void Renderer::finishFrame() {
  if (!recording_) return;
  recording_ = false;
  auto sameBytes = [](const auto& a, const auto& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
  };
  // The ids in the commands do not show vertices that moved, so the vertex and index data are
  // compared byte by byte as well.
  bool same = lastValid_ && commands_ == lastCommands_ &&
              sameBytes(frameVertices_, lastVertices_) && sameBytes(frameIndices_, lastIndices_);
  redrawn_ = !same;
  looseHash_ = drawHash_;
  if (same) {
    ambientDue_ = 0;
    return;
  }
  const uint64_t now = SDL_GetPerformanceCounter();
  // Postpones a change that needs only a limited frame rate. At 10 frames per second the frame is
  // due 0.1 s after the last one was shown; before that it is left undrawn. The last* lists stay
  // as they are, so the next frame is again compared with what is really on the screen.
  if (holdsAmbient_ && window_ && lastValid_) {
    const double rate = framesPerSecondNeeded();
    const uint64_t due =
        shownAt_ + static_cast<uint64_t>(double(SDL_GetPerformanceFrequency()) / rate);
    if (rate > 0 && now < due) {
      ambientDue_ = due;
      redrawn_ = false;
      return;
    }
  }
  ambientDue_ = 0;
  if (window_) {
    showInWindow();
  } else {
    SDL_SetRenderTarget(sdl_, frame_);
    submit(commands_, frameVertices_.data(), frameIndices_.data());
    SDL_RenderSetClipRect(sdl_, nullptr);
  }
  ++redraws_;
  shownAt_ = now;
  // Swapping makes this frame the reference without copying and keeps the old buffers' memory for
  // the next recording, which clears or overwrites them in draw().
  std::swap(drawn_, shown_);
  shownLooseHash_ = looseHash_;
  std::swap(commands_, lastCommands_);
  std::swap(frameVertices_, lastVertices_);
  std::swap(frameIndices_, lastIndices_);
  lastValid_ = true;
}

// Tells how soon the recorded frame has to be shown, as a rate; 0 means it must not be put off.
// That is the case when the GUI or background changed, when the drawables are not the same ones in
// the same order, or when a changed drawable has no ambient rate. Otherwise the fastest changed
// drawable decides: rates of 4 and 10 give 10. It uses window_ unchecked, so the caller must have
// one.
double Renderer::framesPerSecondNeeded() {
  if (looseHash_ != shownLooseHash_ || shown_.size() != drawn_.size()) return 0;
  const bool quiet = window_->secondsWithoutInput() >= kQuietAfterSeconds;
  double needed = -1;
  for (size_t i = 0; i < drawn_.size(); ++i) {
    if (shown_[i].drawable != drawn_[i].drawable) return 0;
    if (shown_[i].signature == drawn_[i].signature) continue;
    double rate = drawn_[i].drawable->ambientRate();
    // After a while without input, drawables with no ambient rate of their own are also given this
    // minimum and so no longer force an immediate frame.
    if (quiet) rate = std::max(rate, kQuietFramesPerSecond);
    if (rate <= 0) return 0;
    needed = std::max(needed, rate);
  }
  return std::max(needed, 0.0);
}

// Puts the recorded frame in the window, repainting only changed areas where it can. It relies on
// a picture that survives from the last frame: the back buffer itself with subBuffer_, otherwise
// the windowFrame_ texture. finishFrame() must not swap in the new lists before this has run,
// because shown_ is still needed for comparison.
void Renderer::showInWindow() {
  const int w = targetWidth_, h = targetHeight_;
  bool whole = !lastValid_ || looseHash_ != shownLooseHash_ || shown_.size() != drawn_.size();
  // Where something changed: each drawable's pixels before and now, overlapping boxes merged.
  std::vector<PixelBox> dirty;
  auto grow = [](PixelBox& a, const PixelBox& b) {
    if (b.empty()) return;
    if (a.empty()) {
      a = b;
      return;
    }
    a = {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
  };
  auto overlap = [](const PixelBox& a, const PixelBox& b) {
    // The comparisons are strict, so boxes that merely touch along an edge stay separate.
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
  };
  for (size_t i = 0; !whole && i < drawn_.size(); ++i) {
    if (shown_[i].drawable != drawn_[i].drawable) whole = true;
    if (whole || shown_[i].signature == drawn_[i].signature) continue;
    // The old box is included because the pixels a drawable has left must be painted over; the new
    // one because it has to appear there. A box of x 0 to 10 now at 8 to 18 gives 0 to 18.
    PixelBox box = shown_[i].box;
    grow(box, drawn_[i].box);
    // Both boxes are empty when the drawable is off the screen before and after, so its change
    // needs no painting.
    if (box.empty()) continue;
    for (bool merged = true; merged;) {  // a box that grew may now meet another
      merged = false;
      for (size_t k = 0; k < dirty.size(); ++k)
        if (overlap(dirty[k], box)) {
          grow(box, dirty[k]);
          dirty.erase(dirty.begin() + static_cast<std::ptrdiff_t>(k));
          merged = true;
          break;
        }
    }
    dirty.push_back(box);
  }
  int64_t area = 0;
  // The area is summed in 64 bits. On a 1280 x 720 window the limit is 460800 pixels; anything
  // above that is drawn as one whole frame.
  for (const PixelBox& b : dirty) area += int64_t(b.x1 - b.x0) * (b.y1 - b.y0);
  // Past half the screen, or in many pieces, one whole redraw costs less.
  if (area * 2 > int64_t(w) * h || dirty.size() > 16) whole = true;
  if (whole) dirty.assign(1, PixelBox{0, 0, w, h});
  auto drawDirty = [&] {
    if (whole) {
      submit(commands_, frameVertices_.data(), frameIndices_.data());
    } else {
      for (const PixelBox& b : dirty)
        submit(commands_, frameVertices_.data(), frameIndices_.data(), &b);
    }
    SDL_RenderSetClipRect(sdl_, nullptr);
  };
  if (subBuffer_) {
    // The back buffer is never swapped: it holds the frame shown, and only what changed is
    // redrawn and put on the screen.
    SDL_SetRenderTarget(sdl_, nullptr);
    drawDirty();
    for (const PixelBox& b : dirty) subBuffer_->show(sdl_, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0, h);
    return;
  }
  if (!windowFrame_ || windowFrameWidth_ != w || windowFrameHeight_ != h) {
    if (windowFrame_) SDL_DestroyTexture(windowFrame_);
    windowFrame_ =
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    windowFrameWidth_ = w;
    windowFrameHeight_ = h;
    if (windowFrame_) {
      SDL_SetTextureBlendMode(windowFrame_, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(windowFrame_, SDL_ScaleModeNearest);
    }
    // A new texture holds no earlier picture, so a partial repaint would leave the rest undefined.
    // If the texture could not be made, this branch runs again on the next frame shown, and that
    // frame is drawn whole too.
    whole = true;
    dirty.assign(1, PixelBox{0, 0, w, h});
  }
  // Without a texture to keep the frame in, it is drawn straight to the window.
  SDL_SetRenderTarget(sdl_, windowFrame_);
  drawDirty();
  if (windowFrame_) {
    SDL_SetRenderTarget(sdl_, nullptr);
    // Presenting may leave the back buffer undefined, so the complete kept frame is copied there
    // each time, even when little of it changed.
    SDL_RenderCopy(sdl_, windowFrame_, nullptr, nullptr);
  }
  SDL_RenderPresent(sdl_);
}

// Gives -1 when no frame is being held, 0 when the held one is due, and otherwise the seconds
// left. The comparison comes before the subtraction because the counters are unsigned and would
// wrap.
double Renderer::secondsUntilAmbientDue() const {
  if (ambientDue_ == 0) return -1;
  const uint64_t now = SDL_GetPerformanceCounter();
  if (now >= ambientDue_) return 0;
  return double(ambientDue_ - now) / double(SDL_GetPerformanceFrequency());
}

// Adds one draw's vertices to the current drawable's signature and widens its pixel box. Positions
// are already in pixels, so a camera move changes the signature of what it shifts. At least one
// vertex is required, since the box starts from the first.
void Renderer::hashVertices(const RawVertex* vertices, int count, int indexCount,
                            uint64_t textureId) {
  uint64_t h = mixHash(mixHash(drawHash_, textureId), uint64_t(indexCount));
  float x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
  for (int i = 0; i < count; ++i) {
    const RawVertex& v = vertices[i];
    uint64_t a, b;
    uint32_t c;
    // Each 8-byte copy takes two neighbouring floats (x with y, u with v) and the 4-byte one takes
    // the four colour bytes. This depends on the field order of RawVertex; change the two
    // together.
    std::memcpy(&a, &v.x, 8);
    std::memcpy(&c, &v.r, 4);
    std::memcpy(&b, &v.u, 8);
    h = mixHash(mixHash(mixHash(h, a), c), b);
    x0 = std::min(x0, v.x);
    x1 = std::max(x1, v.x);
    y0 = std::min(y0, v.y);
    y1 = std::max(y1, v.y);
  }
  drawHash_ = h;
  // A pixel of margin: what a triangle covers lies inside its corners' whole pixels.
  PixelBox box{std::max(0, static_cast<int>(std::floor(x0)) - 1),
               std::max(0, static_cast<int>(std::floor(y0)) - 1),
               std::min(targetWidth_, static_cast<int>(std::ceil(x1)) + 1),
               std::min(targetHeight_, static_cast<int>(std::ceil(y1)) + 1)};
  if (box.empty()) return;
  if (drawBox_.empty()) {
    drawBox_ = box;
  } else {
    drawBox_ = {std::min(drawBox_.x0, box.x0), std::min(drawBox_.y0, box.y0),
                std::max(drawBox_.x1, box.x1), std::max(drawBox_.y1, box.y1)};
  }
}

// A pass number above 0 draws what has been queued so far. Depth therefore orders only pieces
// queued since the previous flush, and those of a later pass land on top of an earlier one
// whatever their depth.
void Renderer::gui(int pass) {
  if (pass > 0) flushGui();
}

// Must follow draw(). The GUI queue goes into the batch first, then the last batch is recorded,
// and only then is the recording closed; geometry still in the batch at that point would be
// missing from the frame. heldBack_ is cleared last because the flushes before it rely on it to
// discard their input.
void Renderer::endFrame() {
  if (!sdl_) return;
  flushGui();
  flush();
  finishFrame();
  heldBack_ = false;
  if (dropUntakenArt_) {
    dropUntakenArt_ = false;
    ArtCache::get().dropUntaken();  // asked for at sizes that changed before the first frame
  }
}

void Renderer::flushGui() {
  if (guiQueue_.empty()) return;
  // Lower depth on top: draw the highest depth first; equal depths in call order.
  std::stable_sort(guiQueue_.begin(), guiQueue_.end(),
                   [](const GuiItem& a, const GuiItem& b) { return a.depth > b.depth; });
  for (const GuiItem& g : guiQueue_) drawTextureScreen(g.texture, g.pixels, g.color);
  flush();
  guiQueue_.clear();
}

// ---------------------------------------------------------------------------------------
// Draw calls

Vec2 Renderer::worldToPixel(Vec3 w) const {
  // World y points up and pixel y down, hence the subtraction. With 72 pixels per unit, a height
  // of 720 and the view centred on 0, y = 1 lands at 360 - 72 = 288.
  return {(w.x - viewCenter_.x) * viewPixelsPerUnit_ + halfWidth_,
          halfHeight_ - (w.y - viewCenter_.y) * viewPixelsPerUnit_};
}

// Turns the current batch into one recorded command and empties it. During a preload or a
// held-back frame the batch is simply thrown away.
void Renderer::flush() {
  if (batchIndices_.empty() || !sdl_ || preloading_ || heldBack_) {
    batchVertices_.clear();
    batchIndices_.clear();
    return;
  }
  Command c{Command::kGeometry};
  c.texture = batchTexture_;
  c.textureId = batchTexture_ ? batchTexture_->id() : 0;
  // The start positions are read before the batch is appended below, as they are the sizes of the
  // frame lists up to now.
  c.firstVertex = static_cast<int>(frameVertices_.size());
  c.vertexCount = static_cast<int>(batchVertices_.size());
  c.firstIndex = static_cast<int>(frameIndices_.size());
  c.indexCount = static_cast<int>(batchIndices_.size());
  commands_.push_back(c);
  frameVertices_.insert(frameVertices_.end(), batchVertices_.begin(), batchVertices_.end());
  frameIndices_.insert(frameIndices_.end(), batchIndices_.begin(), batchIndices_.end());
  if (!recording_) {
    // Drawn outside a frame: sent at once.
    SDL_SetRenderTarget(sdl_, window_ ? nullptr : frame_);
    submit(commands_, frameVertices_.data(), frameIndices_.data());
    commands_.clear();
    frameVertices_.clear();
    frameIndices_.clear();
    lastValid_ = false;
  }
  ++drawCalls_;
  batchVertices_.clear();
  batchIndices_.clear();
}

// The common end of the sprite and texture methods. Indices count from the caller's own first
// vertex. Geometry may first be cut or split, in which case the pieces are passed through this
// method again in place of the original.
void Renderer::drawTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount,
                             const int* indices, int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  // Far-off vertices are cut to the screen and a wide margin first (triangle_clip.h); the
  // margin keeps ordinary sprites that reach past the edge exactly as they were.
  constexpr float kMargin = 1024;
  const Rect bounds{
      {-kMargin, -kMargin},
      {static_cast<float>(targetWidth_) + kMargin, static_cast<float>(targetHeight_) + kMargin}};
  if (!allInside(vertices, vertexCount, bounds)) {
    std::vector<DrawVertex> clippedVertices;
    std::vector<int> clippedIndices;
    clipTriangles(vertices, indices, indexCount, bounds, clippedVertices, clippedIndices);
    if (clippedIndices.empty()) return;
    drawTriangles(texture, clippedVertices.data(), static_cast<int>(clippedVertices.size()),
                  clippedIndices.data(), static_cast<int>(clippedIndices.size()));
    return;
  }
  // Done only for textured draws, because the split needs the texture's size. When it returns true
  // the pieces replace the input, and an empty list means there is nothing to draw.
  if (snapsUprightQuads_ && texture) {
    std::vector<DrawVertex> pieces;
    std::vector<int> pieceIndices;
    if (splitForSoftwareFill(vertices, indices, indexCount, texture->width(), texture->height(),
                             pieces, pieceIndices)) {
      if (pieceIndices.empty()) return;
      drawTriangles(texture, pieces.data(), static_cast<int>(pieces.size()), pieceIndices.data(),
                    static_cast<int>(pieceIndices.size()));
      return;
    }
  }
  // Consecutive draws with the same texture share one batch, which keeps their order and saves
  // draw calls. With 65530 vertices waiting, 4 more still fit, while 8 more would pass 65536 and
  // start a new batch.
  if (texture != batchTexture_ || batchVertices_.size() + vertexCount > 65536) {
    flush();
    batchTexture_ = texture;
  }
  int base = static_cast<int>(batchVertices_.size());
  for (int i = 0; i < vertexCount; ++i) {
    const DrawVertex& d = vertices[i];
    batchVertices_.push_back({d.position.x, d.position.y, toByte(d.color.r), toByte(d.color.g),
                              toByte(d.color.b), toByte(d.color.a), d.uv.x, d.uv.y});
  }
  // Hashing uses the converted vertices, so a colour change too small to alter a byte does not
  // count as a change. Off-screen frames are redrawn whole and need no boxes.
  if (window_)
    hashVertices(batchVertices_.data() + base, vertexCount, indexCount,
                 texture ? texture->id() : 0);
  // Shifts the caller's indices to where its vertices start in the batch: with 4 vertices already
  // there, 0, 1, 2 become 4, 5, 6.
  for (int i = 0; i < indexCount; ++i) batchIndices_.push_back(base + indices[i]);
}

namespace {
// SDL's software renderer copies an upright quad as a rectangle whose corner and size it cuts
// to whole pixels apart, so two pieces laid edge to edge could leave a column between them
// or draw one twice: a seam through waves or a background. Corners on whole pixels share
// their edges exactly.
float snapToPixel(float v) {
  // Two quads that meet at x = 10.5 both get 11, so their shared edge stays shared.
  return std::round(v);
}

// A grid of (nx x ny) corner points with texture coordinates, drawn as quads; the points are
// already mapped to pixels.
struct Grid {
  // Four points per axis are enough for a sliced sprite: two outer edges and the two border lines
  // between them.
  static constexpr int kMax = 4;
  Vec2 p[kMax][kMax];  // [row y][column x]
  float u[kMax], v[kMax];
  int nx, ny;
};

// Turns a grid of corner points into triangles and hands them to drawTriangles. It works on a
// copy, so the caller's grid keeps its order. Both nx and ny have to lie between 2 and kMax.
void emitGrid(Renderer& r, const Texture* texture, const Grid& src, Color c) {
  // Upright mirrored grids are put back into left-to-right, top-to-bottom order (see
  // drawSprite for why).
  Grid g = src;
  // The exact comparison is intended for grids without rotation, whose rows share one y and
  // columns one x. A rotated grid fails it and keeps its points and their order as given.
  bool upright = g.p[0][0].y == g.p[0][g.nx - 1].y && g.p[0][0].x == g.p[g.ny - 1][0].x;
  if (upright && g.p[0][0].x > g.p[0][g.nx - 1].x) {
    for (int y = 0; y < g.ny; ++y) std::reverse(g.p[y], g.p[y] + g.nx);
    // The texture coordinates are reversed along with the points, so each point keeps its own
    // piece of the picture and the sprite still looks mirrored.
    std::reverse(g.u, g.u + g.nx);
  }
  if (upright && g.p[0][0].y > g.p[g.ny - 1][0].y) {
    for (int x = 0; x < g.nx; ++x)
      for (int y = 0; y < g.ny / 2; ++y) std::swap(g.p[y][x], g.p[g.ny - 1 - y][x]);
    std::reverse(g.v, g.v + g.ny);
  }
  if (upright && r.snapsUprightQuads())
    for (int y = 0; y < g.ny; ++y)
      for (int x = 0; x < g.nx; ++x)
        g.p[y][x] = {snapToPixel(g.p[y][x].x), snapToPixel(g.p[y][x].y)};
  DrawVertex verts[Grid::kMax * Grid::kMax];
  int idx[(Grid::kMax - 1) * (Grid::kMax - 1) * 6];
  int n = 0, k = 0;
  for (int y = 0; y < g.ny; ++y)
    for (int x = 0; x < g.nx; ++x) verts[n++] = {g.p[y][x], c, {g.u[x], g.v[y]}};
  for (int y = 0; y + 1 < g.ny; ++y)
    for (int x = 0; x + 1 < g.nx; ++x) {
      // Corners of one cell: a and b on the upper row, d and e below them. In a grid 4 points
      // wide, the cell at x = 2, y = 1 has a = 6, b = 7, d = 10, e = 11 and gives the triangles 6,
      // 7, 11 and 6, 11, 10.
      int a = y * g.nx + x, b = a + 1, d = a + g.nx, e = d + 1;
      int quad[6] = {a, b, e, a, e, d};
      for (int q : quad) idx[k++] = q;
    }
  r.drawTriangles(texture, verts, n, idx, k);
}

// Edges of a sliced grid along one axis: 4 positions from lo to hi, borders kept.
void sliceAxis(float lo, float hi, float borderLo, float borderHi, float out[4]) {
  float span = hi - lo;
  float total = borderLo + borderHi;
  if (total > std::fabs(span) && total > 0) {
    // Too small for both borders: shrink them in proportion.
    float k = std::fabs(span) / total;
    borderLo *= k;
    borderHi *= k;
  }
  // The axis may run downwards, as drawSpriteSliced does from the top to the bottom; borders are
  // then measured inwards from both ends all the same.
  float dir = span >= 0 ? 1.0f : -1.0f;
  out[0] = lo;
  out[1] = lo + dir * borderLo;
  out[2] = hi - dir * borderHi;
  out[3] = hi;
}
}  // namespace

// Draws a sprite as one quad placed by the object matrix. It draws nothing for a colour without
// opacity or while the sprite has no texture to give.
void Renderer::drawSprite(Sprite& sprite, const Mat4& m, Color color, bool flipX, bool flipY) {
  if (color.a <= 0) return;
  Vec2 size = sprite.size();
  // Screen pixels per unit along the object's larger axis decide the raster size.
  float sx = std::sqrt(m.m[0] * m.m[0] + m.m[1] * m.m[1]);
  float sy = std::sqrt(m.m[4] * m.m[4] + m.m[5] * m.m[5]);
  const Texture* tex = sprite.textureFor(*this, viewPixelsPerUnit_ * std::max(sx, sy));
  if (!tex) return;
  Vec2 pivot = sprite.pivot();
  // The pivot is a fraction of the size and becomes the local origin: a width of 2 with pivot 0.5
  // reaches from -1 to 1.
  float x0 = -pivot.x * size.x, x1 = x0 + size.x;
  float y1 = (1 - pivot.y) * size.y, y0 = y1 - size.y;
  // World -> pixel folded into the object matrix: one multiply-add per coordinate.
  float k = viewPixelsPerUnit_;
  // Gives the same result as m.transformPoint followed by worldToPixel for points with z = 0. The
  // y terms are negated because pixel rows count downwards, so an upright sprite has a negative
  // by.
  float ax = m.m[0] * k, bx = m.m[4] * k, cx = (m.m[12] - viewCenter_.x) * k + halfWidth_;
  float ay = -m.m[1] * k, by = -m.m[5] * k, cy = halfHeight_ - (m.m[13] - viewCenter_.y) * k;
  float u0 = flipX ? 1.0f : 0.0f, u1 = 1 - u0;
  float v0 = flipY ? 1.0f : 0.0f, v1 = 1 - v0;  // v0 at the sprite's top
  // Mirrored upright quads are turned back to a plain corner order with mirrored texture
  // coordinates instead: SDL's software renderer draws upright quads as rectangle copies and
  // gets mirrored positions wrong, and this keeps that fast path for every sprite.
  if (bx == 0 && ay == 0) {
    if (ax < 0) {
      std::swap(x0, x1);
      std::swap(u0, u1);
    }
    if (by > 0) {
      std::swap(y0, y1);
      std::swap(v0, v1);
    }
  }
  DrawVertex quad[4];
  if (bx == 0 && ay == 0 && snapsUprightQuads_) {
    // The four edges are rounded once each and then shared by the corners, which keeps the quad an
    // exact rectangle on whole pixels.
    const float left = snapToPixel(ax * x0 + cx), right = snapToPixel(ax * x1 + cx);
    const float top = snapToPixel(by * y1 + cy), bottom = snapToPixel(by * y0 + cy);
    quad[0] = {{left, top}, color, {u0, v0}};
    quad[1] = {{right, top}, color, {u1, v0}};
    quad[2] = {{right, bottom}, color, {u1, v1}};
    quad[3] = {{left, bottom}, color, {u0, v1}};
  } else {
    quad[0] = {{ax * x0 + bx * y1 + cx, ay * x0 + by * y1 + cy}, color, {u0, v0}};
    quad[1] = {{ax * x1 + bx * y1 + cx, ay * x1 + by * y1 + cy}, color, {u1, v0}};
    quad[2] = {{ax * x1 + bx * y0 + cx, ay * x1 + by * y0 + cy}, color, {u1, v1}};
    quad[3] = {{ax * x0 + bx * y0 + cx, ay * x0 + by * y0 + cy}, color, {u0, v1}};
  }
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  drawTriangles(tex, quad, 4, kQuad, 6);
}

void Renderer::drawSpriteSliced(Sprite& sprite, const Mat4& m, Vec2 slicedSize, Color color,
                                bool flipX, bool flipY) {
  if (color.a <= 0) return;
  float sx = std::sqrt(m.m[0] * m.m[0] + m.m[1] * m.m[1]);
  float sy = std::sqrt(m.m[4] * m.m[4] + m.m[5] * m.m[5]);
  const Texture* tex = sprite.textureFor(*this, viewPixelsPerUnit_ * std::max(sx, sy));
  if (!tex) return;
  Vec2 src = sprite.sourceSize();
  float ppu = sprite.pixelsPerUnit();
  const SpriteBorder& bd = sprite.border();
  Vec2 pivot = sprite.pivot();
  float x0 = -pivot.x * slicedSize.x, x1 = x0 + slicedSize.x;
  float y1 = (1 - pivot.y) * slicedSize.y, y0 = y1 - slicedSize.y;
  float xs[4], ys[4];  // ys from the top down
  // Borders are given in source pixels, and dividing by pixels per unit turns them into world
  // units. They do not depend on slicedSize, so the corners keep their size while the middle
  // stretches.
  sliceAxis(x0, x1, bd.left / ppu, bd.right / ppu, xs);
  sliceAxis(y1, y0, bd.top / ppu, bd.bottom / ppu, ys);
  Grid g;
  g.nx = g.ny = 4;
  // The same borders as fractions of the source picture: 16 pixels of 64 give 0.25. These stay as
  // they are even when sliceAxis has to shrink the borders on the screen.
  float us[4] = {0, bd.left / src.x, 1 - bd.right / src.x, 1};
  float vs[4] = {0, bd.top / src.y, 1 - bd.bottom / src.y, 1};
  for (int i = 0; i < 4; ++i) {
    g.u[i] = flipX ? 1 - us[i] : us[i];
    g.v[i] = flipY ? 1 - vs[i] : vs[i];
  }
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) g.p[y][x] = worldToPixel(m.transformPoint({xs[x], ys[y], 0}));
  emitGrid(*this, tex, g, color);
}

// Draws a sprite with a horizontal band squashed to the fraction kept of its height and the
// picture below cut removed. Band and cut are heights in the sprite's local units, measured from
// its pivot. What lies under the band moves up to close the gap. An empty band falls back to the
// plain drawSprite, which ignores cut.
void Renderer::drawSpriteFolded(Sprite& sprite, const Mat4& m, Color color, bool flipX, bool flipY,
                                float bandTop, float bandBottom, float kept, float cut) {
  if (color.a <= 0) return;
  Vec2 size = sprite.size();
  float y1 = (1 - sprite.pivot().y) * size.y, y0 = y1 - size.y;
  bandTop = std::clamp(bandTop, y0, y1);
  bandBottom = std::clamp(bandBottom, y0, bandTop);
  if (bandTop - bandBottom <= 0 || size.y <= 0) {
    drawSprite(sprite, m, color, flipX, flipY);
    return;
  }
  float sx = std::sqrt(m.m[0] * m.m[0] + m.m[1] * m.m[1]);
  float sy = std::sqrt(m.m[4] * m.m[4] + m.m[5] * m.m[5]);
  const Texture* tex = sprite.textureFor(*this, viewPixelsPerUnit_ * std::max(sx, sy));
  if (!tex) return;
  // How far the part below the band rises. For a picture from 0 to 4, a band from 3 to 2, kept
  // 0.25 and cut 1, lift is 0.75: picture is 4, 3, 2, 1 and drawn is 4, 3, 2.75, 1.75, so the
  // lowest part keeps its height of 1.
  const float lift = (1 - kept) * (bandTop - bandBottom);
  // Rows from the top down: the picture's top, the band's top, the band's squashed bottom,
  // the picture's bottom moved up.
  const float bottom = std::max(y0, std::min(cut, bandBottom));
  const float picture[4] = {y1, bandTop, bandBottom, bottom};
  const float drawn[4] = {y1, bandTop, bandTop - kept * (bandTop - bandBottom), bottom + lift};
  float x0 = -sprite.pivot().x * size.x, x1 = x0 + size.x;
  Vec2 corners[4][2];
  float vs[4];
  for (int y = 0; y < 4; ++y) {
    // Texture coordinates come from the unfolded heights and positions from the folded ones; the
    // difference between the two is what squashes the band.
    const float v = (y1 - picture[y]) / size.y;
    vs[y] = flipY ? 1 - v : v;
    corners[y][0] = worldToPixel(m.transformPoint({x0, drawn[y], 0}));
    corners[y][1] = worldToPixel(m.transformPoint({x1, drawn[y], 0}));
  }
  // Three pieces, each of the lower two reaching a pixel up under the one above: the software
  // rasteriser rounds each piece on its own and would leave a hairline between them.
  const Vec2 up = corners[0][0] - corners[3][0];
  const float length = std::sqrt(up.x * up.x + up.y * up.y);
  const Vec2 onePixel = length > 0 ? Vec2{up.x / length, up.y / length} : Vec2{0, 0};
  for (int piece = 0; piece < 3; ++piece) {
    Grid g;
    g.nx = g.ny = 2;
    g.u[0] = flipX ? 1.0f : 0.0f;
    g.u[1] = 1 - g.u[0];
    g.v[0] = vs[piece];
    g.v[1] = vs[piece + 1];
    const Vec2 reach = piece > 0 ? onePixel : Vec2{0, 0};
    g.p[0][0] = corners[piece][0] + reach;
    g.p[0][1] = corners[piece][1] + reach;
    g.p[1][0] = corners[piece + 1][0];
    g.p[1][1] = corners[piece + 1][1];
    // The folded band is a little in shade, as the lap is under the body.
    const Color c = piece == 1 ? Color{color.r * kFoldShade, color.g * kFoldShade,
                                       color.b * kFoldShade, color.a}
                               : color;
    // Compares the unfolded heights, so a piece that holds none of the picture is skipped instead
    // of showing as a sliver through its extra pixel.
    if (picture[piece] > picture[piece + 1]) emitGrid(*this, tex, g, c);
  }
}

// Draws a sprite into a rectangle given directly in screen pixels, without camera or matrix.
// pixelsPerSourcePixel sets how large the borders appear and matters only when sliced is set.
void Renderer::drawSpriteScreen(Sprite& sprite, Rect px, Color color, bool sliced,
                                float pixelsPerSourcePixel) {
  if (color.a <= 0) return;
  Vec2 size = px.size();
  // Pixels per sprite unit needed to fill the rectangle: 200 pixels for a sprite 2 units wide ask
  // for 100. The larger of the two axes wins, and the lower limit covers a sprite of zero size.
  float needed = std::max(std::fabs(size.x) / std::max(sprite.size().x, 1e-6f),
                          std::fabs(size.y) / std::max(sprite.size().y, 1e-6f));
  const Texture* tex = sprite.textureFor(*this, needed);
  if (!tex) return;
  Grid g;
  if (!sliced) {
    g.nx = g.ny = 2;
    float xs[2] = {px.min.x, px.max.x}, ys[2] = {px.min.y, px.max.y};
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) g.p[y][x] = {xs[x], ys[y]};
    g.u[0] = g.v[0] = 0;
    g.u[1] = g.v[1] = 1;
  } else {
    const SpriteBorder& bd = sprite.border();
    Vec2 src = sprite.sourceSize();
    float xs[4], ys[4];
    sliceAxis(px.min.x, px.max.x, bd.left * pixelsPerSourcePixel, bd.right * pixelsPerSourcePixel,
              xs);
    sliceAxis(px.min.y, px.max.y, bd.top * pixelsPerSourcePixel, bd.bottom * pixelsPerSourcePixel,
              ys);
    g.nx = g.ny = 4;
    float us[4] = {0, bd.left / src.x, 1 - bd.right / src.x, 1};
    float vs[4] = {0, bd.top / src.y, 1 - bd.bottom / src.y, 1};
    for (int i = 0; i < 4; ++i) {
      g.u[i] = us[i];
      g.v[i] = vs[i];
    }
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) g.p[y][x] = {xs[x], ys[y]};
  }
  emitGrid(*this, tex, g, color);
}

void Renderer::drawTextureScreen(const Texture* texture, Rect px, Color color, Rect uv) {
  if (color.a <= 0) return;
  // With the white texture the vertex colour comes through unchanged, so a null texture draws a
  // plain coloured rectangle.
  if (!texture) texture = white_;
  Grid g;
  g.nx = g.ny = 2;
  g.p[0][0] = px.min;
  g.p[0][1] = {px.max.x, px.min.y};
  g.p[1][0] = {px.min.x, px.max.y};
  g.p[1][1] = px.max;
  g.u[0] = uv.min.x;
  g.u[1] = uv.max.x;
  g.v[0] = uv.min.y;
  g.v[1] = uv.max.y;
  emitGrid(*this, texture, g, color);
}

// Limits the drawing that follows to a rectangle, or lifts the limit when px is null.
void Renderer::setClipRect(const Rect* px) {
  // The waiting batch was meant for the old clip, so it has to be recorded before the clip
  // command.
  flush();
  if (preloading_ || heldBack_) return;
  Command c{px ? Command::kClip : Command::kNoClip};
  if (px) {
    c.x = static_cast<int>(std::floor(px->min.x));
    c.y = static_cast<int>(std::floor(px->min.y));
    c.w = static_cast<int>(std::ceil(px->max.x - px->min.x));
    c.h = static_cast<int>(std::ceil(px->max.y - px->min.y));
  }
  // A clip changes what a drawable looks like without touching its vertices, so it goes into the
  // signature too. The kind is placed in the top bits to tell "no clip", whose numbers are all
  // zero, from a clip rectangle of zeros.
  drawHash_ = mixHash(mixHash(drawHash_, uint64_t(uint32_t(c.x)) << 32 | uint32_t(c.y)),
                      uint64_t(uint32_t(c.w)) << 32 | uint32_t(c.h) | uint64_t(c.kind) << 60);
  if (recording_) {
    commands_.push_back(c);
  } else if (sdl_) {
    SDL_Rect r{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(sdl_, px ? &r : nullptr);
  }
}

// ---------------------------------------------------------------------------------------
// Textures

Texture* Renderer::createTexture(SDL_Surface* surface) {
  if (!sdl_ || !surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(sdl_, surface);
  if (!t) {
    Log::error(std::string("Texture could not be made: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  textures_.push_back(std::make_unique<Texture>(t, surface->w, surface->h));
  return textures_.back().get();
}

// Takes one packed number per pixel with red in the highest byte, so 0xff0000ff is opaque red. The
// surface borrows the caller's array without copying it, which is why the array has to last for
// the length of this call but no longer.
Texture* Renderer::createTextureRGBA(int width, int height, const uint32_t* rgba) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(rgba), width, height,
                                                      32, width * 4, SDL_PIXELFORMAT_RGBA8888);
  if (!s) return nullptr;
  Texture* t = createTexture(s);
  SDL_FreeSurface(s);
  return t;
}

void Renderer::destroyTexture(Texture* texture) {
  if (!texture) return;
  // Waiting triangles still refer to this texture, so they leave the batch now. If a frame is
  // being recorded they join commands_, where the loop below finds them.
  if (texture == batchTexture_) flush(), batchTexture_ = nullptr;
  // Recorded draws of it are dropped; the next frame is sent whatever it holds.
  for (auto* list : {&commands_, &lastCommands_})
    for (Command& c : *list)
      if (c.kind == Command::kGeometry && c.texture == texture) {
        c.texture = nullptr;
        // Clearing the pointer alone would make submit() draw the triangles untextured; this id
        // tells it to leave them out.
        c.textureId = ~uint64_t(0);
      }
  lastValid_ = false;
  auto it = std::find_if(textures_.begin(), textures_.end(),
                         [texture](const auto& p) { return p.get() == texture; });
  // A pointer that this renderer does not hold is not destroyed here.
  if (it == textures_.end()) return;
  SDL_DestroyTexture(texture->handle());
  textures_.erase(it);
}

// ---------------------------------------------------------------------------------------
// Reading the frame

std::vector<uint32_t> Renderer::readPixels(int& width, int& height) {
  width = height = 0;
  if (!sdl_) return {};
  flush();
  if (recording_) finishFrame();  // asked in the middle of a frame: what is drawn so far
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  SDL_Texture* target = frame_;
  if (window_) {
    // The window's back buffer is gone after presenting: the last frame is drawn again.
    target = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               targetWidth_, targetHeight_);
    if (!target) {
      Log::error(std::string("No texture to read the frame from: ") + SDL_GetError());
      return {};
    }
    SDL_SetRenderTarget(sdl_, target);
    // Uses the last* lists because finishFrame() has moved the shown frame there. If it held the
    // new frame back, these still describe the one on the screen.
    submit(lastCommands_, lastVertices_.data(), lastIndices_.data());
    SDL_RenderSetClipRect(sdl_, nullptr);
  }
  struct Release {
    SDL_Texture* t;
    ~Release() {
      if (t) SDL_DestroyTexture(t);
    }
  } release{window_ ? target : nullptr};
  if (!target) return {};
  SDL_SetRenderTarget(sdl_, target);
  std::vector<uint32_t> pixels(size_t(targetWidth_) * size_t(targetHeight_));
  if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(),
                           targetWidth_ * 4) != 0) {
    Log::error(std::string("Reading the frame failed: ") + SDL_GetError());
    SDL_SetRenderTarget(sdl_, previous);
    return {};
  }
  SDL_SetRenderTarget(sdl_, previous);
  width = targetWidth_;
  height = targetHeight_;
  return pixels;
}

// Returns the colour of one pixel with alpha 1. A position outside the target gives alpha 0, which
// tells it apart from a black pixel. With a window the whole frame is redrawn and read for this
// one value, so for many pixels a single readPixels() is much cheaper.
Color Renderer::pixel(int x, int y) {
  if (!sdl_ || x < 0 || y < 0 || x >= targetWidth_ || y >= targetHeight_) return {0, 0, 0, 0};
  if (window_) {
    int w = 0, h = 0;
    std::vector<uint32_t> all = readPixels(w, h);
    if (all.empty()) return {0, 0, 0, 0};
    // Rows follow each other without gaps: at a width of 1280, x = 5 and y = 2 is entry 2565.
    uint32_t p = all[size_t(y) * w + x];
    return {((p >> 24) & 255) / 255.0f, ((p >> 16) & 255) / 255.0f, ((p >> 8) & 255) / 255.0f, 1};
  }
  if (!frame_) return {0, 0, 0, 0};
  flush();
  if (recording_) finishFrame();
  SDL_Rect r{x, y, 1, 1};
  uint32_t p = 0;
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  SDL_SetRenderTarget(sdl_, frame_);
  // Off-screen, the frame texture still holds the picture, so a single pixel can be read from it
  // directly.
  SDL_RenderReadPixels(sdl_, &r, SDL_PIXELFORMAT_RGBA8888, &p, 4);
  SDL_SetRenderTarget(sdl_, previous);
  return {((p >> 24) & 255) / 255.0f, ((p >> 16) & 255) / 255.0f, ((p >> 8) & 255) / 255.0f, 1};
}

bool Renderer::saveScreenshot(const std::string& pngPath) {
  if (!frameDrawn_) {
    Log::error("Screenshot \"" + pngPath + "\": no frame has been drawn");
    return false;
  }
  int w = 0, h = 0;
  std::vector<uint32_t> pixels = readPixels(w, h);
  if (pixels.empty()) return false;
  for (uint32_t& p : pixels) p |= 0xffu;  // the frame is opaque
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA8888);
  bool ok = s && IMG_SavePNG(s, pngPath.c_str()) == 0;
  if (!ok) Log::error("Screenshot \"" + pngPath + "\" could not be written: " + IMG_GetError());
  if (s) SDL_FreeSurface(s);
  return ok;
}

}  // namespace tt
