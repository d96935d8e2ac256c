/*
 * Reads the screen size from the current engine's config, with fixed values when there is no
 * engine, and derives pixel density from a stored DPI or else from the height.
 */
#include "platform/render/screen.h"

#include "platform/engine.h"

namespace tt {

namespace {
float dotsPerInch = 0;  // display facts, not game state: they outlive scenes and engines
}  // namespace

int Screen::width() {
  Engine* e = Engine::currentOrNull();
  return e ? e->config().width : 1920;
}
int Screen::height() {
  Engine* e = Engine::currentOrNull();
  return e ? e->config().height : 1080;
}
void Screen::setSize(int width, int height) {
  if (Engine* e = Engine::currentOrNull())
    e->setScreenSize(width < 1 ? 1 : width, height < 1 ? 1 : height);
}

float Screen::pixelsPerMillimetre() {
  if (dotsPerInch > 0) return dotsPerInch / 25.4f;
  // A height of 1080 gives about 15.85 pixels per millimetre, the same as 402.7 dots per inch /
  // 25.4.
  return static_cast<float>(height()) / kPhoneHeightMillimetres;
}
void Screen::setDotsPerInch(float dpi) {
  dotsPerInch = dpi;
}

}  // namespace tt
