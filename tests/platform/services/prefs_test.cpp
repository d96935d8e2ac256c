/*
 * Exercises the process-wide integer settings store behind the static Prefs calls: its values in
 * memory, the bytes of prefs.json, and its reaction to damaged or unreadable files. The store and
 * the log capture are shared by the whole process, so the fixture resets both around each test. A
 * typical test plants a file or sets values, closes and reopens the store on a temporary
 * directory, then compares values, file contents and captured error lines. Closing before
 * reopening matters, because it proves that the values came from the disk and not from memory.
 */
#include "platform/services/prefs.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/log.h"
#include "platform/services/durable_file.h"
#include "temp_directory.h"

namespace tt {
namespace {

// A file that cannot be opened reads as an empty string, so comparing with non-empty text also
// proves that the file exists.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is a temporary that is flushed and closed at the end of the statement, so the text is
// on disk before the next Prefs::open. Earlier contents are replaced.
void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class PrefsStore : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clearCapture();
    Prefs::close();
  }
  void TearDown() override {
    Prefs::close();
    Log::setEcho(true);
  }
  // Filters the capture anew on each call, so a saved result does not see later lines. Lower
  // levels are ignored: a warning does not fail a test that expects no errors.
  std::vector<LogLine> errors() const {
    std::vector<LogLine> out;
    for (const auto& line : Log::captured()) {
      if (line.level == LogLevel::Error) out.push_back(line);
    }
    return out;
  }
  // As a member it is destroyed after TearDown, so the store is closed before its directory object
  // goes away.
  test::TempDirectory dir;
};

TEST_F(PrefsStore, InMemoryWithoutADirectory) {
  EXPECT_EQ(Prefs::filePath(), "");
  EXPECT_EQ(Prefs::getInt("Scroll"), 0);
  EXPECT_EQ(Prefs::getInt("Scroll", 7), 7);
  EXPECT_FALSE(Prefs::hasKey("Scroll"));
  Prefs::setInt("Scroll", -3);
  Prefs::setInt("Audio", 1);
  EXPECT_TRUE(Prefs::hasKey("Scroll"));
  EXPECT_EQ(Prefs::getInt("Scroll", 7), -3);
  EXPECT_EQ(Prefs::all(), (std::map<std::string, int>{{"Audio", 1}, {"Scroll", -3}}));
  Prefs::deleteKey("Scroll");
  // Deleting a key that was never set must do nothing.
  Prefs::deleteKey("never there");
  EXPECT_FALSE(Prefs::hasKey("Scroll"));
  Prefs::deleteAll();
  EXPECT_TRUE(Prefs::all().empty());
}

TEST_F(PrefsStore, ValuesSurviveCloseAndOpen) {
  Prefs::open(dir.str());
  EXPECT_EQ(Prefs::filePath(), dir.file("prefs.json"));
  Prefs::setInt("Scroll", 12);
  // The two ends of int must survive the trip through text without clamping or wrapping.
  Prefs::setInt("Min", INT_MIN);
  Prefs::setInt("Max", INT_MAX);
  Prefs::setInt("Gone", 5);
  // A stored zero is not a missing key: getInt gives 0 for both, but all() must still list this
  // one.
  Prefs::setInt("Zero", 0);
  Prefs::deleteKey("Gone");
  Prefs::close();
  // Closing drops the values from memory, so whatever the next open returns was read from the
  // file.
  EXPECT_FALSE(Prefs::hasKey("Scroll"));

  Prefs::open(dir.str());
  EXPECT_EQ(Prefs::all(), (std::map<std::string, int>{
                              {"Max", INT_MAX}, {"Min", INT_MIN}, {"Scroll", 12}, {"Zero", 0}}));
  // The deletion must reach the disk too, or the next open would bring the four keys back.
  Prefs::deleteAll();
  Prefs::close();
  Prefs::open(dir.str());
  EXPECT_TRUE(Prefs::all().empty());
  EXPECT_TRUE(errors().empty());
}

