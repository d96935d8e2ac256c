// The 2D orthographic camera.
//
// Rules:
// - The camera shows 2 x orthographicSize world units of height, centred on its transform's
//   position; the width follows the screen's aspect, so any screen from a 19.5:9 phone to a
//   4:3 tablet (or portrait) shows the same height. Rotation of the camera is ignored.
// - Screen points are in pixels with y UP from the bottom-left corner (as touches are
//   reported); z of a screen point is the distance in front of the camera, so
//   screenToWorldPoint gives world z = camera z + screen z and worldToScreenPoint the reverse.
// - Camera::main(): the first (in creation order) active-and-enabled camera whose object is
//   tagged "MainCamera", else the first active-and-enabled camera, else nullptr.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace tt {

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  // Settings.
  float orthographicSize = 5;                    // half the visible height, world units
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};  // what the frame is cleared with

  static Camera* main();
  float aspect() const;  // Screen width / height
  // Pixels (y up from bottom-left) <-> world units.
  Vec3 screenToWorldPoint(Vec3 screenPixels) const;
  Vec3 worldToScreenPoint(Vec3 world) const;
  // The visible world rectangle.
  Rect worldViewRect() const;
  // Screen pixels per world unit.
  float pixelsPerUnit() const;
};

}  // namespace tt
