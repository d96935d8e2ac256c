// The game's save files: one file per name (a place, the children), kept in the "world"
// folder of the data directory, so that what a child made survives leaving, quitting and a
// crash.
//
// Rules:
// - open(dataDirectory) uses <dataDirectory>/world (created if missing); until then (and
//   after close) saves live in memory only, which is what tests and headless runs use. A
//   name read or written in this run is answered from memory from then on.
// - write(name, contents) returns at once: the JSON is turned into text and written by a
//   worker thread (in a browser, at once on the main thread). Writes of one name that queue
//   up collapse into the latest. flush() waits until everything queued is on disk; close()
//   flushes first.
// - remove(name) forgets a save: read() answers nothing from then on, and the file and its
//   previous copy are deleted by the worker (a place started again starts as its scene says).
// - A file is written through DurableFile (temporary file, fsync, rename), in the format of
//   save_file_format.h (version, size, CRC-32). The copy it replaces, when it was a good one,
//   is kept as "<file>.prev" first: a kill at any moment leaves the new save, or the one
//   before it, readable.
// - Reading takes "<file>", else "<file>.prev". A file that cannot be used (empty, cut short,
//   a wrong size or checksum, a newer format, not JSON, a directory, a FIFO, a device, larger
//   than a save may be (small_file.h), unreadable) is set aside as "<file>.<reason>-N" (the first
//   free N), with a Log::error naming both paths; read() then answers from the previous copy, or
//   with nothing (the place starts as its scene says). Only regular files are opened, so nothing
//   can hang the start.
// - setWritable(false) keeps every save in memory only (a second copy of the game that does
//   not own the data folder).
// - In a browser the folder is part of the synced data folder: BrowserStorage::changed()
//   follows every write.
// - read, write and flush from the main thread only.
#pragma once

#include <optional>
#include <string>

#include "platform/json.h"

namespace tt {

class SaveStore {
 public:
  static constexpr const char* kFolder = "world";
  static constexpr const char* kPreviousSuffix = ".prev";

  struct Loaded {
    int version = 0;  // the format version it was written in
    Json contents;
  };

  // `writable` false: a copy of the game that does not own the folder reads the saves and
  // leaves every file as it is (setWritable).
  static void open(const std::string& dataDirectory, bool writable = true);
  static void close();
  static bool onDisk();
  static void setWritable(bool writable);
  // The file of `name` ("" while in memory only).
  static std::string pathOf(const std::string& name);

  static std::optional<Loaded> read(const std::string& name);
  static void write(const std::string& name, Json contents);
  static void remove(const std::string& name);
  static void flush();
  // Writes completed since open (for benchmarks and tests).
  static long writesDone();
};

}  // namespace tt
