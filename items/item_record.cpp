/*
 * Turns an item into a JSON record and puts such a record back onto an item. capture() writes the
 * fields that every item has, then adds more for a character or a tethered item, chosen by a
 * dynamic cast. restore() reads the same keys, with the item's present value standing in for a
 * missing one, so a shorter record changes only what it holds. toFloor() runs restore() first and
 * then replaces position, ground flag and draw order. restoreSiblingIndex() is a separate pass,
 * because hanging up other items would shift the indexes again.
 */
#include "items/item_record.h"

#include "core/names.h"
#include "items/attacher_objects.h"
#include "items/character_manager.h"
#include "items/drop_probe.h"
#include "items/interactable.h"
#include "items/placing_object_data.h"
#include "items/resting_place.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/field_codec.h"
#include "platform/render/sprite_renderer.h"

namespace item_record {

namespace {

tt::Json number(float v) {
  return tt::FieldCodec<float>::save(v, tt::DumpContext());
}
tt::Json vec3(tt::Vec3 v) {
  return tt::Json::array({number(v.x), number(v.y), number(v.z)});
}
tt::Json quat(tt::Quat q) {
  return tt::Json::array({number(q.x), number(q.y), number(q.z), number(q.w)});
}
float readFloat(const tt::Json& j, float fallback) {
  return j.is_number() ? j.get<float>() : fallback;
}
// Two numbers are enough, which is how the x and y pair under "world" is read: [3, -1] with a
// fallback z of 0 gives (3, -1, 0). An element that is not a number takes the fallback's component
// alone.
tt::Vec3 readVec3(const tt::Json& j, tt::Vec3 fallback) {
  if (!j.is_array() || j.size() < 2) return fallback;
  return {readFloat(j[0], fallback.x), readFloat(j[1], fallback.y),
          j.size() > 2 ? readFloat(j[2], fallback.z) : fallback.z};
}
// Any length other than four gives the whole fallback, since a rotation cannot be built from part
// of its components.
tt::Quat readQuat(const tt::Json& j, tt::Quat fallback) {
  if (!j.is_array() || j.size() != 4) return fallback;
  return {readFloat(j[0], fallback.x), readFloat(j[1], fallback.y), readFloat(j[2], fallback.z),
          readFloat(j[3], fallback.w)};
}

// The item's own sprites, in hierarchy order: not those of other items it holds.
std::vector<tt::SpriteRenderer*> ownSprites(Interactable& item) {
  std::vector<tt::SpriteRenderer*> own;
  for (tt::SpriteRenderer* s :
       item.gameObject().getComponentsInChildren<tt::SpriteRenderer>(true)) {
    bool held = false;
    // Climbs from the sprite's own object to just below the item. An Interactable met on the way,
    // the sprite's own object included, means the sprite belongs to a held item. The item itself
    // is left out of the climb, or its own Interactable would rule out every sprite.
    for (const tt::Transform* t = &s->transform(); t && t != &item.transform(); t = t->parent())
      if (t->gameObject().getComponent<Interactable>()) held = true;
    if (!held) own.push_back(s);
  }
  return own;
}

// A hand that is out of range or empty counts as inactive, so capture() can ask for both hands of
// any character.
bool handActive(const CharacterManager& c, size_t h) {
  return h < c.arrayOfHands.size() && c.arrayOfHands[h] && c.arrayOfHands[h]->activeSelf();
}

}  // namespace

tt::Json capture(Interactable& item, const std::string& id) {
  tt::Transform& t = item.transform();
  tt::Json r = tt::Json::object();
  r["id"] = id;
  if (tt::Transform* parent = t.parent())
    r["parent"] = parent->gameObject().path();
  else
    r["parent"] = nullptr;
  r["index"] = t.siblingIndex();
  r["active"] = item.gameObject().activeSelf();
  r["at"] = vec3(t.localPosition());
  r["turn"] = quat(t.localRotation());
  r["size"] = vec3(t.localScale());
  // Kept beside the local "at" for toFloor(): once the parent is gone, a local position no longer
  // tells where the item stood.
  const tt::Vec3 world = t.position();
  r["world"] = tt::Json::array({number(world.x), number(world.y)});
  r["ground"] = item.isOnGround;
  r["drag"] = item.isAllowToDrag;
  tt::Json sprites = tt::Json::array();
  for (tt::SpriteRenderer* s : ownSprites(item))
    sprites.push_back(tt::Json::array({s->sortingLayerName, s->sortingOrder}));
  r["sprites"] = std::move(sprites);

  if (auto* c = dynamic_cast<CharacterManager*>(&item)) {
    // These calls come before the two numbers are read, so the record holds them as the calls
    // leave them.
    c->GetActiveDressNumber();
    c->GetActivePantNumber();
    r["dress"] = c->currentDressNumber;
    r["pants"] = c->currentPantNumber;
    r["inBar"] = c->isInCharacterBar;
    r["hands"] = tt::Json::array({handActive(*c, 0), handActive(*c, 1)});
    // "area" and "state" are written only when the character has the component; restore() looks
    // for the component again before it uses them.
    if (auto* area = c->gameObject().getComponent<PlacingObjectData>()) r["area"] = area->enabled();
    if (auto* animator = c->gameObject().getComponent<tt::Animator>())
      r["state"] = animator->currentStateName();
  }
  if (auto* tethered = dynamic_cast<AttacherObjects*>(&item)) r["lifted"] = tethered->lifted;
  return r;
}

// A missing parent, a null one and one that is not a string all give "", the same answer as for
// the scene root.
std::string parentPath(const tt::Json& record) {
  const auto it = record.find("parent");
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void restore(Interactable& item, const tt::Json& record, tt::Transform* parent) {
  tt::GameObject& g = item.gameObject();
  // Ended before the transform is written, as a tween still running would carry the item away from
  // its restored place.
  tt::Engine::current().tweens().killAll(g, false);
  item.keepHome();
  tt::Transform& t = g.transform();
  // The parent comes first because the position, turn and size below are local to it: an "at" of
  // (1, 0, 0) under an unturned, unscaled parent at x = 5 stands at x = 6.
  t.setParent(parent, false);
  t.setLocalPosition(readVec3(record.value("at", tt::Json()), t.localPosition()));
  t.setLocalRotation(readQuat(record.value("turn", tt::Json()), t.localRotation()));
  t.setLocalScale(readVec3(record.value("size", tt::Json()), t.localScale()));
  g.setActive(record.value("active", g.activeSelf()));
  item.isOnGround = record.value("ground", item.isOnGround);
  item.isAllowToDrag = record.value("drag", item.isAllowToDrag);

  const tt::Json sprites = record.value("sprites", tt::Json());
  const std::vector<tt::SpriteRenderer*> own = ownSprites(item);
  if (!sprites.is_array()) {
    // An older save kept no draw order: the item takes the one of where it now is.
    PlacingObjectData* area = nullptr;
    // Finds the nearest area, beginning with the parent itself. With no parent, or no area above,
    // the item is ordered by the world.
    for (tt::Transform* t = parent; t && !area; t = t->parent())
      area = t->gameObject().getComponent<PlacingObjectData>();
    if (area && !area->isToUseWorldSpace)
      item.ChangeMySortingOrderAccordingToPlace(
          area->getSortingOrderToPlace(),
          area->hasPoints() ? sortingLayer::kDefault : sortingLayer::kDefaultLayer);
    else
      item.ChangeMySortingOrderAccordingToWorld();
  }
  // A sprite added to or taken from the item since the save (a picture a station hung on it)
  // moves with the rest: the lowest takes the saved lowest order.
  if (sprites.is_array() && !sprites.empty() && sprites.size() != own.size()) {
    // Only a well-formed pair of layer name and whole number is used; otherwise the sprites keep
    // the order they have.
    const tt::Json& first = sprites[0];
    if (first.is_array() && first.size() == 2 && first[0].is_string() &&
        first[1].is_number_integer())
      item.ChangeMySortingOrderAccordingToPlace(first[1].get<int>(), first[0].get<std::string>());
  } else if (sprites.is_array() && sprites.size() == own.size()) {
    // With equal counts, entries and sprites are matched by index, which relies on capture() and
    // restore() both listing them through ownSprites(). A malformed entry is skipped and its
    // sprite stays as it is.
    for (size_t i = 0; i < own.size(); ++i) {
      const tt::Json& s = sprites[i];
      if (!s.is_array() || s.size() != 2 || !s[0].is_string() || !s[1].is_number_integer())
        continue;
      own[i]->sortingLayerName = s[0].get<std::string>();
      own[i]->sortingOrder = s[1].get<int>();
    }
  }

  if (auto* c = dynamic_cast<CharacterManager*>(&item)) {
    c->ChangeMyDressTo(record.value("dress", c->currentDressNumber));
    c->ChangeMyPantTo(record.value("pants", c->currentPantNumber));
    c->GetActiveDressNumber();
    c->GetActivePantNumber();
    c->isInCharacterBar = record.value("inBar", c->isInCharacterBar);
    const tt::Json hands = record.value("hands", tt::Json::array());
    // Bounded by the two hands a record keeps, by the saved list and by the character's own array;
    // an entry that is not a boolean leaves its hand alone.
    for (size_t h = 0; h < 2 && h < hands.size() && h < c->arrayOfHands.size(); ++h)
      if (c->arrayOfHands[h] && hands[h].is_boolean()) c->arrayOfHands[h]->setActive(hands[h]);
    if (auto* area = c->gameObject().getComponent<PlacingObjectData>())
      area->setEnabled(record.value("area", area->enabled()));
    if (auto* animator = c->gameObject().getComponent<tt::Animator>()) {
      const std::string state = record.value("state", std::string());
      // Played only when the saved state has a name and differs from the current one, so an
      // animation already in that state is not started again.
      if (!state.empty() && state != animator->currentStateName()) animator->Play(state);
    }
  }
  if (auto* tethered = dynamic_cast<AttacherObjects*>(&item)) {
    tethered->Lift(record.value("lifted", tethered->lifted));
    // Comes after Lift(), so that a tween Lift() may have put on the picture does not play on
    // after the restore.
    if (tethered->picture) tt::Engine::current().tweens().killAll(*tethered->picture, true);
  }
}

void toFloor(Interactable& item, const tt::Json& record) {
  // Restoring to the root brings back size, turn and the rest, but reads the local "at" as a world
  // position, so the position is set again below.
  restore(item, record, nullptr);
  const tt::Json world = record.value("world", tt::Json());
  const tt::Vec3 at = readVec3(world, item.transform().position());
  item.transform().setPosition({at.x, at.y, 0});
  // Clears the flag restore() took from the record; it becomes true again only if ground is found.
  // Without ground the item stays at its saved world point.
  item.isOnGround = false;
  if (tt::GameObject* ground = drop::nearestGroundBelow(item.transform().position())) {
    item.transform().setPosition(
        resting::restingPosition(item.gameObject(), {at.x, ground->transform().position().y, 0}));
    item.isOnGround = true;
  }
  // Done last, from the final position, and replaces the saved draw order, which belonged to the
  // lost parent.
  item.ChangeMySortingOrderAccordingToWorld();
}

// Without a whole-number index the item stays where setParent() left it among its siblings.
void restoreSiblingIndex(Interactable& item, const tt::Json& record) {
  const auto it = record.find("index");
  if (it != record.end() && it->is_number_integer())
    item.transform().setSiblingIndex(it->get<int>());
}

}  // namespace item_record
