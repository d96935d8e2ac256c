// The harbour crane's trolley: it runs along the jib above the hook, wherever the hook goes,
// and lets the cable down to it. After every frame's moves it takes the hook's x (its own
// height stays) and stretches the cable from under itself to the top of the hook.
#pragma once

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

class CraneTrolley : public tt::Component {
 public:
  tt::Ref<tt::GameObject> carHook;  // the hook it hangs over
  // The cable: an object with a sliced SpriteRenderer, drawn from `cableTop` (the trolley's
  // height plus this) down to `cableBottom` (the hook's height plus this). None: no cable.
  tt::Ref<tt::GameObject> cable;
  float cableTop = 0;
  float cableBottom = 0;

  void LateUpdate() override;
};
