/*
 * Turns asset paths into file paths under one root folder, and holds the cache behind Assets::get.
 * Root and cache are function-local statics, built on first use.
 */
#include "platform/assets.h"

#include "platform/build_paths.h"

namespace tt {

namespace {
std::string& rootDir() {
  static std::string dir = std::string(buildSourceRoot()) + "/assets";
  return dir;
}
}  // namespace

const std::string& Assets::root() {
  return rootDir();
}
// Assets already cached stay as loaded until clearCache() is called, because get() looks in the
// cache first.
void Assets::setRoot(std::string dir) {
  rootDir() = std::move(dir);
}

std::string Assets::resolve(const std::string& path) {
  // Asset paths come from scene files: keep them inside the assets folder.
  if (path.empty() || path[0] == '/' || path[0] == '\\' || path.find(':') != std::string::npos)
    return "";
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find_first_of("/\\", start);
    std::string part =
        path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Only a whole segment counts: "a/../b" is refused, "a..b" passes.
    if (part == "..") return "";
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return root() + "/" + path;
}

std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>>& Assets::cacheMap() {
  static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache;
  return cache;
}

}  // namespace tt
