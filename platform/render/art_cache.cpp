/*
 * Turns SVG text into ARGB pixels through a queue of jobs, with a disk folder as second level
 * behind the jobs in memory. request() files a job, a worker or the waiting caller passes it
 * through run() to make(), and take() moves the finished picture out. make() tries the disk entry
 * first and falls back to rasterising, then writes the entry and evicts down to the budget. Jobs,
 * queue and most counters are guarded by mutex_, the disk index, budget and screen by diskMutex_;
 * the two are taken one after the other, never nested. Slow work such as reading, drawing and
 * writing runs with mutex_ released.
 */
#include "platform/render/art_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/log.h"
#include "platform/services/browser_storage.h"
#include "platform/services/durable_file.h"
#include "platform/services/small_file.h"

namespace tt {

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// Emscripten without pthreads cannot start a std::thread, so jobs there run inside take(),
// waitAll() and workOnMainThread().
constexpr bool kWorkerThreads = false;
#else
constexpr bool kWorkerThreads = true;
#endif

// Bump when what a raster looks like changes (cropping, format), so old entries are not read.
constexpr uint64_t kRasterVersion = 2;
// Entry: magic, content hash, width, height, pixel checksum, the screen it was made for.
constexpr char kMagic[8] = {'T', 'T', 'A', 'R', 'T', '\0', '\2', '\0'};
// 40 bytes: magic at 0, content hash at 8, width at 16, height at 20, checksum at 24, screen at 32
// and 36. The writer and both readers use these offsets as literals, so they must change together.
constexpr size_t kHeaderSize = 8 + 8 + 4 + 4 + 8 + 4 + 4;
constexpr const char* kEntrySuffix = ".art";

// Passing an earlier result as h continues that hash, which is how contentHash() chains several
// inputs into one value.
uint64_t fnv1a(const void* data, size_t size, uint64_t h = 1469598103934665603ull) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// A checksum of the pixels, a word at a time (entries are megabytes).
uint64_t pixelChecksum(const uint32_t* p, size_t count) {
  // The count is part of the seed, so runs of different length start from different states. With 5
  // pixels the loop takes the pairs (0,1) and (2,3), and pixel 4 is mixed in alone afterwards.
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

// Lowest byte first whatever the machine's own order: put32 of 0x01020304 stores 04 03 02 01.
// get64 and get32 rebuild the value from the highest byte down.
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

// The bytes of an entry: the header, then the pixels.
bool writeEntry(const std::string& path, ArtKey key, const ArtImage& image, ArtScreen screen,
                std::string& why) {
  // Something else at the name (a FIFO would hold the writer forever): ours to clear.
  if (std::string notAFile = whyNotAFile(path); !notAFile.empty()) {
    // remove() does not delete a directory that still has contents, so the name is looked at again
    // and the write given up if it is still taken.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    if (!whyNotAFile(path).empty()) {
      why = notAFile;
      return false;
    }
  }
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "wb");
  if (!rw) {
    why = SDL_GetError();
    return false;
  }
  unsigned char h[kHeaderSize];
  std::memcpy(h, kMagic, 8);
  put64(h + 8, key.content);
  put32(h + 16, static_cast<uint32_t>(key.width));
  put32(h + 20, static_cast<uint32_t>(key.height));
  put64(h + 24, pixelChecksum(image.pixels.get(), image.count()));
  put32(h + 32, static_cast<uint32_t>(screen.width));
  put32(h + 36, static_cast<uint32_t>(screen.height));
  bool ok = SDL_RWwrite(rw, h, 1, kHeaderSize) == kHeaderSize &&
            SDL_RWwrite(rw, image.pixels.get(), 4, image.count()) == image.count();
  if (!ok) why = SDL_GetError();
  // Buffered bytes may reach the disk only at the close, so a full disk can show up here first. An
  // earlier error message is kept.
  if (SDL_RWclose(rw) != 0 && ok) {
    why = SDL_GetError();
    ok = false;
  }
  if (!ok) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);  // a torn entry would only be rejected later
  }
  return ok;
}

