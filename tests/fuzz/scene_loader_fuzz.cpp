// libFuzzer target: any bytes as a scene file must give either a scene or a message, never a
// crash, a hang or a leak. Seeds: scenes/, tests/fixtures/scenes/ and assets/templates/;
// tools/fuzz builds and runs it with the others (README: "Fuzzing").
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/scene_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tt::Engine* engine = [] {
    tt::Log::setEcho(false);
    static tt::ProjectSettings settings = tt::ProjectSettings::loadDefault();
    settings.apply();
    return new tt::Engine(tt::EngineConfig{});
  }();
  static const tt::ProjectSettings tags = tt::ProjectSettings::loadDefault();
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  engine->beginBuild("fuzz");
  // Only the loader is under test: the build is thrown away unwoken either way.
  bool ok = tt::SceneLoader::buildFromText(*engine, text, "fuzz.scene.json", error, &tags.tags);
  if (!ok && error.empty()) __builtin_trap();  // a refusal must always say why
  engine->abandonBuild();
  tt::Log::clearCapture();
  return 0;
}
