/*
 * Keeps one shared table of 32 layer names and turns names into indices and bit masks. Lookups and
 * changes go through the same function-local table, which takes no lock. A reset registered at the
 * end puts the built-in names back for a new run.
 */
#include "platform/layers.h"

#include "platform/run_state.h"

namespace tt {

namespace {
std::array<std::string, Layers::kCount>& names() {
  static std::array<std::string, Layers::kCount> n = [] {
    std::array<std::string, Layers::kCount> d;
    d[0] = "Default";
    d[1] = "TransparentFX";
    d[2] = "Ignore Raycast";
    d[4] = "Water";
    d[5] = "UI";
    return d;
  }();
  return n;
}
}  // namespace

int Layers::nameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so without this check an empty name would match slot 3 under
  // the defaults.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (names()[i] == name) return i;
  return -1;
}

std::string Layers::layerToName(int layer) {
  if (layer < 0 || layer >= kCount) return "";
  return names()[layer];
}

void Layers::setName(int layer, std::string name) {
  if (layer >= 0 && layer < kCount) names()[layer] = std::move(name);
}

void Layers::resetToDefaults() {
  names() = {};
  names()[0] = "Default";
  names()[1] = "TransparentFX";
  names()[2] = "Ignore Raycast";
  names()[4] = "Water";
  names()[5] = "UI";
}

int Layers::getMask(std::initializer_list<std::string_view> list) {
  int mask = 0;
  for (auto n : list) {
    int l = nameToLayer(n);
    // "Water" (4) and "UI" (5) together give 16 | 32 = 48.
    if (l >= 0) mask |= 1 << l;
  }
  return mask;
}

// Back to the start of a run (platform/run_state.h).
static const RunStateReset kRunStateReset("Layers", [] { Layers::resetToDefaults(); });

}  // namespace tt
