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
  for (auto& g : arrayOfInteractableObjects) {
    if (!g) continue;
    auto* item = g->getComponent<Interactable>();
    if (item && item->isOnGround) defaultLayerObjects.push_back(g);
  }
  // Highest first; only strictly higher items move ahead of an item, so equal heights keep
  // the list order.
  byHeight_.clear();
  byHeight_.reserve(defaultLayerObjects.size());
  for (auto& g : defaultLayerObjects) byHeight_.emplace_back(g->transform().position().y, g.get());
  std::stable_sort(byHeight_.begin(), byHeight_.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  if (!byHeight_.empty()) {
    highestSortOrder =
        byHeight_.front().second->getComponent<Interactable>()->GetHighestSortingOrder();
    // Each item moves up as a whole, hidden pictures too, so its own layering holds: a
    // garment shown later still draws over the body it was drawn over before.
    for (size_t i = 1; i < byHeight_.size(); ++i) {
      auto* item = byHeight_[i].second->getComponent<Interactable>();
      const int delta = highestSortOrder + 1 - item->GetLowesetSortingOrder();
      for (auto* s : byHeight_[i].second->getComponentsInChildren<tt::SpriteRenderer>(true))
        s->sortingOrder += delta;
      highestSortOrder = item->GetHighestSortingOrder();
    }
  }
  byHeight_.clear();
  defaultLayerObjects.clear();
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
