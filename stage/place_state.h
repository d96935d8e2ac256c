// The whole of what a place's save keeps: every item (by its keep id) and every tapped
// object's state (place_records.h).
//
// Rules:
// - capture() reads the active scene; restore() puts a capture back into the freshly started
//   scene of the same place, at once (run it after the scene's first Start calls).
// - restore() walks the scene once; the items are restored characters first, then the rest, each
// under the parent its record
//   names; an item waiting for a parent that another item brings (a toy in a child's hand) is
//   placed once that one is. An item whose parent is gone goes to the floor; a saved item the
//   scene no longer has is left out; an item the save does not know stays as the scene has it.
//   Each of these says so in the log.
// - A character waiting in the character bar comes back as the closed bar shows her: small,
//   not draggable.
// - upgrade() brings the contents of an older format version up to this one.
#pragma once

#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/ref.h"

class Interactable;

namespace place_state {

// The version of the contents written now, and the oldest one still read.
inline constexpr int kVersion = 2;
inline constexpr int kOldestVersion = 1;

// The id an item is saved under: its keepId. nameItems() gives an item without one its path
// in the freshly started scene (run it before anything moves).
std::string idOf(const Interactable& item);
// Returns the items it found (every item of the scene, inactive ones too).
std::vector<Interactable*> nameItems();

tt::Json capture(const std::string& place);

// An item put back before its Start ran (it starts in the next frame, and its Start would
// undo the restore), with its record in the save.
struct Unstarted {
  tt::Ref<Interactable> item;
  const tt::Json* record;
};
// Puts everything back, in one walk over the scene (it also names the items, as nameItems,
// and hands the items it found to `walked`). Returns the items that had not started; their
// records point into `saved`, which has to stay as it is until restoreAgain.
std::vector<Unstarted> restore(const tt::Json& saved, std::vector<Interactable*>* walked = nullptr);
// Puts those items back once more, after their Start.
void restoreAgain(const std::vector<Unstarted>& items);
// False (with the reason) when `version` cannot be brought up to date.
bool upgrade(tt::Json& saved, int version, std::string& why);

}  // namespace place_state
