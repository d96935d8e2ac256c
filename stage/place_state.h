// The whole of what a place's save keeps: every item (by its keep id) and every tapped
// object's state (place_records.h).
//
// Rules:
// - capture() reads the active scene; restore() puts a capture back into the freshly started
//   scene of the same place, at once (run it after the scene's first Start calls).
// - Items are restored characters first, then the rest, each under the parent its record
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

class Interactable;

namespace place_state {

// The version of the contents written now, and the oldest one still read.
inline constexpr int kVersion = 2;
inline constexpr int kOldestVersion = 1;

// The id an item is saved under: its keepId. nameItems() gives an item without one its path
// in the freshly started scene (run it before anything moves).
std::string idOf(const Interactable& item);
void nameItems();

tt::Json capture(const std::string& place);
// Puts everything back; with `onlyItems`, only the items named there (their records), nothing
// else. Returns the ids of the items restored that had not started yet.
std::vector<std::string> restore(const tt::Json& saved,
                                 const std::vector<std::string>* onlyItems = nullptr);
// False (with the reason) when `version` cannot be brought up to date.
bool upgrade(tt::Json& saved, int version, std::string& why);

}  // namespace place_state
