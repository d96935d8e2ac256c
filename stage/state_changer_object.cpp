/*
 * Steps an object through a list of pictures or animation clips, one entry per tap. isSpriteBased
 * picks the list, and touchCount holds the index of the entry the next tap shows. Start looks up
 * the renderer and animator that the taps then use. A tap also holds the camera through a shared
 * flag until StopActivity clears it.
 */
#include "stage/state_changer_object.h"

#include "core/names.h"
#include "core/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/component_type.h"
#include "platform/layers.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "stage/camera_controller.h"
#include "stage/tap_guard.h"

static const tt::Registration<StateChangerObject> kType(
    "StateChangerObject", [](tt::ComponentTable<StateChangerObject>& t) {
      t.setting("isSpriteBased", &StateChangerObject::isSpriteBased,
                "a tap shows the next picture; off: the next animation clip");
      t.setting("arrayOfSpritesToChangeWith", &StateChangerObject::arrayOfSpritesToChangeWith,
                "the pictures a tap goes through");
      t.setting("arrayOfAnimatioinClips", &StateChangerObject::arrayOfAnimatioinClips,
                "the clips a tap goes through");
      t.setting("tappingSound", &StateChangerObject::tappingSound, "played on a tap");
      t.setting("touchCount", &StateChangerObject::touchCount, "the entry the next tap shows",
                "index");
      t.state("mySpriteRenderer", &StateChangerObject::mySpriteRenderer);
      t.state("myAnimator", &StateChangerObject::myAnimator);
      t.op("StartActivity", &StateChangerObject::StartActivity);
      t.op("StopActivity", &StateChangerObject::StopActivity);
    });

void StateChangerObject::Start() {
  mySpriteRenderer = gameObject().getComponent<tt::SpriteRenderer>();
  myAnimator = gameObject().getComponent<tt::Animator>();
  // A negative number means the layer name is not known; the object then keeps the layer it has.
  if (int layer = tt::Layers::nameToLayer(physicsLayer::kTappableObject); layer >= 0)
    gameObject().setLayer(layer);
}

void StateChangerObject::StartActivity() {
  if (stage::isTapBlockedByDragOrUi() || !enabled()) return;
  // Set before the check for an empty list, so even a tap with nothing to show holds the camera
  // and makes its sound.
  CameraController::stop = true;
  if (tappingSound && SoundManager::instance)
    SoundManager::instance->PlayEffectAt(tappingSound, transform().position());

  // Each tap shows the next entry, starting over after the last one. An empty list has
  // nothing to show (and nothing to count).
  const size_t entries =
      isSpriteBased ? arrayOfSpritesToChangeWith.size() : arrayOfAnimatioinClips.size();
  if (entries == 0) return;
  // With three entries, taps show 0, 1 and 2 and leave the count at 3; the fourth tap turns it
  // back to 0 here. The stored count can therefore equal the list's size, and a negative or too
  // large value from scene data is brought into range before it is used as an index.
  if (touchCount < 0 || static_cast<size_t>(touchCount) >= entries) touchCount = 0;
  if (isSpriteBased) {
    if (mySpriteRenderer) mySpriteRenderer->sprite = arrayOfSpritesToChangeWith[touchCount];
  } else if (myAnimator && arrayOfAnimatioinClips[touchCount]) {
    myAnimator->Play(arrayOfAnimatioinClips[touchCount]->name());
  }
  // Counts even when the renderer, animator or clip is missing, so an empty clip slot uses up one
  // tap without a visible change.
  touchCount += 1;
}

void StateChangerObject::StopActivity() {
  CameraController::stop = false;
}
