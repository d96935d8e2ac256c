// A text in a UI rectangle, drawn with a TrueType font.
//
// Rules:
// - The font is `font` (a .ttf path under assets/) or, when empty, the default: Andika (made
//   for beginning readers), looked for in assets/fonts/Andika-Regular.ttf and then
//   /usr/share/fonts/truetype/andika/. When it is missing one message is logged and any
//   TTF under /usr/share/fonts is used (DejaVu Sans first); with no font at all nothing is
//   drawn and everything else keeps working.
// - `key` names the words in the text tables (platform/ui/texts.h): the text is looked up
//   when the component wakes and again whenever the language changes. Scenes name keys, never
//   words; `text` without a key is for what no language changes (digits, a letter) and for
//   code that writes it.
// - fontSize is in reference pixels (the canvas scale applies). Lines break at spaces to fit
//   the rectangle's width ('\n' always breaks). When the lines are still wider or the block
//   taller than the rectangle (a long German word), the font shrinks until they fit, down to
//   kSmallestShare of its size; below that it overflows, unclipped (fits() says so). The
//   block of lines is placed by `alignment`; lines are lineSpacing x the font's line height
//   apart.
// - Lines are rendered once to textures in white and tinted by the colour, cached by
//   font, pixel size and line text, so colour fades and scale tweens cost nothing extra.
//   The cache is bounded (lines and bytes): past it, lines not drawn lately are let go.
// - raycastTarget is false by default for text.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/field_codec.h"
#include "platform/ui/graphic.h"

namespace tt {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
template <>
struct EnumNames<TextAnchor> {
  static constexpr std::array<const char*, 9> names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                    "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                    "LowerLeft",  "LowerCenter",  "LowerRight"};
};

class Text : public Graphic {
 public:
  Text() {
    raycastTarget = false;
    color = Color::black();
  }

  // Settings (scene-data names as written), besides "color" and "raycastTarget".
  std::string key;                                  // "key": the words in the text tables
  std::string text;                                 // "text": UTF-8
  int fontSize = 48;                                // "fontSize": reference pixels
  TextAnchor alignment = TextAnchor::MiddleCenter;  // "alignment"
  std::string font;                                 // "font": asset path, "" = default
  float lineSpacing = 1;                            // "lineSpacing": x line height
  bool wrap = true;  // "wrap": false keeps each line whole and shrinks it to fit instead

  // A text shrinks to fit down to this share of its font size.
  static constexpr float kSmallestShare = 0.6f;

  // The lines the text breaks into at its current rectangle and canvas scale (empty when no
  // font can be found).
  std::vector<std::string> lines() const;
  // The font's pixel size drawn at its current rectangle and canvas scale, after shrinking
  // to fit (0 without a font), and whether its lines then fit the rectangle.
  int drawnPixelSize() const;
  bool fits() const;
  // The file the default font comes from ("" when there is none).
  static const std::string& defaultFontFile();
  // The characters of `utf8` that the default font has no glyph for, each once, in order
  // (all of them when there is no font).
  static std::string missingGlyphs(const std::string& utf8);

  void Awake() override;
  void Update() override;
  void drawGraphic(Renderer& renderer, const UiLayout& layout) override;

 private:
  struct Fit {
    int pixels = 0;
    bool fits = true;
    std::vector<std::string> lines;
  };
  // Looks the key up again when the language changed since.
  void refreshFromKey();
  const Fit& fitFor(const UiLayout& layout) const;

  int keyGeneration_ = -1;
  // The last fit and what it was made for.
  mutable Fit fit_;
  mutable std::string fitText_, fitFont_;
  mutable int fitNominal_ = -1;
  mutable float fitWidth_ = -1, fitHeight_ = -1, fitSpacing_ = -1;
  mutable bool fitWrap_ = true;
};

}  // namespace tt
