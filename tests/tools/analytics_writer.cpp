// Test helper: opens analytics in argv[1] and sends the events i = argv[2], argv[2] + 1, ...
// for ever, each flushed at once and large enough to take several writes, printing each i
// once its flush has returned. The kill test stops it at random moments.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/services/analytics.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: analytics_writer DIRECTORY FIRST_INDEX\n");
    return 2;
  }
  tt::Analytics::open(argv[1]);
  const std::string padding(20000, 'x');
  for (long i = std::atol(argv[2]);; ++i) {
    tt::Analytics::customEvent("tick", {{"i", std::to_string(i)}, {"padding", padding}});
    tt::Analytics::flush();
    std::printf("%ld\n", i);
    std::fflush(stdout);
  }
}
