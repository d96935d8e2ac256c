// A small sprite emitter (sparkles, dust, confetti).
//
// Rules:
// - Playing emits emissionRate particles per second of scaled time, plus burstCount at once
//   when play starts (and at each loop restart). After `duration` seconds it stops emitting
//   unless looping; particles alive keep flying until their lifetime ends.
// - Each particle starts at the object's position moving at startSpeed units/s in a direction
//   within +-spread/2 degrees of the object's up (its transform's y axis), accelerates by
//   `gravity` (units/s^2, added to its velocity; negative y falls), and fades its colour from
//   startColor to endColor over startLifetime seconds. Particles are in world space.
// - Randomness comes from the system's own generator seeded with randomSeed at the first
//   Update after Play (settings made right after creation still count), so the same settings give
//   the same particles every run.
// - Simulated in Update (scaled time); drawn as quads of `sprite` (a plain square when none)
//   startSize units wide.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

namespace tt {

class ParticleSystem : public Component, public Drawable {
 public:
  // Settings.
  std::shared_ptr<Sprite> sprite;                // "sprite"
  float duration = 1;                            // "duration", seconds of one cycle
  bool looping = false;                          // "looping"
  bool playOnAwake = true;                       // "playOnAwake"
  float emissionRate = 10;                       // "emissionRate", particles per second
  int burstCount = 0;                            // "burstCount", particles at the start of a cycle
  float startLifetime = 1;                       // "startLifetime", seconds
  float startSpeed = 2;                          // "startSpeed", units per second
  float startSize = 0.2f;                        // "startSize", units
  Color startColor = Color::white();             // "startColor"
  Color endColor = Color::white().withAlpha(0);  // "endColor"
  Vec2 gravity{0, 0};                            // "gravity", units per second squared
  float spread = 30;                             // "spread", degrees, full cone angle
  int maxParticles = 500;                        // "maxParticles"
  int randomSeed = 1;                            // "randomSeed"
  std::string sortingLayerName = "Default";      // "sortingLayerName"
  int sortingOrder = 0;                          // "sortingOrder"

  // The particle renderer's settings (sortingLayerName, sortingOrder) live on the system
  // itself; `ps.renderer().sortingOrder = 3` reads like the usual engine API.
  ParticleSystem& renderer() { return *this; }

  void Play();  // restarts the cycle (particles alive stay)
  void Stop();  // stops emitting; particles alive finish
  // Removes all particles at once.
  void Clear() { particles_.clear(); }
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Particles emitted since the system was made.
  int emittedCount() const { return emittedCount_; }

  struct Particle {
    Vec2 position;  // world units
    Vec2 velocity;  // units per second
    float age = 0;  // seconds
    float lifetime = 1;
  };
  const std::vector<Particle>& particles() const { return particles_; }

  void Awake() override;
  void OnEnable() override { beginDrawing(); }
  void OnDisable() override { endDrawing(); }
  void Update() override;
  int drawLayer() const override;
  int drawOrder() const override { return sortingOrder; }
  void draw(Renderer& renderer) override;

 private:
  void emit(int count);
  float random01();
  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;
  uint64_t rng_ = 0;
  bool startPending_ = false;  // burst and seed are taken at the next Update
  int emittedCount_ = 0;
};

}  // namespace tt
