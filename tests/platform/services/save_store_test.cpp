/*
 * Checks the store that keeps one save per named place: in memory without a folder, and in files
 * with a previous copy once opened on one. Tests write through the store, close it so that queued
 * writes reach the disk, damage or remove files by hand, then open it again and read. A read falls
 * back to the previous copy when the current file is missing or bad, and a bad file is renamed
 * with its reason and a number. The store is shared by the process, so the fixture closes it
 * before and after each test.
 */
#include "platform/services/save_store.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/log.h"
#include "platform/services/save_file_format.h"
#include "temp_directory.h"

namespace tt {
namespace {

// A missing file reads as an empty string, so a search for expected text fails instead of
// crashing.
std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class Saves : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clearCapture();
    SaveStore::close();
  }
  void TearDown() override {
    SaveStore::close();
    Log::setEcho(true);
  }
  // Writes `contents` as the save of `name` and opens the store again, so the next read
  // comes from the disk.
  void saveAndReopen(const std::string& name, const Json& contents) {
    SaveStore::open(dir.str());
    SaveStore::write(name, contents);
    // Closing finishes the queued write; without it the reopened store might not find the save on
    // disk.
    SaveStore::close();
    SaveStore::open(dir.str());
  }
  std::string folder() const { return dir.file(SaveStore::kFolder); }
  // Each comparison adds 0 or 1. Warnings are not counted.
  int errorCount() const {
    int n = 0;
    for (const auto& line : Log::captured()) n += line.level == LogLevel::Error;
    return n;
  }
  test::TempDirectory dir;
};

TEST_F(Saves, AreKeptInMemoryWithoutAFolderAndOnDiskWithOne) {
  SaveStore::write("1_Bed Chamber", Json{{"lamp", true}});
  ASSERT_TRUE(SaveStore::read("1_Bed Chamber"));
  EXPECT_EQ(SaveStore::read("1_Bed Chamber")->contents["lamp"], true);
  EXPECT_FALSE(SaveStore::read("4_beach"));
  EXPECT_EQ(SaveStore::pathOf("1_Bed Chamber"), "");

  saveAndReopen("1_Bed Chamber", Json{{"lamp", false}});
  const std::string path = SaveStore::pathOf("1_Bed Chamber");
  // The space in the place's name becomes an underscore in the file name.
  EXPECT_EQ(std::filesystem::path(path).filename(), "1_Bed_Chamber.save");
  const auto loaded = SaveStore::read("1_Bed Chamber");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->contents["lamp"], false);
  EXPECT_EQ(loaded->version, SaveFileFormat::kVersion);
  // rfind from position 0 can match only at the start, so this is a prefix test. The 2 is written
  // out, so a change of the format version has to be made here too.
  EXPECT_EQ(readText(path).rfind("tinytrips-save 2 ", 0), 0u);
  EXPECT_EQ(errorCount(), 0);
}

TEST_F(Saves, KeepThePreviousGoodCopyAndFallBackToIt) {
  saveAndReopen("room", Json{{"n", 1}});
  ASSERT_TRUE(SaveStore::read("room"));
  SaveStore::write("room", Json{{"n", 2}});
  SaveStore::close();
  const std::string path = dir.file(std::string(SaveStore::kFolder) + "/room.save");
  // The second write first moved the n = 1 save aside as the previous copy.
  EXPECT_NE(readText(path + ".prev").find("\"n\":1"), std::string::npos);
  EXPECT_NE(readText(path).find("\"n\":2"), std::string::npos);

  // A kill between keeping the old copy and writing the new one leaves only the old copy.
  std::filesystem::remove(path);
  SaveStore::open(dir.str());
  const auto loaded = SaveStore::read("room");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->contents["n"], 1);
}

TEST_F(Saves, ARemovedSaveIsGoneWithItsPreviousCopyUntilWrittenAgain) {
  saveAndReopen("room", Json{{"n", 1}});
  SaveStore::write("room", Json{{"n", 2}});  // a previous copy beside it
  // Both files must go: if the previous copy stayed, the next read would fall back to it and bring
  // n = 1 back. The n = 2 write may still be queued here, and the removal has to win over it.
  SaveStore::remove("room");
  EXPECT_FALSE(SaveStore::read("room")) << "gone at once";
  SaveStore::close();
  const std::string path = folder() + "/room.save";
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(path + ".prev"));
  SaveStore::open(dir.str());
  EXPECT_FALSE(SaveStore::read("room"));
  // A removal must not block the name for later saves.
  SaveStore::write("room", Json{{"n", 3}});
  SaveStore::close();
  SaveStore::open(dir.str());
  ASSERT_TRUE(SaveStore::read("room"));
  EXPECT_EQ(SaveStore::read("room")->contents["n"], 3);
  SaveStore::close();
  SaveStore::remove("never saved");  // in memory, and of nothing: harmless
  EXPECT_FALSE(SaveStore::read("never saved"));
  EXPECT_EQ(errorCount(), 0);
}

TEST_F(Saves, ClosingWritesWhatIsQueuedAndATemporaryFileIsCleanedUp) {
  SaveStore::open(dir.str());
  // The writes may queue up faster than they reach the disk; what counts is that the last one, n =
  // 49, is there after close.
  for (int i = 0; i < 50; ++i) SaveStore::write("room", Json{{"n", i}});
  SaveStore::close();
  // Planted while the store is closed, because opening is when leftovers are cleaned up.
  writeText(folder() + "/room.save.tmp", "half a save");
  SaveStore::open(dir.str());
  EXPECT_FALSE(std::filesystem::exists(folder() + "/room.save.tmp"));
  ASSERT_TRUE(SaveStore::read("room"));
  EXPECT_EQ(SaveStore::read("room")->contents["n"], 49);
}

