// Test helper: claims the data folder argv[1] (platform/services/data_folder_lock.h), prints
// the claim ("owned", "held elsewhere", "unlockable") and then holds it until killed.
#include <cstdio>

#include <chrono>
#include <thread>

#include "platform/log.h"
#include "platform/services/data_folder_lock.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: folder_owner DIRECTORY\n");
    return 2;
  }
  tt::Log::setEcho(false);  // the claim is printed; the test checks its own log
  using Claim = tt::DataFolderLock::Claim;
  const Claim claim = tt::DataFolderLock::claim(argv[1]);
  std::printf("%s\n", claim == Claim::Owned           ? "owned"
                      : claim == Claim::HeldElsewhere ? "held elsewhere"
                                                      : "unlockable");
  std::fflush(stdout);
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}
