/*
 * Checks that log messages are kept in memory with their level and echoed to stderr with a prefix
 * when echo is on. Capture and echo are separate: turning echo off leaves capture working. Both
 * are state shared by the whole process, so the fixture clears the lines and sets echo around each
 * test.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

#include <thread>

namespace tt {
namespace {

class LogCapture : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clearCapture();
  }
  void TearDown() override {
    Log::clearCapture();
    Log::setEcho(true);
  }
};

TEST_F(LogCapture, KeepsLinesInOrderWithTheirLevelAndWithoutPrefix) {
  Log::info("one");
  Log::warning("two");
  Log::error("three");
  const std::vector<LogLine> expected = {
      {LogLevel::Info, "one"}, {LogLevel::Warning, "two"}, {LogLevel::Error, "three"}};
  EXPECT_EQ(Log::captured(), expected);
  Log::clearCapture();
  EXPECT_TRUE(Log::captured().empty());
}

TEST_F(LogCapture, EchoesOneLinePerMessageWithItsPrefix) {
  Log::setEcho(true);
  ::testing::internal::CaptureStderr();
  Log::info("a");
  Log::warning("b");
  Log::error("c");
  const std::string echoed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(echoed, "[info] a\n[warn] b\n[error] c\n");

  Log::setEcho(false);
  ::testing::internal::CaptureStderr();
  Log::info("quiet");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(Log::captured().back().text, "quiet");
}

TEST_F(LogCapture, KeepsOnlyTheLatestLinesPastTheLimit) {
  for (size_t i = 0; i < Log::kCaptureLimit + 5; ++i) Log::info(std::to_string(i));
  const auto lines = Log::captured();
  ASSERT_EQ(lines.size(), Log::kCaptureLimit);
  EXPECT_EQ(lines.front().text, "5");
  EXPECT_EQ(lines.back().text, std::to_string(Log::kCaptureLimit + 4));
}

TEST_F(LogCapture, LinesFromManyThreadsAreAllKeptWhole) {
  constexpr int kThreads = 4, kLines = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The number is captured by value because the loop goes on changing it while the thread runs.
    threads.emplace_back([t] {
      for (int i = 0; i < kLines; ++i) Log::info("thread " + std::to_string(t) + " line");
    });
  }
  // All writers must finish before the lines are read, or the count could fall short.
  for (auto& thread : threads) thread.join();
  const auto lines = Log::captured();
  ASSERT_EQ(lines.size(), size_t(kThreads * kLines));
  // Thread numbers have one digit, so each whole line has 13 characters and a mixed or cut one
  // would differ.
  for (const auto& line : lines) EXPECT_EQ(line.text.size(), std::string("thread 0 line").size());
}

}  // namespace
}  // namespace tt
