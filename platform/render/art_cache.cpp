#include "platform/render/art_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/services/browser_storage.h"

namespace tt {

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kWorkerThreads = false;
#else
constexpr bool kWorkerThreads = true;
#endif

// Bump when what a raster looks like changes (cropping, format), so old entries are not read.
constexpr uint64_t kRasterVersion = 2;
constexpr char kMagic[8] = {'T', 'T', 'A', 'R', 'T', '\0', '\1', '\0'};
constexpr size_t kHeaderSize = 8 + 8 + 4 + 4 + 8;

uint64_t fnv1a(const void* data, size_t size, uint64_t h = 1469598103934665603ull) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// A checksum of the pixels, a word at a time (entries are megabytes).
uint64_t pixelChecksum(const uint32_t* p, size_t count) {
  uint64_t h = 0x9e3779b97f4a7c15ull ^ count;
  size_t n = count / 2;
  for (size_t i = 0; i < n; ++i) {
    uint64_t w = uint64_t(p[2 * i]) | (uint64_t(p[2 * i + 1]) << 32);
    h = (h ^ w) * 0x100000001b3ull;
    h ^= h >> 29;
  }
  if (count % 2) h = (h ^ p[count - 1]) * 0x100000001b3ull;
  return h;
}

void put64(unsigned char* at, uint64_t v) {
  for (int i = 0; i < 8; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}
void put32(unsigned char* at, uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (8 * i));
}
uint64_t get64(const unsigned char* at) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | at[i];
  return v;
}
uint32_t get32(const unsigned char* at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | at[i];
  return v;
}

// The entry of `key`, when it is sound in every field.
bool readEntry(const std::string& path, ArtKey key, ArtImage& out, bool& existed) {
  existed = false;
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return false;
  existed = true;
  unsigned char h[kHeaderSize];
  bool ok = SDL_RWread(rw, h, 1, kHeaderSize) == kHeaderSize && std::memcmp(h, kMagic, 8) == 0 &&
            get64(h + 8) == key.content && int(get32(h + 16)) == key.width &&
            int(get32(h + 20)) == key.height;
  if (ok) {
    const size_t count = size_t(key.width) * size_t(key.height);
    const int64_t expected = int64_t(kHeaderSize + count * 4);
    ok = SDL_RWsize(rw) == expected;
    if (ok) {
      out.pixels.reset(new uint32_t[count]);
      ok = SDL_RWread(rw, out.pixels.get(), 4, count) == count &&
           pixelChecksum(out.pixels.get(), count) == get64(h + 24);
    }
  }
  SDL_RWclose(rw);
  if (!ok) {
    out.pixels.reset();
    return false;
  }
  out.width = key.width;
  out.height = key.height;
  out.fromDisk = true;
  return true;
}

void writeEntry(const std::string& path, ArtKey key, const ArtImage& image) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "wb");
  if (!rw) return;  // a read-only or full disk only costs the next start its time
  unsigned char h[kHeaderSize];
  std::memcpy(h, kMagic, 8);
  put64(h + 8, key.content);
  put32(h + 16, static_cast<uint32_t>(key.width));
  put32(h + 20, static_cast<uint32_t>(key.height));
  put64(h + 24, pixelChecksum(image.pixels.get(), image.count()));
  SDL_RWwrite(rw, h, 1, kHeaderSize);
  SDL_RWwrite(rw, image.pixels.get(), 4, image.count());
  SDL_RWclose(rw);
}

bool rasterise(const std::string& svg, ArtKey key, ArtImage& out) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) {  // no text at all
    out.error = SDL_GetError();
    return false;
  }
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, key.width, key.height);
  SDL_RWclose(rw);
  if (!surface) {
    out.error = IMG_GetError();
    return false;
  }
  // SDL_image rounds its float scale up and can add a column or row of nothing: cropped by
  // copying only width x height.
  out.width = key.width;
  out.height = key.height;
  out.pixels.reset(new uint32_t[out.count()]);
  if (surface->w < key.width || surface->h < key.height)
    std::memset(out.pixels.get(), 0, out.count() * 4);
  const int w = std::min(key.width, surface->w), h = std::min(key.height, surface->h);
  bool ok = SDL_ConvertPixels(w, h, surface->format->format, surface->pixels, surface->pitch,
                              SDL_PIXELFORMAT_ARGB8888, out.pixels.get(), key.width * 4) == 0;
  SDL_FreeSurface(surface);
  if (!ok) {
    out.error = SDL_GetError();
    out.pixels.reset();
    return false;
  }
  return true;
}

}  // namespace

ArtCache& ArtCache::get() {
  static ArtCache cache;
  return cache;
}

ArtCache::~ArtCache() {
  stopWorkers();
}

void ArtCache::stopWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Jobs not started are forgotten; asked for again, they are made anew.
    for (const std::shared_ptr<Job>& job : queue_) jobs_.erase(job->key);
    progress_.requested -= static_cast<int>(queue_.size());
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
  workers_.clear();
  std::lock_guard lock(mutex_);
  stopping_ = false;
}

uint64_t ArtCache::contentHash(const std::string& svg) {
  uint64_t h = fnv1a(&kRasterVersion, sizeof kRasterVersion);
  SDL_version v;
  SDL_IMAGE_VERSION(&v);
  h = fnv1a(&v, sizeof v, h);
  return fnv1a(svg.data(), svg.size(), h);
}

void ArtCache::setDiskFolder(std::string folder) {
  std::lock_guard lock(mutex_);
  folder_ = std::move(folder);
}

std::string ArtCache::diskFolder() const {
  std::lock_guard lock(mutex_);
  return folder_;
}

