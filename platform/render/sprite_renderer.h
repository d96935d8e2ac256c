// Draws a sprite at its object's transform (position, rotation, scale; a negative scale or a
// 180-degree turn about y mirrors it).
//
// A fold draws one horizontal band of the picture squashed and moves everything under the band
// up to meet it, as a leg bent toward the viewer looks from the front: a child seen sitting is
// the standing picture with the thighs folded. The band is given in the sprite's own units
// from its pivot (+y up, before the transform), so every part of a figure drawn in the same
// frame folds alike; Simple drawing only.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/field_codec.h"
#include "platform/math.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

namespace tt {

// Simple: the sprite at its own size (x the transform's scale). Sliced: drawn at `size`
// units with the sprite's borders kept unstretched (nine-slice).
enum class SpriteDrawMode { Simple, Sliced };
template <>
struct EnumNames<SpriteDrawMode> {
  static constexpr std::array<const char*, 2> names{"Simple", "Sliced"};
};

class SpriteRenderer final : public Component, public Drawable {
 public:
  // Settings (scene-data names as written).
  std::shared_ptr<Sprite> sprite;                    // "sprite"; nothing drawn when null
  Color color = Color::white();                      // "color"; tint and alpha
  bool flipX = false;                                // "flipX"
  bool flipY = false;                                // "flipY"
  std::string sortingLayerName = "Default";          // "sortingLayerName"
  int sortingOrder = 0;                              // "sortingOrder"
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;  // "drawMode"
  Vec2 size{1, 1};                                   // "size": drawn size in units (Sliced)
  float foldTop = 0;     // "foldTop": top of the folded band, local units from the pivot
  float foldBottom = 0;  // "foldBottom": its bottom; no fold unless below foldTop
  float foldKept = 1;    // "foldKept": share of the band's height still drawn, 0..1; 1 = no fold
  // "foldCut": nothing under this height is drawn while folded (the shadow the lifted feet
  // stood on); at or under the picture's bottom nothing is cut.
  static constexpr float kNothingCut = -1000;
  float foldCut = kNothingCut;

  // Folds the band [bottom, top] down to `kept` of its height, leaving out what lies under
  // `cut`; unfold() draws the picture whole again.
  void fold(float top, float bottom, float kept, float cut = kNothingCut);
  void unfold() { foldKept = 1; }
  bool folded() const;
  // How far the part under the band is moved up, local units (0 without a fold).
  float foldLift() const;

  // World-space bounding box of the drawn quad (empty box at the position without sprite).
  Rect bounds() const;

  void OnEnable() override { beginDrawing(); }
  void OnDisable() override { endDrawing(); }
  int drawLayer() const override;
  int drawOrder() const override { return sortingOrder; }
  void draw(Renderer& renderer) override;

 private:
  mutable std::string cachedLayerName_;
  mutable int cachedLayer_ = 0;
  mutable int cachedGeneration_ = -1;
};

}  // namespace tt
