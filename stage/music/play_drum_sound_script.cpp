/*
 * Plays an instrument on a tap and runs a hidden game in which finding enough instruments unlocks
 * a player. StartActivity gives the sound, animation and effect; PlayAgain ends that round and,
 * for an instrument not yet found, stores the find and lets a number rise. When the find completes
 * the set, numberRisen leads to CassetteUnlock, which glides the camera to the player, and
 * RetractCamera, which brings it back and restores input. Progress lives in Prefs under a common
 * counter and under object names, so renaming an instrument or the player detaches it from its
 * stored record.
 */
#include "stage/music/play_drum_sound_script.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprite_tweens.h"
#include "platform/services/prefs.h"
#include "platform/tween.h"
#include "stage/camera_controller.h"
#include "stage/enable_disable_items.h"

static const tt::Registration<PlayDrumSoundScript> kType(
    "PlayDrumSoundScript", [](tt::ComponentTable<PlayDrumSoundScript>& t) {
      t.setting("instrumentAnimation", &PlayDrumSoundScript::instrumentAnimation,
                "played on a tap (its name is the state played)");
      t.setting("instrumentSound", &PlayDrumSoundScript::instrumentSound, "played on a tap");
      t.setting("instrumentPS", &PlayDrumSoundScript::instrumentPS, "the effect played on a tap");
      t.setting("cassettePlayer", &PlayDrumSoundScript::cassettePlayer,
                "the player the hidden game unlocks (its sprite and its first child's collider)");
      t.setting("number", &PlayDrumSoundScript::number,
                "the number that rises above it the first time it is played in the hidden game");
      t.setting("numberSprite", &PlayDrumSoundScript::numberSprite,
                "the numbers, by how many instruments have been found", "1..5");
      t.setting("numberSound", &PlayDrumSoundScript::numberSound, "played as the number rises");
      t.setting("cassetteUnlockSound", &PlayDrumSoundScript::cassetteUnlockSound,
                "played when the player unlocks");
      t.setting("cassetteUnlock", &PlayDrumSoundScript::cassetteUnlock,
                "the effect when the player unlocks");
      t.setting("hasAnimaton", &PlayDrumSoundScript::hasAnimaton,
                "a tap plays instrumentAnimation");
      t.setting("hasParticleSystem", &PlayDrumSoundScript::hasParticleSystem,
                "a tap plays instrumentPS");
      t.setting("isContinous", &PlayDrumSoundScript::isContinous,
                "may be tapped again while it plays");
      t.setting(
          "isForHiddenGame", &PlayDrumSoundScript::isForHiddenGame,
          "takes part in the hidden game that lasts across visits (five found unlock the player)");
      t.state("previousPosition", &PlayDrumSoundScript::previousPosition);
      t.state("unlocksCassette", &PlayDrumSoundScript::unlocksCassette);
      t.op("StartActivity", &PlayDrumSoundScript::StartActivity);
      t.op("StopActivity", &PlayDrumSoundScript::StopActivity);
      t.op("PlayAgain", &PlayDrumSoundScript::PlayAgain);
      t.op("DisableNumber", &PlayDrumSoundScript::DisableNumber);
      t.op("CassetteUnlock", &PlayDrumSoundScript::CassetteUnlock);
      t.op("RetractCamera", &PlayDrumSoundScript::RetractCamera);
    });

namespace {
const std::string& sceneName() {
  return tt::Engine::current().activeScene().name();
}

void playEffect(const std::shared_ptr<tt::AudioClip>& clip) {
  if (SoundManager::instance) SoundManager::instance->PlayEffect(clip);
}

// The camera's x for a glide to `x`, kept inside the panning limits when the scene pans.
float cameraXFor(float x) {
  // With limits of -5 and 5, an x of 7.5 becomes 5. The limits are compared first because
  // std::clamp is undefined when the lower one exceeds the upper.
  if (CameraController* pan = CameraController::instance.get())
    if (pan->minimum_CameraX <= pan->maximum_CameraX)
      return std::clamp(x, pan->minimum_CameraX, pan->maximum_CameraX);
  return x;
}
}  // namespace

