// The art cache's disk budget: what goes first when it is full, checked writes, and the room
// it makes when a save of the child's progress finds the disk full.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../services/temp_directory.h"
#include "platform/log.h"
#include "platform/render/art_cache.h"
#include "platform/services/prefs.h"

using namespace tt;

namespace {

std::shared_ptr<const std::string> picture(const std::string& tag, int size = 40) {
  const std::string s = std::to_string(size);
  return std::make_shared<const std::string>(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\"><!--" +
      tag + "--><rect width=\"" + s + "\" height=\"" + s + "\" fill=\"#30a050\"/></svg>");
}

// One picture of the cache, by name.
struct Art {
  std::shared_ptr<const std::string> svg;
  ArtKey key;
  explicit Art(const std::string& tag, int size = 40)
      : svg(picture(tag, size)), key{ArtCache::contentHash(*svg), size, size} {}
  // Asks for it and waits: decoded from its entry when there is one, else drawn and kept.
  ArtImage take() const {
    ArtImage image;
    EXPECT_EQ(ArtCache::get().take(svg, key, image, true), ArtCache::State::Ready) << image.error;
    return image;
  }
  bool onDisk() const { return std::filesystem::exists(ArtCache::get().entryPath(key)); }
};

constexpr uint64_t kEntryBytes = 40 + 40 * 40 * 4;  // header and pixels of a 40 x 40 picture

// A disk folder and a budget of its own for one test; everything as it was afterwards.
class ArtCacheBudget : public ::testing::Test {
 protected:
  void SetUp() override { use(dir_.str()); }
  void TearDown() override {
    ArtCache::get().setDiskFolder("");
    ArtCache::get().setDiskBudget(ArtCache::kDefaultDiskBudget);
    ArtCache::get().setScreenSize({});
  }
  void use(const std::string& folder) {
    ArtCache::get().setDiskFolder(folder);
    ArtCache::get().setScreenSize(kPhone);
  }
  static constexpr ArtScreen kPhone{2340, 1080}, kTablet{2048, 1536};
  test::TempDirectory dir_;
};

}  // namespace

TEST_F(ArtCacheBudget, OtherScreenSizesGoFirstThenTheLeastRecentlyUsed) {
  ArtCache& cache = ArtCache::get();
  cache.setDiskBudget(3 * kEntryBytes);
  const Art a("a"), b("b"), c("c"), d("d"), e("e"), f("f"), g("g");
  a.take(), b.take(), c.take();    // drawn at the phone's size
  EXPECT_TRUE(a.take().fromDisk);  // a used again: b is now the phone's oldest
  EXPECT_EQ(cache.diskBytes(), 3 * kEntryBytes);

  cache.setScreenSize(kTablet);  // the device turned, or another one
  const int evicted = cache.evictedDiskEntries();
  struct Step {
    const Art& made;
    const Art& gone;
  };
  for (const Step& step : {Step{d, b}, Step{e, c}, Step{f, a}}) {
    step.made.take();
    EXPECT_TRUE(step.made.onDisk());
    EXPECT_FALSE(step.gone.onDisk());
    EXPECT_LE(cache.diskBytes(), cache.diskBudget());
  }
  EXPECT_TRUE(d.take().fromDisk);  // among the tablet's own: e is now the oldest
  g.take();
  EXPECT_FALSE(e.onDisk());
  EXPECT_TRUE(d.onDisk() && f.onDisk() && g.onDisk());
  EXPECT_EQ(cache.evictedDiskEntries(), evicted + 4);

  // The order holds across runs: the files' times are the uses.
  use(dir_.str());
  cache.setScreenSize(kTablet);
  EXPECT_TRUE(f.take().fromDisk);
  const Art h("h");
  h.take();
  EXPECT_FALSE(d.onDisk());
  EXPECT_TRUE(f.onDisk() && g.onDisk() && h.onDisk());
}

