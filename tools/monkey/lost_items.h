// Reads the state dump of a finished play (platform/scene_data/state_dump.h) and names every
// draggable item that a child could not get back, and any drag left half done.
//
// An item (an object carrying an Interactable, or a kind derived from it) is lost when:
// - it was shown at the start (activeSelf) and is hidden at the end;
// - any of its sprites is still on a drag layer ("Drag_Layer", "PopUpDrag_Layer");
// - it lies outside the world (the background, as MainScript measured it), unless it waits
//   in the character bar (or is held by a child waiting there);
// - it lies at the scene root with no floor strip (a collider tagged "Ground") under it,
//   unless it rests where it started there;
// - it hangs under something that is not an area, a point of an area, a hand, its home or a
//   standing point of the character bar.
// The play is also faulty when the drag state (ItemMover.selectedItem), a drag controller's
// block (ItemMover.stop) or the pan lock (CameraController.stop) is left set.
//
// A play that ends paused (time scale 0: the settings left open) holds travels still: an item
// on its way there (on a drag layer, or at the root above a floor strip it falls to) is not
// lost; the drag state must still be clear.
//
// Items that are hidden both at the start and at the end (a dispenser's stock) are not
// looked at. Without a start dump the first rule is skipped.
#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

namespace monkey {

struct Finding {
  std::string path;  // the item's path, or the static field at fault
  std::string why;
};

// `isItemType` tells whether a component type name is an Interactable or derived from one.
using ItemTypeTest = bool (*)(const std::string& typeName);

std::vector<Finding> findLostItems(const tt::Json& end, const tt::Json* start,
                                   ItemTypeTest isItemType);

// The test through the component registry of the game.
bool isRegisteredItemType(const std::string& typeName);

}  // namespace monkey
