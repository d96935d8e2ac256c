/*
 * Checks the analytics service: events are captured in memory and, once a directory is open, also
 * queued and written as JSON lines to analytics.jsonl. The service's state is shared by the whole
 * process, so the fixture closes it, empties the capture and turns it on again around each test.
 * The tests follow events from customEvent through flush, close or a full queue to the file, then
 * look at it as raw lines or through readFile.
 */
#include "platform/services/analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "temp_directory.h"

namespace tt {
namespace {

// A file that cannot be opened gives an empty list, just like an empty file, so the checks for no
// lines hold whether or not the file was ever made. A last piece without a newline still counts as
// a line.
std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class AnalyticsEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    Analytics::close();
    Analytics::clearCapture();
    Analytics::setInitializeOnStartup(true);
  }
  void TearDown() override {
    // dir is destroyed only after TearDown, so lines that close still has to write find their
    // folder.
    Analytics::close();
    Analytics::clearCapture();
    Analytics::setInitializeOnStartup(true);
    Log::setEcho(true);
  }
  test::TempDirectory dir;
};

TEST_F(AnalyticsEvents, CapturesEventsAndFlushesWithoutADirectory) {
  EXPECT_EQ(Analytics::customEvent("level_start", {{"level", "3"}}), AnalyticsResult::Ok);
  EXPECT_EQ(Analytics::customEvent("tap"), AnalyticsResult::Ok);
  Analytics::flush();
  Analytics::flush();
  const std::vector<AnalyticsEvent> expected = {{"level_start", {{"level", "3"}}}, {"tap", {}}};
  EXPECT_EQ(Analytics::captured(), expected);
  // The second flush had no new events but is counted all the same.
  EXPECT_EQ(Analytics::flushCount(), 2);
  EXPECT_EQ(Analytics::filePath(), "");

  Analytics::clearCapture();
  EXPECT_TRUE(Analytics::captured().empty());
  EXPECT_EQ(Analytics::flushCount(), 0);
}

// A long session keeps a bounded capture in memory; the file keeps every event, numbered.
TEST_F(AnalyticsEvents, TheCaptureKeepsOnlyTheLatestEventsAndTheFileKeepsThemAll) {
  Analytics::open(dir.str());
  // Events are numbered from 0 to the limit plus 4, so the five oldest, 0 to 4, fall out and the
  // capture starts at "5".
  const size_t total = Analytics::kCaptureLimit + 5;
  for (size_t i = 0; i < total; ++i) Analytics::customEvent("tap", {{"n", std::to_string(i)}});
  Analytics::close();
  const auto events = Analytics::captured();
  ASSERT_EQ(events.size(), Analytics::kCaptureLimit);
  EXPECT_EQ(events.front().parameters.at("n"), "5");
  EXPECT_EQ(events.back().parameters.at("n"), std::to_string(total - 1));
  // The count includes the events that the capture has already dropped.
  EXPECT_EQ(Analytics::eventCount(), int64_t(total));
  const auto lines = readLines(dir.file("analytics.jsonl"));
  ASSERT_EQ(lines.size(), total);
  // seq starts at 1 while n starts at 0, so the last line has seq equal to total and n equal to
  // total - 1.
  EXPECT_EQ(nlohmann::json::parse(lines.back())["seq"], total);
}

TEST_F(AnalyticsEvents, TurnedOffRefusesAndRecordsNothing) {
  EXPECT_TRUE(Analytics::initializeOnStartup());
  // Must come before open and customEvent, which are expected to respect it.
  Analytics::setInitializeOnStartup(false);
  Analytics::open(dir.str());
  EXPECT_EQ(Analytics::customEvent("tap"), AnalyticsResult::NotInitialized);
  Analytics::flush();
  EXPECT_TRUE(Analytics::captured().empty());
  EXPECT_TRUE(readLines(dir.file("analytics.jsonl")).empty());
}

TEST_F(AnalyticsEvents, WritesOneJsonLinePerEventOnFlushAndAppendsAcrossRuns) {
  Analytics::open(dir.str());
  const std::string path = dir.file("analytics.jsonl");
  EXPECT_EQ(Analytics::filePath(), path);
  Analytics::customEvent("level_start", {{"level", "3"}, {"mode", "story \"quoted\"\n"}});
  Analytics::customEvent("tap");
  EXPECT_TRUE(readLines(path).empty()) << "lines wait for flush";
  Analytics::flush();

  auto lines = readLines(path);
  ASSERT_EQ(lines.size(), 2u);
  // Comparing parsed values leaves key order and spacing out of it. The line count of two above
  // also shows that the newline inside "mode" was escaped and did not split the record.
  EXPECT_EQ(nlohmann::json::parse(lines[0]),
            nlohmann::json::parse(R"({"event": "level_start", "seq": 1,
                "parameters": {"level": "3", "mode": "story \"quoted\"\n"}})"));
  // The exact text pins the compact form: keys in alphabetical order, no spaces, and an empty
  // parameters object written rather than left out.
  EXPECT_EQ(lines[1], R"({"event":"tap","parameters":{},"seq":2})");

  // A later run appends; close writes what is queued.
  Analytics::close();
  Analytics::clearCapture();
  Analytics::open(dir.str());
  Analytics::customEvent("again");
  Analytics::close();
  lines = readLines(path);
  ASSERT_EQ(lines.size(), 3u);
  // Numbering starts again after reopening, so the file now holds seq 1, 2, 1; a seq is not unique
  // across runs.
  EXPECT_EQ(lines[2], R"({"event":"again","parameters":{},"seq":1})");
}

