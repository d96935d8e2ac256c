// What a place's save keeps of one item (a toy, a garment, a tethered item, a character):
// where it hangs, where it stands, how big and turned it is, how it is drawn and whether it
// can be taken; for a character also what she wears, whether she waits in the bar, her hands
// and her pose's animation; for a tethered item whether it flies up its string.
//
// Rules:
// - capture() reads the item as it is; restore() puts a record back at once, without a tween,
//   a sound or an event: what moves comes back where it was going (a travel under way is
//   finished, never replayed half-way).
// - The record names its parent by its path in the scene; restore() is given the parent
//   that path found (nullptr: the scene root). An item whose parent is gone is put on the
//   floor below where it stood (toFloor).
// - An item that had not started yet keeps its scene place as its home (Interactable::
//   keepHome) before it moves.
// - The draw order of the item's own sprites is kept, not that of items it holds (each has its
//   own record).
#pragma once

#include <string>

#include "platform/json.h"

namespace tt {
class Transform;
}

class Interactable;

namespace item_record {

tt::Json capture(Interactable& item, const std::string& id);
// The path of the parent the record names, "" for the scene root.
std::string parentPath(const tt::Json& record);
void restore(Interactable& item, const tt::Json& record, tt::Transform* parent);
// The parent is gone: the item drops onto the floor strip below where it stood.
void toFloor(Interactable& item, const tt::Json& record);
// Puts the item back among its siblings where it was (after every item hangs where it goes).
void restoreSiblingIndex(Interactable& item, const tt::Json& record);

}  // namespace item_record
