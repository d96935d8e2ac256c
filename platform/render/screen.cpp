#include "platform/render/screen.h"

#include "platform/engine.h"

namespace tt {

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

}  // namespace tt
