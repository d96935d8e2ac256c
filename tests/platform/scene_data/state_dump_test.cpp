// The state dump: what each object entry holds, persistent objects, class-level fields, the
// run's prefs, analytics and log, and the states of the engine's parts.
#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/render/particle_system.h"
#include "platform/scene_data/state_dump.h"
#include "platform/services/analytics.h"
#include "platform/services/prefs.h"
#include "platform/time.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/scene_data/scene_fixture.h"

namespace tt::testing {
namespace {

using StateDumpTest = SceneFixture;

// Puts known values into engine objects and services, captures the state dump and compares its
// JSON with them. The dump draws on the engine's scenes and also on process-wide state such as
// prefs, analytics, the log and the time scale, so tests that touch prefs, analytics or the time
// scale clear or restore them themselves. The last test adds a component type of its own,
// registered at program start, and a lookup helper, to check keys that clash and components that
// repeat on one object.
TEST_F(StateDumpTest, ObjectsAreWrittenDepthFirstWithWorldAndLocalValues) {
  ASSERT_TRUE(engine.loadSceneNow("persistent"));
  GameObject* room = object("Room");
  room->transform().setPosition({1, 2, 0});
  room->transform().setEulerAngles({0, 0, 90});
  GameObject* chair = object("Room/Chair");
  // Room's quarter turn carries this local offset (0.5, 0) to (0, 0.5); adding Room's position (1,
  // 2) gives the world position (1, 2.5) expected below.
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
  // Compared exactly, as 0.5 has an exact binary form and is stored as set; the world values go
  // through a rotation and need a tolerance.
  EXPECT_EQ(c["localPosition"], Json::array({0.5, 0, 0}));
  EXPECT_NEAR(c["position"][0].get<double>(), 1, 1e-5);  // turned 90 degrees by Room
  EXPECT_NEAR(c["position"][1].get<double>(), 2.5, 1e-5);
  EXPECT_NEAR(c["rotationZ"].get<double>(), 90, 1e-4);
  EXPECT_EQ(c["spriteRenderers"], Json::array());
  const Json& probe = c["components"][0];
  EXPECT_EQ(probe["type"], "SceneProbe");
  EXPECT_EQ(probe["enabled"], true);
  // A reference to an object is written as its path, and one to a component as the path, "#" and
  // the component type.
  EXPECT_EQ(probe["target"], "Music");
  EXPECT_EQ(probe["partner"], "Room#SceneProbe");
  // The dump includes state fields as well as settings, although a scene file may not set this
  // one.
  EXPECT_EQ(probe["countAtAwake"], 0);
  EXPECT_FALSE(probe.contains("awakened"));  // class-level: once, under "statics"
  EXPECT_EQ(d["statics"]["SceneProbe.awakened"], 3);
}

TEST_F(StateDumpTest, PrefsAnalyticsAndLogOfTheRunAreIncluded) {
  // Prefs and analytics are compared whole below, so entries left over from an earlier test would
  // make the comparison fail.
  Prefs::close();
  Analytics::clearCapture();
  Prefs::setInt("sound", 1);
  Analytics::customEvent("scene_started", {{"name", "Bed"}});
  Log::warning("something odd");
  Json d = StateDump::capture(engine);
  EXPECT_EQ(d["prefs"], Json({{"sound", 1}}));
  EXPECT_EQ(d["analytics"],
            Json::array({{{"event", "scene_started"}, {"parameters", {{"name", "Bed"}}}}}));
  // No frame has run in this test, hence frame 0. Only the newest entry is compared, so earlier
  // log lines do not matter.
  EXPECT_EQ(d["log"].back(), Json({{"level", "warning"}, {"text", "something odd"}, {"frame", 0}}));
  Prefs::close();
  Analytics::clearCapture();
}

// Points at one of several audio sources of an object; its "type" setting is named like the
// dump's own key.
class AudioPicker : public Component {
 public:
  Ref<AudioSource> source;
  std::string type = "echo";
};
// A static object, so the type is registered before the tests run and the dump can list its
// settings by name.
static const Registration<AudioPicker> kAudioPickerType("AudioPicker",
                                                        [](ComponentTable<AudioPicker>& t) {
                                                          t.setting("source", &AudioPicker::source);
                                                          t.setting("type", &AudioPicker::type);
                                                        });

// Counts nth from 0 among components of the given type only: the && leaves nth alone when the type
// differs. A miss records a test failure and returns a static null value, so the reference stays
// valid after the return.
const Json& componentOf(const Json& dump, const std::string& path, const std::string& type,
                        int nth = 0) {
  for (const Json& o : dump["objects"])
    if (o["path"] == path)
      for (const Json& c : o["components"])
        if (c["type"] == type && nth-- == 0) return c;
  static const Json none;
  ADD_FAILURE() << "no " << type << " on " << path;
  return none;
}

// What the game's tests read through the runner: every state below was missing or wrong.
TEST_F(StateDumpTest, ShowsImagesSoundsParticlesSelectionRotationTimeScaleFlushesAndLogFrames) {
  GameObject* ui = engine.createObject("Bar");
  ui->addComponent<RectTransform>();
  ui->addComponent<Image>()->type = ImageType::Filled;
  GameObject* speaker = engine.createObject("SoundManager");
  speaker->transform().setEulerAngles({10, 20, 30});
  auto* effects = speaker->addComponent<AudioSource>();
  auto* loops = speaker->addComponent<AudioSource>();
  // Turned off so that only the plays started below are counted, not ones begun when the sources
  // wake.
  effects->playOnAwake = loops->playOnAwake = false;
  // Points at the second AudioSource on purpose: a path and type alone would be ambiguous, so the
  // dump has to add the index, giving "SoundManager#AudioSource[1]".
  speaker->addComponent<AudioPicker>()->source = loops;
  auto* sparkles = engine.createObject("Sparkles")->addComponent<ParticleSystem>();
  // With no continuous emission, the burst alone sets the count at exactly 5, however long the
  // frames take.
  sparkles->burstCount = 5;
  sparkles->emissionRate = 0;
  auto* events = engine.createObject("EventSystem")->addComponent<EventSystem>();
  engine.runFrames(2);

  auto beep = AudioClip::fromSamples(std::vector<int16_t>(800, 0), 8000, "beep");
  auto hum = AudioClip::fromSamples(std::vector<int16_t>(800, 0), 8000, "hum");
  effects->PlayOneShot(beep);
  effects->PlayOneShot(beep);
  effects->clip = hum;
  effects->Play();
  events->setSelectedGameObject(ui);
  // Cleared first so that the two flushes that follow are the only ones in the dump's count.
  Analytics::clearCapture();
  Analytics::flush();
  Analytics::flush();
  Time::setTimeScale(0.5f);
  Log::info("after two frames");
  Json d = StateDump::capture(engine);
  // The time scale is process-wide, so it is restored right after the capture, before any check.
  Time::setTimeScale(1);

  EXPECT_EQ(componentOf(d, "Bar", "Image")["imageType"], "Filled");
  // A field named "type" no longer overwrites the component's type name.
  const Json& picker = componentOf(d, "SoundManager", "AudioPicker");
  EXPECT_EQ(picker["AudioPicker.type"], "echo");
  EXPECT_EQ(picker["source"], "SoundManager#AudioSource[1]");
  const Json& played = componentOf(d, "SoundManager", "AudioSource");
  EXPECT_EQ(played["lastClip"], "hum");
  // Plays are counted per clip: two one-shots of beep and one Play() of hum. The hum came last, so
  // it is also lastClip.
  EXPECT_EQ(played["clipPlays"], Json({{"beep", 2}, {"hum", 1}}));
  EXPECT_EQ(componentOf(d, "SoundManager", "AudioSource", 1)["lastClip"], nullptr);
  const Json& particles = componentOf(d, "Sparkles", "ParticleSystem");
  EXPECT_EQ(particles["isPlaying"], true);
  EXPECT_EQ(particles["emittedCount"], 5);
  EXPECT_EQ(componentOf(d, "EventSystem", "EventSystem")["selected"], "Bar");
  for (const Json& o : d["objects"]) {
    if (o["path"] != "SoundManager") continue;
    for (int i = 0; i < 3; ++i) {
      // Index i gives 10, 20 and 30, the angles set on the speaker. It has no parent, so its local
      // and world rotations agree.
      EXPECT_NEAR(o["rotation"][i].get<double>(), 10.0 * (i + 1), 1e-3) << i;
      EXPECT_NEAR(o["localRotation"][i].get<double>(), 10.0 * (i + 1), 1e-3) << i;
    }
  }
  EXPECT_EQ(d["timeScale"], 0.5);
  EXPECT_EQ(d["analyticsFlushes"], 2);
  EXPECT_EQ(d["log"].back(), Json({{"level", "info"}, {"text", "after two frames"}, {"frame", 2}}));
}

}  // namespace
}  // namespace tt::testing
