// Tap-to-lift for the youngest (items/item_mover.h), switched in the grown-ups' corner and kept
// in the preferences ("TapToLift": 1 on, 0 off; absent: project.json's "game"."tapToLift").
// The command line's --tap-to-lift switches it on for one run whatever is stored (tests).
#pragma once

class TapToLiftSwitch {
 public:
  // Sets ItemMover::tapToLift from the command line, else the preferences (at every scene start).
  static void load();
  static void set(bool on);
  static bool on();
  // --tap-to-lift: on for this run.
  static void forceForThisRun();
};