// The screen size an entry was made for, from its header; {0, 0} when it has none.
ArtScreen screenOfEntry(const std::filesystem::path& path) {
  // Reads just the header, so indexing a folder does not load megabytes of pixels. Only the magic
  // is checked here; the checksum waits until decodeEntry().
  SDL_RWops* rw = SDL_RWFromFile(path.string().c_str(), "rb");
  if (!rw) return {};
  unsigned char h[kHeaderSize];
  const bool ok =
      SDL_RWread(rw, h, 1, kHeaderSize) == kHeaderSize && std::memcmp(h, kMagic, 8) == 0;
  SDL_RWclose(rw);
  if (!ok) return {};
  return {int(get32(h + 32)), int(get32(h + 36))};
}

// The content is padded to 16 hex digits: content 0x1f at 64x32 gives
// "000000000000001f-64x32.art". The longest possible name stays well within the 64 bytes.
std::string entryName(ArtKey key) {
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d%s", static_cast<unsigned long long>(key.content),
                key.width, key.height, kEntrySuffix);
  return name;
}

// What the art cache gives up when a save of the child's progress finds the disk full.
bool freeArtCacheSpace(size_t bytes) {
  return ArtCache::get().makeRoom(bytes) > 0;
}

// On failure out.error holds the reason; request() and take() tell a failed job from a good one by
// that text alone.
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
  // The new array is not initialised, so when the surface is smaller than asked, the part it does
  // not cover must be cleared to transparent first.
  if (surface->w < key.width || surface->h < key.height)
    std::memset(out.pixels.get(), 0, out.count() * 4);
  // For a key of 100x50 and a surface of 101x50, 100 columns are converted; the source pitch steps
  // over the extra one, and the target rows stay exactly 100 pixels apart.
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

// Destroying a std::thread that is still joinable ends the program, so the workers are joined
// before the members go.
ArtCache::~ArtCache() {
  stopWorkers();
}

void ArtCache::stopWorkers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Jobs not started are forgotten; asked for again, they are made anew.
    for (const std::shared_ptr<Job>& job : queue_) jobs_.erase(job->key);
    // Forgotten jobs will never count as finished, so they leave the total too: 10 requested with
    // 3 still queued becomes 7, and done() can still be reached.
    progress_.requested -= static_cast<int>(queue_.size());
    queue_.clear();
  }
  wake_.notify_all();
  // Joined without mutex_, because a worker in the middle of a job needs it to report the job
  // finished and then to see stopping_.
  for (std::thread& t : workers_) t.join();
  workers_.clear();
  // Cleared only after all workers are gone, so that those started by a later request do not quit
  // at once.
  std::lock_guard lock(mutex_);
  stopping_ = false;
}

// The version of SDL_image's headers is hashed as well, so a build against another release gives
// new names and does not pick up pictures drawn by the old one.
uint64_t ArtCache::contentHash(const std::string& svg) {
  uint64_t h = fnv1a(&kRasterVersion, sizeof kRasterVersion);
  SDL_version v;
  SDL_IMAGE_VERSION(&v);
  h = fnv1a(&v, sizeof v, h);
  return fnv1a(svg.data(), svg.size(), h);
}

