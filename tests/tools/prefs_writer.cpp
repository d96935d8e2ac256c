// Test helper: opens the preferences store in argv[1] and sets "k<i>" = i for i = argv[2],
// argv[2] + 1, ... for ever, printing each i once its setInt has returned. The crash-safety
// test kills it at random moments.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/services/prefs.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: prefs_writer DIRECTORY FIRST_INDEX\n");
    return 2;
  }
  tt::Prefs::open(argv[1]);
  for (long i = std::atol(argv[2]);; ++i) {
    tt::Prefs::setInt("k" + std::to_string(i), static_cast<int>(i));
    std::printf("%ld\n", i);
    std::fflush(stdout);
  }
}
