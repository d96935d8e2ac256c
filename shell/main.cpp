// tinytrips: the game's entry point (options in shell/command_line.h).
#include "shell/app.h"

int main(int argc, char** argv) {
  return tt::runApp(argc, argv);
}
