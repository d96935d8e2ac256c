#include "platform/app/web_page.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

#include "platform/input/input.h"
#endif

namespace tt {

#if defined(__EMSCRIPTEN__)

void WebPage::frameDrawn(int64_t frame) {
  EM_ASM(
      {
        if (Module.ttFrameDrawn) Module.ttFrameDrawn($0);
      },
      static_cast<double>(frame));
}

void WebPage::runEnded(int status) {
  EM_ASM(
      {
        if (Module.ttRunEnded) Module.ttRunEnded($0);
      },
      status);
}

#else

void WebPage::frameDrawn(int64_t) {}
void WebPage::runEnded(int) {}

#endif

}  // namespace tt

#if defined(__EMSCRIPTEN__)
// The browser's back button: a press and a release of Back, which the game reads in its
// next frame as one tap of the key.
extern "C" EMSCRIPTEN_KEEPALIVE void tt_web_back() {
  tt::Input::injectKey(tt::Key::Back, true);
  tt::Input::injectKey(tt::Key::Back, false);
}
#endif
