#include "platform/app/runner.h"

#include <algorithm>
#include <filesystem>

#include <SDL.h>

#include <iostream>
#include <memory>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include "platform/ads/ads.h"
#include "platform/app/input_timeline.h"
#include "platform/app/run_trace.h"
#include "platform/app/stop_signals.h"
#include "platform/app/web_page.h"
#include "platform/assets.h"
#include "platform/audio/audio_system.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/log.h"
#include "platform/physics/physics_world.h"
#include "platform/render/art_cache.h"
#include "platform/render/frame_pacer.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/run_state.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/scene_loader.h"
#include "platform/scene_data/state_dump.h"
#include "platform/scene_data/text_file.h"
#include "platform/services/analytics.h"
#include "platform/services/data_dir.h"
#include "platform/services/data_folder_lock.h"
#include "platform/services/device.h"
#include "platform/services/network.h"
#include "platform/services/prefs.h"
#include "platform/services/random.h"
#include "platform/services/save_store.h"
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

// One run, from start-up to the files written at its end. It lives on the heap and is
// stepped a frame at a time, so a browser can drive it from its own frame callback.
class ProjectRun {
 public:
  ProjectRun(const RunOptions& options, const RunHooks& hooks)
      : o_(options), hooks_(hooks), prefix_(hooks.programName + ": ") {}
  ~ProjectRun() { finish(); }

  // Reads the project, makes the engine and loads the first scene. False: the run is over
  // already (finish() tells the exit code).
  bool start();
  // Whether another frame is due (frames left, no quit asked or the game opened again, the
  // hooks not finished).
  bool going();
  // Runs one frame of `dt` seconds; true when the frame loop goes on.
  bool frame(float dt);
  // Ends the run once: screenshot, dump, trace closed, services closed. The exit code.
  int finish();

  float fixedFrameTime() const { return engine_->config().frameTime; }
  int64_t framesRun() const { return framesRun_; }

 private:
  void traceLine(int64_t frame);
  // Revisits: asks for one, and writes its dumps.
  void revisit();
  void writeRevisitDump(const char* when);
  // After the game quit: true when it forgot the quit and opened the first scene again.
  bool reopen();

  RunOptions o_;
  RunHooks hooks_;
  std::string prefix_;
  std::string error_;
  ProjectSettings settings_;
  InputTimeline timeline_;
  RunTrace trace_;
  std::unique_ptr<Engine> engine_;
  Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneFiles> files_;
  std::string first_;  // the first scene
  Json sceneLoads_ = Json::array();
  bool opened_ = false;   // the services were set up: the end closes them
  bool started_ = false;  // the first scene is loaded: the end writes what was asked for
  bool finished_ = false;
  bool stopLogged_ = false;
  int status_ = 0;
  int64_t framesRun_ = 0;
  bool revisiting_ = false;  // a revisit was asked for and the scene has not gone yet
  int revisits_ = 0;         // revisits done, numbering their dumps
  int afterFrames_ = 0;      // frames until the dump after a revisit
};

void ProjectRun::revisit() {
  if (revisiting_) return;
  revisiting_ = true;
  engine_->loadScene(engine_->activeScene().name());
}