// `out` and `screen` are written only after the last check, so a rejected entry leaves the
// caller's image as it was. The length test comes first and keeps the header reads in bounds.
bool ArtCache::decodeEntry(std::string_view bytes, ArtKey key, ArtImage& out, ArtScreen* screen) {
  const auto* h = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < kHeaderSize || std::memcmp(h, kMagic, 8) != 0 || get64(h + 8) != key.content ||
      int(get32(h + 16)) != key.width || int(get32(h + 20)) != key.height || key.width <= 0 ||
      key.height <= 0)
    return false;
  const size_t count = size_t(key.width) * size_t(key.height);
  // The length must match exactly, neither short nor long: a 64x32 picture takes 40 + 64 * 32 * 4
  // = 8232 bytes.
  if (bytes.size() != kHeaderSize + count * 4) return false;
  auto pixels = std::unique_ptr<uint32_t[]>(new uint32_t[count]);
  std::memcpy(pixels.get(), h + kHeaderSize, count * 4);
  if (pixelChecksum(pixels.get(), count) != get64(h + 24)) return false;
  out.pixels = std::move(pixels);
  out.width = key.width;
  out.height = key.height;
  out.fromDisk = true;
  if (screen) *screen = {int(get32(h + 32)), int(get32(h + 36))};
  return true;
}

void ArtCache::setDiskFolder(std::string folder) {
  {
    std::lock_guard lock(mutex_);
    folder_ = std::move(folder);
  }
  std::lock_guard disk(diskMutex_);
  // The index is dropped even when the same folder is set again; the next call that needs it reads
  // the folder afresh.
  diskIndex_.clear();
  diskBytes_ = 0;
  indexedFolder_.reset();
  // Registered once, for the run: with no folder it frees nothing.
  static const bool registered = (DurableFile::setMakeRoom(freeArtCacheSpace), true);
  (void)registered;
}

// Deletes nothing by itself: a smaller budget takes effect after the next entry is written.
void ArtCache::setDiskBudget(uint64_t bytes) {
  std::lock_guard disk(diskMutex_);
  budget_ = bytes;
}

uint64_t ArtCache::diskBudget() const {
  std::lock_guard disk(diskMutex_);
  return budget_;
}

void ArtCache::setScreenSize(ArtScreen screen) {
  std::lock_guard disk(diskMutex_);
  screen_ = screen;
}

uint64_t ArtCache::diskBytes() {
  // Fetched before diskMutex_ is locked, since diskFolder() takes mutex_ and the two must not
  // nest.
  const std::string folder = diskFolder();
  std::lock_guard disk(diskMutex_);
  indexDisk(folder);
  return diskBytes_;
}

void ArtCache::indexDisk(const std::string& folder) {
  // An unset indexedFolder_ means nothing has been read yet, which differs from an indexed folder
  // named "".
  if (indexedFolder_ && *indexedFolder_ == folder) return;
  diskIndex_.clear();
  diskBytes_ = 0;
  indexedFolder_ = folder;
  if (folder.empty()) return;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::filesystem::path& path = it->path();
    std::error_code fileError;
    // Only regular files with the entry suffix enter the index, so eviction never touches anything
    // else in the folder.
    if (path.extension() != kEntrySuffix || !it->is_regular_file(fileError)) continue;
    DiskEntry e;
    e.bytes = it->file_size(fileError);
    e.lastUse = it->last_write_time(fileError).time_since_epoch().count();
    e.screen = screenOfEntry(path);
    diskIndex_[path.filename().string()] = e;
    diskBytes_ += e.bytes;
  }
}

void ArtCache::noteUse(const std::string& folder, const std::string& name, uint64_t bytes,
                       ArtScreen screen) {
  std::lock_guard disk(diskMutex_);
  indexDisk(folder);
  const auto now = std::filesystem::file_time_type::clock::now();
  DiskEntry& e = diskIndex_[name];
  // Adds the change in size. A new name starts at 0 bytes; for a smaller rewrite, say 500 to 300,
  // the unsigned difference wraps, and the sum still comes out 200 lower.
  diskBytes_ += bytes - e.bytes;
  e.bytes = bytes;
  e.screen = screen;
  e.lastUse = now.time_since_epoch().count();
  // The file's time keeps the order for the next run.
  std::error_code ignored;
  std::filesystem::last_write_time(std::filesystem::path(folder) / name, now, ignored);
}

