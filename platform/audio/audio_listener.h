// The global volume of everything the game plays (the "ears" of the scene).
//
// Rules:
// - volume is 0..1 (clamped), 1 at start; it multiplies the volume of every playing and
//   future sound, and a change applies to sounds already playing from the next frame.
// - It is class-level: it needs no component and survives scene loads (the settings menu
//   sets it once).
#pragma once

namespace tt {

class AudioListener {
 public:
  static float volume() { return volume_; }
  static void setVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }

 private:
  static inline float volume_ = 1;
};

}  // namespace tt
