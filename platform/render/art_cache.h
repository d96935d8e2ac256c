// Rasterised vector art: SVG sprites drawn into pixels on worker threads, never on the main
// thread, and kept on disk so that a second start or a return to a scene decodes instead of
// rasterising.
//
// Rules:
// - An image is named by the SVG text's content (a 64-bit hash that also covers the raster
//   code's version) and its pixel size. Requests for the same image while it is being made
//   share one job.
// - Workers: one per core but one, at most 8, started at the first request. Each job reads
//   the disk entry if there is one and it is sound, else rasterises and writes the entry.
// - Where there are no threads (the browser build): jobs wait in the queue; take(wait) and
//   waitAll() make what they wait for at once, and workOnMainThread() makes queued jobs
//   within a time budget, once per frame, so art asked for during play still arrives.
// - Disk entries ("<content>-<w>x<h>.art" in diskFolder(), memory only when it is "") carry
//   the content hash, the size, a checksum of the pixels and the screen size they were made
//   for; an entry that does not match in every field (torn write, another version, a flipped
//   bit) is rebuilt and rewritten, never shown (decodeEntry). Entries are read with the one
//   reader (small_file.h) and written through SDL_RWops; every write is checked, and one that
//   fails is logged and its remains deleted.
// - The disk entries keep within a budget (setDiskBudget; project.json's
//   "artCacheMegabytes", 96 by default): after each write the entries made for another
//   screen size go first, then the least recently used (a use refreshes the file's time, so
//   the order holds across runs). An entry larger than the whole budget is not kept.
// - Progress wins over art: when a save (DurableFile::replace) finds the disk full, the
//   cache deletes entries in the same order to make room for it (makeRoom), and the save is
//   tried again.
// - A finished image stays in memory until a sprite takes it (its texture is then made on
//   the main thread, which is only an upload).
// - progress() counts the jobs asked for and finished since the last resetProgress(): what a
//   loading screen's bar can follow (see art_preload.h).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tt {

struct ArtKey {
  uint64_t content = 0;
  int width = 0, height = 0;
  bool operator<(const ArtKey& o) const {
    if (content != o.content) return content < o.content;
    if (width != o.width) return width < o.width;
    return height < o.height;
  }
};

// Pixels of one finished image: rows top first, SDL_PIXELFORMAT_ARGB8888 (what SDL's
// renderers keep, so making the texture is a plain copy). Not zeroed before being filled:
// images are megabytes.
struct ArtImage {
  int width = 0, height = 0;
  std::unique_ptr<uint32_t[]> pixels;
  size_t count() const { return size_t(width) * size_t(height); }
  std::string error;      // set when the image could not be made
  bool fromDisk = false;  // decoded from the disk cache rather than rasterised
};

// The screen (pixels) an entry was made for.
struct ArtScreen {
  int width = 0, height = 0;
  bool operator==(const ArtScreen& o) const { return width == o.width && height == o.height; }
};

struct ArtProgress {
  int requested = 0;
  int finished = 0;
  float fraction() const { return requested == 0 ? 1.0f : float(finished) / float(requested); }
  bool done() const { return finished >= requested; }
};

class ArtCache {
 public:
  enum class State { Pending, Ready, Failed };

  static ArtCache& get();
  // The 64-bit content hash of SVG text (with the raster code's version mixed in).
  static uint64_t contentHash(const std::string& svg);

  // "" turns the disk cache off (the default).
  void setDiskFolder(std::string folder);
  std::string diskFolder() const;
  // The most the disk entries take together, in bytes.
  static constexpr uint64_t kDefaultDiskBudget = uint64_t(96) << 20;
  void setDiskBudget(uint64_t bytes);
  uint64_t diskBudget() const;
  // The screen size the art is drawn for now (the renderer's target): new entries are
  // marked with it, and entries of other sizes are the first to go.
  void setScreenSize(ArtScreen screen);
  // The bytes the disk entries take now.
  uint64_t diskBytes();
  // Deletes entries (others' screen size first, then the least recently used) until at
  // least about twice `bytes` are free or none is left; returns the bytes deleted.
  uint64_t makeRoom(uint64_t bytes);

