// libFuzzer target: whatever bytes lie in the art cache's entry for a picture, the cache gives
// the right picture: the entry's if it is sound, else a rebuild from the SVG, never a wrong or
// torn image, a crash or a leak. The first byte chooses how the rest is used: odd, as edits
// of a sound entry (pairs of a position and a byte, a last odd byte cuts the entry there);
// even, as the whole entry.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/render/art_cache.h"
#include "tests/platform/services/temp_directory.h"

namespace {

const char kSvg[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='12' height='10' viewBox='0 0 12 10'>"
    "<rect x='1' y='1' width='10' height='8' rx='3' fill='#e8a87c'/>"
    "<circle cx='6' cy='5' r='3' fill='#41b3a3' fill-opacity='0.6'/></svg>";

struct Fixture {
  std::shared_ptr<const std::string> svg = std::make_shared<const std::string>(kSvg);
  tt::ArtKey key{tt::ArtCache::contentHash(kSvg), 12, 10};
  tt::test::TempDirectory dir;
  tt::ArtImage reference;
  std::vector<char> soundEntry;

  Fixture() {
    tt::Log::setEcho(false);
    tt::ArtCache& cache = tt::ArtCache::get();
    cache.setDiskFolder("");
    if (cache.take(svg, key, reference, true) != tt::ArtCache::State::Ready) __builtin_trap();
    cache.setDiskFolder(dir.str());
    tt::ArtImage written;
    if (cache.take(svg, key, written, true) != tt::ArtCache::State::Ready) __builtin_trap();
    std::ifstream file(cache.entryPath(key), std::ios::binary);
    soundEntry.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (soundEntry.empty()) __builtin_trap();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture fixture;  // its folder is removed at exit
  Fixture* f = &fixture;
  std::vector<char> entry;
  if (size > 0 && (data[0] & 1)) {
    entry = f->soundEntry;
    size_t i = 1;
    for (; i + 2 < size; i += 3) {
      const size_t at = ((size_t(data[i]) << 8) | data[i + 1]) % entry.size();
      entry[at] = static_cast<char>(data[i + 2]);
    }
    if (i < size && (data[i] & 1)) entry.resize(data[i] % entry.size());
  } else if (size > 0) {
    entry.assign(data + 1, data + size);
  }
  tt::ArtCache& cache = tt::ArtCache::get();
  {
    std::ofstream file(cache.entryPath(f->key), std::ios::binary | std::ios::trunc);
    file.write(entry.data(), static_cast<std::streamsize>(entry.size()));
  }
  tt::ArtImage image;
  if (cache.take(f->svg, f->key, image, true) != tt::ArtCache::State::Ready) __builtin_trap();
  if (image.width != f->key.width || image.height != f->key.height) __builtin_trap();
  if (std::memcmp(image.pixels.get(), f->reference.pixels.get(), image.count() * 4) != 0)
    __builtin_trap();  // a wrong picture shown
  tt::Log::clearCapture();
  return 0;
}
