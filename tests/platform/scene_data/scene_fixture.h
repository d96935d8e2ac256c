// An engine with the scene loader reading tests/fixtures/scenes and assets from
// tests/fixtures/assets, with the project's tags and layers.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/layers.h"
#include "platform/log.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/scene_loader.h"
#include "tests/common/test_paths.h"
#include "tests/platform/scene_data/scene_probe.h"

namespace tt::testing {

// Gives scene tests a common starting state: the constructor applies the project settings, points
// the process-wide asset root at the fixtures, installs the loader and zeroes the probe counters
// and captured log, and the destructor puts the asset root and layer names back. Tests then load
// scenes by name through the engine or pass text to buildText(), and look up the results by path
// with object().
inline std::string fixtureDir() {
  return testDataDir() + "/fixtures";
}

class SceneFixture : public ::testing::Test {
 protected:
  SceneFixture() {
    std::string error;
    EXPECT_TRUE(ProjectSettings::load(sourceRootDir() + "/project.json", settings, error)) << error;
    settings.apply();
    previousAssets_ = Assets::root();
    Assets::setRoot(fixtureDir() + "/assets");
    Assets::clearCache();
    SceneLoader::install(engine, SceneFiles(fixtureDir()), &settings);
    SceneProbe::awakened = 0;
    SceneProbe::destroyed = 0;
    Log::clearCapture();
  }
  ~SceneFixture() override {
    Assets::setRoot(previousAssets_);
    Assets::clearCache();
    Layers::resetToDefaults();
  }

  // Builds scene text as a scene of its own; the message on failure.
  bool buildText(const std::string& text, std::string& error,
                 const std::string& label = "scenes/x.scene.json") {
    engine.beginBuild("x");
    // A failed build must be abandoned rather than ended, so that its half-made objects do not
    // become part of the scene.
    if (!SceneLoader::buildFromText(engine, text, label, error, &settings.tags)) {
      engine.abandonBuild();
      return false;
    }
    engine.endBuild();
    return true;
  }

  // For "Room/Shelf" the root "Room" matches the prefix "Room/" and "Shelf" is then looked up
  // below it; the slash keeps a root "Roo" from matching. The first match wins, and null means no
  // such object.
  GameObject* object(const std::string& path) {
    GameObject* found = nullptr;
    engine.forEachRoot([&](GameObject& r) {
      if (found) return;
      if (r.name() == path)
        found = &r;
      else if (path.rfind(r.name() + "/", 0) == 0)
        if (Transform* t = r.transform().find(path.substr(r.name().size() + 1)))
          found = &t->gameObject();
    });
    return found;
  }

  // Declared before the engine so that it is destroyed after it: the loader installed in the
  // engine is given a pointer to these settings.
  ProjectSettings settings;
  Engine engine;

 private:
  std::string previousAssets_;
};

}  // namespace tt::testing
