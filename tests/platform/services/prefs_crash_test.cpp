// Kills a process in the middle of writing preferences, again and again, and checks that
// the file always parses and holds every write the process had finished.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/services/log.h"
#include "platform/services/prefs.h"
#include "temp_directory.h"

extern char** environ;

namespace tt {
namespace {

// The prefs_writer child, with its stdout on a pipe.
class WriterProcess {
 public:
  WriterProcess(const std::string& directory, long firstIndex) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    readEnd_ = fds[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    const std::string first = std::to_string(firstIndex);
    char* argv[] = {const_cast<char*>(TT_TOOL_prefs_writer), const_cast<char*>(directory.c_str()),
                    const_cast<char*>(first.c_str()), nullptr};
    EXPECT_EQ(posix_spawn(&pid_, TT_TOOL_prefs_writer, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
  }
  ~WriterProcess() {
    killAndWait();
    ::close(readEnd_);
  }

  // Reads output until a first complete line arrives (the child is writing), or times out.
  bool waitForFirstWrite(int timeoutMs) {
    while (output_.find('\n') == std::string::npos) {
      pollfd p{readEnd_, POLLIN, 0};
      if (::poll(&p, 1, timeoutMs) <= 0 || !readSome()) return false;
    }
    return true;
  }

  void killAndWait() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    while (readSome()) {
    }
  }

  // The last index the child reported as written, or -1.
  long lastCompleted() const {
    const size_t end = output_.rfind('\n');
    if (end == std::string::npos) return -1;
    const size_t previous = end == 0 ? std::string::npos : output_.rfind('\n', end - 1);
    const size_t begin = previous == std::string::npos ? 0 : previous + 1;
    return std::stol(output_.substr(begin, end - begin));
  }

 private:
  bool readSome() {
    char buffer[4096];
    const ssize_t got = ::read(readEnd_, buffer, sizeof buffer);
    if (got <= 0) return false;
    output_.append(buffer, size_t(got));
    return true;
  }

  pid_t pid_ = -1;
  int readEnd_ = -1;
  std::string output_;
};

TEST(PrefsCrashSafety, EveryCompletedWriteSurvivesAKillAtAnyMoment) {
  Log::setEcho(false);
  Log::clearCapture();
  test::TempDirectory dir;
  std::mt19937 rng(20240611);  // fixed, so a failure can be replayed
  std::uniform_int_distribution<int> delayUs(0, 30000);

  long completed = -1;  // every k0..k<completed> must be in the file
  constexpr int kKills = 40;
  for (int round = 0; round < kKills; ++round) {
    {
      WriterProcess writer(dir.str(), completed + 1);
      ASSERT_TRUE(writer.waitForFirstWrite(10000)) << "the writer never wrote, round " << round;
      std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
      writer.killAndWait();
      ASSERT_GT(writer.lastCompleted(), completed);
      completed = writer.lastCompleted();
    }

    Prefs::open(dir.str());
    ASSERT_FALSE(std::filesystem::exists(dir.file("prefs.json.corrupt-1")))
        << "the file did not parse after round " << round;
    for (long i = 0; i <= completed; ++i) {
      ASSERT_EQ(Prefs::GetInt("k" + std::to_string(i), -1), i) << "round " << round;
    }
    // A write the child finished but was killed before reporting may be there too, no more.
    EXPECT_LE(Prefs::all().size(), size_t(completed + 2));
    Prefs::close();
  }
  EXPECT_TRUE(Log::captured().empty());
  Log::setEcho(true);
  RecordProperty("writes", std::to_string(completed + 1));
}

}  // namespace
}  // namespace tt
