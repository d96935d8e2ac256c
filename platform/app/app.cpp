/*
 * Runs the game from start to exit: settings and input script are read first, then the services
 * are prepared, then an Engine is built, given its subsystems and a first scene, and stepped frame
 * by frame. Before each step the input timeline gets the number of the coming frame, so scripted
 * events are in place when the frame runs. Screenshot and dump are taken while the engine still
 * exists; the services close after it is gone. The command-line overload only parses, answers the
 * two print-and-exit options and passes the rest on.
 */
#include "platform/app/app.h"

#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <sstream>

#include "platform/app/input_timeline.h"
#include "platform/assets.h"
#include "platform/audio/audio_system.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_world.h"
#include "platform/render/renderer.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/scene_loader.h"
#include "platform/scene_data/state_dump.h"
#include "platform/services/analytics.h"
#include "platform/services/data_dir.h"
#include "platform/services/device.h"
#include "platform/services/log.h"
#include "platform/services/network.h"
#include "platform/services/prefs.h"
#include "platform/services/random.h"
#include "platform/time.h"

namespace tt {

namespace {

constexpr const char* kStartScene = "Main Menu";

// The scene name of an outside file: its file name without ".scene.json" / ".json".
std::string sceneNameOfFile(const std::string& path) {
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
  // taken as the name.
  std::string name = path.substr(path.find_last_of("/\\") + 1);
  // The longer ending must come first: "rooms/Attic.scene.json" gives "Attic", while trying
  // ".json" first would stop at "Attic.scene".
  for (const char* ext : {".scene.json", ".json"}) {
    std::string e = ext;
    if (name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0) {
      name.resize(name.size() - e.size());
      break;
    }
  }
  return name;
}

std::string startScene(const AppOptions& o, const SceneFiles& files,
                       const ProjectSettings& settings) {
  if (!o.sceneFile.empty()) return sceneNameOfFile(o.sceneFile);
  if (!o.scene.empty()) return o.scene;
  if (files.exists(kStartScene)) return kStartScene;
  // Until the main menu is built, the first scene of the list that is.
  for (const std::string& s : settings.scenes)
    if (files.exists(s)) return s;
  // Reached when neither the menu nor a listed scene has a file. The menu's name is returned
  // anyway, and the outcome is left to loadSceneNow.
  return kStartScene;
}

void closeServices() {
  Analytics::close();
  Prefs::close();
}

}  // namespace

int runApp(int argc, char** argv) {
  AppOptions options;
  std::string error;
  if (!parseCommandLine(argc, argv, options, error)) {
    std::cerr << "tinytrips: " << error << "\n(tinytrips --help lists the options)\n";
    return 2;
  }
  if (options.help) {
    std::cout << usageText();
    return 0;
  }
  if (options.listComponents) {
    std::cout << componentListing();
    return 0;
  }
  return runApp(options);
}

int runApp(const AppOptions& o) {
  std::string error;
  const std::string root = projectRoot();
  ProjectSettings settings;
  // Failures up to the input file return directly. That works because Prefs and Analytics are not
  // open yet and need no closing.
  if (!ProjectSettings::load(root + "/project.json", settings, error)) {
    std::cerr << "tinytrips: " << error << "\n";
    return 1;
  }
  InputTimeline timeline;
  if (!o.inputFile.empty() && !InputTimeline::load(o.inputFile, timeline, error)) {
    std::cerr << "tinytrips: " << error << "\n";
    return 1;
  }

  // A run starts clean: its dump shows only what happened in it.
  Log::clearCapture();
  Analytics::clearCapture();
  Device::clearQuitRequest();
  Assets::setRoot(root + "/assets");
  std::string dataDir;
  // An empty dataDir after this means headless without --data-dir, and then neither Prefs nor
  // Analytics is opened on disk.
  if (!o.dataDir.empty())
    dataDir = DataDirectory::resolve(o.dataDir);
  else if (!o.headless)
    dataDir = DataDirectory::resolve("");
  if (!dataDir.empty()) {
    Prefs::open(dataDir);
    Analytics::open(dataDir);
  }
  // Without --seed the fixed default is used, so two runs start from the same random state.
  Random::seed(o.seed.value_or(Random::kDefaultSeed));
  Network::force(o.online);

  int status = 0;
  {
    // The surrounding block ends the engine's life before closeServices below, so whatever its
    // destruction triggers runs ahead of the closing.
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
    // Registered under the same name that startScene derives from the path. Both must go through
    // sceneNameOfFile, or the scene would not be found.
    if (!o.sceneFile.empty()) files.add(sceneNameOfFile(o.sceneFile), o.sceneFile);
    const std::string first = startScene(o, files, settings);
    SceneLoader::install(engine, files, &settings);
    if (!engine.loadSceneNow(first, &error)) {
      std::cerr << "tinytrips: cannot start: " << error << "\n";
      status = 1;
    } else {
      const int frames = o.framesToRun();
      // The caller passes frameCount() + 1, the number of the frame about to run, since the
      // timeline is applied before the step.
      auto beforeFrame = [&](int64_t frame) { timeline.apply(frame); };
      if (o.headless) {
        // framesToRun() gives 60 or the requested count when headless, never -1, so this loop
        // always has an end.
        for (int i = 0; i < frames && !Device::quitRequested(); ++i) {
          beforeFrame(Time::frameCount() + 1);
          engine.step(engine.config().frameTime);
        }
      } else {
        const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
        uint64_t last = SDL_GetPerformanceCounter();
        for (int i = 0; (frames < 0 || i < frames) && !Device::quitRequested(); ++i) {
          uint64_t now = SDL_GetPerformanceCounter();
          // Ticks to seconds: 166667 ticks at 10000000 per second give about 0.0167 s.
          float dt = static_cast<float>((now - last) / ticksPerSecond);
          last = now;
          beforeFrame(Time::frameCount() + 1);
          // On the first pass almost no time has gone by since last was set, so the nominal frame
          // time stands in for a step near zero.
          engine.step(i == 0 ? engine.config().frameTime : dt);
        }
      }
      // A missing renderer counts as a failed screenshot. The dump below is still tried, and
      // either failure gives status 1.
      if (!o.screenshot.empty() && !(renderer && renderer->saveScreenshot(o.screenshot))) {
        std::cerr << "tinytrips: cannot write the screenshot " << o.screenshot << "\n";
        status = 1;
      }
      if (!o.dump.empty() && !StateDump::write(engine, o.dump, error)) {
        std::cerr << "tinytrips: " << error << "\n";
        status = 1;
      }
    }
  }
  // Drops what --online, --offline or a timeline event forced, so a later run in the same process
  // does not inherit it.
  Network::force(std::nullopt);
  closeServices();
  return status;
}

std::string componentListing() {
  std::ostringstream out;
  auto defaultText = [](const FieldInfo& f) { return f.defaultValue.dump(); };
  for (const ComponentType* t : ComponentRegistry::get().all()) {
    out << t->name();
    if (!t->baseName().empty()) out << " : " << t->baseName();
    out << "\n";
    // Remembers whether the section's heading is out. It is printed with the first entry, so a
    // component without settings gets no empty "settings:" line.
    bool any = false;
    for (const FieldInfo& f : t->fields())
      if (f.isSetting) {
        if (!any) out << "  settings:\n";
        any = true;
        out << "    " << f.name << " (" << f.typeName << ") = " << defaultText(f) << "\n";
      }
    any = false;
    for (const FieldInfo& f : t->fields())
      if (!f.isSetting) {
        if (!any) out << "  state:\n";
        any = true;
        out << "    " << f.name << " (" << f.typeName << ")" << (f.load || f.copy ? "" : " static")
            << "\n";
      }
    any = false;
    for (const OperationInfo& op : t->operations()) {
      if (!any) out << "  operations:\n";
      any = true;
      // Indexed by the value of argKind, so the order must follow the OpArgKind enum.
      static const char* kArg[] = {"", "int", "float", "bool", "text"};
      out << "    " << op.name << "(" << kArg[static_cast<int>(op.argKind)] << ")\n";
    }
  }
  return out.str();
}

}  // namespace tt
