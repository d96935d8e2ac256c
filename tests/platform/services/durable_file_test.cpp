#include "platform/services/durable_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "temp_directory.h"

namespace tt {
namespace {

std::set<std::string> namesIn(const test::TempDirectory& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    names.insert(entry.path().filename().string());
  return names;
}

// Two writers of one file never share a temporary file: each process and each thread has
// its own, so one writer's rename never takes another's half-written file.
TEST(DurableFileTemporaries, EachWriterHasItsOwn) {
  test::TempDirectory dir;
  const std::string path = dir.file("prefs.json");
  const std::string mine = DurableFile::temporaryPathFor(path);
  EXPECT_EQ(DurableFile::temporaryPathFor(path), mine);
  EXPECT_EQ(mine.rfind(path + ".tmp-" + std::to_string(::getpid()) + "-", 0), 0u) << mine;
  std::string otherThread;
  std::thread([&] { otherThread = DurableFile::temporaryPathFor(path); }).join();
  EXPECT_NE(otherThread, mine);

  ASSERT_TRUE(DurableFile::replace(path, "{}\n"));
  EXPECT_EQ(namesIn(dir), std::set<std::string>{"prefs.json"});
}

// The folder's owner clears what crashed writers left of one file, and only that.
TEST(DurableFileTemporaries, LeftoversOfOneFileAreAllRemovedAndNothingElse) {
  test::TempDirectory dir;
  const std::string path = dir.file("prefs.json");
  for (const char* name :
       {"prefs.json", "prefs.json.tmp", "prefs.json.tmp-123-0badf00d-0",
        "prefs.json.tmp-77-12345678-3", "prefs.json.tmpl", "other.json.tmp-1-2-0"})
    std::ofstream(dir.file(name)) << "x";
  std::ofstream(DurableFile::temporaryPathFor(path)) << "x";
  DurableFile::removeLeftovers(path);
  EXPECT_EQ(namesIn(dir),
            (std::set<std::string>{"prefs.json", "prefs.json.tmpl", "other.json.tmp-1-2-0"}));
}

}  // namespace
}  // namespace tt
