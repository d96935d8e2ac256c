// The preferences store: integers kept by text key across runs (settings, progress, the last
// scroll position).
//
// Rules:
// - open(directory) loads "prefs.json" in that directory: a JSON object of key -> integer.
//   Until a directory is opened (and after close) the store lives in memory only, which is
//   what tests use.
// - Every change (setInt, deleteKey, deleteAll) is on disk when the call returns, crash-safely
//   through DurableFile: a crash or power cut leaves either the old or the new file, never a
//   mix. A change that does not change anything is not written. Each write costs two fsyncs,
//   so do not call setInt every frame.
// - Keys that belong together (a count and the flags it counts, a page of settings) change in
//   one save: setInts, or the changes made while a Batch lives, are written once, together,
//   when it ends (the outermost one, when batches nest). A crash before then keeps none of
//   them; after, all. getInt sees a batch's changes at once.
// - A file that was read but is not such an object (bad JSON, an array, a value that is
//   not an integer in int range) is corrupt. It is never lost and never crashes the game: it
//   is renamed to "prefs.json.corrupt-N" with the smallest N not yet taken (earlier evidence
//   is never overwritten), both paths are named in a Log::error, and the store starts from
//   defaults. If it cannot even be renamed, the store stays in memory only.
// - A file that cannot be read (permission denied, an I/O error, not a regular file: a
//   directory, a FIFO, a device; larger than 1 MB) is not known to be bad: it is left in
//   place, the store runs on defaults in memory only and writes nothing over it in this run,
//   and a Log::error says why. Only regular files are opened, so a FIFO or /dev/zero cannot
//   hang the start.
// - Temporary files left by a crash during a write ("prefs.json.tmp-...", DurableFile) are
//   deleted on open: the real file is still whole.
// - Access::ReadOnly (a second copy of the game on the same folder, data_folder_lock.h) loads
//   the file but never writes, moves or deletes anything in the folder: changes live in
//   memory for the run, and filePath() is "".
// - A failed write is reported with Log::error; the value is kept in memory for this run.
// - Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tt {

class Prefs {
 public:
  enum class Access { ReadWrite, ReadOnly };
  // Opens the store in `directory` (created if missing), loading its "prefs.json". Any store
  // open before is closed first.
  static void open(const std::string& directory, Access access = Access::ReadWrite);
  // Forgets the directory and every value; the store is then empty and in memory only.
  static void close();
  // The platform's per-user data directory for the game, ending in a separator, or "" when
  // the platform has none. SDL creates it if it is missing.
  static std::string defaultDirectory();
  // The path of the open "prefs.json", or "" when the store is in memory only.
  static std::string filePath();

  // The value stored under `key`, or `defaultValue` when there is none.
  static int getInt(const std::string& key, int defaultValue = 0);
  // Stores `value` under `key` and writes the file.
  static void setInt(const std::string& key, int value);
  // Whether a value is stored under `key`.
  static bool hasKey(const std::string& key);
  // Removes `key` and its value (nothing happens if there is none).
  static void deleteKey(const std::string& key);
  // Removes every key.
  static void deleteAll();
  // Stores every value under its key in one save.
  static void setInts(const std::vector<std::pair<std::string, int>>& values);

  // While one lives, changes wait in memory; the last to end writes them in one save.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

  // The file's text for `values`, and back: what a file holds is exactly what parse gives
  // (nullopt), else why it is unusable. For checks of the format (fuzzing).
  static std::string serialize(const std::map<std::string, int>& values);
  static std::optional<std::string> parse(const std::string& text, std::map<std::string, int>& out);
  // Every key and value, sorted by key (for the state dump).
  static std::map<std::string, int> all();
};

}  // namespace tt
