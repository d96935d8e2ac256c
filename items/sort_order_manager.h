// Renumbers the grounded items of a scene so that their sprites form one strictly increasing
// sequence from the back-most (highest) item forwards.
//
// Rules:
// - SortItems() is one pass at once: heights read once per item, a stable sort (items at
//   the same height keep their list order), then one order per active sprite. O(n log n).
// - Items that change their own order (a drop on the floor, arriving in a hand, a scene
//   start with many grounded items) call SortItemsBeforeDrawing(): however many ask in one
//   frame, the pass runs once, in this manager's LateUpdate, before the frame is drawn.
#pragma once

#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

class SortOrderManager : public tt::Component {
 public:
  static inline tt::Ref<SortOrderManager> instance;

  std::vector<tt::Ref<tt::GameObject>> arrayOfInteractableObjects;  // items taking part
  std::vector<tt::Ref<tt::GameObject>> defaultLayerObjects;         // working list of a pass
  int highestSortOrder = 0;
  bool sortPending = false;  // a pass is due before this frame is drawn

  void SortItems();
  void SortItemsBeforeDrawing() { sortPending = true; }

  void Awake() override;
  void LateUpdate() override;

 private:
  std::vector<std::pair<float, tt::GameObject*>> byHeight_;  // working list with heights
};
