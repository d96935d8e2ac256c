// Folders the tests read from. Only test_paths.cpp sees the paths themselves.
#pragma once

#include <string>

namespace tt::testing {

// The tests/ folder of the source tree.
std::string testDataDir();
// The root of the source tree (project.json, scenes/, assets/).
std::string sourceRootDir();

}  // namespace tt::testing
