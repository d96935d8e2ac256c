// The record player: a disk dropped into its slot turns to its playing picture and plays its
// own tune with the music effect; taken out, everything stops and the disk looks as before.
// The slot carries the placing area (its first child is the point); the slot's parent
// carries the audio source that plays.
// The music button (earned by a rewarded video) calls StartMusic: the disk lying in the
// player plays, and with the player empty the first disk's tune plays with its notes (a
// second tap stops it), so the button always answers. A disk put in takes over. The button's
// picture (tuneButton, optional) shows whether the player plays: tuneButtonSprites 0 playing,
// 1 silent, so the tap is answered on screen while the record player is out of view.
#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

namespace tt {
class AudioClip;
class AudioSource;
class Image;
class Sprite;
class ParticleSystem;
}  // namespace tt

class MusicDiskPlacementScript : public tt::Component {
 public:
  // Pictures per disk kind, matched to a disk by equal tag; each entry is an object whose
  // sprite renderer holds the picture.
  std::vector<tt::Ref<tt::GameObject>> diskSprite;         // playing
  std::vector<tt::Ref<tt::GameObject>> defaultDiskSprite;  // resting
  std::vector<std::shared_ptr<tt::AudioClip>> musicClip;   // tune per entry of diskSprite
  tt::Ref<tt::ParticleSystem> musicPS;
  tt::Ref<tt::GameObject> disk;  // the disk put in last
  bool isObjectPlaced = false;   // music is playing

  void OnObjectPlaced(tt::Transform* parentX);
  // The music button: see above.
  void StartMusic();
  // Plays the disk already lying in the player (called by name after the start).
  void ResumeDisk();
  bool playingTune = false;  // the button's tune, without a disk
  tt::Ref<tt::Image> tuneButton;
  std::vector<std::shared_ptr<tt::Sprite>> tuneButtonSprites;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  tt::AudioSource* player() const;
  void play(tt::GameObject& newDisk);
  void showPlaying();
};
