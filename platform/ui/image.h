// A sprite (or a plain colour) in a UI rectangle.
//
// Rules:
// - Without a sprite the rectangle is filled with `color`.
// - Simple: the sprite stretched over the rectangle; with preserveAspect it keeps its aspect
//   and is centred in the rectangle.
// - Sliced: nine-slice; the sprite's borders (sprite.h) keep their size, at one reference
//   pixel per source pixel for a 100-pixels-per-unit sprite (divided by
//   pixelsPerUnitMultiplier).
// - Filled: only fillAmount (0..1) of the sprite shows. fillOrigin: Horizontal 0 = from the
//   left, 1 = from the right; Vertical 0 = from the bottom, 1 = from the top; Radial360 0 =
//   bottom, 1 = right, 2 = top, 3 = left, turning clockwise unless fillClockwise is false.
#pragma once

#include <array>
#include <memory>

#include "platform/field_codec.h"
#include "platform/ui/graphic.h"

namespace tt {

class Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class ImageFillMethod { Horizontal, Vertical, Radial360 };
template <>
struct EnumNames<ImageType> {
  static constexpr std::array<const char*, 3> names{"Simple", "Sliced", "Filled"};
};
template <>
struct EnumNames<ImageFillMethod> {
  static constexpr std::array<const char*, 3> names{"Horizontal", "Vertical", "Radial360"};
};

class Image : public Graphic {
 public:
  // Settings (scene-data names as written), besides "color" and "raycastTarget".
  std::shared_ptr<Sprite> sprite;                           // "sprite"
  ImageType type = ImageType::Simple;                       // "imageType"
  bool preserveAspect = false;                              // "preserveAspect"
  ImageFillMethod fillMethod = ImageFillMethod::Radial360;  // "fillMethod"
  float fillAmount = 1;                                     // "fillAmount": 0..1
  int fillOrigin = 0;                                       // "fillOrigin": see above
  bool fillClockwise = true;                                // "fillClockwise"
  float pixelsPerUnitMultiplier = 1;                        // "pixelsPerUnitMultiplier"

  // Sets the RectTransform's sizeDelta to the sprite's size in reference pixels (source
  // pixels x 100 / its pixelsPerUnit). Nothing without a sprite or RectTransform.
  void SetNativeSize();

  void drawGraphic(Renderer& renderer, const UiLayout& layout) override;
};

}  // namespace tt
