// A campaign of random play: every scene of the project's scene list that has a file (or
// the scenes asked for), several seeds each, each run a separate `tinytrips --headless
// --monkey SEED:EVENTS` process. A run fails when the game does not exit with 0 (a crash, a
// sanitizer report), when its final dump shows a lost item or a drag left half done
// (lost_items.h), when a second run of the same seed gives another dump, or (with revisits)
// when a place comes back otherwise than it was left (kept_state.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace monkey {

struct CampaignOptions {
  std::string game;                 // the tinytrips executable
  std::vector<std::string> scenes;  // empty: every scene of project.json with a file
  std::vector<uint64_t> seeds{1, 2, 3};
  int64_t events = 3000;
  int jobs = 1;
  std::string size = "780x360";  // a phone's 19.5:9, small to draw quickly
  enum class SameDump { None, First, All } sameDump = SameDump::First;  // seeds run twice
  std::string workDir;  // dumps and logs; "" = a new temporary folder
  // > 0: every run leaves its scene and comes back every N frames, and each return must show
  // the place as it was left (kept_state.h).
  int revisitEvery = 0;
};

struct CampaignFigures {
  int scenes = 0;
  int runs = 0;
  int64_t eventsRun = 0;
  int crashes = 0;           // runs that did not exit with 0
  int sanitizerReports = 0;  // runs whose log holds an ASan / UBSan / LSan / TSan report
  int lostItems = 0;         // findings of the lost-item check, over all runs
  int repeats = 0;           // seeds run twice
  int sameDumps = 0;         // of which gave the same dump
  int endedElsewhere = 0;    // runs whose play went on into another scene and ended there
  int revisits = 0;          // returns to a place, over all runs
  int changedReturns = 0;    // of which did not show the place as it was left
  bool passed() const {
    return runs > 0 && crashes == 0 && sanitizerReports == 0 && lostItems == 0 &&
           sameDumps == repeats && changedReturns == 0;
  }
};

// Runs the campaign, printing one line per run and the figures at the end to stdout.
CampaignFigures runCampaign(const CampaignOptions& options);

}  // namespace monkey
