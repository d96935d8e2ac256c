// Tests that kill a writing process at random moments: the child, started and killed.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

extern char** environ;

namespace tt::test {

// A writer child (a program of tests/tools started as TOOL DIRECTORY FIRST_INDEX), with
// its stdout on a pipe: it prints each index once that write has returned.
class WriterProcess {
 public:
  WriterProcess(const char* tool, const std::string& directory, long firstIndex)
      : WriterProcess(tool, {directory, std::to_string(firstIndex)}) {}
  // Any child: TOOL ARGUMENTS..., its stdout read the same way.
  // With `alsoStderr` its stderr (the log) comes on the same pipe.
  WriterProcess(const char* tool, const std::vector<std::string>& arguments,
                bool alsoStderr = false) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    readEnd_ = fds[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    if (alsoStderr) posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<char*> argv{const_cast<char*>(tool)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid_, tool, &actions, nullptr, argv.data(), environ), 0);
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

  // Waits for the child to end by itself; its exit status (-1 if it was killed).
  int wait() {
    if (pid_ <= 0) return -1;
    while (readSome()) {  // until the child closes its end: a full pipe would stop it
    }
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Everything the child printed so far.
  const std::string& output() const { return output_; }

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

}  // namespace tt::test
