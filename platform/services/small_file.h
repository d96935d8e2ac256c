// Reading a small data file that the game keeps (preferences, analytics) whole, safely: only
// a regular file is read, never more than a limit, so that a FIFO, a device such as
// /dev/zero or a runaway file cannot hang or flood the start of the game.
//
// Rules:
// - Missing: there is no file (nothing else is reported).
// - NotRegular: the path is a directory, a FIFO, a device or a socket; it is not opened.
// - TooLarge: the file holds more than maxBytes; nothing of it is returned.
// - Unreadable: it exists but cannot be opened or read (permission denied, an I/O error).
// - Read: `text` holds the whole file.
// Every outcome but Read and Missing comes with a reason for the log in `why`.
#pragma once

#include <cstddef>
#include <string>

namespace tt {

enum class SmallFileRead { Read, Missing, NotRegular, TooLarge, Unreadable };

SmallFileRead readSmallFile(const std::string& path, size_t maxBytes, std::string& text,
                            std::string& why);

}  // namespace tt
