// Test helper: the game itself (the same entry point as tinytrips), for tests that start
// copies of it as child processes.
#include "shell/app.h"

int main(int argc, char** argv) {
  return tt::runApp(argc, argv);
}
