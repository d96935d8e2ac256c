/*
 * Draws words inside a rectangle, breaking them into lines and shrinking the letters until they
 * fit. A draw refreshes the words from their key, takes the lines and pixel size from fitFor, gets
 * a white texture for each line from lineTexture and hands it to the renderer with the colour.
 * Results are kept at three levels: open fonts by file and size, line textures by font, size and
 * words, and the last fit in each Text. The shared tables have no lock, so their users must stay
 * on one thread.
 */
#include "platform/ui/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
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
#include "platform/ui/texts.h"

namespace tt {

static const Registration<Text> kTextType("Text", [](ComponentTable<Text>& t) {
  t.setting("key", &Text::key, "the words, by their key in the text tables (assets/texts/)",
            "a key of assets/texts/en.txt; empty: the text as written");
  t.setting(
      "text", &Text::text,
      "what is shown without a key (digits, a letter); lines break at spaces to fit the rectangle",
      "UTF-8");
  t.setting("fontSize", &Text::fontSize, "height of the letters; they shrink to fit the rectangle",
            "reference pixels");
  t.setting("color", static_cast<Color Text::*>(&Text::color), "colour and alpha of the letters",
            "r, g, b, a each 0..1");
  t.setting("alignment", &Text::alignment, "where the lines sit in the rectangle",
            "UpperLeft .. LowerRight");
  t.setting("font", &Text::font, "the font file; empty: the game's reading font", "asset path");
  t.setting("raycastTarget", static_cast<bool Text::*>(&Text::raycastTarget),
            "takes pointer hits (a text over a button usually does not)");
  t.setting("lineSpacing", &Text::lineSpacing, "distance between lines", "x the line height");
  t.setting("wrap", &Text::wrap,
            "lines break at spaces to fit the width; off: each line shrinks to fit instead");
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

// Asks the file system first, then SDL, which can also open files packed into an app. The
// error_code form makes a failed lookup answer false instead of throwing.
bool readable(const std::string& file) {
  if (file.empty()) return false;
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec)) return true;
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");  // inside an Android app
  if (!rw) return false;
  SDL_RWclose(rw);
  return true;
}

// Without DejaVu it takes the first .ttf the directory walk meets; that order is unspecified, so
// machines may differ. An error ends the walk, and an empty string means none was found.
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

// An empty result is passed on as a file name, which fontAt answers with nullptr.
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
  // A null font marks a file and size that failed, so it is not tried again.
  std::map<std::pair<std::string, int>, TTF_Font*> fonts;
  // Each font file read once, whole, through the engine's reader; SDL_ttf reads from it for
  // as long as a font of it is open.
  std::map<std::string, std::string> files;
  // The fonts must close before TTF_Quit, and while `files` still holds their bytes. The
  // destructor's body runs before the members are destroyed, which gives that order.
  ~FontTable() {
    for (auto& [key, f] : fonts)
      if (f) TTF_CloseFont(f);
    if (TTF_WasInit()) TTF_Quit();
  }
};

// Returns the same open font for the same file and size, or nullptr when it cannot be opened. The
// table owns the font, so callers must not close it.
TTF_Font* fontAt(const std::string& file, int px) {
  static FontTable table;
  auto& fonts = table.fonts;
  // Limits the log to one error per file, since a shrinking text can ask for the same file at many
  // sizes.
  static std::map<std::string, bool> reported;
  if (file.empty()) return nullptr;
  auto key = std::make_pair(file, px);
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
    return fonts[key] = nullptr;
  }
  // SDL reads these bytes in place, without a copy. Entries are never erased, and a std::map does
  // not move its entries as it grows, so the pointer stays valid while the font is open.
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
  // The 1 hands the stream to SDL_ttf, which closes it along with the font.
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
  // A fontSize of 30 at canvas scale 1.5 gives 45 pixels. The lower bound keeps a tiny canvas from
  // asking for size 0.
  return std::clamp(static_cast<int>(std::lround(t.fontSize * canvasScale)), 1, kMaxFontPixels);
}

