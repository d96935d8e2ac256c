// Renumbers the grounded items of a scene so that their sprites form one strictly increasing
// sequence from the back-most (highest) item forwards.
//
// Rules:
// - SortItems() is one pass at once: heights read once per item, a stable sort (items at
//   the same height keep their list order), then one walk over each item's sprites (its
//   lowest and highest order, then the shift). O(n log n), nothing allocated once warm.
// - Items that change their own order (a drop on the floor, arriving in a hand, a scene
//   start with many grounded items) call SortItemsBeforeDrawing(): however many ask in one
//   frame, the pass runs once, in this manager's LateUpdate, before the frame is drawn.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

class Interactable;
namespace tt {
class SpriteRenderer;
}

class SortOrderManager : public tt::Component {
 public:
  static inline tt::Ref<SortOrderManager> instance;

  std::vector<tt::Ref<tt::GameObject>> arrayOfInteractableObjects;  // items taking part
  int highestSortOrder = 0;
  bool sortPending = false;  // a pass is due before this frame is drawn

  void SortItems();
  void SortItemsBeforeDrawing() { sortPending = true; }

  void Awake() override;
  void LateUpdate() override;

 private:
  struct Grounded {
    float height;
    Interactable* item;
  };
  std::vector<Grounded> byHeight_;  // working list of a pass
  // The item of each entry of arrayOfInteractableObjects, as found by the last pass.
  std::vector<tt::Ref<Interactable>> items_;
  std::vector<tt::SpriteRenderer*> sprites_;  // of the item being moved
};