TEST_F(PrefsStore, FileIsAPlainJsonObject) {
  Prefs::open(dir.str());
  // Set in reverse order to show that the file lists keys sorted. There is no close before the
  // file is read, so each setInt must have saved by the time it returns.
  Prefs::setInt("b", 2);
  Prefs::setInt("a", 1);
  EXPECT_EQ(readFile(dir.file("prefs.json")), "{\n  \"a\": 1,\n  \"b\": 2\n}\n");
}

TEST_F(PrefsStore, OpensAMissingDirectoryAndCreatesIt) {
  // Neither a nor b exists yet, so the parent has to be created as well.
  const std::string nested = dir.file("a/b");
  Prefs::open(nested);
  Prefs::setInt("k", 1);
  EXPECT_TRUE(std::filesystem::exists(nested + "/prefs.json"));
}

TEST_F(PrefsStore, LeftoverTemporaryFilesAreDeletedAndTheRealFileWins) {
  writeFile(dir.file("prefs.json"), R"({"k": 1})");
  // Each file holds a different value for k, so reading 1 shows which was used. This leftover is
  // cut short while the next is complete JSON: being parseable does not make a temporary file
  // count.
  writeFile(DurableFile::temporaryPathFor(dir.file("prefs.json")), R"({"k": 2, "half)");
  writeFile(dir.file("prefs.json.tmp-4242-0badf00d-0"), R"({"k": 3})");  // another writer's
  Prefs::open(dir.str());
  EXPECT_EQ(Prefs::getInt("k"), 1);
  EXPECT_FALSE(std::filesystem::exists(DurableFile::temporaryPathFor(dir.file("prefs.json"))));
  EXPECT_FALSE(std::filesystem::exists(dir.file("prefs.json.tmp-4242-0badf00d-0")));
  EXPECT_TRUE(errors().empty());
}

// A second copy of the game on the folder reads the child's progress but never writes,
// moves or deletes anything there: the owner's files and temporary files stay as they are.
TEST_F(PrefsStore, ReadOnlyLoadsTheFileAndLeavesTheFolderAlone) {
  writeFile(dir.file("prefs.json"), R"({"k": 1})");
  const std::string ownersTemporary = dir.file("prefs.json.tmp-4242-0badf00d-0");
  writeFile(ownersTemporary, R"({"k": 2})");
  Prefs::open(dir.str(), Prefs::Access::ReadOnly);
  EXPECT_EQ(Prefs::getInt("k"), 1);
  EXPECT_EQ(Prefs::filePath(), "");
  // Three ways of changing values are tried, and each may alter memory only.
  Prefs::setInts({{"k", 5}, {"new", 1}});
  Prefs::deleteAll();
  Prefs::setInt("k", 6);
  EXPECT_EQ(Prefs::getInt("k"), 6);  // for this run
  Prefs::close();
  // The planted text lacks the line breaks the store writes itself, so even a rewrite with the
  // same value would show up here.
  EXPECT_EQ(readFile(dir.file("prefs.json")), R"({"k": 1})");
  EXPECT_EQ(readFile(ownersTemporary), R"({"k": 2})");
  EXPECT_TRUE(errors().empty());

  // A corrupt file is the owner's to keep aside.
  writeFile(dir.file("prefs.json"), "{not json");
  Prefs::open(dir.str(), Prefs::Access::ReadOnly);
  EXPECT_TRUE(Prefs::all().empty());
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_NE(errors()[0].text.find("not valid JSON"), std::string::npos) << errors()[0].text;
  EXPECT_EQ(readFile(dir.file("prefs.json")), "{not json");
  EXPECT_FALSE(std::filesystem::exists(dir.file("prefs.json.corrupt-1")));
}

