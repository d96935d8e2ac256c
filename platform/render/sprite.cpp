/*
 * Turns picture files, SVG text or raw pixels into sprites and makes their textures on demand.
 * Creating a sprite settles its size and settings but makes no texture; that waits for textureFor.
 * Vector art goes through ArtCache: requestRaster asks for it while the renderer preloads and
 * rasterise collects it at draw, both sizing it with rasterSizeFor so that their keys agree.
 * Raster files and raw pixels become a texture at their own size. The renderer owns the textures,
 * and a sprite's pointer to one counts only while the renderer's serial equals the remembered one.
 */
#include "platform/render/sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/json.h"
#include "platform/log.h"
#include "platform/render/art_cache.h"
#include "platform/render/renderer.h"
#include "platform/services/small_file.h"

namespace tt {

namespace {

std::string stemOf(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  // Cuts at the first dot, not the last: "art/boat.day.png" gives "boat".
  size_t dot = file.find('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

// The value of attribute `name` inside the tag text, or "".
std::string attribute(const std::string& tag, const char* name) {
  size_t at = 0;
  std::string key = name;
  while ((at = tag.find(key, at)) != std::string::npos) {
    // The name must follow white space, so a search for "width" passes over "stroke-width" and
    // goes on behind it.
    bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    size_t p = at + key.size();
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (startsWord && p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
      if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
        char quote = tag[p];
        size_t end = tag.find(quote, p + 1);
        if (end != std::string::npos) return tag.substr(p + 1, end - p - 1);
      }
    }
    at += key.size();
  }
  return "";
}

// A length attribute in user units; 0 when missing or relative (%, em), NaN when it is not
// a finite number.
float svgLength(const std::string& text) {
  if (text.empty()) return 0;
  char* end = nullptr;
  float v = std::strtof(text.c_str(), &end);
  if (!std::isfinite(v)) return NAN;
  std::string unit = end ? std::string(end) : "";
  if (unit.empty() || unit == "px") return v;
  // "100%" parses as 100 with the unit "%" and ends here as 0, which sends svgSize to the viewBox.
  return 0;
}

// Refuses a picture too large to draw at all (the reason in `error`).
bool sizeWithinLimit(Vec2 size, std::string& error) {
  if (size.x <= Sprite::kMaxSourceSize && size.y <= Sprite::kMaxSourceSize) return true;
  char text[160];
  std::snprintf(text, sizeof text, "%g x %g units is too large (at most %d a side)",
                static_cast<double>(size.x), static_cast<double>(size.y), Sprite::kMaxSourceSize);
  error = text;
  return false;
}

// Size of an SVG document in user units from its root tag; its shapes and groups counted.
bool svgSize(const std::string& svg, Vec2& size, std::string& error) {
  // Set first so that the early returns below carry a reason; more particular failures overwrite
  // it and success clears it.
  error = "no usable width/height/viewBox in the <svg> tag";
  size_t open = svg.find("<svg");
  if (open == std::string::npos) return false;
  size_t close = svg.find('>', open);
  if (close == std::string::npos) return false;
  std::string tag = svg.substr(open, close - open);
  float w = svgLength(attribute(tag, "width"));
  float h = svgLength(attribute(tag, "height"));
  std::string box = attribute(tag, "viewBox");
  // With width="100%", no height and viewBox="0,0,200,100", both sides start at 0 and become 200 x
  // 100.
  if ((w <= 0 || h <= 0) && !box.empty()) {
    // strtof skips white space but stops at a comma, so commas must go before the four numbers are
    // read in turn.
    for (char& c : box)
      if (c == ',') c = ' ';
    float vb[4] = {0, 0, 0, 0};
    const char* p = box.c_str();
    for (float& v : vb) {
      char* end = nullptr;
      v = std::strtof(p, &end);
      if (!std::isfinite(v)) v = NAN;
      p = end;
    }
    if (w <= 0) w = vb[2];
    if (h <= 0) h = vb[3];
  }
  // Must come before the test for zero or less: comparisons with NaN are false, so a NaN would
  // slip through that one.
  if (std::isnan(w) || std::isnan(h)) {
    error = "the <svg> tag's width, height or viewBox is not a finite number";
    return false;
  }
  if (w <= 0 || h <= 0) return false;
  size = {w, h};
  if (!sizeWithinLimit(size, error)) return false;
  // Every element costs the rasteriser time and memory: art with more than any of ours has
  // by far is refused here, before a worker spends a minute on it.
  size_t elements = 0;
  // Only a "<" followed by a letter counts, which leaves out closing tags, comments and the XML
  // declaration. A root holding one group with one path counts as 3.
  for (size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1))
    if (at + 1 < svg.size() && std::isalpha(static_cast<unsigned char>(svg[at + 1]))) ++elements;
  if (elements > static_cast<size_t>(Sprite::kMaxSvgElements)) {
    error = std::to_string(elements) + " elements are too many (at most " +
            std::to_string(Sprite::kMaxSvgElements) + ")";
    return false;
  }
  error.clear();
  return true;
}

// Raster art read whole through the engine's reader (a FIFO or a device never hangs a load).
SDL_Surface* decodeRaster(const std::string& path, std::string& error) {
  std::string bytes, why;
  if (readFile(path, FileKind::Image, bytes, why) != SmallFileRead::Read) {
    error = readError(path, why);
    return nullptr;
  }
  // SDL reads straight from `bytes` without copying, so the buffer must live until decoding ends.
  // The 1 passed to IMG_Load_RW makes it close `rw`, on failure too. The caller frees the returned
  // surface.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!surface) error = path + ": " + IMG_GetError();
  return surface;
}

// PNG size from its header; other formats through SDL_image.
bool rasterSize(const std::string& path, Vec2& size, std::string& error) {
  std::string bytes, why;
  if (readFile(path, FileKind::Image, bytes, why) != SmallFileRead::Read) {
    error = readError(path, why);
    return false;
  }
  const auto* h = reinterpret_cast<const unsigned char*>(bytes.data());
  // The length test covers the last byte read below, h[23]. Width and height are big-endian at
  // offsets 16 and 20: the bytes 0, 0, 1, 0 give 256. Reading them here avoids decoding the whole
  // picture just for its size.
  if (bytes.size() >= 24 && h[0] == 0x89 && h[1] == 'P' && h[12] == 'I' && h[13] == 'H') {
    auto be = [&](int i) {
      return (uint32_t(h[i]) << 24) | (uint32_t(h[i + 1]) << 16) | (uint32_t(h[i + 2]) << 8) |
             uint32_t(h[i + 3]);
    };
    size = {static_cast<float>(be(16)), static_cast<float>(be(20))};
    return size.x > 0 && size.y > 0;
  }
  SDL_Surface* s = decodeRaster(path, error);
  if (!s) return false;
  size = {static_cast<float>(s->w), static_cast<float>(s->h)};
  SDL_FreeSurface(s);
  return true;
}

// Settings sit beside the art under its full name plus ".json", as in "boat.png.json". Trouble
// with them never fails the load: the sprite keeps the values it had, with a warning unless the
// file is simply missing.
void readSidecar(const std::string& file, Sprite& sprite, float& pixelsPerUnit) {
  std::string text, why;
  switch (readFile(file + ".json", FileKind::SpriteSettings, text, why)) {
    case SmallFileRead::Read:
      break;
    case SmallFileRead::Missing:  // most art has none
      return;
    default:
      Log::warning("Sprite settings " + readError(file + ".json", why) + "; ignored");
      return;
  }
  // With exceptions turned off, bad text gives a discarded value, which the next test catches.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::warning("Sprite settings \"" + file + ".json\" are not valid JSON; ignored");
    return;
  }
  // A number that is none, or beyond a float's range, counts as 0 (and is reported).
  auto finite = [&](const Json& v) {
    const float f = v.get<float>();
    if (std::isfinite(f)) return f;
    Log::warning("Sprite settings \"" + file + ".json\": " + v.dump() + " is no usable number");
    return 0.0f;
  };
  // Short arrays and entries that are not numbers read as 0, so a pivot of [0.5] becomes (0.5, 0).
  auto number = [&](const Json& a, size_t i) {
    return a.is_array() && a.size() > i && a[i].is_number() ? finite(a[i]) : 0.0f;
  };
  if (auto it = j.find("pivot"); it != j.end()) sprite.setPivot({number(*it, 0), number(*it, 1)});
  if (auto it = j.find("border"); it != j.end())
    sprite.setBorder({number(*it, 0), number(*it, 1), number(*it, 2), number(*it, 3)});
  // A zero, negative or unusable value leaves the caller's pixelsPerUnit as it was.
  if (auto it = j.find("pixelsPerUnit"); it != j.end() && it->is_number() && finite(*it) > 0)
    pixelsPerUnit = it->get<float>();
}

}  // namespace

