// libFuzzer target: any bytes as an animation clip (".anim.json") give either a clip or a
// message, never a crash, a hang or a leak; a clip that loads can be sampled over its whole
// length. Seeds: assets/anim.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/anim/animation_clip.h"
#include "platform/log.h"
#include "platform/scene_data/scene_loader.h"
#include "tests/fuzz/fuzz_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzzText(data, size);
  tt::Json json;
  std::string error;
  if (tt::SceneLoader::parseJson(text, "fuzz.anim.json", json, error)) {
    auto clip = tt::AnimationClip::fromJson(json, "fuzz", error);
    if (!clip && error.empty()) __builtin_trap();  // a refusal must always say why
    if (clip)
      for (const tt::AnimationCurve& curve : clip->curves())
        for (int i = 0; i <= 4; ++i) {
          const float t = clip->length() * float(i) / 4;
          if (curve.stepped())
            (void)curve.keyAt(t);
          else
            (void)curve.valueAt(t);
        }
  } else if (error.empty()) {
    __builtin_trap();
  }
  tt::Log::clearCapture();
  return 0;
}
