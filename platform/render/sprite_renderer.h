// Draws a sprite at its object's transform (position, rotation, scale; a negative scale or a
// 180-degree turn about y mirrors it).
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

class SpriteRenderer : public Component, public Drawable {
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
