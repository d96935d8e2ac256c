// A text in a UI rectangle, drawn with a TrueType font.
//
// Rules:
// - The font is `font` (a .ttf path under assets/) or, when empty, the default: Andika (made
//   for beginning readers), looked for in assets/fonts/Andika-Regular.ttf and then
//   /usr/share/fonts/truetype/andika/. When it is missing one message is logged and any
//   TTF under /usr/share/fonts is used (DejaVu Sans first); with no font at all nothing is
//   drawn and everything else keeps working.
// - fontSize is in reference pixels (the canvas scale applies). Lines break at spaces to fit
//   the rectangle's width ('\n' always breaks; a word wider than the rectangle stays whole).
//   The block of lines is placed by `alignment`; lines are lineSpacing x the font's line
//   height apart. Text may overflow the rectangle; it is not clipped.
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
  std::string text;                                 // "text": UTF-8
  int fontSize = 48;                                // "fontSize": reference pixels
  TextAnchor alignment = TextAnchor::MiddleCenter;  // "alignment"
  std::string font;                                 // "font": asset path, "" = default
  float lineSpacing = 1;                            // "lineSpacing": x line height

  // The lines the text breaks into at its current rectangle and canvas scale (empty when no
  // font can be found).
  std::vector<std::string> lines() const;
  // The file the default font comes from ("" when there is none).
  static const std::string& defaultFontFile();

  void drawGraphic(Renderer& renderer, const UiLayout& layout) override;
};

}  // namespace tt