void ProjectRun::writeRevisitDump(const char* when) {
  if (o_.revisitDumps.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(o_.revisitDumps, ec);
  const std::string path = (std::filesystem::path(o_.revisitDumps) /
                            ("revisit-" + std::to_string(revisits_) + "." + when + ".json"))
                               .string();
  if (!StateDump::write(StateDump::capture(*engine_), path, error_) && status_ == 0) {
    std::cerr << prefix_ << error_ << "\n";
    status_ = 1;
  }
}

bool ProjectRun::start() {
  const std::string root = projectRoot();
  if (!ProjectSettings::load(root + "/project.json", settings_, error_)) {
    std::cerr << prefix_ << error_ << "\n";
    status_ = 1;
    return false;
  }
  // The game's own checks of the project file (the names its code uses).
  if (const auto problems = settings_.problems(); !problems.empty()) {
    for (const std::string& p : problems)
      std::cerr << prefix_ << root << "/project.json: " << p << "\n";
    status_ = 1;
    return false;
  }
  if (!o_.inputFile.empty() && !InputTimeline::load(o_.inputFile, timeline_, error_)) {
    std::cerr << prefix_ << error_ << "\n";
    status_ = 1;
    return false;
  }
  if (!o_.trace.empty() && !trace_.open(o_.trace, o_.traceFields, error_)) {
    std::cerr << prefix_ << error_ << "\n";
    status_ = 1;
    return false;
  }

  // A run starts clean: class-level state at its start values, and a dump that shows only
  // what happened in this run.
  opened_ = true;
  RunState::reset();
  InputSystem::timelineOwnsFocus = !o_.headless && o_.fixedStep && !o_.inputFile.empty();
  Assets::setRoot(root + "/assets");
  std::string dataDir;
  bool saving = true;
  if (!o_.dataDir.empty())
    dataDir = DataDirectory::resolve(o_.dataDir);
  else if (!o_.headless)
    dataDir = DataDirectory::resolve("");
  if (!dataDir.empty()) {
    // One copy owns the folder; a second one reads the child's progress and saves nothing.
    saving = DataFolderLock::claim(dataDir) != DataFolderLock::Claim::HeldElsewhere;
    Prefs::open(dataDir, saving ? Prefs::Access::ReadWrite : Prefs::Access::ReadOnly);
    // The places' saves: read by both, written only by the copy that owns the folder.
    SaveStore::open(dataDir, saving);
    if (saving) {
      Analytics::open(dataDir);
      // Rasterised art beside the preferences: a second start decodes instead of drawing.
      ArtCache::get().setDiskFolder(DataDirectory::resolve(dataDir + "/art-cache"));
      ArtCache::get().setDiskBudget(uint64_t(settings_.artCacheMegabytes) << 20);
    }
  }
  Random::seed(o_.seed.value_or(Random::kDefaultSeed));
  Network::force(o_.online);
  Ads::overrideNetwork(o_.adsNetwork);
  if (hooks_.beforeStart) hooks_.beforeStart();

  EngineConfig config;
  config.headless = o_.headless;
  config.width = o_.width;
  config.height = o_.height;
  engine_ = std::make_unique<Engine>(config);
  Engine& engine = *engine_;
  // Subsystems in frame order.
  InputSystem::addTo(engine);
  PhysicsWorld::of(engine);
  AudioSystem::ensure(engine);
  renderer_ = Renderer::addTo(engine);
  if (!saving && renderer_->window()) renderer_->window()->setTitle(kNotSavingTitle);
  // After the InputSystem: a new one resets Input, axes included.
  settings_.apply();
  if (hooks_.engineMade) hooks_.engineMade(engine);

  files_ = std::make_unique<SceneFiles>(root);
  for (const std::string& f : o_.sceneFiles) files_->add(sceneNameOfFile(f), f);
  first_ = firstScene(o_, hooks_, *files_, settings_);
  SceneLoader::install(engine, *files_, &settings_);

  // Every load of the run, the first one included (frame 0).
  engine.sceneLoaded.add(&sceneLoads_, "run", [this](const std::string& name) {
    sceneLoads_.push_back({{"frame", Time::frameCount()}, {"scene", name}});
  });
  trace_.attach(engine);
  engine.sceneUnloading.add(&revisits_, "run", [this](const std::string&) {
    if (!revisiting_) return;
    ++revisits_;
    writeRevisitDump("before");
  });
  engine.sceneLoaded.add(&afterFrames_, "run", [this](const std::string&) {
    if (!revisiting_) return;
    revisiting_ = false;
    afterFrames_ = 2;
  });

  if (!engine.loadSceneNow(first_, &error_)) {
    std::cerr << prefix_ << "cannot start: " << error_ << "\n";
    status_ = 1;
    return false;
  }
  started_ = true;
  traceLine(Time::frameCount());
  return going();
}

void ProjectRun::traceLine(int64_t frame) {
  if (trace_.isOpen() && !trace_.writeLine(*engine_, frame, error_) && status_ == 0) {
    std::cerr << prefix_ << error_ << "\n";
    status_ = 1;
  }
}

bool ProjectRun::going() {
  if (StopSignals::signal() != 0) {
    // Asked from outside: the game ends as when it quits, never opened again.
    if (!stopLogged_) Log::info(std::string("run: stopped by ") + StopSignals::name());
    stopLogged_ = true;
    return false;
  }
  const int frames = o_.framesToRun();
  if (frames >= 0 && framesRun_ >= frames) return false;
  if (Device::quitRequested() && !reopen()) return false;
  return !(hooks_.finished && hooks_.finished());
}

bool ProjectRun::reopen() {
  if (!hooks_.reopenAfterQuit) return false;
  Device::clearQuitRequest();
  Log::info("run: the game quit; \"" + first_ + "\" opens again");
  if (engine_->loadSceneNow(first_, &error_)) return true;
  std::cerr << prefix_ << "cannot open again: " << error_ << "\n";
  status_ = 1;
  return false;
}

bool ProjectRun::frame(float dt) {
  trace_.watchNewComponents(*engine_);
  const int64_t next = Time::frameCount() + 1;
  timeline_.apply(next);
  if (hooks_.beforeFrame) hooks_.beforeFrame(*engine_, next);
  if (timeline_.hasRevisit(next) || (o_.revisitEvery > 0 && next % o_.revisitEvery == 0)) revisit();
  engine_->step(dt);
  ++framesRun_;
  if (afterFrames_ > 0 && --afterFrames_ == 0) writeRevisitDump("after");
  traceLine(Time::frameCount());
  return going();
}

int ProjectRun::finish() {
  if (finished_) return status_;
  finished_ = true;
  if (started_) {
    Engine& engine = *engine_;
    engine.endRun();
    for (const std::string& e : timeline_.errors()) {
      std::cerr << prefix_ << e << "\n";
      status_ = 1;
    }
    if (hooks_.afterRun && !hooks_.afterRun(engine)) status_ = 1;
    if (!o_.screenshot.empty() && !(renderer_ && renderer_->saveScreenshot(o_.screenshot))) {
      std::cerr << prefix_ << "cannot write the screenshot " << o_.screenshot << "\n";
      status_ = 1;
    }
    if (!o_.dump.empty()) {
      Json dump = StateDump::capture(engine);
      dump["sceneLoads"] = sceneLoads_;
      if (!StateDump::write(dump, o_.dump, error_)) {
        std::cerr << prefix_ << error_ << "\n";
        status_ = 1;
      }
    }
  }
  if (engine_) {
    engine_->sceneLoaded.remove(&sceneLoads_, "run");
    engine_->sceneLoaded.remove(&afterFrames_, "run");
    engine_->sceneUnloading.remove(&revisits_, "run");
    if (!trace_.close(*engine_, error_)) {
      std::cerr << prefix_ << error_ << "\n";
      status_ = 1;
    }
    renderer_ = nullptr;
    engine_.reset();
  }
  if (!opened_) return status_;
  // Whatever has a thread or a queue ends here, in this order, before the program exits:
  // the ads SDK (its worker joined, its undelivered answers dropped), then the art workers
  // (a running job finishes its entry), then the files: analytics written, preferences
  // closed, the places' saves under way written. Nothing of it is left to the exit handlers.
  Ads::shutdown();
  ArtCache::get().stopWorkers();
  Network::force(std::nullopt);
  Analytics::close();
  Prefs::close();
  SaveStore::close();
  ArtCache::get().setDiskFolder("");
  DataFolderLock::release();
  return status_;
}

// Window frames take the real time between them (the first one a fixed step).
class FrameClock {
 public:
  float next(float fixedStep) {
    const uint64_t now = SDL_GetPerformanceCounter();
    const bool first = last_ == 0;
    const double seconds = static_cast<double>(now - last_) / ticksPerSecond_;
    last_ = now;
    return first ? fixedStep : static_cast<float>(seconds);
  }

 private:
  double ticksPerSecond_ = static_cast<double>(SDL_GetPerformanceFrequency());
  uint64_t last_ = 0;
};

#if defined(__EMSCRIPTEN__)
// In a browser the page owns the loop: one frame per animation frame, the run on the heap.
struct BrowserLoop {
  std::unique_ptr<ProjectRun> run;
  FrameClock clock;
  bool fixedStep = false;
};

BrowserLoop* browserLoop = nullptr;  // the run under way

void endBrowserRun() {
  BrowserLoop* loop = browserLoop;
  browserLoop = nullptr;
  emscripten_cancel_main_loop();
  const int status = loop->run->finish();
  delete loop;
  WebPage::runEnded(status);
}

void browserFrame(void* arg) {
  auto* loop = static_cast<BrowserLoop*>(arg);
  ProjectRun& run = *loop->run;
  const float dt = loop->fixedStep ? run.fixedFrameTime() : loop->clock.next(run.fixedFrameTime());
  const bool more = run.frame(dt);
  WebPage::frameDrawn(run.framesRun());
  if (!more) endBrowserRun();
}
#endif

}  // namespace

