// The outside of a save file: a header line that names the format, its version, the size of
// what follows and its checksum, then the contents (the game's JSON).
//
//   tinytrips-save 2 1234 89abcdef\n{...}
//
// Rules:
// - encode() writes the header for `contents`; decode() gives the contents back only when the
//   header is whole, the size matches and the CRC-32 of the contents matches.
// - A version above kVersion is refused ("future"): a newer game wrote it, and it is set aside
//   rather than read wrongly. Versions 1..kVersion are given back with their number, so the
//   reader can bring an older layout up to date.
// - A refusal names its reason as one short word, fit for a file name: "empty", "header",
//   "truncated", "size", "checksum", "future".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tt {

class SaveFileFormat {
 public:
  static constexpr int kVersion = 2;

  struct Contents {
    int version = kVersion;
    std::string text;
  };

  static std::string encode(std::string_view contents, int version = kVersion);
  // The contents, or nullopt with the reason's word in `reason` and a sentence in `detail`.
  static std::optional<Contents> decode(std::string_view file, std::string& reason,
                                        std::string& detail);
  // CRC-32 (the zlib polynomial) of `bytes`.
  static uint32_t crc32(std::string_view bytes);
};

}  // namespace tt
