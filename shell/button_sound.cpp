/*
 * Plays a sound when the button on the same object is clicked. The handler is attached on enable
 * and removed on disable, so a disabled component stays silent and enabling it again does not
 * leave two handlers attached.
 */
#include "shell/button_sound.h"

#include "core/sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"

void ButtonSound::OnEnable() {
  if (auto* b = gameObject().getComponent<tt::Button>())
    b->onClick.add(this, &ButtonSound::clicked);
}

void ButtonSound::OnDisable() {
  if (auto* b = gameObject().getComponent<tt::Button>())
    b->onClick.remove(this, &ButtonSound::clicked);
}

void ButtonSound::clicked() {
  // Without a sound manager the click is silent.
  if (SoundManager* s = SoundManager::instance.get()) s->PlayEffect(clip ? clip : s->buttonClick);
}

static const tt::Registration<ButtonSound> kType(
    "ButtonSound", [](tt::ComponentTable<ButtonSound>& t) {
      t.setting("clip", &ButtonSound::clip,
                "played when the button is pressed; empty: the sound manager's button click");
    });