std::shared_ptr<Sprite> Sprite::load(const std::string& assetPath, std::string& error) {
  std::string file = Assets::resolve(assetPath);
  if (file.empty()) {
    error = "not a path inside the assets folder";
    return nullptr;
  }
  auto s = std::make_shared<Sprite>();
  s->name_ = stemOf(assetPath);
  bool isSvg =
      assetPath.size() > 4 && SDL_strcasecmp(assetPath.c_str() + assetPath.size() - 4, ".svg") == 0;
  if (isSvg) {
    std::string text, why;
    if (readFile(file, FileKind::Svg, text, why) != SmallFileRead::Read) {
      error = readError(file, why);
      return nullptr;
    }
    // The text is measured before it is moved into the shared string; after the move it could no
    // longer be read.
    if (!svgSize(text, s->sourceSize_, error)) return nullptr;
    s->svg_ = std::make_shared<const std::string>(std::move(text));
  } else {
    if (!rasterSize(file, s->sourceSize_, error) || !sizeWithinLimit(s->sourceSize_, error))
      return nullptr;
    s->rasterPath_ = file;
  }
  readSidecar(file, *s, s->pixelsPerUnit_);
  return s;
}

std::shared_ptr<Sprite> Sprite::fromSvgText(std::string svg, std::string name,
                                            float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  std::string error;
  if (!svgSize(svg, s->sourceSize_, error)) return nullptr;
  s->svg_ = std::make_shared<const std::string>(std::move(svg));
  s->name_ = std::move(name);
  // Written as "greater than 0" so that NaN also falls back to the default.
  s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
  return s;
}