int widthOf(TTF_Font* f, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Breaks at '\n' always and at spaces where the next word would pass maxWidth.
std::vector<std::string> wrapLines(TTF_Font* f, const std::string& text, float maxWidth) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The test includes the end of the text, so empty text gives one empty line and "a\n" gives "a"
  // and an empty line.
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    std::string line;
    size_t i = 0;
    while (i <= para.size()) {
      size_t sp = para.find(' ', i);
      std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
      std::string candidate = line.empty() ? word : line + " " + word;
      // A word is never split: one wider than maxWidth stands alone on its line, because the test
      // needs a line already begun. The caller then shrinks the font. If "one two" fits and "one
      // two three" does not, the lines are "one two" and "three".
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
  // Null when the line could not be rendered; the entry stays, so it is not tried again each
  // frame.
  Texture* texture = nullptr;
  // Tells whether the texture belongs to the renderer in use; with another serial the pointer must
  // not be used or destroyed.
  uint64_t rendererSerial = 0;
  int64_t lastUsed = 0;
  size_t bytes = 0;
};

// Each insert and erase has to adjust `bytes` as well, or the size limit would work from a wrong
// total.
struct LineCache {
  std::unordered_map<std::string, CachedLine> lines;
  size_t bytes = 0;  // of the lines' textures
};

LineCache& lineCache() {
  static LineCache cache;
  return cache;
}

// The cache keeps ownership of the texture. A later call may destroy it, but not while it was used
// in this frame or the two before, so callers should ask again for each draw.
Texture* lineTexture(Renderer& renderer, TTF_Font* f, const std::string& file, int px,
                     const std::string& line) {
  LineCache& cache = lineCache();
  // The separators keep the parts apart: without them, size 1 with the line "2x" and size 12 with
  // the line "x" would share a key.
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
  // Checked only when a line is about to be added. Lines in current use stay, so the cache may
  // exceed both limits while many are visible.
  if (cache.lines.size() >= kLineCacheLimit || cache.bytes >= kLineCacheBytes) {
    // Drop what was not drawn lately; textures of a gone renderer went with it.
    for (auto i = cache.lines.begin(); i != cache.lines.end();) {
      bool stale = i->second.rendererSerial != renderer.serial();
      // In frame 100, a line last used in frame 97 goes and one used in frame 98 stays.
      if (stale || i->second.lastUsed < Time::frameCount() - 2) {
        if (!stale && i->second.texture) renderer.destroyTexture(i->second.texture);
        cache.bytes -= i->second.bytes;
        i = cache.lines.erase(i);
      } else {
        ++i;
      }
    }
  }
  // Rendered in white so that the colour can be applied as a tint while drawing; fading or
  // recolouring a text needs no new texture.
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255});
  Texture* t = s ? renderer.createTexture(s) : nullptr;
  // Counts four bytes a pixel: a line of 200 by 50 takes 40000.
  const size_t bytes = t ? size_t(t->width()) * size_t(t->height()) * 4 : 0;
  if (s) SDL_FreeSurface(s);
  cache.lines[key] = CachedLine{t, renderer.serial(), Time::frameCount(), bytes};
  cache.bytes += bytes;
  return t;
}

}  // namespace

const std::string& Text::defaultFontFile() {
  // Searched once, on the first call, so its warning appears once and a font installed later is
  // not noticed during the run.
  static const std::string file = findDefaultFont();
  return file;
}

void Text::Awake() {
  refreshFromKey();
}

void Text::Update() {
  refreshFromKey();
}

// Comparing generations makes this cheap enough to call every frame. For a text with a key, the
// table's words replace `text` whenever the generation has moved on.
void Text::refreshFromKey() {
  if (key.empty() || keyGeneration_ == Texts::generation()) return;
  keyGeneration_ = Texts::generation();
  text = Texts::get(key);
}

// The widest line and the block's height at `f`, against the box.
static bool linesFit(TTF_Font* f, int px, const std::vector<std::string>& ls, float spacing,
                     float width, float height) {
  // Three lines with a line skip of 40, spacing 1 and 30 pixel letters need 40 * 2 + 30 = 110 in
  // height.
  int widest = 0;
  for (const std::string& l : ls) widest = std::max(widest, widthOf(f, l));
  // The last line counts its em (from the descenders to the accents on capitals): the font's
  // own height leaves room for stacked marks no language of the game uses.
  const float block = TTF_FontLineSkip(f) * spacing * (ls.size() - 1) + static_cast<float>(px);
  // Half a pixel of slack: the box sizes are rounded to pixels, the font's metrics too.
  return widest <= width + 0.5f && block <= height + 0.5f;
}

// Works out the lines and pixel size once and reuses them while every input is unchanged; a new
// input must join both the comparison and the stored copies. The box is taken before the Transform
// scales, so a tween that scales the element does not wrap its text anew. The reference shows the
// latest fit, which a later call can overwrite.
const Text::Fit& Text::fitFor(const UiLayout& layout) const {
  const std::string file = fontFileOf(*this);
  const int nominal = pixelSizeOf(*this, layout.canvasScale);
  const float width = layout.local.size().x, height = layout.local.size().y;
  if (nominal == fitNominal_ && width == fitWidth_ && height == fitHeight_ &&
      lineSpacing == fitSpacing_ && wrap == fitWrap_ && text == fitText_ && file == fitFont_)
    return fit_;
  fitWrap_ = wrap;
  // Unwrapped, a line breaks only at '\n'.
  const float wrapWidth = wrap ? width : std::numeric_limits<float>::infinity();
  // The inputs are stored before the font is opened, so a failure is remembered too and leaves the
  // reset fit_ as the answer.
  fitNominal_ = nominal;
  fitWidth_ = width;
  fitHeight_ = height;
  fitSpacing_ = lineSpacing;
  fitText_ = text;
  fitFont_ = file;
  fit_ = Fit{};
  TTF_Font* f = fontAt(file, nominal);
  if (!f) return fit_;
  fit_.pixels = nominal;
  fit_.lines = wrapLines(f, text, wrapWidth);
  fit_.fits = text.empty() || linesFit(f, nominal, fit_.lines, lineSpacing, width, height);
  // Shrink a step at a time (a few steps at most: the first guesses from the widths).
  const int smallest = std::max(1, static_cast<int>(std::floor(nominal * kSmallestShare)));
  int px = nominal;
  while (!fit_.fits && px > smallest) {
    // Each step drops about 6 percent and at least one pixel, such as 100, 94, 88, and ends
    // exactly at `smallest`. If that does not fit either, it is used with `fits` left false.
    px = std::max(smallest, std::min(px - 1, static_cast<int>(px * 0.94f)));
    TTF_Font* g = fontAt(file, px);
    if (!g) break;
    // Wrapped again at each size, because smaller letters may put more words on a line and need
    // fewer lines.
    std::vector<std::string> ls = wrapLines(g, text, wrapWidth);
    fit_.pixels = px;
    fit_.lines = std::move(ls);
    fit_.fits = linesFit(g, px, fit_.lines, lineSpacing, width, height);
  }
  return fit_;
}