std::string ArtCache::entryPath(ArtKey key) const {
  std::string folder = diskFolder();
  if (folder.empty()) return "";
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d.art",
                static_cast<unsigned long long>(key.content), key.width, key.height);
  return folder + "/" + name;
}

bool ArtCache::hasWorkers() {
  return kWorkerThreads;
}

void ArtCache::startWorkers() {
  if (!kWorkerThreads || !workers_.empty()) return;
  // SDL keeps one shared, reference-counted description per pixel format. Made here, on the
  // thread that starts the workers, and kept for the run, those the workers' surfaces use
  // (SDL_image's SVG loader draws in RGBA32) are never made or freed by a worker, whose
  // reads of them would otherwise race with another worker making or freeing one.
  static SDL_PixelFormat* const kept[] = {SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32),
                                          SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888)};
  (void)kept;
  unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  unsigned count = std::min(8u, cores - 1);
  for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
}

ArtCache::State ArtCache::request(const std::shared_ptr<const std::string>& svg, ArtKey key) {
  std::lock_guard lock(mutex_);
  if (auto it = jobs_.find(key); it != jobs_.end()) {
    if (!it->second->finished) return State::Pending;
    return it->second->image.error.empty() ? State::Ready : State::Failed;
  }
  auto job = std::make_shared<Job>();
  job->svg = svg;
  job->key = key;
  jobs_[key] = job;
  queue_.push_back(job);
  ++progress_.requested;
  startWorkers();
  wake_.notify_one();
  return State::Pending;
}

ArtCache::State ArtCache::take(const std::shared_ptr<const std::string>& svg, ArtKey key,
                               ArtImage& out, bool wait) {
  request(svg, key);
  std::unique_lock lock(mutex_);
  auto it = jobs_.find(key);
  if (it == jobs_.end()) return State::Pending;  // cannot happen: just requested
  std::shared_ptr<Job> job = it->second;
  if (wait && !kWorkerThreads && !job->finished) {
    if (auto queued = std::find(queue_.begin(), queue_.end(), job); queued != queue_.end()) {
      queue_.erase(queued);
      run(job, lock);
    }
  }
  if (wait) finished_.wait(lock, [&] { return job->finished; });
  if (!job->finished) return State::Pending;
  if (!job->image.error.empty()) {
    out.error = job->image.error;
    return State::Failed;  // kept, so the failure is not retried every frame
  }
  out = std::move(job->image);
  jobs_.erase(key);
  return State::Ready;
}

void ArtCache::waitAll() {
  std::unique_lock lock(mutex_);
  if (!kWorkerThreads) {
    while (!queue_.empty()) {
      std::shared_ptr<Job> job = queue_.front();
      queue_.pop_front();
      run(job, lock);
    }
  }
  finished_.wait(lock, [&] { return queue_.empty() && running_ == 0; });
}

ArtProgress ArtCache::progress() const {
  std::lock_guard lock(mutex_);
  return progress_;
}

void ArtCache::resetProgress() {
  std::lock_guard lock(mutex_);
  int open = progress_.requested - progress_.finished;
  progress_ = {open, 0};
}

int ArtCache::rasterisedCount() const {
  std::lock_guard lock(mutex_);
  return rasterised_;
}
int ArtCache::decodedFromDiskCount() const {
  std::lock_guard lock(mutex_);
  return decoded_;
}
int ArtCache::rejectedDiskEntries() const {
  std::lock_guard lock(mutex_);
  return rejected_;
}

void ArtCache::dropUntaken() {
  std::lock_guard lock(mutex_);
  for (auto it = jobs_.begin(); it != jobs_.end();)
    if (it->second->finished && it->second->image.error.empty())
      it = jobs_.erase(it);
    else
      ++it;
}

void ArtCache::workOnMainThread(double seconds) {
  if (kWorkerThreads) return;
  const uint64_t start = SDL_GetPerformanceCounter();
  const double ticks = seconds * static_cast<double>(SDL_GetPerformanceFrequency());
  std::unique_lock lock(mutex_);
  while (!queue_.empty()) {
    std::shared_ptr<Job> job = queue_.front();
    queue_.pop_front();
    run(job, lock);
    if (static_cast<double>(SDL_GetPerformanceCounter() - start) >= ticks) break;
  }
}

void ArtCache::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) {
      // SDL keeps an error buffer for every thread that set an error (SDL_image does on a
      // bad SVG) and frees it on its own threads only.
      SDL_TLSCleanup();
      return;
    }
    std::shared_ptr<Job> job = queue_.front();
    queue_.pop_front();
    run(job, lock);
  }
}

void ArtCache::run(std::shared_ptr<Job> job, std::unique_lock<std::mutex>& lock) {
  ++running_;
  const std::string folder = folder_;
  lock.unlock();
  make(*job, folder);
  lock.lock();
  job->finished = true;
  --running_;
  ++progress_.finished;
  finished_.notify_all();
}

void ArtCache::make(Job& job, const std::string& folder) {
  std::string path;
  if (!folder.empty()) {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.art",
                  static_cast<unsigned long long>(job.key.content), job.key.width, job.key.height);
    path = folder + "/" + name;
    bool existed = false;
    if (readEntry(path, job.key, job.image, existed)) {
      std::lock_guard lock(mutex_);
      ++decoded_;
      return;
    }
    if (existed) {
      std::lock_guard lock(mutex_);
      ++rejected_;
    }
  }
  if (!rasterise(*job.svg, job.key, job.image)) return;
  {
    std::lock_guard lock(mutex_);
    ++rasterised_;
  }
  if (!path.empty()) {
    writeEntry(path, job.key, job.image);
    BrowserStorage::changed();
  }
}

}  // namespace tt