// White at full alpha removes any tint from the player's picture, and the collider on its first
// child is switched on. Repeating the call changes nothing more, so both a later visit and the end
// of the glide can use it.
void PlayDrumSoundScript::ShowCassetteUnlocked(tt::GameObject& cassette) {
  if (auto* renderer = cassette.getComponent<tt::SpriteRenderer>())
    renderer->color = tt::Color{1, 1, 1, 1};
  if (tt::Transform* first = cassette.transform().child(0))
    if (auto* collider = first->gameObject().getComponent<tt::Collider2D>())
      collider->setEnabled(true);
}

// Adds one find and returns true only if this find unlocks the player. With a target of five and a
// stored count of 4, it writes the count 5, the instrument's flag 1 and, if the player's key is
// still 0, that key as 1. The target is tested with >= so that an instrument with a player
// attached can still unlock it after the count has passed the target elsewhere. An empty player
// name never unlocks anything.
bool PlayDrumSoundScript::RecordFind(const std::string& instrument, const std::string& cassette) {
  const int found = tt::Prefs::getInt(kInstrumentPlayedKey) + 1;
  std::vector<std::pair<std::string, int>> changes{{kInstrumentPlayedKey, found},
                                                   {instrument + kHiddenGameSuffix, 1}};
  const bool unlocks =
      found >= kInstrumentsToFind && !cassette.empty() && tt::Prefs::getInt(cassette) == 0;
  if (unlocks) changes.emplace_back(cassette, 1);
  tt::Prefs::setInts(changes);
  return unlocks;
}

void PlayDrumSoundScript::Start() {
  // An unlock earned on an earlier visit shows again: the stored flag alone would only
  // stop a second unlock and leave the player looking locked for good.
  if (cassettePlayer && tt::Prefs::getInt(cassettePlayer->name()) != 0)
    ShowCassetteUnlocked(*cassettePlayer);
  if (!isForHiddenGame) return;
  // Where the scene's key is 1, an instrument already flagged as found drops out of the hidden
  // game, so playing it again does not raise the count.
  if (tt::Prefs::getInt(sceneName()) == 1)
    isForHiddenGame = tt::Prefs::getInt(gameObject().name() + kHiddenGameSuffix) != 1;
}

void PlayDrumSoundScript::StartActivity() {
  CameraController::stop = true;
  playEffect(instrumentSound);
  // Without isContinous the collider stays off until PlayAgain switches it on, so PlayAgain has to
  // be called after each tap or the instrument cannot be tapped again.
  if (!isContinous)
    if (auto* collider = gameObject().getComponent<tt::Collider2D>()) collider->setEnabled(false);
  if (hasAnimaton)
    if (auto* animator = gameObject().getComponent<tt::Animator>()) {
      // Rebind resets the animator first, so a tap in the middle of the animation starts it
      // afresh.
      animator->Rebind();
      if (instrumentAnimation) animator->Play(instrumentAnimation->name());
    }
  if (hasParticleSystem && instrumentPS) instrumentPS->Play();
}

void PlayDrumSoundScript::StopActivity() {
  CameraController::stop = false;
}

void PlayDrumSoundScript::PlayAgain() {
  if (auto* collider = gameObject().getComponent<tt::Collider2D>()) collider->setEnabled(true);
  if (hasParticleSystem && instrumentPS) instrumentPS->Stop();
  if (!isForHiddenGame) return;

  // Cleared before anything is stored, so later rounds of this instrument in the same visit stop
  // at the test above.
  isForHiddenGame = false;
  // Read before RecordFind raises it, so the old count serves as a zero-based picture index: the
  // first find reads 0 and shows numberSprite[0], the fifth reads 4 and shows numberSprite[4].
  const int found = tt::Prefs::getInt(kInstrumentPlayedKey);
  // The counter lives across visits and scenes and may pass the last picture: the count and
  // this instrument's flag are still stored, only the number has nothing to show.
  const bool hasPicture = found >= 0 && found < static_cast<int>(numberSprite.size());
  if (!hasPicture)
    tt::Log::warning(gameObject().name() + ": no number picture for " + std::to_string(found));
  // The count, the flag and an unlock in one save: two writes could be cut between them.
  unlocksCassette =
      RecordFind(gameObject().name(), cassettePlayer ? cassettePlayer->name() : std::string());

  // With no number object to move, the step that follows the rise is taken at once, so the unlock
  // does not depend on the number.
  if (!number) {
    numberRisen();
    return;
  }
  auto* renderer = number->getComponent<tt::SpriteRenderer>();
  if (renderer && hasPicture) {
    renderer->sprite = numberSprite[found];
    renderer->color = tt::Color{1, 1, 1, 1};
    number->setActive(true);
  }
  // The number climbs one unit from where it stands. The move runs even when there is no picture
  // and the object was not switched on, because its completion is what calls numberRisen.
  const tt::Vec3 at = number->transform().position();
  tt::Ref<PlayDrumSoundScript> self(this);
  tt::tween::move(number->transform(), {at.x, at.y + 1, 0}, GameManager::gameSpeed + 0.5f)
      .onComplete([self] {
        if (self) self->numberRisen();
      });
}

