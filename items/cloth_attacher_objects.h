// A garment folded on a shelf. Dropped on a character of the matching sex it dresses that
// character and goes straight back to its shelf; dropped on an area that accepts it, it is
// placed like an item; anywhere else it goes back to the shelf. It never lies on the ground.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "items/interactable.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace tt {
class Sprite;
class SpriteRenderer;
}  // namespace tt

class PlacingObjectData;

class ClothAttacherObjects : public Interactable {
 public:
  std::vector<std::shared_ptr<tt::Sprite>> arrayOfFoldedTextures;    // by dress index
  std::vector<std::shared_ptr<tt::Sprite>> arrayOfUnfoldedTextures;  // same indices
  int currentIndexHolding = 0;  // the dress index this garment stands for
  // Swimming trunks come with their own bottoms: the pants index a boy dressed in this garment
  // changes into as well; -1 leaves his pants as they are.
  int pantsIndexToWear = -1;
  std::string targetObjectTag;  // tag of the colliders that count as a character
  tt::Ref<tt::SpriteRenderer> mySpriteRenderer;
  std::shared_ptr<tt::Sprite> currentDressSprite;
  std::shared_ptr<tt::Sprite> currentPantSprite;
  tt::Vec3 previousPosition{0, 0, 0};    // world position on the shelf
  tt::Ref<tt::GameObject> parentObject;  // the shelf
  int childNum = 0;                      // sibling index on the shelf

  void InteractedWith() override;
  // How a garment follows the drop rule: at the release point it first dresses a character it
  // fits; areas count switched off too; the ground, or nothing it knows as the last thing
  // under it, sends it home.
  drop::Word firstLook(tt::Collider2D& collider, drop::Look look) override;
  bool onlySwitchedOnAreas() const override { return false; }
  void sawArea(PlacingObjectData& area, bool listed, size_t index, drop::Look look) override;
  void enterArea(PlacingObjectData& area, drop::Look look) override;
  bool takePoint(PlacingObjectData& area, int point, drop::Look look) override;
  drop::Ground ground(drop::Look look) override;
  bool endsOnLastOther(drop::Look look) override;
  // For animation events and scene bindings.
  void GoToGround();
  void resetDressSprite(tt::GameObject* startDress);
  // resetDressSprite with the object given by its path (animation events pass text).
  void resetDressSpriteAt(const std::string& startDressPath);
  void resetPantSprite();
  void DressSprite();

  void Start() override;
  void keepHome() override;

 private:
  void takeShelf();
  bool shelfTaken_ = false;
  // Back onto the shelf at once, at scale 1 and its old sibling index.
  void goHome();
  void placeInAreaWithoutPoints(PlacingObjectData& area);
  void placeAtAreaPoint(PlacingObjectData& area, int pointIndex, bool withSound,
                        tt::GameObject& clipTarget);
  void replaceBoxCollider();
};
