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
//   the content hash, the size and a checksum of the pixels; an entry that does not match in
//   every field (torn write, another version, a flipped bit) is rebuilt and rewritten, never
//   shown. Files are read and written only through SDL_RWops.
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
#include <string>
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
  int rasterised_ = 0, decoded_ = 0, rejected_ = 0;
};

}  // namespace tt