// Keys that belong together reach the file together: nothing of a batch is on disk before
// it ends (the outermost one), everything after, in one save.
TEST_F(PrefsStore, ABatchIsWrittenWholeWhenItEnds) {
  Prefs::open(dir.str());
  // Saved before the batch starts, which gives the file a known state to compare with while the
  // batch is open.
  Prefs::setInt("count", 1);
  {
    Prefs::Batch outer;
    Prefs::setInt("count", 2);
    {
      Prefs::Batch inner;
      Prefs::setInt("flag b", 1);
      Prefs::deleteKey("never there");
    }
    // Reads see the pending values at once; only the file lags behind.
    EXPECT_EQ(Prefs::getInt("flag b"), 1);
    // The inner batch has ended, but the outer one still holds the save back.
    EXPECT_EQ(readFile(dir.file("prefs.json")), "{\n  \"count\": 1\n}\n");
  }
  EXPECT_EQ(readFile(dir.file("prefs.json")), "{\n  \"count\": 2,\n  \"flag b\": 1\n}\n");
  // setInts merges into what is there: count changes, flag c is added and flag b stays.
  Prefs::setInts({{"count", 3}, {"flag c", 1}});
  Prefs::close();
  Prefs::open(dir.str());
  EXPECT_EQ(Prefs::all(), (std::map<std::string, int>{{"count", 3}, {"flag b", 1}, {"flag c", 1}}));
  EXPECT_TRUE(errors().empty());
}

TEST_F(PrefsStore, FailedWriteIsLoggedAndKeptInMemory) {
  Prefs::open(dir.str());
  Prefs::setInt("k", 1);
  // A directory in the way of the temporary file makes every write fail.
  std::filesystem::create_directory(DurableFile::temporaryPathFor(dir.file("prefs.json")));
  Prefs::setInt("k", 2);
  EXPECT_EQ(Prefs::getInt("k"), 2);
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_NE(errors()[0].text.find(dir.file("prefs.json")), std::string::npos);
  // The failure happens at the temporary path, before the real file is touched, so the last good
  // save remains while memory already holds 2.
  EXPECT_EQ(readFile(dir.file("prefs.json")), "{\n  \"k\": 1\n}\n");
}

// The name becomes part of the test's name, so it must be unique and use only letters, digits or
// underscores. The contents end at the first zero byte, as for any C string.
struct CorruptCase {
  const char* name;
  const char* contents;
};

class PrefsCorruptFile : public PrefsStore, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PrefsCorruptFile, IsKeptAsideReportedAndDefaultsAreUsed) {
  const std::string path = dir.file("prefs.json");
  writeFile(path, GetParam().contents);
  Prefs::open(dir.str());

  EXPECT_TRUE(Prefs::all().empty());
  EXPECT_EQ(Prefs::getInt("k", 9), 9);
  const std::string aside = path + ".corrupt-1";
  // The bad bytes must be kept exactly, and one error line must name both the original path and
  // the copy.
  EXPECT_EQ(readFile(aside), GetParam().contents);
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_NE(errors()[0].text.find(path), std::string::npos) << errors()[0].text;
  EXPECT_NE(errors()[0].text.find(aside), std::string::npos) << errors()[0].text;

  // The store works on a fresh file afterwards.
  Prefs::setInt("k", 4);
  Prefs::close();
  Prefs::open(dir.str());
  EXPECT_EQ(Prefs::getInt("k"), 4);
}