std::shared_ptr<Sprite> Sprite::fromPixels(int width, int height, std::vector<uint32_t> rgba,
                                           std::string name, float pixelsPerUnit) {
  // The product is taken in size_t because 65536 x 65536 would overflow an int. A count that does
  // not match is refused, so the buffer holds a value for each pixel when the texture is made.
  if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height)) return nullptr;
  auto s = std::make_shared<Sprite>();
  s->pixels_ = std::move(rgba);
  s->sourceSize_ = {static_cast<float>(width), static_cast<float>(height)};
  s->name_ = std::move(name);
  s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
  return s;
}

Sprite::~Sprite() {
  Renderer* r = Renderer::current();
  // A renderer frees its textures when it goes, so only one made by the renderer still in place
  // may be handed back; otherwise the pointer already dangles.
  if (texture_ && r && r->serial() == textureRenderer_) r->destroyTexture(texture_);
}

Texture* Sprite::currentTexture() const {
  Renderer* r = Renderer::current();
  return (r && r->serial() == textureRenderer_) ? texture_ : nullptr;
}

uint64_t Sprite::contentHash() {
  // 0 stands for "not computed yet", so the text is hashed once, on first need. Sprites without
  // SVG text stay at 0.
  if (contentHash_ == 0 && svg_) contentHash_ = ArtCache::contentHash(*svg_);
  return contentHash_;
}

// Gives the raster's size in pixels and, in `scale`, the pixels per unit really used, which is
// lower than asked when the size limit applies.
void Sprite::rasterSizeFor(float screenPixelsPerUnit, int& w, int& h, float& scale) const {
  Vec2 world = size();
  scale = std::max(screenPixelsPerUnit, 1e-3f);
  // Keep the aspect when capping a huge sprite.
  float longest = std::max(world.x, world.y) * scale;
  // If the longest side came out at twice the limit, the scale is halved, and the shorter side
  // shrinks with it.
  if (longest > kMaxRasterSize) scale *= kMaxRasterSize / longest;
  // The small subtraction keeps rounding noise from adding a pixel: 200.0004 gives 200, while
  // 200.4 still gives 201. Very thin art keeps at least one pixel.
  w = std::max(1, static_cast<int>(std::ceil(world.x * scale - 1e-3f)));
  h = std::max(1, static_cast<int>(std::ceil(world.y * scale - 1e-3f)));
}

bool Sprite::detailedEnough(float screenPixelsPerUnit) const {
  // A raster may be stretched by a quarter before it is made again: one made at 100 pixels per
  // unit serves up to 125. This spares a new raster for each small zoom step.
  if (screenPixelsPerUnit <= rasterScale_ * 1.25f) return true;
  // At the size limit already: a larger request would make the same raster again.
  int w = 0, h = 0;
  float scale = 0;
  rasterSizeFor(screenPixelsPerUnit, w, h, scale);
  return scale <= rasterScale_ * 1.25f;
}

