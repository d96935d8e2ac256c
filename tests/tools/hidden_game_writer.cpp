// Test helper: the lounge's hidden game on the preferences in argv[1], through the script's
// own RecordFind: each of the five marked instruments not found yet is found in turn. Prints
// the count stored when it starts and after each find, then waits to be killed. The kill
// test kills it at random moments.
#include <cstdio>

#include <chrono>
#include <thread>

#include "platform/services/prefs.h"
#include "stage/music/play_drum_sound_script.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: hidden_game_writer DIRECTORY\n");
    return 2;
  }
  tt::Prefs::open(argv[1]);
  auto report = [] {
    std::printf("%d\n", tt::Prefs::getInt(PlayDrumSoundScript::kInstrumentPlayedKey));
    std::fflush(stdout);
  };
  report();
  for (const char* name : {"Drum", "Xylophone", "Guitar", "Trumpet", "Tambourine"}) {
    // Found on an earlier visit: the instrument is no longer marked (its Start).
    if (tt::Prefs::getInt(std::string(name) + PlayDrumSoundScript::kHiddenGameSuffix) == 1)
      continue;
    PlayDrumSoundScript::RecordFind(name, "Boombox");
    report();
  }
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}