// The file is accepted or refused as a whole: in Truncated the readable Scroll value is not
// rescued. Valid JSON is refused too when a value is not an int, and 2147483648 is one above
// INT_MAX. In InvalidUtf8Key, 0xc3 needs a continuation byte from 0x80 to 0xbf, but 0x28 follows.
INSTANTIATE_TEST_SUITE_P(Cases, PrefsCorruptFile,
                         ::testing::Values(CorruptCase{"Garbage", "\x01\xff not json at all"},
                                           CorruptCase{"Truncated", "{\"Scroll\": 3, \"Audio\": "},
                                           CorruptCase{"Array", "[1, 2, 3]"},
                                           CorruptCase{"StringValue", "{\"Scroll\": \"3\"}"},
                                           CorruptCase{"FloatValue", "{\"Scroll\": 3.5}"},
                                           CorruptCase{"BoolValue", "{\"Scroll\": true}"},
                                           CorruptCase{"OutOfIntRange", "{\"Scroll\": 2147483648}"},
                                           CorruptCase{"NestedObject", "{\"Scroll\": {\"x\": 1}}"},
                                           CorruptCase{"InvalidUtf8Key", "{\"\xc3\x28\": 1}"},
                                           CorruptCase{"EmptyFile", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStore, LaterCorruptionNeverOverwritesEarlierEvidence) {
  const std::string path = dir.file("prefs.json");
  writeFile(path, "first bad");
  // Occupies number 2 in advance. The first bad file takes 1, the second must skip to 3 and the
  // third takes 4, so a free name is looked for rather than counted up blindly.
  writeFile(path + ".corrupt-2", "someone else's evidence");
  Prefs::open(dir.str());
  Prefs::close();
  writeFile(path, "second bad");
  Prefs::open(dir.str());
  writeFile(path, "third bad");
  // Opened again without a close in between; the file must still be read afresh.
  Prefs::open(dir.str());

  EXPECT_EQ(readFile(path + ".corrupt-1"), "first bad");
  EXPECT_EQ(readFile(path + ".corrupt-2"), "someone else's evidence");
  EXPECT_EQ(readFile(path + ".corrupt-3"), "second bad");
  EXPECT_EQ(readFile(path + ".corrupt-4"), "third bad");
  EXPECT_EQ(errors().size(), 3u);
}

// A file that cannot be read is not known to be bad: it stays as it is, the game runs on
// defaults in memory and writes nothing over it, and the log says why. Only regular files
// are opened, so nothing here can hang the start.
TEST_F(PrefsStore, UnreadableFileIsLeftInPlaceAndNothingIsWrittenOverIt) {
  // One obstacle: make creates it at the given path, and why is the text the error line must
  // contain.
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> make;
    const char* why;
    bool needsNonRoot = false;
  };
  const Case cases[] = {
      {"permission denied",
       [](const std::string& path) {
         writeFile(path, "{\"Scroll\": 1}");
         std::filesystem::permissions(path, std::filesystem::perms::none);
       },
       "permission denied", true},
      {"a directory", [](const std::string& path) { std::filesystem::create_directory(path); },
       "it is a directory, not a regular file"},
      {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
       "it is a FIFO, not a regular file"},
      {"a link to /dev/zero",
       [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
       "it is a device, not a regular file"},
      {"larger than 1 MB",
       [](const std::string& path) {
         // The padding alone is 1 << 20 = 1048576 bytes, so the surrounding JSON pushes the file
         // just over the limit while it stays well formed.
         writeFile(path, "{\"Scroll\": 1, \"pad\": \"" + std::string(1 << 20, 'x') + "\"}");
       },
       "it is larger than 1048576 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsNonRoot && ::geteuid() == 0) continue;  // root reads any file
    // Each case needs its own directory, because make expects nothing at the path yet.
    test::TempDirectory here;
    const std::string path = here.file("prefs.json");
    c.make(path);
    // Does not follow links, so the link itself is compared later and not the device it points to.
    const auto before = std::filesystem::symlink_status(path);
    Log::clearCapture();
    Prefs::open(here.str());
    EXPECT_TRUE(Prefs::all().empty());
    EXPECT_EQ(Prefs::filePath(), "");  // in memory only
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].text.find(path), std::string::npos) << errors()[0].text;
    EXPECT_NE(errors()[0].text.find(c.why), std::string::npos) << errors()[0].text;
    EXPECT_NE(errors()[0].text.find("left in place"), std::string::npos) << errors()[0].text;
    // A store still tied to the file would save here; the checks after close show that no
    // temporary or set-aside file appeared.
    Prefs::setInt("Scroll", 7);
    EXPECT_EQ(Prefs::getInt("Scroll"), 7);
    Prefs::close();
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), before.type());
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));
    EXPECT_FALSE(std::filesystem::exists(DurableFile::temporaryPathFor(path)));
    if (c.needsNonRoot)  // lets the folder be removed
      std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }
  // Once it can be read again, what it held is all there.
  test::TempDirectory later;
  writeFile(later.file("prefs.json"), "{\"Scroll\": 1}");
  Prefs::open(later.str());
  EXPECT_EQ(Prefs::getInt("Scroll"), 1);
}

}  // namespace
}  // namespace tt
