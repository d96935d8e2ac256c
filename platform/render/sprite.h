// Sprites: a picture from an .svg or .png file under assets/.
//
// Rules:
// - Size: pixelsPerUnit source pixels (SVG user units / PNG pixels) make 1 world unit
//   (100 by default). The pivot is the centre unless a sidecar file says otherwise.
// - Sidecar "NAME.svg.json" / "NAME.png.json" beside the file (optional):
//   {"pivot": [0.5, 0], "border": [left, bottom, right, top], "pixelsPerUnit": 100};
//   pivot is a fraction of the size from the bottom-left corner, border is in source pixels
//   and is used by sliced drawing.
// - Loading reads only the size (SVG width/height/viewBox attributes, the PNG header), so
//   sprites work in headless game-logic tests without any renderer.
// - SVGs are drawn at the size the screen needs (world size x screen pixels per world unit,
//   rounded up, each side at most kMaxRasterSize) and again when the needed size grows by
//   more than a quarter (a window resize). A raster held at kMaxRasterSize is made once
//   (a warning says so once), however much larger it is drawn.
// - Refused at load, with the reason: a picture more than kMaxSourceSize units (SVG user
//   units / PNG pixels) a side, an SVG with more than kMaxSvgElements elements, and an SVG
//   whose width, height or viewBox is not a finite number. The pixels are made by the ArtCache's
//   workers (art_cache.h), never on the main thread: a scene's art is asked for when it loads and
//   waited for then (Renderer::sceneLoaded); art first needed during play is drawn once it
//   is ready (until then the previous texture, or nothing), except where the renderer waits
//   for it (headless runs, so that every frame is reproducible). PNGs are uploaded once at
//   their own size. The texture is cached per sprite and per renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/math.h"

struct SDL_Surface;

namespace tt {

class Renderer;
class Texture;

// Sliced-drawing borders, in source pixels.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
};

class Sprite : public Asset {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100;
  static constexpr int kMaxRasterSize = 4096;
  // Limits of what loads (our largest art: 2,400 units a side, about 420 elements).
  static constexpr int kMaxSourceSize = 16384;
  static constexpr int kMaxSvgElements = 20000;

  // Loads an asset path ("bedroom/bed.svg"). Returns nullptr with a message on failure.
  static std::shared_ptr<Sprite> load(const std::string& assetPath, std::string& error);
  // A sprite from SVG text (tests, generated art); `name` is what name() reports.
  static std::shared_ptr<Sprite> fromSvgText(std::string svg, std::string name,
                                             float pixelsPerUnit = kDefaultPixelsPerUnit);
  // A sprite from RGBA pixels (row-major, top row first, 0xRRGGBBAA per pixel).
  static std::shared_ptr<Sprite> fromPixels(int width, int height, std::vector<uint32_t> rgba,
                                            std::string name,
                                            float pixelsPerUnit = kDefaultPixelsPerUnit);

  // The file stem ("bed" for "bedroom/bed.svg"), used in state dumps.
  const std::string& name() const { return name_; }
  bool isVector() const { return svg_ != nullptr; }
  // Source size in pixels (SVG user units).
  Vec2 sourceSize() const { return sourceSize_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // World size in units: sourceSize / pixelsPerUnit.
  Vec2 size() const { return sourceSize_ / pixelsPerUnit_; }
  // 0..1 of the size from the bottom-left corner; (0.5, 0.5) = centre.
  Vec2 pivot() const { return pivot_; }
  const SpriteBorder& border() const { return border_; }
  void setPivot(Vec2 p) { pivot_ = p; }
  void setBorder(SpriteBorder b) { border_ = b; }

  // The texture to draw at `screenPixelsPerUnit` (screen pixels per world unit, including
  // the object's scale), rasterising as the rules above say. nullptr when it cannot be made.
  Texture* textureFor(Renderer& renderer, float screenPixelsPerUnit);
  // The texture made last (nullptr before the first draw or after its renderer went).
  Texture* currentTexture() const;
  // The raster size (pixels) and scale (pixels per unit) for `screenPixelsPerUnit`.
  void rasterSizeFor(float screenPixelsPerUnit, int& width, int& height, float& scale) const;
  // Asks the ArtCache for the raster `screenPixelsPerUnit` needs without waiting (preloading).
  void requestRaster(float screenPixelsPerUnit);

  Sprite() = default;
  ~Sprite() override;

 private:
  bool rasterise(Renderer& renderer, float screenPixelsPerUnit);
  // Whether the texture made last shows all the detail `screenPixelsPerUnit` can get.
  bool detailedEnough(float screenPixelsPerUnit) const;
  uint64_t contentHash();
  std::string name_;
  std::shared_ptr<const std::string> svg_;  // SVG text (shared with the workers); or none
  uint64_t contentHash_ = 0;                // of svg_, 0 until first needed
  std::vector<uint32_t> pixels_;            // raster sprites made from pixels
  std::string rasterPath_;                  // raster sprites loaded from a file
  Vec2 sourceSize_{0, 0};
  float pixelsPerUnit_ = kDefaultPixelsPerUnit;
  Vec2 pivot_{0.5f, 0.5f};
  SpriteBorder border_;
  Texture* texture_ = nullptr;
  uint64_t textureRenderer_ = 0;  // serial of the renderer that owns texture_
  float rasterScale_ = 0;         // texture pixels per world unit of texture_
  bool failed_ = false;           // could not be drawn (logged once)
  bool cappedLogged_ = false;     // the warning of a raster held at kMaxRasterSize was given
};

template <>
struct AssetTraits<Sprite> {
  static constexpr const char* kKind = "sprite";
  static std::shared_ptr<Sprite> load(const std::string& path, std::string& error) {
    return Sprite::load(path, error);
  }
};

}  // namespace tt
