/*
 * Writes the active scene's key to the prefs only when it is missing, so even a stored 0 is kept.
 */
#include "stage/free_scene_unlock.h"

#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/services/prefs.h"

static const tt::Registration<FreeSceneUnlock> kType("FreeSceneUnlock",
                                                     [](tt::ComponentTable<FreeSceneUnlock>&) {});

void FreeSceneUnlock::Awake() {
  const std::string& scene = tt::Engine::current().activeScene().name();
  if (!tt::Prefs::HasKey(scene)) tt::Prefs::SetInt(scene, 1);
}
