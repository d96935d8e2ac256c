// The record player and the instruments with their hidden game that lasts across visits.
#include <gtest/gtest.h>

#include <string>

#include "items/interactable.h"
#include "items/placing_object_data.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/prefs.h"
#include "stage/enable_disable_items.h"
#include "stage/music/music_disk_placement_script.h"
#include "stage/music/play_drum_sound_script.h"
#include "tests/common/stage_scene.h"

namespace {

using stage_test::StageScene;

// Wipes the preferences before and after each test. The store is static, so a counter or flag
// written by one test would otherwise be read by the next and change what its instruments or
// record player do at their start.
class Music : public StageScene {
 protected:
  Music() { tt::Prefs::deleteAll(); }
  ~Music() override { tt::Prefs::deleteAll(); }

  // The active scene's name doubles as a preference key: tests store 1 under it to make the scene
  // count as unlocked. Write it before the component under test starts.
  static std::string sceneKey() { return tt::Engine::current().activeScene().name(); }
  // Searches the captured log lines for a piece of text. Only the text decides, so the level of
  // the matching line is not checked.
  bool loggedError(const std::string& part) const {
    for (const auto& l : tt::Log::captured())
      if (l.text.find(part) != std::string::npos) return true;
    return false;
  }
};

// --- the record player -------------------------------------------------------------------

// A player with its source, a slot (area, first child the point) and two disk kinds, "Red"
// and "Blue", with their pictures and tunes.
class RecordPlayer : public Music {
 protected:
  // Fills the slot while it is inactive and switches it on last, so that the script wakes with its
  // lists, particle system and area already set. The closing frame lets its start step run. With
  // fewer than two tunes, the later disk kinds have no clip.
  void build(int tunes = 2) {
    tt::GameObject* player = engine.createObject("RecordPlayer");
    source = player->addComponent<tt::AudioSource>();
    source->playOnAwake = false;
    slot = engine.createObject("Slot", &player->transform());
    slot->setActive(false);
    point = engine.createObject("Point", &slot->transform());
    slot->addComponent<tt::BoxCollider2D>();
    area = slot->addComponent<PlacingObjectData>();
    area->arrayOfPoints = {point};
    script = slot->addComponent<MusicDiskPlacementScript>();
    // The order of the kinds fixes their index in both picture lists and in the tune list: Red is
    // 0 and Blue is 1. The three lists have to stay in step.
    for (const char* kind : {"Red", "Blue"}) {
      script->diskSprite.emplace_back(picture(kind, std::string(kind) + "Playing"));
      script->defaultDiskSprite.emplace_back(picture(kind, std::string(kind) + "Resting"));
    }
    // With tunes = 2 this gives tune0 for Red and tune1 for Blue. With tunes = 1 the index of Blue
    // already lies past the end.
    for (int i = 0; i < tunes; ++i) script->musicClip.push_back(clip("tune" + std::to_string(i)));
    notes = engine.createObject("Notes")->addComponent<tt::ParticleSystem>();
    notes->playOnAwake = false;
    script->musicPS = notes;
    slot->setActive(true);
    frames(1);
  }
  // Makes an inactive object that only carries data: its tag names the disk kind, and its sprite's
  // name tells a test which picture was taken.
  tt::GameObject* picture(const std::string& tag, const std::string& name) {
    tt::GameObject* g = engine.createObject(name + "Picture");
    g->setTag(tag);
    g->addComponent<tt::SpriteRenderer>()->sprite = sprite(1, 1, name);
    g->setActive(false);
    return g;
  }
  // The disk starts with a sprite named after its own tag, so a test can tell a swapped picture
  // from an untouched one, even for a tag the player has no entry for.
  tt::GameObject* disk(const std::string& name, const std::string& tag) {
    tt::GameObject* g = engine.createObject(name);
    g->setTag(tag);
    g->addComponent<tt::SpriteRenderer>()->sprite = sprite(1, 1, tag + "Resting");
    return g;
  }
  // The order matters: the event carries only the point, so the disk must already hang under that
  // point when the event is raised.
  void putIn(tt::GameObject* d) {
    d->transform().setParent(&point->transform());
    area->PlayObjectPlacedEvent(&point->transform());
  }
  // The disk needs a renderer with a sprite set, since both are dereferenced without a check.
  std::string pictureOf(tt::GameObject* d) const {
    return d->getComponent<tt::SpriteRenderer>()->sprite->name();
  }

