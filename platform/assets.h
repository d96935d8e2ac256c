// Assets: sprites, audio clips, fonts, animation controllers, object templates.
//
// An asset is named by its path relative to the project's assets/ folder, e.g.
// "bedroom/bed.svg". Each kind of asset declares an AssetTraits specialisation:
//
//   template <> struct AssetTraits<Sprite> {
//     static constexpr const char* kKind = "sprite";
//     static std::shared_ptr<Sprite> load(const std::string& path, std::string& error);
//   };
//
// Assets::get<T>(path) loads each path once and keeps it for the run; a failed load returns
// nullptr and fills `error`.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace tt {

// Base of every asset; knows the path it was loaded from (written into state dumps).
class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& assetPath() const { return path_; }
  void setAssetPath(std::string p) { path_ = std::move(p); }

 private:
  std::string path_;
};

template <class T>
struct AssetTraits;  // specialised by each asset kind

class Assets {
 public:
  // Folder that asset paths are relative to (the project's assets/ by default).
  static const std::string& root();
  static void setRoot(std::string dir);
  // Full file path of an asset path. Refuses absolute paths and ".." segments (returns "").
  static std::string resolve(const std::string& path);

  template <class T>
  static std::shared_ptr<T> get(const std::string& path, std::string& error) {
    auto key = std::make_pair(std::type_index(typeid(T)), path);
    auto& cache = cacheMap();
    if (auto it = cache.find(key); it != cache.end())
      return std::static_pointer_cast<T>(it->second);
    std::shared_ptr<T> a = AssetTraits<T>::load(path, error);
    if (!a) return nullptr;
    a->setAssetPath(path);
    cache[key] = a;
    return a;
  }
  static void clearCache() { cacheMap().clear(); }

 private:
  static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>>& cacheMap();
};

}  // namespace tt
