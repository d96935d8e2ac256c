#include "platform/app/runner.h"

#include <SDL.h>

#include <iostream>

#include "platform/app/input_timeline.h"
#include "platform/app/run_trace.h"
#include "platform/assets.h"
#include "platform/audio/audio_system.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_world.h"
#include "platform/render/art_cache.h"
#include "platform/render/frame_pacer.h"
#include "platform/render/renderer.h"
#include "platform/run_state.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/scene_loader.h"
#include "platform/scene_data/state_dump.h"
#include "platform/scene_data/text_file.h"
#include "platform/services/ads.h"
#include "platform/services/analytics.h"
#include "platform/services/data_dir.h"
#include "platform/services/device.h"
#include "platform/services/log.h"
#include "platform/services/network.h"
#include "platform/services/prefs.h"
#include "platform/services/random.h"
#include "platform/time.h"

namespace tt {

std::string sceneNameOfFile(const std::string& path) {
  std::string name = path.substr(path.find_last_of("/\\") + 1);
  for (const char* ext : {".scene.json", ".json"}) {
    std::string e = ext;
    if (name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0) {
      name.resize(name.size() - e.size());
      break;
    }
  }
  return name;
}

namespace {

std::string firstScene(const RunOptions& o, const RunHooks& hooks, const SceneFiles& files,
                       const ProjectSettings& settings) {
  if (!o.sceneFiles.empty()) return sceneNameOfFile(o.sceneFiles.front());
  if (!o.scene.empty()) return o.scene;
  if (hooks.startScene) return hooks.startScene(files, settings);
  return settings.scenes.empty() ? std::string() : settings.scenes.front();
}

// Runs the frames; `beforeFrame` feeds each frame's input, `afterFrame` sees its outcome;
// `finished` may end the run early.
void runFrames(Engine& engine, const RunOptions& o,
               const std::function<void(int64_t frame)>& beforeFrame,
               const std::function<void(int64_t frame)>& afterFrame,
               const std::function<bool()>& finished, const std::function<bool()>& reopen) {
  const int frames = o.framesToRun();
  auto going = [&] {
    if (Device::quitRequested() && !(reopen && reopen())) return false;
    return !(finished && finished());
  };
  if (o.headless) {
    for (int i = 0; i < frames && going(); ++i) {
      beforeFrame(Time::frameCount() + 1);
      engine.step(engine.config().frameTime);
      afterFrame(Time::frameCount());
    }
    return;
  }
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  uint64_t last = SDL_GetPerformanceCounter();
  Renderer* renderer = Renderer::current();
  FramePacer pacer(FramePacer::displayRate(renderer ? renderer->window() : nullptr));
  for (int i = 0; (frames < 0 || i < frames) && going(); ++i) {
    pacer.waitForNextFrame();
    uint64_t now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>((now - last) / ticksPerSecond);
    last = now;
    beforeFrame(Time::frameCount() + 1);
    engine.step(i == 0 ? engine.config().frameTime : dt);
    afterFrame(Time::frameCount());
  }
}

}  // namespace

int runProject(const RunOptions& o, const RunHooks& hooks) {
  const std::string prefix = hooks.programName + ": ";
  std::string error;
  const std::string root = projectRoot();
  ProjectSettings settings;
  if (!ProjectSettings::load(root + "/project.json", settings, error)) {
    std::cerr << prefix << error << "\n";
    return 1;
  }
  // The game's own checks of the project file (the names its code uses).
  if (const auto problems = settings.problems(); !problems.empty()) {
    for (const std::string& p : problems)
      std::cerr << prefix << root << "/project.json: " << p << "\n";
    return 1;
  }
  InputTimeline timeline;
  if (!o.inputFile.empty() && !InputTimeline::load(o.inputFile, timeline, error)) {
    std::cerr << prefix << error << "\n";
    return 1;
  }
  RunTrace trace;
  if (!o.trace.empty() && !trace.open(o.trace, o.traceFields, error)) {
    std::cerr << prefix << error << "\n";
    return 1;
  }

  // A run starts clean: class-level state at its start values, and a dump that shows only
  // what happened in this run.
  RunState::reset();
  Assets::setRoot(root + "/assets");
  std::string dataDir;
  if (!o.dataDir.empty())
    dataDir = DataDirectory::resolve(o.dataDir);
  else if (!o.headless)
    dataDir = DataDirectory::resolve("");
  if (!dataDir.empty()) {
    Prefs::open(dataDir);
    Analytics::open(dataDir);
    // Rasterised art beside the preferences: a second start decodes instead of drawing.
    ArtCache::get().setDiskFolder(DataDirectory::resolve(dataDir + "/art-cache"));
  }
  Random::seed(o.seed.value_or(Random::kDefaultSeed));
  Network::force(o.online);
  Ads::overrideNetwork(o.adsNetwork);
  if (hooks.beforeStart) hooks.beforeStart();

  int status = 0;
  {
    EngineConfig config;
    config.headless = o.headless;
    config.width = o.width;
    config.height = o.height;
    Engine engine(config);
    // Subsystems in frame order.
    InputSystem::addTo(engine);
    PhysicsWorld::of(engine);
    AudioSystem::ensure(engine);
    Renderer* renderer = Renderer::addTo(engine);
    // After the InputSystem: a new one resets Input, axes included.
    settings.apply();

    SceneFiles files(root);
    for (const std::string& f : o.sceneFiles) files.add(sceneNameOfFile(f), f);
    const std::string first = firstScene(o, hooks, files, settings);
    SceneLoader::install(engine, files, &settings);

    // Every load of the run, the first one included (frame 0).
    Json sceneLoads = Json::array();
    engine.sceneLoaded.add(&sceneLoads, "run", [&](const std::string& name) {
      sceneLoads.push_back({{"frame", Time::frameCount()}, {"scene", name}});
    });

    trace.attach(engine);
    auto traceLine = [&](int64_t frame) {
      if (trace.isOpen() && !trace.writeLine(engine, frame, error) && status == 0) {
        std::cerr << prefix << error << "\n";
        status = 1;
      }
    };

    if (!engine.loadSceneNow(first, &error)) {
      std::cerr << prefix << "cannot start: " << error << "\n";
      status = 1;
    } else {
      traceLine(Time::frameCount());
      runFrames(
          engine, o,
          [&](int64_t frame) {
            trace.watchNewComponents(engine);
            timeline.apply(frame);
            if (hooks.beforeFrame) hooks.beforeFrame(engine, frame);
          },
          traceLine, hooks.finished,
          [&] {
            if (!hooks.reopenAfterQuit) return false;
            Device::clearQuitRequest();
            Log::info("run: the game quit; \"" + first + "\" opens again");
            if (engine.loadSceneNow(first, &error)) return true;
            std::cerr << prefix << "cannot open again: " << error << "\n";
            status = 1;
            return false;
          });
      for (const std::string& e : timeline.errors()) {
        std::cerr << prefix << e << "\n";
        status = 1;
      }
      if (hooks.afterRun && !hooks.afterRun(engine)) status = 1;
      if (!o.screenshot.empty() && !(renderer && renderer->saveScreenshot(o.screenshot))) {
        std::cerr << prefix << "cannot write the screenshot " << o.screenshot << "\n";
        status = 1;
      }
      if (!o.dump.empty()) {
        Json dump = StateDump::capture(engine);
        dump["sceneLoads"] = sceneLoads;
        if (!StateDump::write(dump, o.dump, error)) {
          std::cerr << prefix << error << "\n";
          status = 1;
        }
      }
    }
    engine.sceneLoaded.remove(&sceneLoads, "run");
    if (!trace.close(engine, error)) {
      std::cerr << prefix << error << "\n";
      status = 1;
    }
  }
  Network::force(std::nullopt);
  Analytics::close();
  Prefs::close();
  ArtCache::get().setDiskFolder("");
  return status;
}

}  // namespace tt
