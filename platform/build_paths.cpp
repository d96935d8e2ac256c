/*
 * Hands out the TT_SOURCE_ROOT macro, fixed when this unit is compiled.
 */
#include "platform/build_paths.h"

namespace tt {

const char* buildSourceRoot() {
  return TT_SOURCE_ROOT;
}

}  // namespace tt
