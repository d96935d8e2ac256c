/*
 * Both folders derive from TT_TEST_DATA, the source root being its parent.
 */
#include "tests/common/test_paths.h"

namespace tt::testing {

std::string testDataDir() {
  return TT_TEST_DATA;
}
std::string sourceRootDir() {
  return std::string(TT_TEST_DATA) + "/..";
}

}  // namespace tt::testing
