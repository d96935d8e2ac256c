// Sorting layers: named bands of draw order. Everything in a later layer draws over
// everything in an earlier one; inside a layer, higher sortingOrder draws on top.
//
// Default layers, bottom to top: "Default", "Default_Layer", "Character_Layer",
// "Drag_Layer" (an item being dragged is above resting items and characters),
// "PopUp_Layer", "PopUpDrag_Layer" (pop-ups are above the whole scene).
// An unknown name sorts as "Default" and is logged once (a warning per name).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tt {

class SortingLayers {
 public:
  // Replaces the list (project settings). "Default" is added at the front when missing.
  static void setLayers(std::vector<std::string> namesBottomToTop);
  static void resetToDefaults();
  // Position of a layer in draw order, 0 = bottom.
  static int index(std::string_view name);
  static const std::vector<std::string>& names();
  // Grows whenever the list changes (renderers cache their index against it).
  static int generation();
};

}  // namespace tt
