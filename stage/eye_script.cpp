/*
 * Blinks through two methods that schedule each other by name: OpenEyeLid hides the lid and books
 * CloseEyeLid after a random wait, and CloseEyeLid shows it and books OpenEyeLid 0.25 s later.
 * Start sets the cycle going with the eye open.
 */
#include "stage/eye_script.h"

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/random.h"
#include "platform/ui/image.h"

static const tt::Registration<EyeScript> kType("EyeScript", [](tt::ComponentTable<EyeScript>& t) {
  t.setting("minDelay", &EyeScript::minDelay, "the shortest time between blinks", "s");
  t.setting("maxDelay", &EyeScript::maxDelay, "the longest time between blinks", "s");
  t.setting("IsSpriteRendererBased", &EyeScript::IsSpriteRendererBased,
            "blinks by switching a sprite renderer");
  t.setting("IsImageBased", &EyeScript::IsImageBased, "blinks by switching a UI image");
  t.op("OpenEyeLid", &EyeScript::OpenEyeLid);
  t.op("CloseEyeLid", &EyeScript::CloseEyeLid);
});

void EyeScript::Start() {
  OpenEyeLid();
}

// True shows the lid, so the eye is closed. With both flags set only the sprite renderer is
// switched; with neither, nothing changes but the timers run on.
void EyeScript::showEyelid(bool visible) {
  if (IsSpriteRendererBased) {
    if (auto* renderer = gameObject().getComponent<tt::SpriteRenderer>())
      renderer->setEnabled(visible);
  } else if (IsImageBased) {
    if (auto* image = gameObject().getComponent<tt::Image>()) image->setEnabled(visible);
  }
}

void EyeScript::OpenEyeLid() {
  showEyelid(false);
  invoke("CloseEyeLid", tt::Random::range(minDelay, maxDelay));
}

void EyeScript::CloseEyeLid() {
  showEyelid(true);
  invoke("OpenEyeLid", 0.25f);
}
