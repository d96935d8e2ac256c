// libFuzzer target: any bytes as an animator controller (".controller.json") give either a
// controller or a message, never a crash, a hang or a leak (its clips are the project's, read
// from assets/ as the game reads them). Seeds: assets/anim.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/anim/animator_controller.h"
#include "platform/log.h"
#include "platform/scene_data/scene_loader.h"
#include "tests/fuzz/fuzz_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzzText(data, size);
  tt::Json json;
  std::string error;
  if (tt::SceneLoader::parseJson(text, "fuzz.controller.json", json, error)) {
    auto controller = tt::AnimatorController::fromJson(json, "fuzz", error);
    if (!controller && error.empty()) __builtin_trap();  // a refusal must always say why
  } else if (error.empty()) {
    __builtin_trap();
  }
  tt::Log::clearCapture();
  return 0;
}
