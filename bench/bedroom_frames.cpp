// Frame times of the bedroom under a scripted visit (tests/fixtures/input/bedroom_play.json):
// the real scene, the software renderer drawing every frame off-screen at 1920x1080, or with
// --window a 1920x1080 window (vsync off: the wait for the display is not work).
// Prints the median and the 99th percentile of the wall time of one engine step (its work:
// input, updates, drawing and showing the frame).
//
//   bedroom_frames [frames] [--idle] [--window]   (default 720, the whole visit; --idle: no
//                                                 input, the room left alone)
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/app/input_timeline.h"
#include "platform/assets.h"
#include "platform/audio/audio_system.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/log.h"
#include "platform/physics/physics_world.h"
#include "platform/render/art_cache.h"
#include "platform/render/renderer.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/scene_loader.h"
#include "platform/time.h"

int main(int argc, char** argv) {
  int frames = 720;
  bool idle = false, window = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--idle")
      idle = true;
    else if (a == "--window")
      window = true;
    else
      frames = std::max(0, std::atoi(argv[i]));
  }
  const std::string root = tt::projectRoot();
  std::string error;
  tt::ProjectSettings settings;
  if (!tt::ProjectSettings::load(root + "/project.json", settings, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  tt::InputTimeline timeline;
  if (!tt::InputTimeline::load(root + "/tests/fixtures/input/bedroom_play.json", timeline, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  tt::Log::setEcho(false);
  tt::Assets::setRoot(root + "/assets");
  tt::EngineConfig config;
  config.headless = !window;
  if (window) SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  tt::Engine engine(config);
  tt::InputSystem::addTo(engine);
  tt::PhysicsWorld::of(engine);
  tt::AudioSystem::ensure(engine);
  tt::Renderer* renderer = tt::Renderer::addTo(engine);
  if (window && renderer->isHeadless()) {
    std::fprintf(stderr, "bedroom_frames: no window (run under xvfb-run)\n");
    return 1;
  }
  settings.apply();
  tt::SceneLoader::install(engine, tt::SceneFiles(root), &settings);
  auto loadStart = std::chrono::steady_clock::now();
  if (!engine.loadSceneNow("1_Bed Chamber", &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const double loadMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStart)
          .count();
  const int rasterisedAtLoad = tt::ArtCache::get().rasterisedCount();
  std::vector<double> ms;
  for (int i = 0; i < frames; ++i) {
    if (!idle) timeline.apply(tt::Time::frameCount() + 1);
    auto t0 = std::chrono::steady_clock::now();
    engine.step(engine.config().frameTime);
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  if (ms.empty()) {
    std::printf("frames 0  nothing to measure\n");
    return 0;
  }
  std::vector<double> sorted = ms;
  std::sort(sorted.begin(), sorted.end());
  auto at = [&](double q) {
    return sorted[std::min(sorted.size() - 1, size_t(q * sorted.size()))];
  };
  std::printf("frames %d  first %.2f ms  p50 %.2f ms  p99 %.2f ms  max %.2f ms  redrawn %lld\n",
              frames, ms[0], at(0.5), at(0.99), sorted.back(),
              static_cast<long long>(renderer->redrawCount()));
  std::printf(
      "scene load %.2f ms; art rasterised by the workers: %d while loading, %d during the frames\n",
      loadMs, rasterisedAtLoad, tt::ArtCache::get().rasterisedCount() - rasterisedAtLoad);
  return 0;
}
