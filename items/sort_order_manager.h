// Renumbers the grounded items of a scene so that their sprites form one strictly increasing
// sequence from the back-most (highest) item forwards.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

class SortOrderManager : public tt::Component {
 public:
  static inline tt::Ref<SortOrderManager> instance;

  std::vector<tt::Ref<tt::GameObject>> arrayOfInteractableObjects;  // items taking part
  std::vector<tt::Ref<tt::GameObject>> defaultLayerObjects;         // working list of a pass
  tt::Ref<tt::GameObject> temp;
  int highestSortOrder = 0;

  void SortItems();

  void Awake() override;
};
