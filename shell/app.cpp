#include "shell/app.h"

#include <iostream>
#include <limits>
#include <memory>

#include "core/names.h"
#include "platform/app/component_listing.h"
#include "platform/app/monkey.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/scene_loader.h"
#include "platform/services/wall_clock.h"
#include "platform/time.h"
#include "shell/language_choice.h"
#include "shell/play_time.h"
#include "shell/tap_to_lift_switch.h"
#include "stage/place_memory.h"

namespace tt {

namespace {

constexpr const char* kStartScene = scene::kMainMenu;

std::string startScene(const SceneFiles& files, const ProjectSettings& settings) {
  // A child who used up the day's play time comes back to the rest screen, not the menu.
  if (files.exists(scene::kRest) && PlayTime::restDue()) return scene::kRest;
  if (files.exists(kStartScene)) return kStartScene;
  // Until the main menu is built, the first scene of the list that is.
  for (const std::string& s : settings.scenes)
    if (files.exists(s)) return s;
  return kStartScene;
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
  if (options.componentsPage) {
    std::cout << componentPage();
    return 0;
  }
  return runApp(options);
}

int runApp(const AppOptions& options) {
  RunHooks hooks;
  hooks.programName = "tinytrips";
  hooks.startScene = startScene;
  // After the per-run reset; project.json and the grown-ups' corner may switch it on too.
  hooks.beforeStart = [tapToLift = options.tapToLift, clock = options.clock] {
    if (tapToLift) TapToLiftSwitch::forceForThisRun();
    if (clock) WallClock::setTestStart(*clock);
  };
  // Before the first scene, with the preferences open and the frame clock at its start.
  const bool keepsData = !options.headless || !options.dataDir.empty();
  hooks.engineMade = [language = options.language, keepsData](Engine& engine) {
    startLanguage(language, keepsData);
    PlaceMemory::addTo(engine);
    PlayTime::addTo(engine);
  };
  if (!options.monkey) return runProject(options, hooks);

  // Random play lasts as long as its events, unless a frame count is given.
  RunOptions run = options;
  if (run.frames < 0) run.frames = std::numeric_limits<int>::max();
  if (!run.seed) run.seed = options.monkey->seed;
  auto monkey = std::make_shared<Monkey>(*options.monkey);
  hooks.beforeFrame = [monkey](Engine&, int64_t) { monkey->beforeFrame(); };
  hooks.finished = [monkey] { return monkey->finished(); };
  hooks.reopenAfterQuit = true;
  hooks.afterRun = [monkey](Engine&) {
    std::cout << "monkey: played " << monkey->eventsPlayed() << " events in " << Time::frameCount()
              << " frames\n";
    return true;
  };
  return runProject(run, hooks);
}

}  // namespace tt