uint64_t ArtCache::evict(const std::string& folder, uint64_t atLeast, uint64_t downTo) {
  uint64_t freed = 0;
  // Stops at whichever limit is met first. With 100 bytes used, downTo 96 and entries of 3 bytes,
  // two go: 97 is still above the limit, 94 is not.
  while (!diskIndex_.empty() && freed < atLeast && diskBytes_ > downTo) {
    // Entries made for another screen size first, then the least recently used.
    auto victim = std::min_element(diskIndex_.begin(), diskIndex_.end(), [&](auto& a, auto& b) {
      // min_element picks the entry that sorts first, so one made for another screen counts as
      // smaller than any made for this one; lastUse decides only between entries on the same side.
      const bool aHere = a.second.screen == screen_, bHere = b.second.screen == screen_;
      if (aHere != bHere) return !aHere;
      return a.second.lastUse < b.second.lastUse;
    });
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(folder) / victim->first, ec);
    freed += victim->second.bytes;
    diskBytes_ -= victim->second.bytes;
    diskIndex_.erase(victim);
    ++evicted_;
  }
  if (freed > 0) BrowserStorage::changed();
  return freed;
}

uint64_t ArtCache::makeRoom(uint64_t bytes) {
  const std::string folder = diskFolder();
  if (folder.empty()) return 0;
  std::lock_guard disk(diskMutex_);
  indexDisk(folder);
  // Twice what is asked and a megabyte: blocks and the file system's own records take room.
  const uint64_t freed = evict(folder, bytes * 2 + (uint64_t(1) << 20), 0);
  if (freed > 0)
    Log::warning("The disk is full: " + std::to_string(freed >> 10) +
                 " KB of drawn art deleted from the art cache to save the game's progress");
  return freed;
}

std::string ArtCache::diskFolder() const {
  std::lock_guard lock(mutex_);
  return folder_;
}

std::string ArtCache::entryPath(ArtKey key) const {
  std::string folder = diskFolder();
  if (folder.empty()) return "";
  return folder + "/" + entryName(key);
}

bool ArtCache::hasWorkers() {
  return kWorkerThreads;
}

void ArtCache::startWorkers() {
  // Called with mutex_ held on every new job, so it must cost nothing once the workers exist. New
  // threads block on that mutex until request() returns.
  if (!kWorkerThreads || !workers_.empty()) return;
  // SDL keeps one shared, reference-counted description per pixel format. Made here, on the
  // thread that starts the workers, and kept for the run, those the workers' surfaces use
  // (SDL_image's SVG loader draws in RGBA32) are never made or freed by a worker, whose
  // reads of them would otherwise race with another worker making or freeing one.
  static SDL_PixelFormat* const kept[] = {SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32),
                                          SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888)};
  (void)kept;
  // hardware_concurrency() may return 0 when the number is unknown; the floor of 2 still yields
  // one worker. 4 cores give 3 workers, 16 give 8.
  unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  unsigned count = std::min(8u, cores - 1);
  for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
}

// A key already in jobs_ is answered from its state, and a failed one stays there, so it is not
// drawn again. Once take() has moved a picture out, the key is unknown again and a new request
// makes a new job.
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
  // Our own reference keeps the job alive while run() or the wait below releases the lock and
  // others may change jobs_.
  std::shared_ptr<Job> job = it->second;
  if (wait && !kWorkerThreads && !job->finished) {
    if (auto queued = std::find(queue_.begin(), queue_.end(), job); queued != queue_.end()) {
      // run() expects a job that is already off the queue; left in, it would be made a second
      // time.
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
  // Erased by key and not through `it`, which was found before the lock could be released.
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
  // An empty queue is not enough, as a job taken off it may still be in the making. run() raises
  // running_ under the same lock as the removal, so no job slips between the two conditions.
  finished_.wait(lock, [&] { return queue_.empty() && running_ == 0; });
}

ArtProgress ArtCache::progress() const {
  std::lock_guard lock(mutex_);
  return progress_;
}

void ArtCache::resetProgress() {
  std::lock_guard lock(mutex_);
  // Jobs still open carry over into the new count: 10 requested and 7 finished becomes 3 requested
  // and 0 finished.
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

// Pending jobs stay because someone still has to finish them, and failed ones stay so that the
// failure is remembered.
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
    // The clock is read after each job, so even a budget of 0 makes one, and a long job can
    // overrun the budget.
    if (static_cast<double>(SDL_GetPerformanceCounter() - start) >= ticks) break;
  }
}

