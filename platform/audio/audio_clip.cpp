/*
 * Turns the bytes of a WAV or Ogg Vorbis file into a clip by reading a few header fields, without
 * decoding any sound. Files and generated samples meet in fromFileBytes: load hands it a file's
 * bytes, fromSamples a WAV image built in memory. The parser it picks fills a Header, and the
 * bytes then move into the clip unchanged.
 */
#include "platform/audio/audio_clip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/services/small_file.h"

namespace tt {

namespace {

uint32_t le32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const uint8_t* p) {
  return uint16_t(p[0] | p[1] << 8);
}
uint64_t le64(const uint8_t* p) {
  return uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32;
}

struct Header {
  float length = 0;
  int frequency = 0;
  int channels = 0;
};

// RIFF/WAVE: the fmt chunk gives the format, the data chunk's size the length.
bool readWav(const std::vector<uint8_t>& b, Header& h, std::string& error) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) {
    error = "not a WAV file";
    return false;
  }
  uint32_t byteRate = 0;
  size_t pos = 12;
  bool haveFmt = false;
  while (pos + 8 <= b.size()) {
    const uint8_t* c = b.data() + pos;
    uint32_t size = le32(c + 4);
    // Offsets count from the chunk's id: 4 bytes of id, 4 of size and 2 of format tag put the
    // channels at 10, the sample rate at 12 and the byte rate at 16.
    if (!std::memcmp(c, "fmt ", 4) && pos + 8 + 16 <= b.size()) {
      h.channels = le16(c + 10);
      h.frequency = static_cast<int>(le32(c + 12));
      byteRate = le32(c + 16);
      haveFmt = true;
    } else if (!std::memcmp(c, "data", 4)) {
      // The format has to come before the data, because the length is bytes / byteRate: 88200
      // bytes at 44100 a second last 2 s.
      if (!haveFmt || byteRate == 0) {
        error = "WAV file without a usable format chunk";
        return false;
      }
      // A truncated file plays what it has.
      size_t available = b.size() - (pos + 8);
      uint64_t bytes = std::min<uint64_t>(size, available);
      h.length = static_cast<float>(double(bytes) / byteRate);
      return true;
    }
    // A chunk with an odd size is followed by a pad byte that its size leaves out: a 5-byte body
    // moves pos by 8 + 5 + 1 = 14.
    pos += 8 + size + (size & 1);
  }
  error = "WAV file without sound data";
  return false;
}

// Ogg Vorbis: the identification header holds the sample rate; the granule position of the
// last page is the number of samples per channel.
bool readOgg(const std::vector<uint8_t>& b, Header& h, std::string& error) {
  const uint8_t id[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
  auto it = std::search(b.begin(), b.end(), std::begin(id), std::end(id));
  // From the match on, 7 bytes of marker, 4 of version, 1 of channel count and 4 of sample rate
  // are needed, 16 in all.
  if (it == b.end() || size_t(b.end() - it) < 16) {
    error = "OGG file that is not Vorbis";
    return false;
  }
  const uint8_t* p = &*it;
  h.channels = p[11];
  h.frequency = static_cast<int>(le32(p + 12));
  if (h.frequency <= 0) {
    error = "OGG file with no sample rate";
    return false;
  }
  // Going backwards makes the first match the last page. A page header has at least 27 bytes, so
  // no later start is worth trying. pos is unsigned, so the loop leaves at 0 inside the body,
  // before --pos could wrap.
  for (size_t pos = b.size() >= 27 ? b.size() - 27 : 0;; --pos) {
    if (pos + 14 <= b.size() && !std::memcmp(b.data() + pos, "OggS", 4)) {
      uint64_t granule = le64(b.data() + pos + 6);
      h.length = static_cast<float>(double(granule) / h.frequency);
      return true;
    }
    if (pos == 0) break;
  }
  error = "OGG file without pages";
  return false;
}

// Cuts at the first dot, so "audio/pop.low.wav" gives "pop".
std::string stemOf(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = file.find('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::fromFileBytes(std::vector<uint8_t> bytes, std::string name,
                                                    std::string& error) {
  Header h;
  bool ok = false;
  // Whatever does not start with "OggS" goes to readWav, so an unknown format is reported as "not
  // a WAV file".
  if (bytes.size() >= 4 && !std::memcmp(bytes.data(), "OggS", 4))
    ok = readOgg(bytes, h, error);
  else
    ok = readWav(bytes, h, error);
  if (!ok) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->bytes_ = std::move(bytes);
  clip->length_ = h.length;
  clip->frequency_ = h.frequency;
  clip->channels_ = h.channels;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::fromSamples(const std::vector<int16_t>& samples,
                                                  int sampleRate, std::string name) {
  std::vector<uint8_t> b;
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
  };
  auto put16 = [&](uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
  };
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  tag("RIFF");
  // The RIFF size leaves out its own first 8 bytes: 44 header bytes - 8 = 36.
  put32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(static_cast<uint32_t>(sampleRate));
  put32(static_cast<uint32_t>(sampleRate * 2));
  put16(2);
  put16(16);
  tag("data");
  put32(dataBytes);
  for (int16_t s : samples) put16(static_cast<uint16_t>(s));
  std::string error;
  // A sampleRate of 0 writes a byte rate of 0, which readWav refuses, so the caller gets nullptr.
  return fromFileBytes(std::move(b), std::move(name), error);
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& assetPath, std::string& error) {
  std::string file = Assets::resolve(assetPath);
  if (file.empty()) {
    error = "audio clip \"" + assetPath + "\": not a valid asset path";
    return nullptr;
  }
  std::string read, why;
  if (readFile(file, FileKind::AudioClip, read, why) != SmallFileRead::Read) {
    error = "audio clip \"" + assetPath + "\": " + readError(file, why);
    return nullptr;
  }
  std::vector<uint8_t> bytes(read.begin(), read.end());
  auto clip = fromFileBytes(std::move(bytes), stemOf(assetPath), why);
  if (!clip) error = "audio clip \"" + assetPath + "\": " + why;
  return clip;
}

}  // namespace tt
