// Making a scene's art before the scene opens, so that a loading screen's bar follows the
// real work and the scene starts without rasterising.
//
// Rules:
// - start(engine, name) builds the scene aside (Engine::buildAside: nothing wakes, nothing
//   stays), finds its camera (tagged "MainCamera", else the first) and asks the ArtCache for
//   every active SpriteRenderer's vector art at the size that camera draws it on the current
//   screen; it returns at once, the workers do the rest. Art the scene changes while it
//   starts (a character scaling itself) is made when that scene loads.
// - progress() is 0..1 over the art asked for since start() (1 when nothing is
//   outstanding); done() is progress() == 1. Loading the scene after done() finds its art
//   made; loading it earlier is also fine (the load waits for what is missing).
//
// - finish() blocks until the art asked for is made: a headless run, whose frames follow no
//   clock, calls it instead of waiting frames, so the same run takes the same frames.
//
// A loading screen: call start() when it opens, let its bar show (at most) progress(), and
// open the scene when the bar is full and done() holds.
#pragma once

#include <string>

namespace tt {

class Engine;

class ArtPreload {
 public:
  static bool start(Engine& engine, const std::string& sceneName, std::string* error = nullptr);
  static float progress();
  static bool done();
  static void finish();
  // The number of images asked for by the last start().
  static int requested();
};

}  // namespace tt
