// Keeps every place as the child left it: the place is saved when she leaves it (any way: a
// button, a minigame, the loading screen, the game quitting) and a little after each change
// has settled, and put back when she comes again, in this run or a later one.
//
// Rules:
// - A place is a scene with a character bar. Its save is the SaveStore entry named after the
//   scene (place_state.h says what it holds); a place never saved starts as its scene says.
// - The save is put back in the scene's first frame, right after its Start calls and before
//   anything moves or is drawn; the items it showed that had not started (a garment behind an
//   opened door) start in the second frame, and are put back once more after that, so their
//   Start does not undo the save.
// - While the child plays, the place is captured once a second when nothing is being dragged
//   and no item is on its way somewhere; it is written only when it differs from the last
//   save. Capturing takes the main thread about a millisecond; the file is written by the
//   store's worker.
// - Leaving (the scene unloads) and the run ending always save.
// - Main thread only; one per engine (addTo).
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/json.h"
#include "stage/place_state.h"

class PlaceMemory : public tt::Subsystem {
 public:
  // Seconds of real time between two looks for a settled change.
  static constexpr float kCheckSeconds = 1.0f;

  static PlaceMemory* addTo(tt::Engine& engine);
  static PlaceMemory* of(tt::Engine& engine) { return engine.subsystem<PlaceMemory>(); }

  // Saves the place now, settled or not (what moves is saved where it was going).
  void saveNow();
  // Stops keeping the active place: leaving it saves nothing (it is being started again).
  void forget();
  // Whether the active scene is a place, restored and kept.
  bool keeping() const { return !place_.empty() && restored_; }
  const std::string& place() const { return place_; }
  // Saves written since the engine started (tests).
  int saves() const { return saves_; }

  void sceneUnloading() override;
  void sceneLoaded() override;
  void started() override;
  void endFrame() override;
  void runEnding() override;

 private:
  bool settled() const;
  void save(tt::Json capture);

  std::string place_;  // the active scene when it is a place
  bool restored_ = false;
  bool upgraded_ = false;                          // the save read was of an older format
  bool again_ = false;                             // a second putting back is due next frame
  bool arriveAgain_ = false;                       // and the children arrive once more
  tt::Json saved_;                                 // the save put back
  std::vector<place_state::Unstarted> unstarted_;  // the items put back before their Start
  float sinceCheck_ = 0;
  tt::Json last_;  // the capture saved last
  int saves_ = 0;
};
