/*
 * Finds, reads and parses the JSON of an animation asset, and stops at the first step that fails
 * with a message naming the asset.
 */
#include "platform/anim/animation_asset.h"

#include "platform/assets.h"
#include "platform/scene_data/scene_loader.h"
#include "platform/scene_data/text_file.h"

namespace tt {

bool readAnimationAssetJson(const std::string& assetPath, const std::string& kind, Json& out,
                            std::string& error) {
  const std::string label = kind + " \"" + assetPath + "\"";
  const std::string file = Assets::resolve(assetPath);
  if (file.empty()) {
    error = label + ": not a valid asset path";
    return false;
  }
  std::string text;
  std::string why;
  if (!readTextFile(file, FileKind::Animation, text, why)) {
    error = label + ": " + why;
    return false;
  }
  // The parser takes the label itself, so the prefix is not added here as it is above.
  return SceneLoader::parseJson(text, label, out, error);
}

}  // namespace tt
