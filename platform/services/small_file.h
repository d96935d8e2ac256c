// The one way the engine reads a file whole (scenes, project.json, templates, animations,
// SVG art, sounds, text tables, timelines, preferences, analytics, art-cache entries, saves):
// only a regular file is read, never more than the limit of its kind, so that a FIFO, a
// device such as /dev/zero or a runaway file cannot hang the game or exhaust its memory.
//
// Rules:
// - Missing: there is no file (nothing else is reported).
// - NotRegular: the path is a directory, a FIFO, a device or a socket; it is not read (a
//   FIFO is opened without waiting for a writer only to check what it is, a device never).
// - TooLarge: the file holds more than the limit; nothing of it is returned.
// - Unreadable: it exists but cannot be opened or read; `why` gives the system's reason
//   ("permission denied", an I/O error).
// - Read: `bytes` holds the whole file.
// Every outcome but Read comes with a reason in `why`, in words for the log ("it is a FIFO,
// not a regular file"); readError() makes the whole message, naming the file.
// - A new kind of file gets its own FileKind and limit here, far above what the game itself
//   writes or ships (a file beyond it is not ours to parse). readSmallFile() with a limit of
//   its own is for a caller that knows better (a limit from project.json).
// - A path that the file system does not know is tried through SDL too, which reads the
//   assets packed inside an Android app; that read keeps to the limit as well.
// - Any thread (art workers read cache entries); nothing is shared.
//
// Use:
//   std::string text, why;
//   switch (readFile(path, FileKind::Scene, text, why)) {
//     case SmallFileRead::Read: ...parse text...; break;
//     case SmallFileRead::Missing: ...a default, or readError(path, why)...; break;
//     default: Log::error(readError(path, why));  // cannot read "x.json": permission denied
//   }
#pragma once

#include <cstddef>
#include <string>

namespace tt {

enum class SmallFileRead { Read, Missing, NotRegular, TooLarge, Unreadable };

enum class FileKind {
  Scene,           // scenes/*.scene.json, --scene-file
  Project,         // project.json
  Template,        // object templates
  Animation,       // animation clips and controllers
  Svg,             // vector art
  SpriteSettings,  // a sprite's ".json" beside its art
  Image,           // raster art
  AudioClip,       // sounds and music
  Font,
  TextTable,      // assets/texts/<language>.txt
  Timeline,       // --input
  Preferences,    // prefs.json
  Analytics,      // analytics.jsonl
  ArtCacheEntry,  // a rasterised picture kept on disk
  Save,           // the game's saves beside the preferences
  RunOutput,      // dumps and traces read back by tests and tools
};

// The largest file of that kind that is read, in bytes.
size_t maxBytesOf(FileKind kind);
// The kind in words, for messages ("scene", "SVG art").
const char* nameOf(FileKind kind);

// Reads the file at `path` (UTF-8) whole into `bytes`, within the limit of its kind.
SmallFileRead readFile(const std::string& path, FileKind kind, std::string& bytes,
                       std::string& why);
// The same with a limit of the caller's own.
SmallFileRead readSmallFile(const std::string& path, size_t maxBytes, std::string& bytes,
                            std::string& why);
// "cannot read \"<path>\": <why>".
std::string readError(const std::string& path, const std::string& why);
// For a writer that opens a path itself (an append): "" when `path` is a regular file or
// nothing, else why not, in the reader's words ("it is a FIFO, not a regular file"). A FIFO
// opened for writing waits for a reader; a device takes writes without end.
std::string whyNotAFile(const std::string& path);

}  // namespace tt
