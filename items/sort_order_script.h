// Marks an object as touchable and tells the drag controller how high up in the drawing it is.
#pragma once

#include "platform/component.h"

class SortOrderScript : public tt::Component {
 public:
  // The highest sorting order among all sprites of the object and its children (inactive
  // included); 0 when there are none.
  int GetHighestSortingOrder();
};