void Sprite::requestRaster(float screenPixelsPerUnit) {
  if (!svg_ || failed_) return;
  if (texture_ && currentTexture() && detailedEnough(screenPixelsPerUnit)) return;
  int w = 0, h = 0;
  float scale = 0;
  rasterSizeFor(screenPixelsPerUnit, w, h, scale);
  ArtCache::get().request(svg_, {contentHash(), w, h});
}

Texture* Sprite::textureFor(Renderer& renderer, float screenPixelsPerUnit) {
  // Has to run first: the old pointer must not be returned or destroyed once its renderer is gone.
  // Clearing the scale makes the new renderer start afresh.
  if (textureRenderer_ != renderer.serial()) {
    texture_ = nullptr;  // made by a renderer that is gone
    rasterScale_ = 0;
    textureRenderer_ = renderer.serial();
  }
  // Preloading only queues the work, and the null tells the caller there is nothing to draw yet.
  if (renderer.preloading()) {
    requestRaster(screenPixelsPerUnit);
    return nullptr;
  }
  if (texture_) {
    // Vectors are redrawn only when much more detail is needed; raster art never.
    if (!svg_ || detailedEnough(screenPixelsPerUnit)) return texture_;
  }
  // After a failure the sprite is not tried again, so the error is not logged each frame. A
  // coarser texture made earlier stays in use.
  if (failed_) return texture_;
  if (!rasterise(renderer, screenPixelsPerUnit)) failed_ = true;
  return texture_;
}

bool Sprite::rasterise(Renderer& renderer, float screenPixelsPerUnit) {
  SDL_Surface* surface = nullptr;
  if (svg_) {
    int w = 0, h = 0;
    float scale = 0;
    rasterSizeFor(screenPixelsPerUnit, w, h, scale);
    ArtImage image;
    ArtCache::State state =
        ArtCache::get().take(svg_, {contentHash(), w, h}, image, renderer.waitsForArt());
    // Counts as success so that failed_ stays unset and the next draw asks again. Meanwhile
    // textureFor returns the older, coarser texture, or null if there is none.
    if (state == ArtCache::State::Pending) return true;  // drawn once the workers have it
    if (state == ArtCache::State::Failed) {
      Log::error("Sprite \"" + name_ + "\" cannot be drawn: " + image.error);
      return false;
    }
    // The surface borrows the pixels of `image`, which must outlive it; freeing the surface leaves
    // them alone.
    surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.get(), image.width, image.height, 32,
                                                 image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    Texture* made = surface ? renderer.createTexture(surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!made) return false;
    // The old texture goes only after the new one exists, so a failed replacement does not leave
    // the sprite without a picture.
    if (texture_) renderer.destroyTexture(texture_);
    texture_ = made;
    rasterScale_ = scale;
    // True only when the size limit lowered the scale. The flag keeps the warning to one per
    // sprite, however often it is redrawn.
    if (scale < screenPixelsPerUnit && !cappedLogged_) {
      cappedLogged_ = true;
      Log::warning("Sprite \"" + name_ + "\" is drawn at " + std::to_string(w) + " x " +
                   std::to_string(h) + " pixels, the most a raster has (" +
                   std::to_string(kMaxRasterSize) +
                   " a side): it shows less detail than the screen could");
    }
    return true;
  }
  if (!pixels_.empty()) {
    Texture* t = renderer.createTextureRGBA(static_cast<int>(sourceSize_.x),
                                            static_cast<int>(sourceSize_.y), pixels_.data());
    if (!t) return false;
    // No old texture can be lost here: textureFor returns an existing one for art without SVG text
    // and does not come this far.
    texture_ = t;
    rasterScale_ = pixelsPerUnit_;
    return true;
  }
  std::string error;
  surface = decodeRaster(rasterPath_, error);
  rasterScale_ = pixelsPerUnit_;
  if (!surface) {
    Log::error("Sprite \"" + name_ + "\" cannot be drawn: " + error);
    return false;
  }
  Texture* made = renderer.createTexture(surface);
  SDL_FreeSurface(surface);
  if (!made) return false;
  if (texture_) renderer.destroyTexture(texture_);
  texture_ = made;
  return true;
}

}  // namespace tt
