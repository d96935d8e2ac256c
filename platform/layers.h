// Physics layers (0..31) by name, and masks of them. The project settings file names the
// layers; until it is read the usual built-in defaults apply ("Default" = 0, "UI" = 5, ...).
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tt {

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kAllLayers = -1;  // a mask with every layer
  // Layer index of a name, -1 when there is none.
  static int nameToLayer(std::string_view name);
  // Name of a layer index, "" when unnamed or out of range.
  static std::string layerToName(int layer);
  static void setName(int layer, std::string name);
  static void resetToDefaults();
  // Mask with the named layers set; unknown names are left out.
  static int getMask(std::initializer_list<std::string_view> names);
  static constexpr bool inMask(int layer, int mask) {
    return layer >= 0 && layer < kCount && (mask & (1 << layer)) != 0;
  }
};

}  // namespace tt
