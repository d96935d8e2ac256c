/*
 * Keeps named JSON saves in memory and mirrors them to files, normally through one background
 * thread. The main thread answers from `known` and `removed`, and puts disk work into `pending`,
 * which the worker empties one path at a time, encoding and writing with the lock released.
 * Reading happens on the calling thread: the main file first, then its previous copy, with
 * unusable files renamed out of the way. `good` links the two sides, since it decides whether the
 * file being replaced deserves to become the previous copy. open starts the worker, and close
 * drains the queue before joining it.
 */
#include "platform/services/save_store.h"

#include <cctype>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "platform/log.h"
#include "platform/services/browser_storage.h"
#include "platform/services/durable_file.h"
#include "platform/services/save_file_format.h"
#include "platform/services/small_file.h"

namespace tt {

namespace {

#if defined(__EMSCRIPTEN__)
constexpr bool kWorkerThread = false;
#else
constexpr bool kWorkerThread = true;
#endif

// A file name from a scene name: letters, digits, '-' and '_' kept, anything else '_'.
std::string fileNameOf(const std::string& name) {
  // The character is unsigned because isalnum is undefined for negative values. "Cave 2" becomes
  // "Cave_2.save".
  std::string out;
  for (unsigned char c : name)
    out += (std::isalnum(c) || c == '-' || c == '_') ? static_cast<char>(c) : '_';
  return out + ".save";
}

// Renames a bad file to the first free "<path>.<reason>-N"; "" when that failed.
std::string setAside(const std::string& path, const std::string& reason) {
  std::error_code ec;
  for (int n = 1; n < 100000; ++n) {
    const std::string candidate = path + "." + reason + "-" + std::to_string(n);
    // symlink_status does not follow links, so a dangling link also counts as a taken name. A
    // candidate whose status cannot be determined is passed over too.
    if (std::filesystem::symlink_status(candidate, ec).type() !=
        std::filesystem::file_type::not_found)
      continue;
    std::filesystem::rename(path, candidate, ec);
    return ec ? std::string() : candidate;
  }
  return {};
}

// The fields above the mutex belong to the main thread and the worker does not touch them. While
// the worker runs, the ones below are used under the mutex.
struct Store {
  std::string folder;  // "" in memory only
  bool writable = true;
  std::map<std::string, SaveStore::Loaded> known;  // read or written in this run
  std::set<std::string> removed;                   // removed in this run, not written since

