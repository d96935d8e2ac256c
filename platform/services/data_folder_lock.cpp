/*
 * Claims a data folder for this process and keeps the answer for savingAllowed(). claim() first
 * lets go of the earlier folder, then asks the page in a browser or tries a non-blocking flock
 * elsewhere; on Windows it takes no lock. The descriptor in lockFd carries the claim, so it stays
 * open until release().
 */
#include "platform/services/data_folder_lock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/log.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#elif !defined(_WIN32)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace tt {

namespace {

std::string claimed;  // the folder of the last claim, "" when none
bool heldElsewhere = false;
#if !defined(__EMSCRIPTEN__) && !defined(_WIN32)
int lockFd = -1;
#endif

void tellSecondCopy(const std::string& directory) {
  Log::error("Another copy of the game is using the data folder " + directory +
             ": this one plays without saving (close the other to keep progress)");
}

#if !defined(__EMSCRIPTEN__)
void tellUnlockable(const std::string& directory, const std::string& why) {
  Log::warning("Cannot lock the data folder " + directory + " (" + why +
               "); another copy of the game started on it could overwrite its progress");
}
#endif

}  // namespace

DataFolderLock::Claim DataFolderLock::claim(const std::string& directory) {
  // Kept while owned; a folder found taken is tried again (the other copy may have ended).
  if (!claimed.empty() && claimed == directory && !heldElsewhere) return Claim::Owned;
  // Must come before the new flock: the same folder spelled another way, such as "data" and
  // "data/", would otherwise clash with this process's own lock.
  release();
  claimed = directory;
#if defined(__EMSCRIPTEN__)
  // The page took navigator.locks (or found it taken) before the game started.
  heldElsewhere = EM_ASM_INT({ return Module.ttDataHeldElsewhere ? 1 : 0; }) != 0;
  if (heldElsewhere) tellSecondCopy(directory);
  return heldElsewhere ? Claim::HeldElsewhere : Claim::Owned;
#elif defined(_WIN32)
  tellUnlockable(directory, "no locks on this platform yet");
  return Claim::Unlockable;
#else
  const std::string path = (std::filesystem::path(directory) / kFileName).string();
  // O_CLOEXEC keeps a started program from inheriting the descriptor and holding the lock after
  // the game ends.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    tellUnlockable(directory, std::string("open ") + path + ": " + std::strerror(errno));
    return Claim::Unlockable;
  }
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    lockFd = fd;
    return Claim::Owned;
  }
  // Saved first, since close() may change errno.
  const int error = errno;
  ::close(fd);
  // Only this error means that another descriptor holds the lock; others leave the folder usable
  // and saving allowed.
  if (error == EWOULDBLOCK) {
    heldElsewhere = true;
    tellSecondCopy(directory);
    return Claim::HeldElsewhere;
  }
  tellUnlockable(directory, std::string("flock ") + path + ": " + std::strerror(error));
  return Claim::Unlockable;
#endif
}

void DataFolderLock::release() {
#if !defined(__EMSCRIPTEN__) && !defined(_WIN32)
  if (lockFd >= 0) ::close(lockFd);  // closing drops the flock
  lockFd = -1;
#endif
  claimed.clear();
  heldElsewhere = false;
}

bool DataFolderLock::savingAllowed() {
  // True before any claim and after Unlockable as well.
  return !heldElsewhere;
}

}  // namespace tt
