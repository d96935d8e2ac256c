// The art cache: rasterised on workers, decoded from disk on the next run, unsound disk
// entries rebuilt and never shown; and sprites that wait for their art, or not.
#include "platform/render/art_cache.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "../services/temp_directory.h"
#include "render_fixture.h"

using namespace tt;
using namespace tt::testing;

namespace {

// A two-colour picture (left red, right blue) so that a wrong pixel shows.
std::shared_ptr<const std::string> twoColourSvg(const std::string& tag) {
  // The tag sits in an XML comment: it changes the bytes, and with them the content hash, but not
  // the picture. Tests pass different tags to get keys of their own in the cache they share. A tag
  // must not contain a double hyphen, which XML forbids inside comments.
  return std::make_shared<const std::string>(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\"><!--" + tag +
      "--><rect width=\"20\" height=\"20\" fill=\"#ff0000\"/>"
      "<rect x=\"20\" width=\"20\" height=\"20\" fill=\"#0000ff\"/></svg>");
}

// The disk folder set for one test, off again afterwards.
class DiskCache {
 public:
  // The destructor body runs before dir_ is destroyed, so the cache lets go of the folder while
  // the directory object still exists.
  DiskCache() { ArtCache::get().setDiskFolder(dir_.str()); }
  ~DiskCache() { ArtCache::get().setDiskFolder(""); }

 private:
  test::TempDirectory dir_;
};

// Expects Ready from a single call, so callers need no polling loop. A failure is recorded with
// the image's error but does not stop the test, and the image is returned as it is.
ArtImage takeNow(const std::shared_ptr<const std::string>& svg, ArtKey key) {
  ArtImage image;
  EXPECT_EQ(ArtCache::get().take(svg, key, image, true), ArtCache::State::Ready) << image.error;
  return image;
}

// The null checks come before memcmp, so two images without pixels count as different, not as
// equal. The factor 4 is the bytes of one ARGB pixel.
bool samePixels(const ArtImage& a, const ArtImage& b) {
  return a.width == b.width && a.height == b.height && a.pixels && b.pixels &&
         std::memcmp(a.pixels.get(), b.pixels.get(), a.count() * 4) == 0;
}

}  // namespace

// Takes the same key twice with a disk folder set: the first take must rasterise, the second must
// find what the first one stored.
TEST(ArtCache, ASecondRunDecodesTheDiskEntryInsteadOfRasterising) {
  DiskCache disk;
  ArtCache& cache = ArtCache::get();
  auto svg = twoColourSvg("warm");
  ArtKey key{ArtCache::contentHash(*svg), 40, 20};
  // The counters belong to the shared cache and may already hold counts from earlier tests, so the
  // checks compare against these starting values.
  const int rasterised = cache.rasterisedCount(), decoded = cache.decodedFromDiskCount();
  ArtImage cold = takeNow(svg, key);
  EXPECT_FALSE(cold.fromDisk);
  EXPECT_EQ(cold.pixels[0], 0xffff0000u);  // ARGB: opaque red at the top left
  // With a width of 40, index 39 is the last pixel of the first row, which lies in the blue half.
  EXPECT_EQ(cold.pixels[39], 0xff0000ffu);
  ArtImage warm = takeNow(svg, key);
  EXPECT_TRUE(warm.fromDisk);
  EXPECT_TRUE(samePixels(cold, warm));
  // One more of each over both takes: the cold take added no decode and the warm take added no
  // rasterising.
  EXPECT_EQ(cache.rasterisedCount(), rasterised + 1);
  EXPECT_EQ(cache.decodedFromDiskCount(), decoded + 1);
  // Another size or other content is another entry.
  EXPECT_FALSE(takeNow(svg, {key.content, 80, 40}).fromDisk);
  EXPECT_NE(ArtCache::contentHash(*twoColourSvg("other")), key.content);
}

