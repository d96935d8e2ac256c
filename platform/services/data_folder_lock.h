// One copy of the game owns a data folder: two windows on a desktop, or two browser tabs on
// one store, would otherwise overwrite each other's progress.
//
// Rules:
// - claim(directory) is called once the data folder is known, before anything in it is
//   read or written. The first copy to claim it owns it until it ends (or release()). A copy
//   that finds it owned by another gets HeldElsewhere: it reads what is there (the child sees
//   their progress) but writes nothing into the folder for the whole run, and says so in a
//   Log::error naming the folder ("plays without saving").
// - On the desktop the claim is an exclusive flock on "<directory>/tinytrips.lock", kept open
//   for the run; the system drops it when the process ends, even killed, so a crash never
//   leaves the folder locked. The file itself holds nothing and is never deleted.
// - In a browser the page asks navigator.locks for the store before the game starts
//   (platform/web/page/page.js) and tells the game whether it got it; a tab without it
//   neither writes nor syncs the store, and the page shows that it plays without saving.
// - A folder where no lock can be taken (no lock file can be made there, or its file system
//   has no locks) is used as owned, with a Log::warning: saving then fails or succeeds as it
//   would without the lock, and nothing is kept from the child for want of one.
// - savingAllowed() is what every store of the data folder (preferences, analytics, the art
//   cache, saves) asks before it writes: false only after a claim found the folder taken.
//   Tests and tools that open a store without a claim write as before.
// - One folder at a time per process: claiming another releases the first; claiming the one
//   already owned keeps it. Main thread only.
//
// Use (platform/app/runner.cpp does this):
//   const bool saving = DataFolderLock::claim(dir) != DataFolderLock::Claim::HeldElsewhere;
//   Prefs::open(dir, saving ? Prefs::Access::ReadWrite : Prefs::Access::ReadOnly);
//   if (saving) { Analytics::open(dir); ... }
#pragma once

#include <string>

namespace tt {

class DataFolderLock {
 public:
  enum class Claim {
    Owned,          // this process owns the folder
    HeldElsewhere,  // another copy owns it: read, never write
    Unlockable,     // no lock could be taken; used as owned (see the rules)
  };

  static Claim claim(const std::string& directory);
  // Lets the folder go (another copy may then claim it); savingAllowed() is true again.
  static void release();
  // False only while the last claim found the folder held by another copy.
  static bool savingAllowed();
  // The name of the lock file inside a data folder.
  static constexpr const char* kFileName = "tinytrips.lock";
};

}  // namespace tt
