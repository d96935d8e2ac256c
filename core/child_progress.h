// What the child gets done in a game: a letter found, a card turned, a dart thrown, a food
// eaten, a puddle mopped a little, a thing put away, the germ walking. Each game says so
// here as it happens; the demo hand (stage/demo_hand.h) shows the next move only after a few
// seconds without any, however many touches achieved nothing meanwhile.
#pragma once

class ChildProgress {
 public:
  // Something was done: called by the games, any number of times a frame.
  static void made() { ++steps; }
  // Grows with every step made; only its changes mean anything.
  static unsigned count() { return steps; }

  static inline unsigned steps = 0;  // back to 0 for each run (child_progress.cpp)
};