  // The picture of `key` in the bytes of a disk entry when they are sound in every field,
  // with the screen it was made for in *screen; false for anything else (any bytes at all).
  static bool decodeEntry(std::string_view bytes, ArtKey key, ArtImage& out,
                          ArtScreen* screen = nullptr);

  // Asks for `svg` at width x height and returns at once (Ready when it is already made).
  State request(const std::shared_ptr<const std::string>& svg, ArtKey key);
  // The finished image, moved out (Ready), or Pending / Failed (`out.error` says why).
  // With `wait`, blocks until the job has finished (the work is still a worker's).
  State take(const std::shared_ptr<const std::string>& svg, ArtKey key, ArtImage& out, bool wait);
  // Blocks until every job asked for has finished.
  void waitAll();
  // Without worker threads: makes queued jobs for about `seconds` (at least one), returns
  // at once when there are workers. The renderer calls it at the start of every frame.
  void workOnMainThread(double seconds);
  // Whether jobs run on worker threads (false in the browser build).
  static bool hasWorkers();

  ArtProgress progress() const;
  void resetProgress();

  // Counters since the start of the run (benchmarks, tests).
  int rasterisedCount() const;
  int decodedFromDiskCount() const;
  int rejectedDiskEntries() const;
  int failedDiskWrites() const;
  int evictedDiskEntries() const;

  // Drops finished images nobody took (a scene that was left before drawing them).
  void dropUntaken();
  // Forgets the jobs not started, lets the running ones finish (their entries are written
  // whole) and joins the workers; the next request starts them again. The runner calls it
  // when a run ends, so no worker is left for the program's exit.
  void stopWorkers();

  // The entry file of a key (for tests that damage it).
  std::string entryPath(ArtKey key) const;

  ~ArtCache();

 private:
  struct Job {
    std::shared_ptr<const std::string> svg;
    ArtKey key;
    bool finished = false;
    ArtImage image;
  };
  ArtCache() = default;
  void startWorkers();
  void work();
  // Makes `job`, taken off the queue by the caller (under the lock, which it releases).
  void run(std::shared_ptr<Job> job, std::unique_lock<std::mutex>& lock);
  void make(Job& job, const std::string& folder);
  // The disk entries of one folder as the budget sees them.
  struct DiskEntry {
    uint64_t bytes = 0;
    int64_t lastUse = 0;  // file-clock ticks
    ArtScreen screen;
  };
  // With diskMutex_ held: reads the folder's entries once (again after a folder change).
  void indexDisk(const std::string& folder);
  // An entry read or written now.
  void noteUse(const std::string& folder, const std::string& name, uint64_t bytes,
               ArtScreen screen);
  // With diskMutex_ held: deletes entries in their order until `atLeast` bytes are gone or
  // no more than `downTo` are left.
  uint64_t evict(const std::string& folder, uint64_t atLeast, uint64_t downTo);

  mutable std::mutex mutex_;
  std::condition_variable wake_;      // workers: a job was queued / stop
  std::condition_variable finished_;  // waiters: a job finished
  std::deque<std::shared_ptr<Job>> queue_;
  std::map<ArtKey, std::shared_ptr<Job>> jobs_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
  std::string folder_;
  ArtProgress progress_;
  int running_ = 0;
  int rasterised_ = 0, decoded_ = 0, rejected_ = 0, failedWrites_ = 0;

  mutable std::mutex diskMutex_;  // the index below; never held while mutex_ is taken
  std::map<std::string, DiskEntry> diskIndex_;
  std::optional<std::string> indexedFolder_;
  uint64_t diskBytes_ = 0;
  uint64_t budget_ = kDefaultDiskBudget;
  ArtScreen screen_;
  int evicted_ = 0;
};

}  // namespace tt
