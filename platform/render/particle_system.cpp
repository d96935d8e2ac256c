/*
 * Simulates particles in world space and draws each as a quad. Play() only resets the cycle and
 * marks the start as pending; the next Update() seeds the generator and adds the burst to the
 * emission debt, whose whole part is then emitted. Update() ages, moves and removes existing
 * particles before it emits, so new ones stay at their origin with age 0 until the following
 * Update(). Once playing ends, only emission stops: the early return comes after the movement
 * step.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/render/renderer.h"
#include "platform/render/sorting_layers.h"
#include "platform/time.h"

namespace tt {

namespace {
const Registration<ParticleSystem> kParticleSystemType(
    "ParticleSystem", [](ComponentTable<ParticleSystem>& t) {
      t.setting("sprite", &ParticleSystem::sprite, "each particle's picture");
      t.setting("duration", &ParticleSystem::duration, "length of one cycle of emitting", "s");
      t.setting("looping", &ParticleSystem::looping, "starts a new cycle when one ends");
      t.setting("playOnAwake", &ParticleSystem::playOnAwake, "plays when it is first switched on");
      t.setting("emissionRate", &ParticleSystem::emissionRate, "particles let out per second",
                "per s");
      t.setting("burstCount", &ParticleSystem::burstCount,
                "particles let out at once when a cycle starts", "count");
      t.setting("startLifetime", &ParticleSystem::startLifetime, "how long a particle lives", "s");
      t.setting("startSpeed", &ParticleSystem::startSpeed, "how fast a particle leaves",
                "world units per second");
      t.setting("startSize", &ParticleSystem::startSize, "a particle's size", "world units");
      t.setting("startColor", &ParticleSystem::startColor, "a particle's colour when born",
                "r, g, b, a each 0..1");
      t.setting("endColor", &ParticleSystem::endColor, "its colour when it dies (fades between)",
                "r, g, b, a each 0..1");
      t.setting("gravity", &ParticleSystem::gravity, "pull on every particle",
                "world units per second squared");
      t.setting("spread", &ParticleSystem::spread,
                "the cone particles leave in, around the object's up", "degrees, full angle");
      t.setting("maxParticles", &ParticleSystem::maxParticles, "the most alive at once", "count");
      t.setting("randomSeed", &ParticleSystem::randomSeed,
                "seed of its own random numbers, so runs repeat", "any int");
      t.setting("sortingLayerName", &ParticleSystem::sortingLayerName,
                "the sorting layer it is drawn in", "a layer name");
      t.setting("sortingOrder", &ParticleSystem::sortingOrder,
                "order inside its sorting layer: higher in front", "any int");
      t.readOnly("isPlaying", [](const ParticleSystem& p) { return p.isPlaying(); });
      t.readOnly("emittedCount", [](const ParticleSystem& p) { return p.emittedCount(); });
      t.readOnly("particleCount", [](const ParticleSystem& p) { return p.particleCount(); });
      t.op("Play", &ParticleSystem::Play);
      t.op("Stop", &ParticleSystem::Stop);
      t.op("Clear", &ParticleSystem::Clear);
    });
}  // namespace

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  cycleTime_ = 0;
  // A fraction of a particle still owed from an earlier run must not carry over into this one.
  emitDebt_ = 0;
  // Seed and burst wait for the next Update: the burst starts where the object is then, and
  // settings made after Play-on-awake (code that adds and then sets up a system) apply.
  startPending_ = true;
}

void ParticleSystem::Stop() {
  playing_ = false;
  startPending_ = false;
  emitDebt_ = 0;
}

float ParticleSystem::random01() {
  // PCG32 step: the same numbers on every machine.
  uint64_t old = rng_;
  rng_ = old * 6364136223846793005ull + 1442695040888963407ull;
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  // The mask matters when rot is 0: shifting a 32-bit value by 32 is undefined, while 32 & 31
  // gives a shift of 0.
  uint32_t bits = (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
  // The top 24 bits fit a float exactly, so the result runs from 0 up to just below 1 and never
  // rounds to 1.
  return (bits >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::emit(int count) {
  Vec2 origin = transform().position().xy();
  Vec3 up3 = transform().transformDirection({0, 1, 0});
  // An object turned so that its up points along z has no direction in the plane; world up stands
  // in for it.
  Vec2 up = up3.xy().sqrLength() > 1e-12f ? up3.xy() / up3.xy().length() : Vec2{0, 1};
  // Particles over the cap are dropped, not postponed: Update() has already taken them off the
  // debt.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // A spread of 30 gives angles from -15 to just under 15 degrees, by which up is then rotated.
    float angle = (random01() - 0.5f) * spread * kDeg2Rad;
    float c = std::cos(angle), s = std::sin(angle);
    Vec2 dir{up.x * c - up.y * s, up.x * s + up.y * c};
    // Lifetime is fixed at birth, and its floor keeps draw() from dividing by zero. Size and
    // colours are read at draw time instead, so changing them affects particles already alive.
    particles_.push_back({origin, dir * startSpeed, 0, std::max(startLifetime, 1e-3f)});
    ++emittedCount_;
  }
}

void ParticleSystem::Update() {
  float dt = Time::deltaTime();
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes first and the new value moves the particle; swapping the two steps would
    // alter every path under gravity.
    p.velocity = p.velocity + gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  // Removal before drawing keeps age / lifetime below 1, and before emitting it frees places under
  // maxParticles.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  if (startPending_) {
    startPending_ = false;
    // Going through uint32_t gives a negative seed a defined value, and seed 0 starts from state
    // 1. Seeding at each start makes every Play() repeat the same sequence.
    rng_ = static_cast<uint64_t>(static_cast<uint32_t>(randomSeed)) * 0x9E3779B97F4A7C15ull + 1;
    emitDebt_ += static_cast<float>(burstCount);
  }
  cycleTime_ += dt;
  emitDebt_ += emissionRate * dt;
  // The fraction stays owed, so the rate holds at any frame length: at 10 per second and 0.04 s
  // frames the debt goes 0.4, 0.8, 1.2, then one particle leaves and 0.2 remains.
  int whole = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(whole);
  emit(whole);
  if (cycleTime_ >= duration) {
    if (looping && duration > 0) {
      // Keeping the overshoot stops cycles from drifting: 1.02 s into a 1 s cycle, the next begins
      // at 0.02. Its burst joins the debt and leaves in the next Update().
      cycleTime_ -= duration;
      emitDebt_ += static_cast<float>(burstCount);
    } else {
      playing_ = false;
    }
  }
}

int ParticleSystem::drawLayer() const {
  return SortingLayers::index(sortingLayerName);
}

void ParticleSystem::draw(Renderer& renderer) {
  if (particles_.empty()) return;
  const Texture* tex = renderer.whiteTexture();
  Vec2 size{startSize, startSize};
  if (sprite) {
    float width = std::max(sprite->size().x, 1e-6f);
    // The scale asked for is screen pixels per unit of the sprite's own width: at 100 pixels per
    // unit, a sprite 2 units wide drawn 0.2 wide needs 10.
    tex = sprite->textureFor(renderer, renderer.pixelsPerUnit() * startSize / width);
    size.y = startSize * sprite->size().y / width;
    if (!tex) return;
  }
  for (const Particle& p : particles_) {
    Color c = lerp(startColor, endColor, p.age / p.lifetime);
    Vec2 a = renderer.worldToPixel(p.position - size * 0.5f);
    Vec2 b = renderer.worldToPixel(p.position + size * 0.5f);
    // Texture v is 0 at the upper world edge (b) and 1 at the lower (a), which keeps the picture
    // upright.
    DrawVertex v[4] = {{{a.x, b.y}, c, {0, 0}},
                       {{b.x, b.y}, c, {1, 0}},
                       {{b.x, a.y}, c, {1, 1}},
                       {{a.x, a.y}, c, {0, 1}}};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(tex, v, 4, kQuad, 6);
  }
}

}  // namespace tt
