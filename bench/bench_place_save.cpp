// What keeping a place costs: capturing it on the main thread and handing it to the store's
// worker (goal: 2 ms for the fullest place), the size of its save file (goal: under 64 KB),
// and a place's start (its scene built and its first two frames) with and without a save to
// put back (goal: the save adds at most 10 %). The real scenes, headless, without drawing.
//
//   bench_place_save [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/assets.h"
#include "platform/audio/audio_system.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/log.h"
#include "platform/physics/physics_world.h"
#include "platform/run_state.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/scene_loader.h"
#include "platform/services/save_file_format.h"
#include "platform/services/save_store.h"
#include "stage/place_memory.h"
#include "stage/place_state.h"

namespace {

const char* const kPlaces[] = {"1_Bed Chamber", "1_kitchen & lounge", "2_terminal", "3_island",
                               "4_beach",       "5-Sea port"};

struct Game {
  explicit Game(bool keepPlaces) {
    const std::string root = tt::projectRoot();
    std::string error;
    tt::ProjectSettings::load(root + "/project.json", settings, error);
    tt::Log::setEcho(false);
    tt::RunState::reset();
    tt::Assets::setRoot(root + "/assets");
    tt::EngineConfig config;
    config.headless = true;
    engine = std::make_unique<tt::Engine>(config);
    tt::InputSystem::addTo(*engine);
    tt::PhysicsWorld::of(*engine);
    tt::AudioSystem::ensure(*engine);
    settings.apply();
    if (keepPlaces) PlaceMemory::addTo(*engine);
    tt::SceneLoader::install(*engine, tt::SceneFiles(root), &settings);
  }
  void start(const std::string& place) {
    engine->loadSceneNow(place);
    engine->step(1.0f / 60);
    engine->step(1.0f / 60);
  }
  tt::ProjectSettings settings;
  std::unique_ptr<tt::Engine> engine;
};

std::string saveFolder() {
  return (std::filesystem::temp_directory_path() / "tt_bench_place_save").string();
}

// Capture and hand-over to the worker: what a save costs the main thread.
void BM_SaveOnTheMainThread(benchmark::State& state) {
  const std::string place = kPlaces[state.range(0)];
  std::filesystem::remove_all(saveFolder());
  tt::SaveStore::open(saveFolder());
  Game game(false);
  game.start(place);
  size_t bytes = 0;
  for (auto _ : state) {
    tt::Json capture = place_state::capture(place);
    if (bytes == 0) bytes = tt::SaveFileFormat::encode(capture.dump()).size();
    tt::SaveStore::write(place, std::move(capture));
  }
  state.SetLabel(place);
  state.counters["file_bytes"] = static_cast<double>(bytes);
  tt::SaveStore::close();
}
BENCHMARK(BM_SaveOnTheMainThread)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

// The place's start, again and again: range(1) 0 without keeping places, 1 kept (each start
// then also saves the place it leaves and puts its save back). range(2) 1: the place is left
// for a minigame first, out of the timing, so the kept start is its restore alone (the save
// made on leaving is the save's cost, BM_SaveOnTheMainThread).
void BM_PlaceStart(benchmark::State& state) {
  const std::string place = kPlaces[state.range(0)];
  const bool withSave = state.range(1) == 1;
  const bool fromAMinigame = state.range(2) == 1;
  tt::SaveStore::close();  // in memory: the save is read from memory, as on a return
  Game game(withSave);
  game.start(place);
  for (auto _ : state) {
    if (fromAMinigame) {
      state.PauseTiming();
      game.start("DartGameMiniGame");
      state.ResumeTiming();
    }
    game.start(place);
  }
  state.SetLabel(place + (withSave ? ", its save put back" : ", fresh") +
                 (fromAMinigame ? ", from a minigame" : ", from itself"));
  tt::SaveStore::close();
}
BENCHMARK(BM_PlaceStart)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 5, 1), {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
