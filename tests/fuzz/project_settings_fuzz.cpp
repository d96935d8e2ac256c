// libFuzzer target: any bytes as project.json give either settings or a message naming the
// key at fault, never a crash, a hang or a leak; settings that load can be applied (layers,
// sorting layers, input axes) and checked against the game's names. Seed: project.json.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/log.h"
#include "platform/scene_data/project_settings.h"
#include "tests/fuzz/fuzz_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzzText(data, size);
  tt::ProjectSettings settings;
  std::string error;
  if (tt::ProjectSettings::parseText(text, "project.json", settings, error)) {
    settings.apply();
    (void)settings.problems();
  } else if (error.empty()) {
    __builtin_trap();  // a refusal must always say why
  }
  tt::Log::clearCapture();
  return 0;
}
