// What a place's save keeps of the objects a child changes with a tap: lockers open or shut,
// switchers on or off, state changers at their look, dispensers at their next toy, the hut
// entered or not, and where the view stands.
//
// Rules:
// - Each is named by its path in the scene (these objects never move).
// - restore() puts the state back at once and quietly: no tap sound, no fade; a switched-on
//   lamp hums its loop again, an open locker's contents can be taken at once.
// - A record whose object is gone, or is no longer of its kind, is skipped with a log line.
#pragma once

#include "platform/json.h"

namespace place_records {

// {"lockers": [...], "switchers": [...], "looks": [...], "dispensers": [...], "hut": {...},
//  "view": {...}} of the active scene.
tt::Json capture();
// Puts back what `records` holds (a part missing is left as the scene says).
void restore(const tt::Json& records);

}  // namespace place_records