TEST_F(Saves, ASecondCopyThatDoesNotOwnTheFolderWritesNothing) {
  // Made by hand so that the temporary file is in place before the store opens.
  std::filesystem::create_directories(folder());
  writeText(folder() + "/room.save.tmp", "the owner's write under way");
  SaveStore::open(dir.str(), /*writable=*/false);
  EXPECT_TRUE(std::filesystem::exists(folder() + "/room.save.tmp")) << "not ours to remove";
  // Kept in memory only; after close there must be no save file.
  SaveStore::write("room", Json{{"n", 1}});
  EXPECT_TRUE(SaveStore::read("room"));  // this run still remembers it
  SaveStore::close();
  EXPECT_FALSE(std::filesystem::exists(folder() + "/room.save"));
}

// Every kind of bad file is set aside with its reason in its name, a log line says so, and
// the save of the run before (or nothing) is read instead; nothing hangs or crashes.
TEST_F(Saves, ABadFileIsSetAsideWithItsReasonAndThePreviousCopyIsRead) {
  // The header holds the version, the byte count and a checksum, followed by a line break and the
  // JSON. The cases below each break one part of this.
  const std::string good = SaveFileFormat::encode(R"({"n":7})");
  // make puts the bad file at the path, and reason is the word expected in its new name.
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* reason;
  };
  // The reasons depend on which check fails first. Cutting 3 bytes leaves fewer than the header
  // promises, so that is truncated and not checksum. The first 12 bytes, "tinytrips-sa", are still
  // the start of a valid header, so they count as truncated too, while a file that begins
  // differently is a header error.
  const std::vector<Case> cases = {
      {"empty", [](const std::string& p) { writeText(p, ""); }, "empty"},
      {"truncated", [&](const std::string& p) { writeText(p, good.substr(0, good.size() - 3)); },
       "truncated"},
      {"cut in its header", [&](const std::string& p) { writeText(p, good.substr(0, 12)); },
       "truncated"},
      {"flipped byte",
       [&](const std::string& p) {
         std::string t = good;
         // Flips one bit and keeps the length, so only the checksum can notice.
         t[t.size() - 2] ^= 0x10;
         writeText(p, t);
       },
       "checksum"},
      {"wrong checksum",
       [](const std::string& p) { writeText(p, "tinytrips-save 2 7 00000000\n{\"n\":7}"); },
       "checksum"},
      {"future version",
       [](const std::string& p) {
         // Sound in every respect except the version, which is one above the newest known.
         writeText(p, SaveFileFormat::encode(R"({"n":7})", SaveFileFormat::kVersion + 1));
       },
       "future"},
      {"not ours", [](const std::string& p) { writeText(p, "{\"n\": 7}\n"); }, "header"},
      {"not JSON", [](const std::string& p) { writeText(p, SaveFileFormat::encode("[1, 2")); },
       "json"},
      {"directory", [](const std::string& p) { std::filesystem::create_directories(p + "/x"); },
       "not-a-file"},
      {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "not-a-file"},
      {"100 MB",
       [](const std::string& p) {
         writeText(p, "");
         // resize_file needs an existing file, hence the empty write first. It grows the file to
         // 104857600 bytes without writing them out.
         std::filesystem::resize_file(p, 100u << 20);
       },
       "too-large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case with no evidence files, so the numbering begins at 1.
    std::filesystem::remove_all(folder());
    Log::clearCapture();
    // A good save, then a second one made bad: the first is the previous copy.
    saveAndReopen("room", Json{{"n", 1}});
    ASSERT_TRUE(SaveStore::read("room"));
    SaveStore::write("room", Json{{"n", 2}});
    SaveStore::close();
    const std::string path = folder() + "/room.save";
    // The path must be free, since mkfifo fails on an existing name.
    std::filesystem::remove(path);
    c.make(path);

    SaveStore::open(dir.str());
    const auto loaded = SaveStore::read("room");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->contents["n"], 1);
    const std::string aside = path + "." + c.reason + "-1";
    // symlink_status looks at the entry itself and does not open it, so it works for a FIFO or a
    // directory too.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside))) << aside;
    // The bad file was moved, not copied, which also frees the path for the second make below.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
    EXPECT_EQ(errorCount(), 1);

    // Without a previous copy as well, the place starts as its scene says.
    SaveStore::close();
    // With the fallback gone as well, the read has to return nothing.
    std::filesystem::remove(path + SaveStore::kPreviousSuffix);
    c.make(path);
    SaveStore::open(dir.str());
    EXPECT_FALSE(SaveStore::read("room"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(
        path + "." + c.reason + "-2")));  // earlier evidence is never overwritten
    SaveStore::close();
  }
}

TEST(SaveFileFormat, GivesBackAnOlderVersionWithItsNumber) {
  std::string reason, detail;
  // An older version is not an error: the text comes back with its number, so the caller can tell
  // which format it holds.
  const auto old = SaveFileFormat::decode(SaveFileFormat::encode("{}", 1), reason, detail);
  ASSERT_TRUE(old);
  EXPECT_EQ(old->version, 1);
  EXPECT_EQ(old->text, "{}");
  // Version 0 is refused as a malformed header, although the byte count of 2 matches the text.
  EXPECT_FALSE(SaveFileFormat::decode("tinytrips-save 0 2 00000000\n{}", reason, detail));
  EXPECT_EQ(reason, "header");
  // Matching this value pins the polynomial, the bit order and the inversions together.
  EXPECT_EQ(SaveFileFormat::crc32("123456789"), 0xCBF43926u);  // the standard check value
}

}  // namespace
}  // namespace tt