// For each kind of damage: store a good entry, spoil its file, take the key again and expect a
// rebuilt picture equal to the first, then take it once more to see that the file was replaced.
TEST(ArtCache, AnUnsoundDiskEntryIsRebuiltAndNeverShown) {
  using Damage = std::function<void(std::string & bytes)>;
  // The flips use XOR with a non-zero mask, so the byte is sure to change whatever it held. The
  // offsets depend on the layout of an entry file and have to follow it if that changes.
  const std::vector<std::pair<const char*, Damage>> damages = {
      {"cut short", [](std::string& b) { b.resize(b.size() / 2); }},
      {"a flipped pixel bit", [](std::string& b) { b[b.size() - 7] ^= 0x10; }},
      {"another size in the header", [](std::string& b) { b[16] ^= 1; }},
      {"another content hash", [](std::string& b) { b[9] ^= 1; }},
      {"not an entry at all", [](std::string& b) { b = "hello"; }},
      {"empty", [](std::string& b) { b.clear(); }},
  };
  DiskCache disk;
  ArtCache& cache = ArtCache::get();
  for (const auto& [name, damage] : damages) {
    // The damage's name is the tag, so no round can be served by the entry of another.
    auto svg = twoColourSvg(name);
    ArtKey key{ArtCache::contentHash(*svg), 40, 20};
    ArtImage good = takeNow(svg, key);
    const std::string path = cache.entryPath(key);
    std::string bytes;
    {
      // The inner scope closes the reader before the file is written again. Binary mode keeps the
      // bytes free of newline translation.
      std::ifstream in(path, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_FALSE(bytes.empty()) << name;
    damage(bytes);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the next take reads it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    const int rejected = cache.rejectedDiskEntries();
    ArtImage rebuilt = takeNow(svg, key);
    EXPECT_FALSE(rebuilt.fromDisk) << name;
    EXPECT_TRUE(samePixels(good, rebuilt)) << name;
    EXPECT_EQ(cache.rejectedDiskEntries(), rejected + 1) << name;
    EXPECT_TRUE(takeNow(svg, key).fromDisk) << name << ": the rebuilt entry was written back";
  }
}

TEST(ArtCache, ProgressCountsTheJobsOfAPreload) {
  ArtCache& cache = ArtCache::get();
  // Jobs left from earlier tests are finished before the reset, so they cannot show up in this
  // test's progress.
  cache.waitAll();
  cache.resetProgress();
  std::vector<std::shared_ptr<const std::string>> svgs;
  for (int i = 0; i < 6; ++i) {
    svgs.push_back(twoColourSvg("progress " + std::to_string(i)));
    cache.request(svgs.back(), {ArtCache::contentHash(*svgs.back()), 40 + i, 20});
  }
  // The key equals that of i = 0, where the width is 40 + 0, so the count must stay at 6 and not
  // become 7.
  cache.request(svgs[0], {ArtCache::contentHash(*svgs[0]), 40, 20});  // the same job again
  EXPECT_EQ(cache.progress().requested, 6);
  cache.waitAll();
  EXPECT_TRUE(cache.progress().done());
  EXPECT_FLOAT_EQ(cache.progress().fraction(), 1.0f);
  // Nothing here takes the six results, and the cache outlives the test, so they are dropped
  // explicitly.
  cache.dropUntaken();
}

TEST_F(RenderFixture, WithoutWaitingASpriteAppearsOnceItsArtIsReady) {
  renderer->setWaitsForArt(false);                                       // as in a window
  auto sprite = Sprite::fromSvgText(*twoColourSvg("late"), "late", 20);  // 2 x 1 units
  addSprite(sprite);
  // Made during play (not at a scene load): the frame does not wait for it.
  bool drawn = false;
  // The sleep gives the workers real time, since frames alone could run out before they finish.
  // 600 rounds of 5 ms allow at least 3 seconds before the test fails.
  for (int frame = 0; frame < 600 && !drawn; ++frame) {
    engine.runFrames(1);
    drawn = sprite->currentTexture() != nullptr;
    if (!drawn) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(drawn);
  // One more frame, so that the picture read below is drawn with the texture in place.
  engine.runFrames(1);
  // The sprite is centred on the origin and 2 units wide, so x = -0.5 lies in its red half and x =
  // 0.5 in its blue half.
  EXPECT_TRUE(near(at({-0.5f, 0}), kRed));
  EXPECT_TRUE(near(at({0.5f, 0}), kBlue));
}
