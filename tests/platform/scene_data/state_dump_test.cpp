// The state dump: what each object entry holds, persistent objects, class-level fields and
// the run's prefs, analytics and log.
#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/scene_data/state_dump.h"
#include "platform/services/analytics.h"
#include "platform/services/prefs.h"
#include "tests/platform/scene_data/scene_fixture.h"

namespace tt::testing {
namespace {

using StateDumpTest = SceneFixture;

TEST_F(StateDumpTest, ObjectsAreWrittenDepthFirstWithWorldAndLocalValues) {
  ASSERT_TRUE(engine.loadSceneNow("persistent"));
  GameObject* room = object("Room");
  room->transform().setPosition({1, 2, 0});
  room->transform().setEulerAngles({0, 0, 90});
  GameObject* chair = object("Room/Chair");
  chair->transform().setLocalPosition({0.5f, 0, 0});
  chair->getComponent<SceneProbe>()->target = object("Music");
  chair->getComponent<SceneProbe>()->partner = room->getComponent<SceneProbe>();
  chair->setActive(false);
  engine.runFrames(2);

  Json d = StateDump::capture(engine);
  EXPECT_EQ(d["scene"], "persistent");
  EXPECT_EQ(d["frame"], 2);
  std::vector<std::string> paths;
  for (const Json& o : d["objects"]) paths.push_back(o["path"]);
  // The active scene first, then the persistent one.
  EXPECT_EQ(paths, (std::vector<std::string>{"Room", "Room/Chair", "Music"}));

  const Json& c = d["objects"][1];
  EXPECT_EQ(c["name"], "Chair");
  EXPECT_EQ(c["parent"], "Room");
  EXPECT_EQ(c["layer"], "Default");
  EXPECT_EQ(c["activeSelf"], false);
  EXPECT_EQ(c["activeInHierarchy"], false);
  EXPECT_EQ(c["localPosition"], Json::array({0.5, 0, 0}));
  EXPECT_NEAR(c["position"][0].get<double>(), 1, 1e-5);  // turned 90 degrees by Room
  EXPECT_NEAR(c["position"][1].get<double>(), 2.5, 1e-5);
  EXPECT_NEAR(c["rotationZ"].get<double>(), 90, 1e-4);
  EXPECT_EQ(c["spriteRenderers"], Json::array());
  const Json& probe = c["components"][0];
  EXPECT_EQ(probe["type"], "SceneProbe");
  EXPECT_EQ(probe["enabled"], true);
  EXPECT_EQ(probe["target"], "Music");
  EXPECT_EQ(probe["partner"], "Room#SceneProbe");
  EXPECT_EQ(probe["countAtAwake"], 0);
  EXPECT_FALSE(probe.contains("awakened"));  // class-level: once, under "statics"
  EXPECT_EQ(d["statics"]["SceneProbe.awakened"], 3);
}

TEST_F(StateDumpTest, PrefsAnalyticsAndLogOfTheRunAreIncluded) {
  Prefs::close();
  Analytics::clearCapture();
  Prefs::SetInt("sound", 1);
  Analytics::customEvent("scene_started", {{"name", "Bed"}});
  Log::warning("something odd");
  Json d = StateDump::capture(engine);
  EXPECT_EQ(d["prefs"], Json({{"sound", 1}}));
  EXPECT_EQ(d["analytics"],
            Json::array({{{"event", "scene_started"}, {"parameters", {{"name", "Bed"}}}}}));
  EXPECT_EQ(d["log"].back(), Json({{"level", "warning"}, {"text", "something odd"}}));
  Prefs::close();
  Analytics::clearCapture();
}

}  // namespace
}  // namespace tt::testing