TEST_F(ArtCacheBudget, AWriteThatFailsIsLoggedAndTheArtIsStillDrawn) {
  // The folder lies under a regular file: nothing can be created in it.
  std::ofstream(dir_.file("plain")) << "not a folder";
  use(dir_.file("plain") + "/art-cache");
  Log::clearCapture();
  const int failed = ArtCache::get().failedDiskWrites();
  const Art a("unwritable");
  EXPECT_EQ(a.take().width, 40);
  EXPECT_EQ(ArtCache::get().failedDiskWrites(), failed + 1);
  int warnings = 0;
  for (const LogLine& line : Log::captured())
    warnings += line.level == LogLevel::Warning &&
                line.text.find("could not be written") != std::string::npos &&
                line.text.find(ArtCache::get().entryPath(a.key)) != std::string::npos;
  EXPECT_EQ(warnings, 1);

  // A picture larger than the whole budget is not kept (it would push out everything).
  use(dir_.str());
  ArtCache::get().setDiskBudget(kEntryBytes - 1);
  const Art big("big");
  big.take();
  EXPECT_FALSE(big.onDisk());
  EXPECT_EQ(ArtCache::get().failedDiskWrites(), failed + 1);
}

TEST_F(ArtCacheBudget, MakingRoomDeletesEntriesInTheSameOrder) {
  ArtCache& cache = ArtCache::get();
  std::vector<Art> phone;
  for (const char* tag : {"p1", "p2", "p3"}) phone.emplace_back(tag, 400);  // 640 KB each
  for (const Art& art : phone) art.take();
  cache.setScreenSize(kTablet);
  const Art tablet("t1", 400);
  tablet.take();
  // A save of 100 KB asks: 1.2 MB go, the other screen's oldest first.
  EXPECT_EQ(cache.makeRoom(100 * 1024), 2 * (40 + 400 * 400 * 4));
  EXPECT_FALSE(phone[0].onDisk() || phone[1].onDisk());
  EXPECT_TRUE(phone[2].onDisk() && tablet.onDisk());
  use("");
  EXPECT_EQ(cache.makeRoom(100 * 1024), 0u);  // no disk cache, nothing to give
}

// The whole story on a small disk: the art cache has filled it (with something else taking
// the last bytes), and a find of the child is still saved.
TEST_F(ArtCacheBudget, AChildsProgressIsSavedWhenTheCacheHasFilledTheDisk) {
  test::TempDirectory mountPoint;
  const std::string at = mountPoint.str();
  if (std::system(("mount -t tmpfs -o size=3m tmpfs '" + at + "' 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "no 3 MB tmpfs can be mounted here (that needs root): the disk-full run is "
                    "skipped; the room-making is tested without it above";
  struct Unmount {
    std::string at;
    ~Unmount() { std::system(("umount '" + at + "'").c_str()); }
  } unmount{at};
  std::filesystem::create_directories(at + "/art-cache");
  use(at + "/art-cache");
  Prefs::open(at);
  Prefs::setInt("InstrumentPlayed", 1);

  // The cache fills the disk: writes fail, are logged and leave nothing half written.
  const int failed = ArtCache::get().failedDiskWrites();
  for (int i = 0; ArtCache::get().failedDiskWrites() == failed && i < 40; ++i)
    Art("filler" + std::to_string(i), 200).take();
  ASSERT_GT(ArtCache::get().failedDiskWrites(), failed) << "the disk never filled";
  const uint64_t cacheBefore = ArtCache::get().diskBytes();
  // Another program takes what is left.
  {
    std::ofstream rest(at + "/other", std::ios::binary);
    const std::string block(4096, 'x');
    while (rest.write(block.data(), block.size())) {
    }
  }
  std::ofstream(at + "/probe") << "x";
  ASSERT_EQ(std::filesystem::file_size(at + "/probe"), 0u) << "the disk is not full";

  Log::clearCapture();
  Prefs::setInt("InstrumentPlayed", 2);
  Prefs::setInts({{"InstrumentPlayed", 3}, {"Drum", 1}});
  for (const LogLine& line : Log::captured()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  const uint64_t cacheAfter = ArtCache::get().diskBytes();
  EXPECT_LT(cacheAfter, cacheBefore);
  Prefs::close();
  Prefs::open(at);  // what is on the disk
  EXPECT_EQ(Prefs::getInt("InstrumentPlayed"), 3);
  EXPECT_EQ(Prefs::getInt("Drum"), 1);
  Prefs::close();
  std::cout << "art cache on the full 3 MB disk: " << cacheBefore / 1024 << " KB before the save, "
            << cacheAfter / 1024 << " KB after\n";
  use("");
}
