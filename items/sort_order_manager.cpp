#include "items/sort_order_manager.h"

#include "items/interactable.h"
#include "platform/component_type.h"
#include "platform/render/sprite_renderer.h"

void SortOrderManager::Awake() {
  instance = this;
}

void SortOrderManager::SortItems() {
  for (auto& g : arrayOfInteractableObjects) {
    if (!g) continue;
    auto* item = g->getComponent<Interactable>();
    if (item && item->isOnGround) defaultLayerObjects.push_back(g);
  }
  // Highest first, by exchanges: only strictly higher items move ahead.
  for (size_t i = 0; i < defaultLayerObjects.size(); ++i) {
    for (size_t j = i + 1; j < defaultLayerObjects.size(); ++j) {
      if (defaultLayerObjects[i]->transform().position().y <
          defaultLayerObjects[j]->transform().position().y) {
        temp = defaultLayerObjects[i];
        defaultLayerObjects[i] = defaultLayerObjects[j];
        defaultLayerObjects[j] = temp;
      }
    }
  }
  if (!defaultLayerObjects.empty()) {
    highestSortOrder =
        defaultLayerObjects.front()->getComponent<Interactable>()->GetHighestSortingOrder();
    for (size_t i = 1; i < defaultLayerObjects.size(); ++i)
      for (auto* s : defaultLayerObjects[i]->getComponentsInChildren<tt::SpriteRenderer>())
        s->sortingOrder = ++highestSortOrder;
  }
  defaultLayerObjects.clear();
  temp = nullptr;
}

static const tt::Registration<SortOrderManager> kType(
    "SortOrderManager", [](tt::ComponentTable<SortOrderManager>& t) {
      t.setting("arrayOfInteractableObjects", &SortOrderManager::arrayOfInteractableObjects);
      t.state("highestSortOrder", &SortOrderManager::highestSortOrder);
      t.op("SortItems", &SortOrderManager::SortItems);
    });
