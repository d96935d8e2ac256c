/*
 * Keeps a list of the living cameras and converts between screen pixels and world units. Both
 * conversions use the one scale from pixelsPerUnit(), derived from the screen's height, and put
 * the transform's position at the screen's centre, which makes them inverses of each other.
 * Nothing is cached here, so a change of screen size, position or orthographicSize counts from the
 * next call.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <vector>

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/render/screen.h"

namespace tt {

namespace {
// Every camera alive, in creation order.
std::vector<Camera*>& cameras() {
  // Built on the first call, so the list exists before a camera registers, whatever the order of
  // static initialisation.
  static std::vector<Camera*> list;
  return list;
}

const Registration<Camera> kCameraType("Camera", [](ComponentTable<Camera>& t) {
  t.setting("orthographicSize", &Camera::orthographicSize,
            "half the height of what the camera shows", "world units, > 0");
  t.setting("backgroundColor", &Camera::backgroundColor,
            "what the screen is cleared to behind everything", "r, g, b, a each 0..1");
});
}  // namespace

Camera::Camera() {
  cameras().push_back(this);
}
Camera::~Camera() {
  std::erase(cameras(), this);
}

Camera* Camera::main() {
  Camera* firstActive = nullptr;
  for (Camera* c : cameras()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject().compareTag("MainCamera")) return c;
    if (!firstActive) firstActive = c;
  }
  return firstActive;
}

float Camera::aspect() const {
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

float Camera::pixelsPerUnit() const {
  // The floor keeps the division finite for a zero or negative size. Size 5 on a screen 1080
  // pixels high gives 108 pixels per unit.
  float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  return static_cast<float>(Screen::height()) / (2 * size);
}

Vec3 Camera::screenToWorldPoint(Vec3 s) const {
  Vec3 c = transform().position();
  float ppu = pixelsPerUnit();
  return {c.x + (s.x - Screen::width() * 0.5f) / ppu, c.y + (s.y - Screen::height() * 0.5f) / ppu,
          c.z + s.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 w) const {
  Vec3 c = transform().position();
  float ppu = pixelsPerUnit();
  return {(w.x - c.x) * ppu + Screen::width() * 0.5f, (w.y - c.y) * ppu + Screen::height() * 0.5f,
          w.z - c.z};
}

Rect Camera::worldViewRect() const {
  Vec2 c = transform().position().xy();
  Vec2 half{orthographicSize * aspect(), orthographicSize};
  return {c - half, c + half};
}

}  // namespace tt
