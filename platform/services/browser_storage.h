// The game's data in a browser: the page keeps the data folder (preferences, analytics, the
// art cache) in the browser's IndexedDB through emscripten's IDBFS, mounted and read back
// before the game starts. Files written there reach IndexedDB only when the page syncs.
//
// Rules:
// - Whoever writes a file of the data folder calls changed() after the write; the page then
//   syncs, one sync at a time (a write during a sync asks for one more when it ends), so a
//   reload or a closed tab keeps everything written before the last sync finished.
// - Outside a browser it does nothing.
#pragma once

namespace tt {

class BrowserStorage {
 public:
  static void changed();
};

}  // namespace tt
