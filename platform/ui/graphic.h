// Base of the UI elements that draw (Image, Text).
//
// Rules:
// - A graphic draws into its object's UI rectangle (rect_transform.h) when it is
//   active-and-enabled and its object lies under an active canvas.
// - The drawn colour is color x tint; the tint belongs to the Selectable that uses this
//   graphic as its target (pressed / disabled looks), so game code owns `color` alone and
//   colour tweens and button looks never fight.
// - raycastTarget graphics are what EventSystem pointer hits find; a raycastRound one only
//   inside the ellipse its rectangle holds (a round button's corners take no touch).
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace tt {

class Renderer;
class Canvas;
class RectTransform;
struct UiLayout;

class Graphic : public Component {
 public:
  // Settings, registered by each concrete class.
  Color color = Color::white();  // "color": tint and alpha
  bool raycastTarget = true;     // "raycastTarget": takes pointer hits
  bool raycastRound = false;     // "raycastRound" (images): hits only inside the ellipse

  // Whether a pointer at p (screen pixels) hits this graphic drawn into `screen`.
  bool hits(const Rect& screen, Vec2 p) const;

  Color tint() const { return tint_; }
  void setTint(Color c) { tint_ = c; }
  Color drawnColor() const;

  // The element's screen rectangle (pixels, y up).
  Rect screenRect() const;
  // The nearest Canvas on this object or above.
  Canvas* canvas() const;

  // Draws into the layout (screen rectangle = layout.screen()). Canvas only.
  virtual void drawGraphic(Renderer& renderer, const UiLayout& layout) = 0;

 private:
  Color tint_ = Color::white();
};

}  // namespace tt