int runProject(const RunOptions& o, const RunHooks& hooks) {
  // Before the window: SDL leaves the signals alone when they have a handler.
  StopSignals stopSignals;
  auto run = std::make_unique<ProjectRun>(o, hooks);
  if (!run->start()) return run->finish();
  const float fixedStep = run->fixedFrameTime();
  if (o.headless) {
    while (run->frame(fixedStep)) {
    }
    return run->finish();
  }
#if defined(__EMSCRIPTEN__)
  // Never returns: the browser calls browserFrame until the run ends.
  browserLoop = new BrowserLoop{std::move(run), FrameClock(), o.fixedStep};
  emscripten_set_main_loop_arg(browserFrame, browserLoop, 0, 1);
  return 0;
#else
  Renderer* renderer = Renderer::current();
  FramePacer pacer(FramePacer::displayRate(renderer ? renderer->window() : nullptr));
  FrameClock clock;
  // Scripted play (fixed steps, a timeline, random play) shows every frame; otherwise a frame
  // whose only changes are ambient ones is held back, and a window that shows nothing new
  // sleeps until input or the held-back frame's time.
  const bool idles =
      renderer && renderer->window() && !o.fixedStep && o.inputFile.empty() && !hooks.finished;
  if (idles) renderer->setHoldsAmbientFrames(true);
  for (;;) {
    if (idles && !renderer->redrawnLastFrame() && run->framesRun() > 0) {
      const double due = renderer->secondsUntilAmbientDue();
      pacer.idle(due >= 0 ? std::min(due, FramePacer::kLongestIdle) : FramePacer::kLongestIdle);
    }
    pacer.waitForNextFrame();
    const float dt = o.fixedStep ? fixedStep : clock.next(fixedStep);
    if (!run->frame(dt)) break;
  }
  return run->finish();
#endif
}

}  // namespace tt

#if defined(__EMSCRIPTEN__)
// The page is going away (its pagehide: the tab closing, a reload, another address): no frame
// comes after this one, so the run ends now, in order, and what it wrote is synced.
extern "C" EMSCRIPTEN_KEEPALIVE void tt_web_page_closing() {
  if (!tt::browserLoop) return;
  tt::Log::info("run: the page is closing");
  tt::endBrowserRun();
}
#endif
