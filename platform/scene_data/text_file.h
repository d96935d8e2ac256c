// Whole-file reading and writing through SDL_RWops, so the same code reads from an Android
// APK and from a desktop folder.
#pragma once

#include <string>

namespace tt {

// False with a message (naming the path) when the file cannot be opened or read.
bool readTextFile(const std::string& path, std::string& out, std::string& error);
// Replaces the file's content. False with a message when it cannot.
bool writeTextFile(const std::string& path, const std::string& text, std::string& error);
bool fileExists(const std::string& path);

}  // namespace tt
