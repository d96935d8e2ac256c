// The kitchen and lounge as the game loads it: the real scene file and the scripted visits
// of tests/fixtures/input/ (written by tools/scenes/make_kitchen_play.py).
#include <gtest/gtest.h>

#include <fstream>

#include <string>

#include "items/interactable.h"
#include "items/placing_object_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/json.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene_data/text_file.h"
#include "platform/ui/button.h"
#include "shell/app.h"
#include "stage/enable_disable_items.h"
#include "stage/locker_object.h"
#include "stage/music/music_disk_placement_script.h"
#include "stage/music/play_drum_sound_script.h"
#include "stage/object_generator.h"
#include "tests/common/location_scene.h"
#include "tests/platform/services/temp_directory.h"

namespace {

using location_test::LocationScene;

const char* const kScene = "1_kitchen & lounge";
const char* const kMarked[] = {"Drum", "Xylophone", "Guitar", "Trumpet", "Tambourine"};

class KitchenLounge : public LocationScene {
 protected:
  KitchenLounge() : LocationScene(kScene) {}

  std::string spriteOf(const std::string& path) {
    auto& r = component<tt::SpriteRenderer>(path);
    return r.sprite ? r.sprite->name() : "";
  }
};

TEST_F(KitchenLounge, LoadsAsNumberThreeWithEverythingTouchableWired) {
  ASSERT_GT(settings.scenes.size(), 3u);
  EXPECT_EQ(settings.scenes[3], kScene);
  engine.loadScene(3);
  frames(2);
  EXPECT_EQ(engine.activeScene().name(), kScene);
  const auto [items, activities] = expectTouchablesWired();
  EXPECT_GE(items, 4 + 1 + 12 + 3 + 3);  // children, the cook, food, disks, cups
  EXPECT_GE(activities, 12);
  EXPECT_EQ(component<LockerObject>("Fridge").currentState, lockerState::close);
  // The coffee machine is the dispenser whose cups stay put.
  auto& machine = component<ObjectGenerator>("CoffeeMachineButton");
  EXPECT_EQ(machine.arrayOfObjectsHolding.size(), 3u);
  // Six instruments, five of them in the hidden game, all pointing at the cassette player,
  // which starts locked; the music features wait for their rewarded offer.
  int marked = 0;
  for (PlayDrumSoundScript* drum : engine.findObjectsOfType<PlayDrumSoundScript>(true)) {
    marked += drum->isForHiddenGame;
    EXPECT_EQ(drum->cassettePlayer.get(), &object("Boombox")) << drum->gameObject().name();
    EXPECT_EQ(drum->numberSprite.size(), 6u);
  }
  EXPECT_EQ(engine.findObjectsOfType<PlayDrumSoundScript>(true).size(), 6u);
  EXPECT_EQ(marked, 5);
  EXPECT_FALSE(component<tt::Collider2D>("Boombox/PlayButton").enabled());
  EXPECT_FALSE(tt::Prefs::hasKey(kScene));
  EXPECT_TRUE(object("Canvas/CharacterButton/MusicButton/1_kitchen & lounge").activeSelf());
  EXPECT_FALSE(component<tt::Button>("Canvas/CharacterButton/MusicButton").interactable);
  // Each disk kind has its playing picture and its own tune.
  auto& player = component<MusicDiskPlacementScript>("RecordPlayer/Slot");
  ASSERT_EQ(player.diskSprite.size(), 3u);
  ASSERT_EQ(player.musicClip.size(), 3u);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(player.diskSprite[k]->tag(), player.defaultDiskSprite[k]->tag());
    for (size_t j = 0; j < k; ++j) EXPECT_NE(player.musicClip[k], player.musicClip[j]);
  }
}

// The earned record button goes dead with the other screen buttons while a pop-up or the
// pause is up, and comes back with them.
TEST_F(KitchenLounge, TheEarnedMusicButtonIsSwitchedOffWithTheOtherScreenButtons) {
  tt::Prefs::setInt(kScene, 1);
  engine.loadScene(3);
  frames(2);
  auto& music = component<tt::Button>("Canvas/CharacterButton/MusicButton");
  ASSERT_TRUE(music.interactable);
  EnableDisableItems::instance->DisableInteractiveItems();
  EXPECT_FALSE(music.interactable);
  EXPECT_FALSE(component<tt::Button>("Canvas/CharacterButton/BackButton").interactable);
  EnableDisableItems::instance->EnableInteractiveItems();
  EXPECT_TRUE(music.interactable);
}

