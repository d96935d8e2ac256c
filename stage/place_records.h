// What a place's save keeps of the objects a child changes with a tap or a drop: lockers open
// or shut, switchers on or off, state changers at their look, dispensers at their next toy,
// the check-in stations (where the pictures of the x-ray belt and the luggage scale hang, a
// scale's needle out or home), the crane's hook, the hut entered or not, and where the view
// stands.
//
// Rules:
// - Each is named by its path in the scene (these objects never move).
// - restore() puts the state back at once and quietly: no tap sound, no fade; a switched-on
//   lamp hums its loop again, an open locker's contents can be taken at once. It runs before
//   the items are put back; restoreAfterItems() after them (the pictures hang on bags, and
//   what follows from where items lie: a child in the body scanner is scanned, a disk in the
//   record player plays its tune).
// - A station is kept settled, never half-way: busy() says a station is at work (a bag
//   riding the belt, a needle swinging), settle() finishes that work at once (the bag where
//   its run ends, the needle where it goes).
// - A record whose object is gone, or is no longer of its kind, is skipped with a log line.
#pragma once

#include "platform/json.h"

namespace place_records {

// {"lockers": [...], "switchers": [...], "looks": [...], "dispensers": [...], "hut": {...},
//  "view": {...}} of the active scene.
tt::Json capture();
// Puts back what `records` holds (a part missing is left as the scene says).
void restore(const tt::Json& records);
void restoreAfterItems(const tt::Json& records);
bool busy();
void settle();

}  // namespace place_records
