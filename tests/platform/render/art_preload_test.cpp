// A loading screen looks ahead: the bedroom's art is made before the room opens, and the
// room then starts without making again what was made ahead.
#include "platform/render/art_preload.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/art_cache.h"
#include "platform/render/renderer.h"
#include "platform/run_state.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/scene_loader.h"
#include "tests/common/test_paths.h"

namespace {

TEST(ArtPreload, TheBedroomsArtIsMadeAheadAndTheLoadUsesIt) {
  const std::string root = tt::testing::sourceRootDir();
  tt::RunState::reset();
  tt::Log::setEcho(false);
  tt::ProjectSettings settings;
  std::string error;
  ASSERT_TRUE(tt::ProjectSettings::load(root + "/project.json", settings, error)) << error;
  tt::Assets::setRoot(root + "/assets");
  {
    tt::Engine engine(tt::EngineConfig{true, 1920, 1080});
    tt::Renderer::addTo(engine);
    settings.apply();
    tt::SceneLoader::install(engine, tt::SceneFiles(root), &settings);
    tt::ArtCache& cache = tt::ArtCache::get();
    cache.waitAll();
    const size_t objectsBefore = engine.objectCount();
    ASSERT_TRUE(tt::ArtPreload::start(engine, "1_Bed Chamber", &error)) << error;
    EXPECT_EQ(engine.objectCount(), objectsBefore);  // built aside, nothing stays
    EXPECT_GT(tt::ArtPreload::requested(), 40);
    cache.waitAll();
    EXPECT_TRUE(tt::ArtPreload::done());
    EXPECT_FLOAT_EQ(tt::ArtPreload::progress(), 1.0f);
    const int made = cache.rasterisedCount();
    ASSERT_TRUE(engine.loadSceneNow("1_Bed Chamber", &error)) << error;
    engine.runFrames(1);
    // Left for the load: what the aside build cannot size (UI images laid out when the
    // canvas starts, characters scaling themselves by their height in the room).
    EXPECT_LT(cache.rasterisedCount() - made, tt::ArtPreload::requested() / 2)
        << "the load made again what was made ahead";
    EXPECT_FALSE(tt::ArtPreload::start(engine, "No Such Scene", &error));
    EXPECT_FALSE(error.empty());
  }
  tt::RunState::reset();
  tt::Log::setEcho(true);
}

}  // namespace