TEST_F(AnalyticsEvents, ALongQueueIsWrittenWithoutWaitingForFlush) {
  Analytics::open(dir.str());
  // The event that brings the queue to the limit triggers the write, so all the lines are there
  // with no flush or close. That write does not add to flushCount.
  for (size_t i = 0; i < Analytics::kQueueLimit; ++i) Analytics::customEvent("e");
  EXPECT_EQ(readLines(dir.file("analytics.jsonl")).size(), Analytics::kQueueLimit);
  EXPECT_EQ(Analytics::flushCount(), 0);
}

TEST_F(AnalyticsEvents, TextThatIsNotUtf8IsWrittenNotThrown) {
  Analytics::open(dir.str());
  // None of these is valid UTF-8: 0xff never occurs in it, 0xc3 lacks its second byte and 0x80 has
  // no lead byte. The JSON library's dump throws on such text by default. The checks below need a
  // line that parses, not a particular replacement text.
  EXPECT_EQ(Analytics::customEvent("bad\xff", {{"k\xc3", "v\x80"}}), AnalyticsResult::Ok);
  Analytics::flush();
  const auto lines = readLines(dir.file("analytics.jsonl"));
  ASSERT_EQ(lines.size(), 1u);
  const auto parsed = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(parsed["seq"], 1);
  EXPECT_EQ(parsed["parameters"].size(), 1u);
}

// The reader keeps every whole line and skips a torn or garbled one; the next run's lines
// start after a torn piece instead of being glued to it.
TEST_F(AnalyticsEvents, ReadingBackSkipsATornLastLineAndTheNextRunStartsANewLine) {
  const std::string path = dir.file("analytics.jsonl");
  Analytics::open(dir.str());
  Analytics::customEvent("first", {{"n", "1"}});
  Analytics::customEvent("second");
  Analytics::close();
  {
    std::ofstream torn(path, std::ios::binary | std::ios::app);
    torn << R"({"event": "third", "parame)";  // a kill in the middle of a write
  }
  std::vector<AnalyticsRecord> records;
  // Starts at a value no count can have, so a readFile that never set it would be noticed.
  int skipped = -1;
  std::string error;
  ASSERT_TRUE(Analytics::readFile(path, records, &skipped, error)) << error;
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].event, (AnalyticsEvent{"first", {{"n", "1"}}}));
  EXPECT_EQ(records[0].seq, 1);
  EXPECT_EQ(records[1].event.name, "second");
  EXPECT_EQ(skipped, 1);

  Analytics::clearCapture();
  Analytics::open(dir.str());
  Analytics::customEvent("after");
  Analytics::close();
  ASSERT_TRUE(Analytics::readFile(path, records, &skipped, error)) << error;
  // The vector still held two records from the first read; three, not five, shows that readFile
  // replaces its contents.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2].event.name, "after");
  EXPECT_EQ(skipped, 1);

  // Lines that are whole JSON but not events are skipped too; what is not a file is refused.
  std::ofstream(path, std::ios::binary | std::ios::app) << "[1, 2]\n{\"event\": 3}\n\n";
  ASSERT_TRUE(Analytics::readFile(path, records, &skipped, error)) << error;
  EXPECT_EQ(records.size(), 3u);
  // The three are the torn piece, the array and the event whose name is a number. The empty line
  // is not counted.
  EXPECT_EQ(skipped, 3);
  EXPECT_FALSE(Analytics::readFile(dir.file("none.jsonl"), records, &skipped, error));
  EXPECT_FALSE(Analytics::readFile(dir.str(), records, &skipped, error));
  EXPECT_NE(error.find("a directory"), std::string::npos) << error;
}

TEST_F(AnalyticsEvents, UnwritableFileIsLoggedAndDropped) {
  Analytics::open(dir.str());
  // Made after open, so the path is already chosen and the failure comes when the batch is
  // written.
  std::filesystem::create_directory(dir.file("analytics.jsonl"));
  Log::clearCapture();
  Analytics::customEvent("e");
  Analytics::flush();
  const auto lines = Log::captured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, LogLevel::Error);
  Analytics::flush();
  EXPECT_EQ(Log::captured().size(), 1u) << "a failed batch is not retried";
}

}  // namespace
}  // namespace tt