  tt::AudioSource* source = nullptr;
  tt::GameObject* slot = nullptr;
  tt::GameObject* point = nullptr;
  PlacingObjectData* area = nullptr;
  MusicDiskPlacementScript* script = nullptr;
  tt::ParticleSystem* notes = nullptr;
};

// Blue is the second kind, so index 1 has to be used for both the picture and the tune. A lookup
// that just took the first entry would show Red's picture and fail here.
TEST_F(RecordPlayer, ADiskPlaysItsOwnTuneUntilItIsTakenOut) {
  build();
  tt::GameObject* blue = disk("BlueDisk", "Blue");
  putIn(blue);
  EXPECT_EQ(pictureOf(blue), "BluePlaying");
  EXPECT_EQ(source->clip, script->musicClip[1]);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(notes->isPlaying());
  EXPECT_TRUE(script->isObjectPlaced);
  // The disk still lies in the slot, so the check made while frames pass must not stop the tune.
  frames(3);
  EXPECT_TRUE(source->isPlaying());

  // Nothing announces the removal: the disk is merely unparented, and the script has to notice the
  // empty point by itself within the next frame.
  blue->transform().setParent(nullptr);
  frames(1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(notes->isPlaying());
  EXPECT_EQ(pictureOf(blue), "BlueResting");
  EXPECT_FALSE(script->isObjectPlaced);
}

TEST_F(RecordPlayer, AnUnknownDiskStillStartsThePlayerWithTheClipItHad) {
  build();
  // The clip is set beforehand so that the test can see it was kept. Green matches neither kind,
  // which leaves both the clip and the disk's picture alone.
  source->clip = clip("whatever");
  tt::GameObject* odd = disk("OddDisk", "Green");
  putIn(odd);
  EXPECT_EQ(source->clip->name(), "whatever");
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(notes->isPlaying());
  EXPECT_EQ(pictureOf(odd), "GreenResting");
}

// A disk kind without a tune at its position in the list is named in an error line instead
// of reading past the list; the player still starts.
TEST_F(RecordPlayer, ADiskKindWithoutATuneIsReported) {
  // One tune only: Red at index 0 has tune0, while Blue at index 1 has nothing to read.
  build(1);
  source->clip = clip("last tune");
  putIn(disk("BlueDisk", "Blue"));
  EXPECT_TRUE(loggedError("no tune for disk BlueDisk"));
  EXPECT_TRUE(source->isPlaying());
}

// The preference is written before build(), because the script runs its start step in there. The
// start-up check comes with a delay: still silent after 1.1 s, playing after a further 0.15 s.
TEST_F(RecordPlayer, ADiskLeftInThePlayerPlaysOnAnUnlockedSceneAfterTheStart) {
  tt::Prefs::setInt(sceneKey(), 1);
  tt::GameObject* red = disk("RedDisk", "Red");
  build();
  // The disk is hung on the point without a placed event, so only the script's own delayed check
  // can start the tune.
  red->transform().setParent(&point->transform());
  seconds(1.1f);
  EXPECT_FALSE(source->isPlaying());
  seconds(0.15f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(pictureOf(red), "RedPlaying");
}

// --- the instruments ---------------------------------------------------------------------

// A row of instruments with their numbers, a cassette player (grey, its button off) and the
// interactive-item registry listing the instruments.
class Instruments : public Music {
 protected:
  // Sets up what all the instruments share. The cassette player stands at x = 8, away from the
  // camera, so that a glide to it can be measured, and it starts grey with its button off, so that
  // an unlock shows in both.
  void SetUp() override {
    cassette = engine.createObject("CassettePlayer");
    cassette->transform().setPosition({8, 0, 0});
    cassetteRenderer = cassette->addComponent<tt::SpriteRenderer>();
    cassetteRenderer->color = {0.5f, 0.5f, 0.5f, 0.6f};
    tt::GameObject* button = engine.createObject("PlayButton", &cassette->transform());
    cassetteButton = button->addComponent<tt::BoxCollider2D>();
    cassetteButton->setEnabled(false);
    sparkles = engine.createObject("Sparkles")->addComponent<tt::ParticleSystem>();
    sparkles->playOnAwake = false;
    registry = engine.createObject("Registry")->addComponent<EnableDisableItems>();
    registry->hasCameraController = false;
  }
  // Builds an instrument while it is inactive and activates it last, so its start step sees every
  // field and the preferences a test has stored. Use marked = false to keep it out of the hidden
  // game, and a small number of pictures to let the counter run past them.
  PlayDrumSoundScript* instrument(const std::string& name, bool marked = true, int pictures = 6) {
    tt::GameObject* g = engine.createObject(name);
    g->setActive(false);
    // Spaces the instruments by 1.5 units: the first is at x = 0, the second at 1.5.
    g->transform().setPosition({static_cast<float>(instruments.size()) * 1.5f, 0, 0});
    g->addComponent<tt::BoxCollider2D>();
    auto* drum = g->addComponent<PlayDrumSoundScript>();
    drum->instrumentSound = clip(name);
    drum->isForHiddenGame = marked;
    drum->cassettePlayer = cassette;
    tt::GameObject* number = engine.createObject(name + "Number");
    number->addComponent<tt::SpriteRenderer>();
    number->setActive(false);
    drum->number = number;
    // The sprites are named from "1" while the list counts from 0, so a counter of 2 before the
    // tap picks the sprite "3".
    for (int i = 0; i < pictures; ++i)
      drum->numberSprite.push_back(sprite(1, 1, std::to_string(i + 1)));
    drum->numberSound = clip("ding");
    drum->cassetteUnlockSound = clip("fanfare");
    drum->cassetteUnlock = sparkles;
    registry->tapObject.emplace_back(g);
    // The cassette button is registered along with each instrument, so with two instruments it is
    // listed twice. That puts it among the items switched off and on together.
    registry->tapObject.emplace_back(&cassette->transform().child(0)->gameObject());
    g->setActive(true);
    instruments.push_back(drum);
    return drum;
  }
  // A tap and the end of the play.
  void play(PlayDrumSoundScript* drum) {
    drum->StartActivity();
    // Called directly, so the instrument is ready again without any time passing.
    drum->PlayAgain();
  }
  // The enabled state of the collider is what tells whether an instrument can be tapped.
  bool tappable(PlayDrumSoundScript* drum) const {
    return drum->gameObject().getComponent<tt::Collider2D>()->enabled();
  }

  std::vector<PlayDrumSoundScript*> instruments;
  tt::GameObject* cassette = nullptr;
  tt::SpriteRenderer* cassetteRenderer = nullptr;
  tt::BoxCollider2D* cassetteButton = nullptr;
  tt::ParticleSystem* sparkles = nullptr;
  EnableDisableItems* registry = nullptr;
};

// The instrument is unmarked, so the counting game stays out of the picture and the one-shot count
// is the instrument's sound alone.
TEST_F(Instruments, ATapPlaysAndANonContinuousInstrumentWaitsForItsEnd) {
  PlayDrumSoundScript* drum = instrument("Drum", false);
  auto* animator = drum->gameObject().addComponent<tt::Animator>();
  std::string error;
  // The clip has a length and no content. Its name matters, because the controller state to be
  // played is also called "Boom".
  drum->instrumentAnimation = tt::AnimationClip::fromJson(tt::Json{{"length", 1.0}}, "Boom", error);
  animator->controller =
      tt::AnimatorController::make({{"Still", nullptr}, {"Boom", drum->instrumentAnimation}});
  drum->hasAnimaton = true;
  auto* effect = drum->gameObject().addComponent<tt::ParticleSystem>();
  effect->playOnAwake = false;
  drum->instrumentPS = effect;
  drum->hasParticleSystem = true;
  frames(1);

  drum->StartActivity();
  EXPECT_TRUE(CameraController::stop);
  EXPECT_EQ(effects->oneShotCount(), 1);
  EXPECT_FALSE(tappable(drum));
  EXPECT_EQ(animator->currentStateName(), "Boom");
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_FALSE(drum->remembersTap());
  drum->PlayAgain();
  EXPECT_TRUE(tappable(drum));
  EXPECT_FALSE(effect->isPlaying());

  PlayDrumSoundScript* bells = instrument("Bells", false);
  // A continuous instrument keeps its tap area on during the play, so it can be struck again at
  // once.
  bells->isContinous = true;
  frames(1);
  bells->StartActivity();
  EXPECT_TRUE(tappable(bells));
}

TEST_F(Instruments, EachMarkedInstrumentCountsOnceAndShowsTheNextNumber) {
  // The counter starts at 2: the tap raises it to 3 and shows the picture at index 2, whose name
  // is "3".
  tt::Prefs::setInt("InstrumentPlayed", 2);
  PlayDrumSoundScript* horn = instrument("Horn");
  frames(1);
  play(horn);
  EXPECT_EQ(tt::Prefs::getInt("InstrumentPlayed"), 3);
  // The key is the object's name followed by a space and "isForHiddenGame", so two instruments
  // with the same name would share one flag.
  EXPECT_EQ(tt::Prefs::getInt("Horn isForHiddenGame"), 1);
  EXPECT_FALSE(horn->isForHiddenGame);
  tt::GameObject& number = *horn->number;
  EXPECT_TRUE(number.activeSelf());
  EXPECT_EQ(number.getComponent<tt::SpriteRenderer>()->sprite->name(), "3");
  // The number rises one unit in about a second; the extra 0.05 s leaves room for frame steps.
  seconds(1.05f);
  EXPECT_NEAR(number.transform().position().y, 1, 1e-3f);
  EXPECT_EQ(effects->oneShotCount(), 2);  // the horn, the number's ding
  seconds(1.0f + 0.55f);                  // it fades away
  EXPECT_FALSE(number.activeSelf());

  play(horn);  // played again: no count
  EXPECT_EQ(tt::Prefs::getInt("InstrumentPlayed"), 3);
}

// The counter goes from 4 to 5, which starts the unlock: the number rises, everything is switched
// off, the camera waits a second, glides for half a second, waits again and glides back. The
// checks sit just after the end of each stage.
TEST_F(Instruments, TheFifthFoundGlidesToTheCassettePlayerAndUnlocksIt) {
  tt::Prefs::setInt("InstrumentPlayed", 4);
  PlayDrumSoundScript* piano = instrument("Piano");
  PlayDrumSoundScript* drum = instrument("Drum");
  frames(1);
  // The camera starts at x = 1 rather than 0, so its return to the old place cannot be confused
  // with a return to the origin.
  cameraObject->transform().setPosition({1, 0, -10});
  play(piano);
  seconds(1.05f);  // the number has risen: everything goes off
  // The unlock is already stored before the glide begins, so it does not depend on the glide being
  // finished.
  EXPECT_EQ(tt::Prefs::getInt("CassettePlayer"), 1);
  EXPECT_FALSE(tappable(drum));
  seconds(1.0f + 0.55f);  // the wait, then the glide
  EXPECT_NEAR(cameraObject->transform().position().x, 8, 1e-3f);
  EXPECT_TRUE(sparkles->isPlaying());
  EXPECT_EQ(cassetteRenderer->color, (tt::Color{1, 1, 1, 1}));
  // The player already looks unlocked, but its button stays off with the other items until the
  // camera is back.
  EXPECT_FALSE(cassetteButton->enabled());
  EXPECT_FALSE(tappable(drum));
  seconds(1.0f + 0.55f);  // and back
  EXPECT_NEAR(cameraObject->transform().position().x, 1, 1e-3f);
  EXPECT_TRUE(tappable(drum));
  EXPECT_TRUE(tappable(piano));
  EXPECT_TRUE(cassetteButton->enabled());
}

// Past the unlock the number stays up, and a counter beyond the last picture still counts.
TEST_F(Instruments, ASixthFindKeepsItsNumberAndACounterPastThePicturesStillCounts) {
  tt::Prefs::setInt("InstrumentPlayed", 5);
  tt::Prefs::setInt("CassettePlayer", 1);
  PlayDrumSoundScript* guitar = instrument("Guitar");
  PlayDrumSoundScript* bells = instrument("Bells", true, 3);
  frames(1);
  play(guitar);
  // Rise, wait and fade together take about 2.6 s (1.05 + 1.0 + 0.55), so after 3 s a number that
  // was going to vanish would be gone and a glide would have moved the camera.
  seconds(3.0f);
  EXPECT_TRUE(guitar->number->activeSelf());
  EXPECT_NEAR(cameraObject->transform().position().x, 0, 1e-3f);  // no second glide

  play(bells);  // counter 6, pictures for 0..2 only
  // Guitar raises the counter from 5 to 6 and Bells from 6 to 7, though Bells has no picture at
  // index 6.
  EXPECT_EQ(tt::Prefs::getInt("InstrumentPlayed"), 7);
  EXPECT_EQ(tt::Prefs::getInt("Bells isForHiddenGame"), 1);
  EXPECT_FALSE(bells->number->activeSelf());
  seconds(1.1f);
  EXPECT_EQ(effects->oneShotCount(), 4);  // both instruments and both dings
}

// One start-up situation: scenePref is stored under the scene's name, instrumentPref under the
// drum's own flag, and stillMarked is the expected isForHiddenGame after the first frame.
struct StartCase {
  const char* name;
  int scenePref;
  int instrumentPref;
  bool stillMarked;
};

// Adds the parameter to the instrument fixture, so each case gets a fresh scene and empty
// preferences.
class InstrumentStart : public Instruments, public ::testing::WithParamInterface<StartCase> {};

TEST_P(InstrumentStart, AnInstrumentCountedBeforeIsDisarmedOnlyInAnUnlockedScene) {
  const StartCase c = GetParam();
  // Both preferences have to be stored before instrument() is called, as the drum reads them when
  // it starts.
  tt::Prefs::setInt(sceneKey(), c.scenePref);
  tt::Prefs::setInt("Drum isForHiddenGame", c.instrumentPref);
  PlayDrumSoundScript* drum = instrument("Drum");
  frames(1);
  EXPECT_EQ(drum->isForHiddenGame, c.stillMarked);
}

// The cases change one preference at a time from the first one, which shows that both must be 1
// before the drum is disarmed.
INSTANTIATE_TEST_SUITE_P(Prefs, InstrumentStart,
                         ::testing::Values(StartCase{"UnlockedCounted", 1, 1, false},
                                           StartCase{"UnlockedNotCounted", 1, 0, true},
                                           StartCase{"LockedCounted", 0, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The unlock earned on an earlier visit shows at once on the next one.
TEST_F(Instruments, AnUnlockFromAnEarlierVisitShowsAtTheStart) {
  // Only the stored flag is set and nothing is played, so the colour and the button can change
  // only through the instrument's start step.
  tt::Prefs::setInt("CassettePlayer", 1);
  instrument("Drum");
  frames(1);
  EXPECT_EQ(cassetteRenderer->color, (tt::Color{1, 1, 1, 1}));
  EXPECT_TRUE(cassetteButton->enabled());
}

// With no flag stored, the start step must leave the button as SetUp made it.
TEST_F(Instruments, ALockedCassettePlayerStaysLockedAtTheStart) {
  instrument("Drum");
  frames(1);
  EXPECT_FALSE(cassetteButton->enabled());
}

}  // namespace
