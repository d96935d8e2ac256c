#include "items/sort_order_manager.h"

#include <algorithm>

#include "items/interactable.h"
#include "platform/component_type.h"
#include "platform/render/sprite_renderer.h"

void SortOrderManager::Awake() {
  instance = this;
}

void SortOrderManager::LateUpdate() {
  if (sortPending) SortItems();
}

void SortOrderManager::SortItems() {
  sortPending = false;
  byHeight_.clear();
  items_.resize(arrayOfInteractableObjects.size());
  for (size_t i = 0; i < arrayOfInteractableObjects.size(); ++i) {
    tt::GameObject* g = arrayOfInteractableObjects[i].get();
    if (!g) continue;
    // The item found last time, while it is still that object's and alive.
    Interactable* item = items_[i].get();
    if (!item || &item->gameObject() != g || item->isDestroyPending()) {
      item = g->getComponent<Interactable>();
      items_[i] = item;
    }
    if (item && item->isOnGround) byHeight_.push_back({g->transform().position().y, item});
  }
  // Highest first; only strictly higher items move ahead of an item, so equal heights keep
  // the list order.
  std::stable_sort(byHeight_.begin(), byHeight_.end(),
                   [](const Grounded& a, const Grounded& b) { return a.height > b.height; });
  if (!byHeight_.empty()) {
    highestSortOrder = byHeight_.front().item->GetHighestSortingOrder();
    // Each item moves up as a whole, hidden pictures too, so its own layering holds: a
    // garment shown later still draws over the body it was drawn over before.
    for (size_t i = 1; i < byHeight_.size(); ++i) {
      sprites_.clear();
      byHeight_[i].item->gameObject().forEachComponentInChildren<tt::SpriteRenderer>(
          true, [this](tt::SpriteRenderer& s) { sprites_.push_back(&s); });
      if (sprites_.empty()) {  // nothing to move; an item without pictures counts as 0
        highestSortOrder = 0;
        continue;
      }
      int lowest = sprites_.front()->sortingOrder, highest = lowest;
      for (auto* s : sprites_) {
        lowest = std::min(lowest, s->sortingOrder);
        highest = std::max(highest, s->sortingOrder);
      }
      const int delta = highestSortOrder + 1 - lowest;
      for (auto* s : sprites_) s->sortingOrder += delta;
      highestSortOrder = highest + delta;
    }
  }
  byHeight_.clear();
}

static const tt::Registration<SortOrderManager> kType(
    "SortOrderManager", [](tt::ComponentTable<SortOrderManager>& t) {
      t.perRun("instance", &SortOrderManager::instance);
      t.setting("arrayOfInteractableObjects", &SortOrderManager::arrayOfInteractableObjects,
                "the items drawn by height: lower ones in front");
      t.state("highestSortOrder", &SortOrderManager::highestSortOrder);
      t.state("sortPending", &SortOrderManager::sortPending);
      t.op("SortItems", &SortOrderManager::SortItems);
    });
