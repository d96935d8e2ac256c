// The web page around the browser build (platform/web/page/): what the game tells it and
// what it hands to the game. Outside a browser every call does nothing.
//
// Rules:
// - frameDrawn(n) after every frame of a window run: the page counts frames and notes the
//   time of the first one (how long a start takes).
// - runEnded(status) once, when a window run has ended (quit, or its --frames done) and its
//   files are written: the page shows how to start again, and tests read the exit code.
// - The page's back key (the browser's back button) reaches the game as the Back key,
//   pressed and released, through the exported function tt_web_back().
#pragma once

#include <cstdint>

namespace tt {

class WebPage {
 public:
  static void frameDrawn(int64_t frame);
  static void runEnded(int status);
};

}  // namespace tt
