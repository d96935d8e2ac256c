// tinytrips: the game's entry point.
#include <cstdio>

int main(int argc, char** argv) {
  std::puts("Tiny Trips");
  return 0;
}