void ArtCache::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    // Checked before the queue, so a stop wins over any job still waiting.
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

// Entered and left with the lock held. The by-value pointer keeps the job alive, and the folder is
// copied under the lock because setDiskFolder() may change it meanwhile.
void ArtCache::run(std::shared_ptr<Job> job, std::unique_lock<std::mutex>& lock) {
  ++running_;
  const std::string folder = folder_;
  lock.unlock();
  make(*job, folder);
  lock.lock();
  // Set under the lock and only after make() is done: other threads read job->image only once they
  // have seen this flag, which is why make() can fill it unlocked.
  job->finished = true;
  --running_;
  ++progress_.finished;
  // Wakes everyone, since several take() calls may wait for different jobs and waitAll() for all
  // of them.
  finished_.notify_all();
}

void ArtCache::make(Job& job, const std::string& folder) {
  std::string path, name;
  if (!folder.empty()) {
    name = entryName(job.key);
    path = folder + "/" + name;
    std::string bytes, why;
    const SmallFileRead read = readFile(path, FileKind::ArtCacheEntry, bytes, why);
    ArtScreen madeFor;
    if (read == SmallFileRead::Read && decodeEntry(bytes, job.key, job.image, &madeFor)) {
      // The entry keeps the screen size from its header, so using it on another screen refreshes
      // its time but not its mark.
      noteUse(folder, name, bytes.size(), madeFor);
      std::lock_guard lock(mutex_);
      ++decoded_;
      return;
    }
    // A missing entry is the normal first run and is not counted. A file that was read but failed
    // decoding counts as rejected without a log line.
    if (read != SmallFileRead::Missing) {
      if (read != SmallFileRead::Read) Log::warning(readError(path, why) + "; drawn again");
      std::lock_guard lock(mutex_);
      ++rejected_;
    }
  }
  if (!rasterise(*job.svg, job.key, job.image)) return;
  {
    std::lock_guard lock(mutex_);
    ++rasterised_;
  }
  if (path.empty()) return;
  const uint64_t bytes = kHeaderSize + uint64_t(job.image.count()) * 4;
  ArtScreen screen;
  {
    std::lock_guard disk(diskMutex_);
    if (bytes > budget_) return;  // would push out everything else: drawn again next time
    // Copied once, so the header and the index carry the same size even if setScreenSize() is
    // called during the write.
    screen = screen_;
  }
  std::string why;
  if (!writeEntry(path, job.key, job.image, screen, why)) {
    Log::warning("Art-cache entry \"" + path + "\" could not be written: " + why);
    std::lock_guard lock(mutex_);
    ++failedWrites_;
    // Only the disk copy is lost; the picture in job.image is complete and the job still ends as
    // Ready.
    return;
  }
  noteUse(folder, name, bytes, screen);
  {
    std::lock_guard disk(diskMutex_);
    // With no amount to reach, only the budget ends this. The new entry was just noted as the
    // latest use, so among entries for the same screen it is the last to go.
    evict(folder, UINT64_MAX, budget_);
  }
  BrowserStorage::changed();
}

int ArtCache::failedDiskWrites() const {
  std::lock_guard lock(mutex_);
  return failedWrites_;
}

int ArtCache::evictedDiskEntries() const {
  // evict() counts under diskMutex_, so this counter is read under that lock and not under mutex_
  // like the others.
  std::lock_guard disk(diskMutex_);
  return evicted_;
}

}  // namespace tt