// Checks against the default font, not the font of a particular Text, and returns each lacking
// character once. If no font opens, every character except a line break counts as missing.
std::string Text::missingGlyphs(const std::string& utf8) {
  TTF_Font* f = fontAt(defaultFontFile(), 48);
  std::string missing;
  for (size_t i = 0; i < utf8.size();) {
    // One UTF-8 sequence: its length from the lead byte.
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask strips the length bits from the lead byte. For the bytes C3 A9, n is 2 and the mask
    // 0x1F, leaving 3; the loop then makes 3 * 64 + 0x29 = 0xE9.
    uint32_t c = n == 1 ? lead : lead & (0xFF >> (n + 1));
    for (size_t k = 1; k < n && i + k < utf8.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    const std::string one = utf8.substr(i, n);
    i += n;
    if (c == '\n' || (f && TTF_GlyphIsProvided32(f, c))) continue;
    if (missing.find(one) == std::string::npos) missing += one;
  }
  return missing;
}

// This and the two queries below compute the layout afresh, so they answer before the first draw
// as well, and they share the fit kept by fitFor.
std::vector<std::string> Text::lines() const {
  return fitFor(RectTransform::layoutOf(gameObject())).lines;
}

int Text::drawnPixelSize() const {
  return fitFor(RectTransform::layoutOf(gameObject())).pixels;
}

bool Text::fits() const {
  return fitFor(RectTransform::layoutOf(gameObject())).fits;
}

void Text::drawGraphic(Renderer& renderer, const UiLayout& layout) {
  // Refreshed here too, so a change of the text tables after Update shows in the same frame.
  refreshFromKey();
  if (text.empty()) return;
  const Color c = drawnColor();
  if (c.a <= 0) return;
  const Fit& fit = fitFor(layout);
  if (fit.pixels == 0) return;
  const std::string file = fontFileOf(*this);
  const int px = fit.pixels;
  // The same file and size that fitFor settled on, so this normally finds the font already open.
  TTF_Font* f = fontAt(file, px);
  if (!f) return;
  const Rect& box = layout.local;
  const std::vector<std::string>& ls = fit.lines;
  const float lineStep = TTF_FontLineSkip(f) * lineSpacing;
  const float blockHeight = lineStep * (ls.size() - 1) + TTF_FontHeight(f);
  // Relies on the enumerators running row by row, three to a row: 5 gives row 1 and column 2, the
  // middle row at the right.
  const int a = static_cast<int>(alignment);
  const int row = a / 3, column = a % 3;  // row 0 = upper; column 0 = left
  // y points up, so `top` is the upper edge of the first line and falls from line to line. In a
  // box from 0 to 100, a centred block 60 high starts at 50 + 30 = 80.
  float top = row == 0   ? box.max.y
              : row == 1 ? box.center().y + blockHeight / 2
                         : box.min.y + blockHeight;
  const float h = static_cast<float>(Screen::height());
  // The step down sits in the loop header so that lines skipped by `continue`, such as empty ones,
  // still take up their height.
  for (size_t i = 0; i < ls.size(); ++i, top -= lineStep) {
    if (ls[i].empty()) continue;
    Texture* t = lineTexture(renderer, f, file, px, ls[i]);
    if (!t) continue;
    float w = static_cast<float>(t->width());
    float x = column == 0 ? box.min.x : column == 1 ? box.center().x - w / 2 : box.max.x - w;
    // One texture pixel covers one layout pixel, so letters stay sharp until toScreen adds the
    // scales of the element and its parents.
    Rect local{{x, top - t->height()}, {x + w, top}};
    Rect s = layout.toScreen.apply(local);
    // The renderer's rectangle has y running down from the top, so the edges swap: on a screen
    // 1000 high, 700 to 740 becomes 260 to 300.
    renderer.drawTextureScreen(t, Rect{{s.min.x, h - s.max.y}, {s.max.x, h - s.min.y}}, c);
  }
}

}  // namespace tt