  // Shared with the worker.
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  // Keyed by path, so a later write or removal replaces one still waiting for the same file.
  std::map<std::string, Json> pending;  // path -> contents (null: remove the file)
  std::set<std::string> good;           // paths known to hold a good save
  // Set while the worker handles an entry it has already taken out of `pending`; without it flush
  // would see an empty queue and return in the middle of a write.
  bool busy = false;
  bool stop = false;
  long done = 0;
  std::thread worker;
};

Store& store() {
  static Store s;
  return s;
}

// Deletes a save and its previous copy.
void removeFile(const std::string& path) {
  std::error_code ec;
  for (const std::string& p : {path, path + SaveStore::kPreviousSuffix}) {
    std::filesystem::remove(p, ec);
    if (ec) Log::error("Saves: could not remove " + p + " (" + ec.message() + ")");
  }
  BrowserStorage::changed();
}

// Writes one file (null contents: removes it); the caller holds no lock.
void writeFile(Store& s, const std::string& path, const Json& contents, bool keepPrevious) {
  // Null is the queue's mark for a removal, so it must be handled before anything is encoded.
  if (contents.is_null()) return removeFile(path);
  const std::string text =
      SaveFileFormat::encode(contents.dump(-1, ' ', false, Json::error_handler_t::replace));
  std::error_code ec;
  // Only a file known to be good is moved to the previous copy; otherwise a bad one would
  // overwrite the last usable save. Between this rename and the replace the main path is missing,
  // and a read then falls back to the previous copy.
  if (keepPrevious) {
    std::filesystem::rename(path, path + SaveStore::kPreviousSuffix, ec);
    if (ec)
      Log::warning("Saves: could not keep " + path + " as the previous copy (" + ec.message() +
                   ")");
  }
  std::string error;
  if (!DurableFile::replace(path, text, &error))
    Log::error("Saves: could not write " + path + " (" + error + ")");
  BrowserStorage::changed();
}

// Runs until `stop` is set and the queue is empty; entries still pending at that moment are
// written first, because `stop` is looked at only when nothing is left.
void work(Store& s) {
  std::unique_lock lock(s.mutex);
  for (;;) {
    s.wake.wait(lock, [&] { return s.stop || !s.pending.empty(); });
    if (s.pending.empty()) {
      if (s.stop) return;
      continue;
    }
    // Taking the node out under the lock lets the slow file work run unlocked. A write of the same
    // path made meanwhile queues a new entry instead of changing the one in use.
    auto node = s.pending.extract(s.pending.begin());
    const bool keepPrevious = s.good.count(node.key()) != 0;
    s.busy = true;
    lock.unlock();
    const bool removing = node.mapped().is_null();
    writeFile(s, node.key(), node.mapped(), keepPrevious);
    lock.lock();
    if (removing)
      s.good.erase(node.key());
    else
      s.good.insert(node.key());
    s.busy = false;
    ++s.done;
    // flush waits for the whole queue, so waking it after each entry would be pointless while
    // others remain.
    if (s.pending.empty()) s.idle.notify_all();
  }
}

void stopWorker(Store& s) {
  if (!s.worker.joinable()) return;
  {
    std::lock_guard lock(s.mutex);
    s.stop = true;
  }
  s.wake.notify_all();
  s.worker.join();
  // Reset so that a worker started by a later open does not quit at once. No lock is needed, as
  // the thread has been joined.
  s.stop = false;
}

// One file's contents, or nullopt (missing, or set aside with a log line).
std::optional<SaveStore::Loaded> readFile(const std::string& path) {
  std::string text, why;
  std::string reason;
  // The four-argument call is a different overload, which fetches the raw bytes; this function
  // judges them.
  switch (readFile(path, FileKind::Save, text, why)) {
    case SmallFileRead::Missing:
      return std::nullopt;
    case SmallFileRead::NotRegular:
      reason = "not-a-file";
      break;
    case SmallFileRead::TooLarge:
      reason = "too-large";
      break;
    case SmallFileRead::Unreadable:
      reason = "unreadable";
      break;
    case SmallFileRead::Read: {
      std::string detail;
      // On refusal decode fills `reason`, which becomes part of the new file name, and `why`,
      // which goes to the log.
      if (const auto contents = SaveFileFormat::decode(text, reason, why)) {
        Json parsed = Json::parse(contents->text, nullptr, /*allow_exceptions=*/false);
        if (!parsed.is_discarded() && parsed.is_object())
          return SaveStore::Loaded{contents->version, std::move(parsed)};
        reason = "json";
        why = "its contents are not a JSON object";
      }
      break;
    }
  }
  const std::string aside = setAside(path, reason);
  if (aside.empty())
    Log::error("Saves: " + path + " cannot be used (" + why + ") nor set aside; not read");
  else
    Log::error("Saves: " + path + " cannot be used (" + why + "); set aside as " + aside);
  return std::nullopt;
}

}  // namespace

// Any store open before is flushed and closed first. If the folder cannot be used, `folder` stays
// empty, and that is what keeps the store in memory only.
void SaveStore::open(const std::string& dataDirectory, bool writable) {
  close();
  Store& s = store();
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::path(dataDirectory) / kFolder;
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder, ec)) {
    Log::error("Saves: cannot use the folder " + folder.string() + "; saving in memory only");
    return;
  }
  s.writable = writable;
  // Temporary files left by a crash hold nothing the saves need (the owner's to remove).
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!writable) break;
    const std::string file = entry.path().string();
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".tmp") == 0)
      std::filesystem::remove(entry.path(), ec);
  }
  s.folder = folder.string();
  // Started last, once the folder is settled and the cleanup of temporary files is over.
  if (kWorkerThread) s.worker = std::thread([&s] { work(s); });
}

