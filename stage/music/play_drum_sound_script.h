// An instrument: a tap plays its sound, its animation and its effect. Marked instruments
// also take part in the hidden game that lasts across visits: the first time each is
// played, a number rises above it; when five have been found the camera glides to the
// cassette player, which lights up in full colour and becomes usable, and glides back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/tap_activity.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace tt {
class AnimationClip;
class AudioClip;
class ParticleSystem;
class Sprite;
}  // namespace tt

class PlayDrumSoundScript : public TapActivity {
 public:
  // Keys of the preferences store.
  static constexpr const char* kInstrumentPlayedKey = "InstrumentPlayed";
  static constexpr const char* kHiddenGameSuffix = " isForHiddenGame";
  // Instruments to find before the cassette player unlocks.
  static constexpr int kInstrumentsToFind = 5;

  std::shared_ptr<tt::AnimationClip> instrumentAnimation;  // its name is the state played
  std::shared_ptr<tt::AudioClip> instrumentSound;
  tt::Ref<tt::ParticleSystem> instrumentPS;
  tt::Ref<tt::GameObject> cassettePlayer;  // its sprite and its first child's collider unlock
  tt::Ref<tt::GameObject> number;          // the rising number, with a sprite renderer
  std::vector<std::shared_ptr<tt::Sprite>> numberSprite;  // by the hidden-game counter
  std::shared_ptr<tt::AudioClip> numberSound;
  std::shared_ptr<tt::AudioClip> cassetteUnlockSound;
  tt::Ref<tt::ParticleSystem> cassetteUnlock;
  bool hasAnimaton = false;
  bool hasParticleSystem = false;
  bool isContinous = false;  // may be tapped again while it plays
  bool isForHiddenGame = false;
  tt::Vec3 previousPosition{0, 0, 0};  // the camera's, before the glide
  bool unlocksCassette = false;        // this find was the last: the glide to the cassette

  void StartActivity() override;
  void StopActivity() override;
  int dispatchRank() const override { return kDrum; }
  bool remembersTap() const override { return false; }

  // The end of a play (the instrument's animation calls it).
  void PlayAgain();
  void DisableNumber();
  void CassetteUnlock();
  void RetractCamera();

  void Start() override;

  // The unlocked look of the cassette player: full colour, its first child tappable.
  static void ShowCassetteUnlocked(tt::GameObject& cassette);

  // Stores the find of `instrument` in one save of the preferences: the count, the
  // instrument's flag and, when this find is the last one, the cassette player's unlock
  // (`cassette` names it; "" for none). A kill at any moment leaves all of it or none, so the
  // count always agrees with the flags. Whether this find unlocks the cassette player.
  static bool RecordFind(const std::string& instrument, const std::string& cassette);

 private:
  void numberRisen();
};