// Reads the count again, which by now includes this find. Below the target the number is cleared
// away after a second; at or above it, only the find that stored the unlock goes on to the camera
// glide.
void PlayDrumSoundScript::numberRisen() {
  playEffect(numberSound);
  if (tt::Prefs::getInt(kInstrumentPlayedKey) < kInstrumentsToFind) {
    invoke("DisableNumber", 1.0f);
    return;
  }
  // The unlock was stored with the find; the glide shows it.
  if (!unlocksCassette || !cassettePlayer) return;
  // Consumed here, so one stored unlock starts one glide.
  unlocksCassette = false;
  // On and at once off again: a clean record of what was live, then everything is off.
  if (EnableDisableItems* items = EnableDisableItems::instance.get()) {
    items->EnableInteractiveItems();
    items->DisableInteractiveItems();
  }
  invoke("CassetteUnlock", 1.0f);
}

void PlayDrumSoundScript::DisableNumber() {
  if (!number) return;
  auto* renderer = number->getComponent<tt::SpriteRenderer>();
  if (!renderer) {
    number->setActive(false);
    return;
  }
  // The callback holds the number itself rather than this component, so the number is still
  // switched off if the instrument is gone when the fade ends.
  tt::Ref<tt::GameObject> numberRef = number;
  tt::tween::fade(*renderer, 0, GameManager::gameSpeed).onComplete([numberRef] {
    if (numberRef) numberRef->setActive(false);
  });
}

void PlayDrumSoundScript::CassetteUnlock() {
  DisableNumber();
  tt::Camera* camera = tt::Camera::main();
  // The interactive items were switched off in numberRisen, and RetractCamera is the step that
  // switches them on again, so this path goes there instead of just returning.
  if (!camera || !cassettePlayer) {
    RetractCamera();
    return;
  }
  // Saved before the glide begins, as RetractCamera returns the camera to exactly this point.
  previousPosition = camera->transform().position();
  // Only x follows the player, within the panning limits; the height is kept. For a player at x
  // 7.5, an upper limit of 5 and a camera at y 1, the target is (5, 1, -10).
  const tt::Vec3 to{cameraXFor(cassettePlayer->transform().position().x), previousPosition.y, -10};
  tt::Ref<PlayDrumSoundScript> self(this);
  tt::tween::move(camera->transform(), to, GameManager::gameSpeed).onComplete([self] {
    if (!self || !self->cassettePlayer) return;
    const tt::Vec3 at = self->cassettePlayer->transform().position();
    if (self->cassetteUnlock) {
      self->cassetteUnlock->transform().setPosition(at);
      self->cassetteUnlock->Play();
    }
    playEffect(self->cassetteUnlockSound);
    if (auto* renderer = self->cassettePlayer->getComponent<tt::SpriteRenderer>())
      renderer->color = tt::Color{1, 1, 1, 1};
    // The view rests on the player for a second while the effect and sound play. The player is
    // already drawn in full colour, but its collider waits for the camera's return.
    self->invoke("RetractCamera", 1.0f);
  });
}

// The closing steps sit in one function object because they are needed on both paths: at once when
// there is no camera, otherwise when the glide back is complete. It tests self first, since this
// component may be destroyed during the glide.
void PlayDrumSoundScript::RetractCamera() {
  tt::Ref<PlayDrumSoundScript> self(this);
  auto done = [self] {
    if (!self) return;
    if (EnableDisableItems* items = EnableDisableItems::instance.get())
      items->EnableInteractiveItems();
    if (self->cassettePlayer) ShowCassetteUnlocked(*self->cassettePlayer);
  };
  tt::Camera* camera = tt::Camera::main();
  if (!camera) {
    done();
    return;
  }
  tt::tween::move(camera->transform(), previousPosition, GameManager::gameSpeed).onComplete(done);
}
