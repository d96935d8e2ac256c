#include "platform/ui/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "platform/assets.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/services/small_file.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"

namespace tt {

static const Registration<Text> kTextType("Text", [](ComponentTable<Text>& t) {
  t.setting("text", &Text::text, "the words shown; lines break at spaces to fit the rectangle",
            "UTF-8");
  t.setting("fontSize", &Text::fontSize, "height of the letters", "reference pixels");
  t.setting("color", static_cast<Color Text::*>(&Text::color), "colour and alpha of the letters",
            "r, g, b, a each 0..1");
  t.setting("alignment", &Text::alignment, "where the lines sit in the rectangle",
            "UpperLeft .. LowerRight");
  t.setting("font", &Text::font, "the font file; empty: the game's reading font", "asset path");
  t.setting("raycastTarget", static_cast<bool Text::*>(&Text::raycastTarget),
            "takes pointer hits (a text over a button usually does not)");
  t.setting("lineSpacing", &Text::lineSpacing, "distance between lines", "x the line height");
});

namespace {

constexpr const char* kAndikaAsset = "fonts/Andika-Regular.ttf";
constexpr const char* kAndikaSystem = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kMaxFontPixels = 400;
// Lines kept as textures: beyond either limit, those not drawn in the last frames go. A
// line is a few kilobytes on a phone and a hundred at full HD, so the bytes decide.
constexpr size_t kLineCacheLimit = 512;
constexpr size_t kLineCacheBytes = 4u << 20;

bool readable(const std::string& file) {
  if (file.empty()) return false;
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec)) return true;
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");  // inside an Android app
  if (!rw) return false;
  SDL_RWclose(rw);
  return true;
}

std::string anySystemTtf() {
  if (readable(kDejaVu)) return kDejaVu;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator("/usr/share/fonts", ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    auto ext = it->path().extension().string();
    if (ext == ".ttf" || ext == ".TTF") return it->path().string();
  }
  return "";
}

std::string findDefaultFont() {
  for (const std::string& f : {Assets::resolve(kAndikaAsset), std::string(kAndikaSystem)})
    if (readable(f)) return f;
  std::string fallback = anySystemTtf();
  if (!fallback.empty())
    Log::warning("The Andika font is missing (install fonts-sil-andika or copy " +
                 std::string(kAndikaAsset) + " into assets); texts use " + fallback);
  else
    Log::error("No TrueType font found (install fonts-sil-andika); texts are not drawn");
  return fallback;
}

// Open fonts for the run; closed at exit so leak checks stay quiet.
struct FontTable {
  std::map<std::pair<std::string, int>, TTF_Font*> fonts;
  // Each font file read once, whole, through the engine's reader; SDL_ttf reads from it for
  // as long as a font of it is open.
  std::map<std::string, std::string> files;
  ~FontTable() {
    for (auto& [key, f] : fonts)
      if (f) TTF_CloseFont(f);
    if (TTF_WasInit()) TTF_Quit();
  }
};

TTF_Font* fontAt(const std::string& file, int px) {
  static FontTable table;
  auto& fonts = table.fonts;
  static std::map<std::string, bool> reported;
  if (file.empty()) return nullptr;
  auto key = std::make_pair(file, px);
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
    return fonts[key] = nullptr;
  }
  auto bytes = table.files.find(file);
  if (bytes == table.files.end()) {
    std::string read, why;
    if (readFile(file, FileKind::Font, read, why) != SmallFileRead::Read) {
      if (!reported[file]) {
        reported[file] = true;
        Log::error("Cannot open the font: " + readError(file, why));
      }
      return fonts[key] = nullptr;
    }
    bytes = table.files.emplace(file, std::move(read)).first;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->second.data(), static_cast<int>(bytes->second.size()));
  TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
  if (!f && !reported[file]) {
    reported[file] = true;
    Log::error("Cannot open the font \"" + file + "\": " + TTF_GetError());
  }
  return fonts[key] = f;
}

std::string fontFileOf(const Text& t) {
  if (t.font.empty()) return Text::defaultFontFile();
  return Assets::resolve(t.font);
}

int pixelSizeOf(const Text& t, float canvasScale) {
  return std::clamp(static_cast<int>(std::lround(t.fontSize * canvasScale)), 1, kMaxFontPixels);
}

