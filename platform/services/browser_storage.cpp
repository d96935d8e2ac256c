/*
 * Calls the page's JavaScript hook if the page defined one; otherwise does nothing.
 */
#include "platform/services/browser_storage.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace tt {

void BrowserStorage::changed() {
#if defined(__EMSCRIPTEN__)
  EM_ASM({
    if (Module.ttStorageChanged) Module.ttStorageChanged();
  });
#endif
}

}  // namespace tt