// The order matters: queued writes finish, the worker ends, and only then is the state cleared for
// the next open.
void SaveStore::close() {
  Store& s = store();
  flush();
  stopWorker(s);
  s.folder.clear();
  s.writable = true;
  s.known.clear();
  s.removed.clear();
  std::lock_guard lock(s.mutex);
  s.good.clear();
  s.done = 0;
}

bool SaveStore::onDisk() {
  return !store().folder.empty();
}

void SaveStore::setWritable(bool writable) {
  store().writable = writable;
}

std::string SaveStore::pathOf(const std::string& name) {
  const Store& s = store();
  if (s.folder.empty()) return {};
  return (std::filesystem::path(s.folder) / fileNameOf(name)).string();
}

std::optional<SaveStore::Loaded> SaveStore::read(const std::string& name) {
  Store& s = store();
  if (const auto it = s.known.find(name); it != s.known.end()) return it->second;
  // The removed check keeps a deleted save from coming back while its file still waits for the
  // worker.
  if (s.folder.empty() || s.removed.count(name)) return std::nullopt;
  const std::string path = pathOf(name);
  std::optional<Loaded> loaded = readFile(path);
  bool current = loaded.has_value();
  if (!loaded) {
    loaded = readFile(path + kPreviousSuffix);
    if (loaded) Log::warning("Saves: " + name + " comes from its previous copy");
  }
  if (!loaded) return std::nullopt;
  // Only the main file is marked good. After a fallback the path stays unmarked, so the next write
  // leaves the previous copy where it is.
  if (current) {
    std::lock_guard lock(s.mutex);
    s.good.insert(path);
  }
  s.known[name] = *loaded;
  return loaded;
}

void SaveStore::write(const std::string& name, Json contents) {
  Store& s = store();
  // The copy for `known` is made before `contents` is moved into the queue, so read sees the new
  // save at once, even before it reaches the disk.
  s.known[name] = Loaded{SaveFileFormat::kVersion, contents};
  s.removed.erase(name);
  if (s.folder.empty() || !s.writable) return;
  const std::string path = pathOf(name);
  if (!kWorkerThread) {
    const bool keepPrevious = s.good.count(path) != 0;
    writeFile(s, path, contents, keepPrevious);
    s.good.insert(path);
    ++s.done;
    return;
  }
  {
    std::lock_guard lock(s.mutex);
    s.pending[path] = std::move(contents);
  }
  s.wake.notify_one();
}

void SaveStore::remove(const std::string& name) {
  Store& s = store();
  s.known.erase(name);
  s.removed.insert(name);
  if (s.folder.empty() || !s.writable) return;
  const std::string path = pathOf(name);
  if (!kWorkerThread) {
    removeFile(path);
    s.good.erase(path);
    return;
  }
  {
    std::lock_guard lock(s.mutex);
    // A null value asks the worker for a removal and replaces a write of this path that has not
    // started yet.
    s.pending[path] = Json();
  }
  s.wake.notify_one();
}

void SaveStore::flush() {
  Store& s = store();
  std::unique_lock lock(s.mutex);
  // Both conditions are needed: an empty queue alone may mean that the last entry is still being
  // written. Without a worker both hold from the start, so this returns at once.
  s.idle.wait(lock, [&] { return s.pending.empty() && !s.busy; });
}

long SaveStore::writesDone() {
  Store& s = store();
  std::lock_guard lock(s.mutex);
  return s.done;
}

}  // namespace tt
