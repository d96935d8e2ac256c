// Where the build was made from. Only build_paths.cpp sees the path itself, so every
// other unit compiles the same in any checkout (and a compiler cache can share it).
#pragma once

namespace tt {

// The source folder of this build: the fallback root for scenes/, assets/ and project.json
// when the game runs from the build tree.
const char* buildSourceRoot();

}  // namespace tt
