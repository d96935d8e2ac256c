// The one loader of animation assets (".anim.json" clips, ".controller.json" controllers):
// reads the file under assets/ through the engine, parses it (a syntax error gives its line
// and column) and builds the asset with T::fromJson. Every failure names the kind of asset and
// its path: `animation clip "anim/lamp.anim.json": line 3, column 9: malformed JSON: ...`.
#pragma once

#include <memory>
#include <string>

#include "platform/json.h"

namespace tt {

// Reads and parses the asset; false with the message in `error`.
bool readAnimationAssetJson(const std::string& assetPath, const std::string& kind, Json& out,
                            std::string& error);

template <class T>
std::shared_ptr<T> loadAnimationAsset(const std::string& assetPath, const std::string& kind,
                                      std::string name, std::string& error) {
  Json json;
  if (!readAnimationAssetJson(assetPath, kind, json, error)) return nullptr;
  std::string why;
  std::shared_ptr<T> asset = T::fromJson(json, std::move(name), why);
  if (!asset) error = kind + " \"" + assetPath + "\": " + why;
  return asset;
}

}  // namespace tt
