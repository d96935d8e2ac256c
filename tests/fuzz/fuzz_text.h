// What every fuzz target starts with: the log's echo switched off once per process (millions
// of refusals would otherwise be printed), and the input bytes taken as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/log.h"

inline void quietFuzzLog() {
  static const bool quiet = [] {
    tt::Log::setEcho(false);
    return true;
  }();
  (void)quiet;
}

inline std::string fuzzText(const uint8_t* data, size_t size) {
  quietFuzzLog();
  return std::string(reinterpret_cast<const char*>(data), size);
}