// Over to the lounge, the yellow disk into the record player and out again; then the drum,
// the xylophone and the trumpet are found, the piano is not part of the game and the drum
// played again does not count twice.
TEST_F(KitchenLounge, ScriptedVisitPlaysADiskAndFindsThreeInstruments) {
  tt::Prefs::setInt(kScene, 1);  // the music was earned on an earlier visit
  load();
  visit("kitchen_play.json");
  playTo(200);
  EXPECT_GT(tt::Camera::main()->transform().position().x, 11.0f);
  auto& source = component<tt::AudioSource>("RecordPlayer");
  EXPECT_EQ(parentPath("RecordPlayer/Slot/P1/DiskYellow"), "RecordPlayer/Slot/P1");
  EXPECT_TRUE(source.isPlaying());
  ASSERT_TRUE(source.clip);
  EXPECT_EQ(source.clip->name(), "tune_sunny");
  EXPECT_EQ(spriteOf("RecordPlayer/Slot/P1/DiskYellow"), "disk_yellow_playing");
  EXPECT_TRUE(component<tt::ParticleSystem>("RecordPlayer/MusicNotes").isPlaying());

  playTo(300);  // taken out and put back on its shelf
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FALSE(component<tt::ParticleSystem>("RecordPlayer/MusicNotes").isPlaying());
  EXPECT_EQ(spriteOf("DiskShelfSpots/P1/DiskYellow"), "disk_yellow");

  playTo(420);  // the drum has played and its number has risen
  EXPECT_EQ(tt::Prefs::getInt("InstrumentPlayed"), 1);
  EXPECT_TRUE(object("Drum/Number").activeSelf());
  EXPECT_EQ(spriteOf("Drum/Number"), "number_1");

  playTo(850);
  EXPECT_EQ(tt::Prefs::getInt("InstrumentPlayed"), 3);
  for (const char* name : {"Drum", "Xylophone", "Trumpet"})
    EXPECT_EQ(tt::Prefs::getInt(std::string(name) + " isForHiddenGame"), 1) << name;
  EXPECT_FALSE(tt::Prefs::hasKey("Piano isForHiddenGame"));
  EXPECT_FALSE(tt::Prefs::hasKey("Boombox"));
  EXPECT_FALSE(object("Drum/Number").activeSelf());
  EXPECT_TRUE(component<tt::Collider2D>("Drum").enabled());  // ready to play again
  EXPECT_FALSE(CameraController::stop);
}

tt::Json runVisit(const tt::test::TempDirectory& data, const std::string& input, int frames,
                  const std::string& dumpName) {
  tt::AppOptions o;
  o.headless = true;
  o.scene = kScene;
  if (!input.empty()) o.inputFile = tt::testing::testDataDir() + "/fixtures/input/" + input;
  o.frames = frames;
  o.width = 960;  // the visits' pixel positions are written for this screen
  o.height = 540;
  o.dataDir = data.str();
  o.dump = data.file(dumpName);
  EXPECT_EQ(tt::runApp(o), 0);
  std::string text, error;
  EXPECT_TRUE(tt::readTextFile(o.dump, tt::FileKind::RunOutput, text, error)) << error;
  return text.empty() ? tt::Json::object() : tt::Json::parse(text);
}

const tt::Json& componentIn(const tt::Json& dump, const std::string& path,
                            const std::string& type) {
  for (const tt::Json& o : dump["objects"])
    if (o["path"] == path)
      for (const tt::Json& c : o["components"])
        if (c["type"] == type) return c;
  static const tt::Json none;
  ADD_FAILURE() << "no " << type << " on " << path;
  return none;
}

// Two visits with the same data: three instruments found on the first, the drum again (it
// does not count twice), the guitar and the tambourine on the second, which unlock the
// cassette player with the camera's glide there and back; a third visit finds it unlocked.
TEST(KitchenLoungeVisits, FiveMarkedInstrumentsFoundOverTwoVisitsUnlockTheCassettePlayer) {
  tt::test::TempDirectory data;
  {  // the music was earned by its offer before
    std::ofstream prefs(data.file("prefs.json"));
    prefs << "{\"1_kitchen & lounge\": 1}";
  }
  const tt::Json first = runVisit(data, "kitchen_hidden_first.json", 340, "first.json");
  EXPECT_EQ(first["prefs"]["InstrumentPlayed"], 3);
  EXPECT_FALSE(first["prefs"].contains("Boombox"));

  const tt::Json second = runVisit(data, "kitchen_hidden_second.json", 480, "second.json");
  EXPECT_EQ(second["prefs"]["InstrumentPlayed"], 5);
  for (const char* name : kMarked)
    EXPECT_EQ(second["prefs"][std::string(name) + " isForHiddenGame"], 1) << name;
  EXPECT_EQ(second["prefs"]["Boombox"], 1);
  EXPECT_EQ(componentIn(second, "Boombox", "SpriteRenderer")["color"],
            tt::Json::parse("[1.0, 1.0, 1.0, 1.0]"));
  EXPECT_TRUE(componentIn(second, "Boombox/PlayButton", "BoxCollider2D")["enabled"]);
  // The view glided back to the lounge and everything is live again.
  for (const tt::Json& o : second["objects"])
    if (o["path"] == "Main Camera") {
      EXPECT_NEAR(o["position"][0].get<float>(), 11.11f, 0.01f);
    }
  EXPECT_TRUE(componentIn(second, "Drum", "BoxCollider2D")["enabled"]);
  EXPECT_TRUE(componentIn(second, "Main Camera", "CameraController")["enabled"]);

  const tt::Json third = runVisit(data, "", 2, "third.json");
  EXPECT_EQ(componentIn(third, "Boombox", "SpriteRenderer")["color"],
            tt::Json::parse("[1.0, 1.0, 1.0, 1.0]"));
  EXPECT_TRUE(componentIn(third, "Boombox/PlayButton", "BoxCollider2D")["enabled"]);
  EXPECT_EQ(third["prefs"]["InstrumentPlayed"], 5);
}

}  // namespace
