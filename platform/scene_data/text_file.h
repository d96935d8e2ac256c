// Whole-file reading and writing of the project's text files (scenes, project.json,
// templates, animations, timelines), the same from an Android APK and from a desktop folder.
// Reading goes through the engine's one reader (platform/services/small_file.h): regular
// files only, within the limit of their kind.
#pragma once

#include <string>

#include "platform/services/small_file.h"

namespace tt {

// False with a message naming the path and the reason ("cannot read \"x\": permission
// denied", "...: it is a FIFO, not a regular file", "...: there is no such file") when the
// file cannot be read whole.
bool readTextFile(const std::string& path, FileKind kind, std::string& out, std::string& error);
// Replaces the file's content. False with a message when it cannot.
bool writeTextFile(const std::string& path, const std::string& text, std::string& error);
// Whether anything is at `path`: a file, or something that is not one (a directory, a FIFO,
// a file that cannot be opened), which the reader then names; false only when nothing is.
bool fileExists(const std::string& path);

}  // namespace tt
