// tinytrips: the game's entry point (options in platform/app/command_line.h).
#include "platform/app/app.h"

int main(int argc, char** argv) {
  return tt::runApp(argc, argv);
}
