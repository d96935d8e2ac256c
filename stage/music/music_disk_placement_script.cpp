/*
 * Plays music from a record player, either the tune of the disk lying in it or, with no disk, the
 * first tune on request of a button. A placed disk arrives through the placing area's event, a
 * disk already there through ResumeDisk or StartMusic, and all three end in play. Update watches
 * for the disk being taken out and stops the music. The flags isObjectPlaced and playingTune tell
 * the two kinds of music apart and are not set together.
 */
#include "stage/music/music_disk_placement_script.h"

#include "items/placing_object_data.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/prefs.h"
#include "platform/ui/image.h"

static const tt::Registration<MusicDiskPlacementScript> kType(
    "MusicDiskPlacementScript", [](tt::ComponentTable<MusicDiskPlacementScript>& t) {
      t.setting("diskSprite", &MusicDiskPlacementScript::diskSprite,
                "each disk kind's picture while playing (matched to a disk by tag)");
      t.setting("defaultDiskSprite", &MusicDiskPlacementScript::defaultDiskSprite,
                "each kind's picture at rest", "same order as diskSprite");
      t.setting("musicClip", &MusicDiskPlacementScript::musicClip, "each kind's tune",
                "same order as diskSprite");
      t.setting("musicPS", &MusicDiskPlacementScript::musicPS,
                "notes that float up while it plays");
      t.state("disk", &MusicDiskPlacementScript::disk);
      t.state("isObjectPlaced", &MusicDiskPlacementScript::isObjectPlaced);
      t.state("playingTune", &MusicDiskPlacementScript::playingTune);
      t.setting("tuneButton", &MusicDiskPlacementScript::tuneButton,
                "the music button's picture, which shows whether the player plays");
      t.setting("tuneButtonSprites", &MusicDiskPlacementScript::tuneButtonSprites,
                "the button's pictures", "0 playing, 1 silent");
      t.op("StartMusic", &MusicDiskPlacementScript::StartMusic);
      t.op("ResumeDisk", &MusicDiskPlacementScript::ResumeDisk);
    });

namespace {
constexpr float kStartMusicDelay = 1.2f;

// The first entry tagged like `disk`, or -1.
int entryTagged(const std::vector<tt::Ref<tt::GameObject>>& entries, const tt::GameObject& disk) {
  for (int i = 0; i < static_cast<int>(entries.size()); ++i)
    if (entries[i] && entries[i]->tag() == disk.tag()) return i;
  return -1;
}

// Gives `disk` the picture of entry `index`.
void showPicture(const std::vector<tt::Ref<tt::GameObject>>& entries, int index,
                 tt::GameObject& disk) {
  // The index must come from entryTagged and not be -1: that lookup has already ruled out empty
  // entries, so the entry is used here without a test.
  auto* from = entries[index]->getComponent<tt::SpriteRenderer>();
  auto* to = disk.getComponent<tt::SpriteRenderer>();
  if (from && to) to->sprite = from->sprite;
}
}  // namespace

void MusicDiskPlacementScript::OnEnable() {
  if (auto* area = gameObject().getComponent<PlacingObjectData>())
    area->OnObjectPlaced.add(this, &MusicDiskPlacementScript::OnObjectPlaced);
}

// Undoes the subscription of OnEnable, so a disabled player does not react to placed disks and
// enabling it again does not subscribe it twice.
void MusicDiskPlacementScript::OnDisable() {
  if (auto* area = gameObject().getComponent<PlacingObjectData>())
    area->OnObjectPlaced.remove(this, &MusicDiskPlacementScript::OnObjectPlaced);
}

void MusicDiskPlacementScript::showPlaying() {
  if (!tuneButton || tuneButtonSprites.size() < 2) return;
  tuneButton->sprite = tuneButtonSprites[isObjectPlaced || playingTune ? 0 : 1];
}

void MusicDiskPlacementScript::Start() {
  isObjectPlaced = false;
  showPlaying();
  // The scene's name is the key of its music unlock. A disk that already lies in the player raises
  // no placing event, so it is started from here, after a delay.
  if (tt::Prefs::getInt(tt::Engine::current().activeScene().name()) == 1)
    invoke("ResumeDisk", kStartMusicDelay);
}

tt::AudioSource* MusicDiskPlacementScript::player() const {
  tt::Transform* parent = transform().parent();
  return parent ? parent->gameObject().getComponent<tt::AudioSource>() : nullptr;
}

// Picture and tune are found by the disk's tag: a match at diskSprite[2] takes musicClip[2]. With
// only two tunes that entry is logged and the source keeps the clip it had. A disk with no
// matching tag keeps both its picture and the source's clip. In each case the music starts and the
// state is updated.
void MusicDiskPlacementScript::play(tt::GameObject& newDisk) {
  tt::AudioSource* source = player();
  const int k = entryTagged(diskSprite, newDisk);
  if (k >= 0) {
    showPicture(diskSprite, k, newDisk);
    if (k < static_cast<int>(musicClip.size())) {
      if (source) source->clip = musicClip[k];
    } else {
      tt::Log::error("record player " + gameObject().path() + ": no tune for disk " +
                     newDisk.name() + " (entry " + std::to_string(k) + ", " +
                     std::to_string(musicClip.size()) + " tunes)");
    }
  }
  disk = &newDisk;
  if (source) source->Play();
  if (musicPS) musicPS->Play();
  isObjectPlaced = true;
  // The disk takes over from the button's tune, so the next tap on the button does not count as a
  // request to stop that tune.
  playingTune = false;
  showPlaying();
}

void MusicDiskPlacementScript::OnObjectPlaced(tt::Transform* parentX) {
  if (!parentX || parentX->childCount() == 0) return;
  play(parentX->child(0)->gameObject());
}

void MusicDiskPlacementScript::ResumeDisk() {
  tt::Transform* slot = transform().child(0);
  if (slot && slot->childCount() == 1) play(slot->child(0)->gameObject());
}

// A single disk in the player decides the outcome: it is started if silent and left alone if
// already playing, so the button never stops a disk. Without one, the button toggles the first
// tune, and playingTune remembers which tap comes next.
void MusicDiskPlacementScript::StartMusic() {
  tt::Transform* slot = transform().child(0);
  if (slot && slot->childCount() == 1) {
    if (!isObjectPlaced) play(slot->child(0)->gameObject());
    return;
  }
  tt::AudioSource* source = player();
  if (playingTune) {
    if (source) source->Stop();
    if (musicPS) musicPS->Stop();
    playingTune = false;
    showPlaying();
    return;
  }
  if (source && !musicClip.empty()) source->clip = musicClip[0];
  if (source) source->Play();
  if (musicPS) musicPS->Play();
  playingTune = true;
  showPlaying();
}

void MusicDiskPlacementScript::Update() {
  // Only music from a disk is watched. The button's tune plays with the player empty and would
  // otherwise be stopped on the next frame.
  if (!isObjectPlaced) return;
  tt::Transform* slot = transform().child(0);
  if (slot && slot->childCount() > 0) return;
  if (tt::AudioSource* source = player()) source->Stop();
  // The disk may have been destroyed rather than moved away, so the reference is tested before its
  // resting picture is put back.
  if (disk) {
    const int k = entryTagged(defaultDiskSprite, *disk);
    if (k >= 0) showPicture(defaultDiskSprite, k, *disk);
  }
  if (musicPS) musicPS->Stop();
  isObjectPlaced = false;
  showPlaying();
}
