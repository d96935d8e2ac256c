/*
 * Keeps one process-wide list of layer names and turns a name into its position by a linear
 * search. Replacing the list also raises a counter, so a position cached against generation() can
 * be told to be stale. The reset at the start of a run takes the same path.
 */
#include "platform/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "platform/log.h"
#include "platform/run_state.h"

namespace tt {

namespace {
std::vector<std::string> defaultLayers() {
  return {"Default",    "Default_Layer", "Character_Layer",
          "Drag_Layer", "PopUp_Layer",   "PopUpDrag_Layer"};
}

struct LayerState {
  std::vector<std::string> names;
  std::set<std::string, std::less<>> warned;
  int generation = 0;
};
LayerState& state() {
  // Built on first use, so static initialisers elsewhere can call in whatever their order.
  static LayerState s = [] {
    LayerState l;
    l.names = defaultLayers();
    return l;
  }();
  return s;
}
}  // namespace

void SortingLayers::setLayers(std::vector<std::string> namesBottomToTop) {
  // "Default" may stand anywhere: {"A", "B"} becomes Default, A, B, while {"A", "Default"} stays
  // as given and unknown names then sort at 1.
  if (std::find(namesBottomToTop.begin(), namesBottomToTop.end(), "Default") ==
      namesBottomToTop.end())
    namesBottomToTop.insert(namesBottomToTop.begin(), "Default");
  state().names = std::move(namesBottomToTop);
  state().warned.clear();
  ++state().generation;
}

void SortingLayers::resetToDefaults() {
  // Counts as a change too: the generation grows and does not return to 0.
  setLayers(defaultLayers());
}

int SortingLayers::index(std::string_view name) {
  const auto& names = state().names;
  int fallback = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<int>(i);
    if (names[i] == "Default") fallback = static_cast<int>(i);
  }
  if (state().warned.insert(std::string(name)).second)
    Log::warning("Unknown sorting layer \"" + std::string(name) + "\"; drawn as \"Default\"");
  return fallback;
}

const std::vector<std::string>& SortingLayers::names() {
  return state().names;
}
int SortingLayers::generation() {
  return state().generation;
}

// Back to the start of a run (platform/run_state.h).
static const RunStateReset kRunStateReset("SortingLayers",
                                          [] { SortingLayers::resetToDefaults(); });

}  // namespace tt
