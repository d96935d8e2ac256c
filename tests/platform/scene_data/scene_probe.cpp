/*
 * Registers SceneProbe by name when the program starts, so scene files can create it, set its
 * eight settings and have its state dumped.
 */
#include "tests/platform/scene_data/scene_probe.h"

#include "platform/component_type.h"
#include "platform/game_object.h"

namespace tt::testing {

static const Registration<SceneProbe> kSceneProbeType(
    "SceneProbe", [](ComponentTable<SceneProbe>& t) {
      t.setting("count", &SceneProbe::count);
      t.setting("speed", &SceneProbe::speed);
      t.setting("label", &SceneProbe::label);
      t.setting("offset", &SceneProbe::offset);
      t.setting("tint", &SceneProbe::tint);
      t.setting("target", &SceneProbe::target);
      t.setting("partner", &SceneProbe::partner);
      t.setting("steps", &SceneProbe::steps);
      // Readable in a dump but refused in a scene file, unlike the settings above.
      t.state("countAtAwake", &SceneProbe::countAtAwake);
      t.staticState("awakened", &SceneProbe::awakened);
    });

}  // namespace tt::testing
