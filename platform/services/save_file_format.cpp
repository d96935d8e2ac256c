/*
 * Wraps save contents in a one-line text header and unwraps them again. encode puts the magic
 * word, version, byte count and checksum ahead of the contents; decode moves a cursor through
 * those fields with readNumber, then holds the rest of the file against them. The first check that
 * fails fills reason and detail and ends the decoding, so the order of the checks decides which
 * word a damaged file gets.
 */
#include "platform/services/save_file_format.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace tt {

namespace {

constexpr std::string_view kMagic = "tinytrips-save";
// A header is a few dozen bytes; a longer first line is no header of ours.
constexpr size_t kMaxHeader = 80;

// Entry n is byte n pushed through eight steps of the reflected polynomial, so crc32 needs one
// lookup per byte. For n = 128, seven shifts leave 1 and the eighth step gives 0xEDB88320.
std::array<uint32_t, 256> makeTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

// Reads one unsigned number in `base` followed by `end`; advances `at`.
template <class T>
bool readNumber(std::string_view line, size_t& at, int base, char end, T& out) {
  const char* first = line.data() + at;
  const char* last = line.data() + line.size();
  const auto [ptr, ec] = std::from_chars(first, last, out, base);
  // from_chars skips no spaces, takes no plus sign and reports a number too large for T as an
  // error, so all of these refuse the header.
  if (ec != std::errc() || ptr == first) return false;
  at = static_cast<size_t>(ptr - line.data());
  // An `end` of '\0' stands for the end of the line: nothing may follow the number.
  if (end == '\0') return at == line.size();
  if (at >= line.size() || line[at] != end) return false;
  ++at;
  return true;
}

}  // namespace

uint32_t SaveFileFormat::crc32(std::string_view bytes) {
  static const std::array<uint32_t, 256> table = makeTable();
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string SaveFileFormat::encode(std::string_view contents, int version) {
  char checksum[9];
  std::snprintf(checksum, sizeof checksum, "%08x", static_cast<unsigned>(crc32(contents)));
  std::string out(kMagic);
  out +=
      ' ' + std::to_string(version) + ' ' + std::to_string(contents.size()) + ' ' + checksum + '\n';
  out.append(contents);
  return out;
}

std::optional<SaveFileFormat::Contents> SaveFileFormat::decode(std::string_view file,
                                                               std::string& reason,
                                                               std::string& detail) {
  auto refuse = [&](const char* word, std::string sentence) {
    reason = word;
    detail = std::move(sentence);
    return std::nullopt;
  };
  if (file.empty()) return refuse("empty", "the file is empty");
  const size_t newline = file.find('\n');
  if (newline == std::string_view::npos || newline > kMaxHeader) {
    // A file cut inside the magic word still counts as ours: "tinytr" equals the first 6 letters
    // of kMagic, so it is "truncated", not "header".
    if (file.size() < kMaxHeader && file.substr(0, kMagic.size()) == kMagic.substr(0, file.size()))
      return refuse("truncated", "the file ends inside its header");
    return refuse("header", "the file does not start with a save header");
  }
  const std::string_view header = file.substr(0, newline);
  if (header.substr(0, kMagic.size() + 1) != std::string(kMagic) + ' ')
    return refuse("header", "the file does not start with a save header");
  size_t at = kMagic.size() + 1;
  int version = 0;
  uint64_t size = 0;
  uint32_t checksum = 0;
  // The checksum must fill exactly 8 characters. In "tinytrips-save 2 1234 89abcdef" `at` is 22
  // after the size, and the line has 30.
  if (!readNumber(header, at, 10, ' ', version) || !readNumber(header, at, 10, ' ', size) ||
      header.size() - at != 8 || !readNumber(header, at, 16, '\0', checksum))
    return refuse("header", "its header is not \"tinytrips-save VERSION SIZE CRC32\"");
  if (version < 1) return refuse("header", "its format version is " + std::to_string(version));
  if (version > kVersion)
    return refuse("future", "it was written in format version " + std::to_string(version) +
                                ", newer than this game's " + std::to_string(kVersion));
  const std::string_view body = file.substr(newline + 1);
  // Lengths are compared before the CRC, so a cut file is reported as "truncated" rather than as a
  // checksum mismatch.
  if (body.size() < size)
    return refuse("truncated", "it holds " + std::to_string(body.size()) + " of its " +
                                   std::to_string(size) + " bytes");
  if (body.size() > size)
    return refuse("size", "it holds " + std::to_string(body.size() - size) +
                              " bytes more than its header says");
  if (crc32(body) != checksum) return refuse("checksum", "its checksum does not match");
  return Contents{version, std::string(body)};
}

}  // namespace tt
