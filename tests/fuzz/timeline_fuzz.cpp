// libFuzzer target: any bytes as an input timeline (--input) give either the timeline or a
// message naming the entry at fault, never a crash, a hang or a leak. Seeds: tests/fixtures/input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/app/input_timeline.h"
#include "platform/log.h"
#include "tests/fuzz/fuzz_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzzText(data, size);
  tt::InputTimeline timeline;
  std::string error;
  const bool ok = tt::InputTimeline::parseText(text, "fuzz.input.json", timeline, error);
  if (!ok && error.empty()) __builtin_trap();  // a refusal must always say why
  tt::Log::clearCapture();
  return 0;
}