int widthOf(TTF_Font* f, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Breaks at '\n' always and at spaces where the next word would pass maxWidth.
std::vector<std::string> wrap(TTF_Font* f, const std::string& text, float maxWidth) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    std::string line;
    size_t i = 0;
    while (i <= para.size()) {
      size_t sp = para.find(' ', i);
      std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
      std::string candidate = line.empty() ? word : line + " " + word;
      if (!line.empty() && widthOf(f, candidate) > maxWidth) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      if (sp == std::string::npos) break;
      i = sp + 1;
    }
    lines.push_back(line);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

// Rendered lines, white, per renderer.
struct CachedLine {
  Texture* texture = nullptr;
  uint64_t rendererSerial = 0;
  int64_t lastUsed = 0;
  size_t bytes = 0;
};

struct LineCache {
  std::unordered_map<std::string, CachedLine> lines;
  size_t bytes = 0;  // of the lines' textures
};

LineCache& lineCache() {
  static LineCache cache;
  return cache;
}

Texture* lineTexture(Renderer& renderer, TTF_Font* f, const std::string& file, int px,
                     const std::string& line) {
  LineCache& cache = lineCache();
  std::string key = file + '\x1f' + std::to_string(px) + '\x1f' + line;
  auto it = cache.lines.find(key);
  if (it != cache.lines.end() && it->second.rendererSerial == renderer.serial()) {
    it->second.lastUsed = Time::frameCount();
    return it->second.texture;
  }
  if (it != cache.lines.end()) {
    cache.bytes -= it->second.bytes;  // its texture went with its renderer
    cache.lines.erase(it);
  }
  if (cache.lines.size() >= kLineCacheLimit || cache.bytes >= kLineCacheBytes) {
    // Drop what was not drawn lately; textures of a gone renderer went with it.
    for (auto i = cache.lines.begin(); i != cache.lines.end();) {
      bool stale = i->second.rendererSerial != renderer.serial();
      if (stale || i->second.lastUsed < Time::frameCount() - 2) {
        if (!stale && i->second.texture) renderer.destroyTexture(i->second.texture);
        cache.bytes -= i->second.bytes;
        i = cache.lines.erase(i);
      } else {
        ++i;
      }
    }
  }
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255});
  Texture* t = s ? renderer.createTexture(s) : nullptr;
  const size_t bytes = t ? size_t(t->width()) * size_t(t->height()) * 4 : 0;
  if (s) SDL_FreeSurface(s);
  cache.lines[key] = CachedLine{t, renderer.serial(), Time::frameCount(), bytes};
  cache.bytes += bytes;
  return t;
}

}  // namespace

const std::string& Text::defaultFontFile() {
  static const std::string file = findDefaultFont();
  return file;
}

std::vector<std::string> Text::lines() const {
  UiLayout layout = RectTransform::layoutOf(gameObject());
  TTF_Font* f = fontAt(fontFileOf(*this), pixelSizeOf(*this, layout.canvasScale));
  if (!f) return {};
  return wrap(f, text, layout.local.size().x);
}

void Text::drawGraphic(Renderer& renderer, const UiLayout& layout) {
  if (text.empty()) return;
  const Color c = drawnColor();
  if (c.a <= 0) return;
  const std::string file = fontFileOf(*this);
  const int px = pixelSizeOf(*this, layout.canvasScale);
  TTF_Font* f = fontAt(file, px);
  if (!f) return;
  const Rect& box = layout.local;
  std::vector<std::string> ls = wrap(f, text, box.size().x);
  const float lineStep = TTF_FontLineSkip(f) * lineSpacing;
  const float blockHeight = lineStep * (ls.size() - 1) + TTF_FontHeight(f);
  const int a = static_cast<int>(alignment);
  const int row = a / 3, column = a % 3;  // row 0 = upper; column 0 = left
  float top = row == 0   ? box.max.y
              : row == 1 ? box.center().y + blockHeight / 2
                         : box.min.y + blockHeight;
  const float h = static_cast<float>(Screen::height());
  for (size_t i = 0; i < ls.size(); ++i, top -= lineStep) {
    if (ls[i].empty()) continue;
    Texture* t = lineTexture(renderer, f, file, px, ls[i]);
    if (!t) continue;
    float w = static_cast<float>(t->width());
    float x = column == 0 ? box.min.x : column == 1 ? box.center().x - w / 2 : box.max.x - w;
    Rect local{{x, top - t->height()}, {x + w, top}};
    Rect s = layout.toScreen.apply(local);
    renderer.drawTextureScreen(t, Rect{{s.min.x, h - s.max.y}, {s.max.x, h - s.min.y}}, c);
  }
}

}  // namespace tt
