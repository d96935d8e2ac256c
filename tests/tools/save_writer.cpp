// Test helper: opens the save store in argv[1] and saves generation i = argv[2], argv[2] + 1,
// ... of two places (each a few thousand entries, like a full room) for ever, printing each i
// once both saves are on disk. The crash-safety test kills it at random moments.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/services/save_store.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: save_writer DIRECTORY FIRST_INDEX\n");
    return 2;
  }
  tt::SaveStore::open(argv[1]);
  for (long i = std::atol(argv[2]);; ++i) {
    for (const char* place : {"1_Bed Chamber", "4_beach"}) {
      tt::Json items = tt::Json::array();
      for (int k = 0; k < 300; ++k)
        items.push_back({{"id", "Item" + std::to_string(k)}, {"at", {k * 0.5, i * 0.25, 0}}});
      tt::SaveStore::write(place, {{"generation", i}, {"items", std::move(items)}});
    }
    tt::SaveStore::flush();
    std::printf("%ld\n", i);
    std::fflush(stdout);
  }
}
