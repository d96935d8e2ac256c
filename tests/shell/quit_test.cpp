// Quitting with work pending: advert answers on their way, art being made. Every way out (the
// frames run out, the exit pop-up's leave button, the back key and leave, SIGTERM, the window
// closed) ends the run in order: the game exits with 0 and no sanitizer report, and what it had to
// write (analytics) is in its data folder. The game runs as a child process, because the
// faults are in the program's exit.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/ads.h"
#include "platform/app/runner.h"
#include "platform/log.h"
#include "platform/scene_data/text_file.h"
#include "tests/platform/services/temp_directory.h"

extern char** environ;

namespace tt {
namespace {

// The first launch asks a grown-up first (the privacy note, then the consent question), which
// holds back the exit pop-up: answered at once.
constexpr const char* kConsentAnswered =
    R"({"frame": 2, "call": "MainMenu#MainMenuManager.PolicyOk"},
  {"frame": 4, "touch": "down", "at": "MenuCanvas/ConsentPanel/Card/No"},
  {"frame": 5, "touch": "up", "at": "MenuCanvas/ConsentPanel/Card/No"})";
constexpr const char* kLeave = "MenuCanvas/ExitPopUp/ExitPopBg/Leave";
// What the main menu reports as it starts (analytics.jsonl).
constexpr const char* kMainMenuEvent = R"("event":"MainMenu")";

std::string readOr(const std::string& path) {
  std::string text, error;
  return readTextFile(path, FileKind::RunOutput, text, error) ? text : "";
}

// The exit pop-up opened by `key` a few frames before `frame`, and its leave button tapped at
// `frame`.
std::string leaveAt(int frame, const char* key) {
  return std::string("[") + kConsentAnswered + ",\n" + R"({"frame": )" + std::to_string(frame - 5) +
         R"(, "key": ")" + key + R"(", "down": true}, {"frame": )" + std::to_string(frame - 4) +
         R"(, "key": ")" + key + R"(", "down": false}, {"frame": )" + std::to_string(frame) +
         R"(, "touch": "down", "at": ")" + kLeave + R"("}, {"frame": )" +
         std::to_string(frame + 1) + R"(, "touch": "up", "at": ")" + kLeave + R"("}])";
}

// The game as a child process, its output in files of a fresh folder (also its data folder).
class Game {
 public:
  explicit Game(std::vector<std::string> args, const std::string& timeline = "") {
    args.insert(args.begin(), TT_GAME);
    for (const char* a : {"--headless", "--data-dir"}) args.push_back(a);
    args.push_back(dir_.file("data"));
    if (!timeline.empty()) {
      std::string error;
      EXPECT_TRUE(writeTextFile(dir_.file("input.json"), timeline, error)) << error;
      args.push_back("--input");
      args.push_back(dir_.file("input.json"));
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, dir_.file("stderr").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_EQ(posix_spawn(&pid_, TT_GAME, &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
  }
  ~Game() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  std::string stderrText() const { return readOr(dir_.file("stderr")); }
  std::string analytics() const { return readOr(dir_.file("data/analytics.jsonl")); }

  // Waits until the game has written `text` to stderr.
  bool waitFor(const std::string& text) {
    for (int i = 0; i < 6000; ++i) {
      if (stderrText().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  void signal(int sig) { ::kill(pid_, sig); }

  // Waits for the exit and checks it was clean: exit code 0, no sanitizer or allocator report.
  void expectCleanExit() {
    int status = 0;
    ASSERT_EQ(::waitpid(pid_, &status, 0), pid_);
    pid_ = -1;
    const std::string err = stderrText();
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << tail(err);
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0) << tail(err);
    }
    for (const char* bad : {"Sanitizer", "runtime error", "double free", "corrupted", "free():"})
      EXPECT_EQ(err.find(bad), std::string::npos) << bad << "\n" << tail(err);
  }

 private:
  static std::string tail(const std::string& s) {
    return s.size() > 3000 ? s.substr(s.size() - 3000) : s;
  }
  test::TempDirectory dir_;
  pid_t pid_ = -1;
};

int threadCount() {
  int n = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
    ++n;
  return n;
}

struct QuitCase {
  const char* name;
  std::vector<std::string> args;
  std::string timeline = "";
  bool quits = false;  // through the game's own quit (the pop-up's leave), which is reported
};

// The local network answers 20 frames after a request unless --ads-latency says otherwise:
// the start-up's answers are due from about frame 21, the loads they start from about 41,
// the next ones after each answer, so every quit below has answers on their way.
TEST(QuitTest, EveryQuitWithAdvertAnswersPendingEndsTheProgramCleanly) {
  const std::vector<QuitCase> cases = {
      {"frames run out at 45, the first loads answering", {"--size", "640x360", "--frames", "45"}},
      {"frames run out at 60 at the full size", {"--frames", "60"}},
      {"frames run out at 2, the start-up asked", {"--size", "640x360", "--frames", "2"}},
      {"frames run out at 30, slow answers",
       {"--size", "640x360", "--frames", "30", "--ads-latency", "1000"}},
      {"leave at frame 41", {"--size", "640x360", "--frames", "200"}, leaveAt(41, "escape"), true},
      {"the back key and leave at frame 41",
       {"--size", "640x360", "--frames", "200"},
       leaveAt(41, "back"),
       true},
      {"the back key and leave at frame 90, loads failing and retried",
       {"--size", "640x360", "--frames", "300", "--ads-load-failures", "1", "--ads-latency", "7"},
       leaveAt(90, "back"),
       true},
      {"leave at frame 30, slow answers",
       {"--size", "640x360", "--frames", "200", "--ads-latency", "1000"},
       leaveAt(30, "escape"),
       true},
  };
  for (const QuitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Game game(c.args, c.timeline);
    game.expectCleanExit();
    if (!c.quits) continue;
    EXPECT_NE(game.stderrText().find("[info] Quit"), std::string::npos);
    EXPECT_NE(game.analytics().find("Quit Game From Main Menu"), std::string::npos)
        << "the quit's own event reached the file";
  }
}

// SIGTERM (a shutdown, a service manager) ends the run like a quit: at the main menu with the
// start-up's answer still waiting, and on the loading screen while the art workers draw.
TEST(QuitTest, SigtermEndsTheRunInOrderWithItsWorkPending) {
  {
    SCOPED_TRACE("main menu");
    Game game({"--size", "640x360", "--frames", "100000", "--ads-latency", "60000"});
    ASSERT_TRUE(game.waitFor("Initialize on Startup"));
    game.signal(SIGTERM);
    game.expectCleanExit();
    EXPECT_NE(game.stderrText().find("run: stopped by SIGTERM"), std::string::npos);
    EXPECT_NE(game.analytics().find(kMainMenuEvent), std::string::npos) << "analytics written";
  }
  {
    SCOPED_TRACE("loading screen");
    // The play button leads through the loading screen, which has the art made.
    const std::string play = std::string("[") + kConsentAnswered + R"(,
      {"frame": 5, "call": "MainMenu#MainMenuManager.Playbtn"}])";
    Game game({"--frames", "100000"}, play);
    ASSERT_TRUE(game.waitFor("Loading The Desired Scene"));
    game.signal(SIGTERM);
    game.expectCleanExit();
    EXPECT_NE(game.stderrText().find("run: stopped by SIGTERM"), std::string::npos);
  }
}

// In a window: the window's close button (SDL_QUIT) and SIGTERM, with the real clock's
// answers waiting, end the run after that frame with everything stopped.
TEST(QuitTest, AWindowClosedOrSigtermEndsTheRunWithNothingLeftRunning) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
#if defined(__SANITIZE_ADDRESS__)
  // What the GL driver keeps after it is unloaded (see the window test in app_test.cpp).
  __lsan::ScopedDisabler systemLibraries;
#endif
  for (const bool bySignal : {false, true}) {
    SCOPED_TRACE(bySignal ? "SIGTERM" : "window closed");
    test::TempDirectory dir;
    RunOptions o;
    o.scene = "Main Menu";
    o.fixedStep = true;
    o.width = 640;
    o.height = 360;
    o.frames = 600;
    o.dataDir = dir.file("data");
    o.adsNetwork.latency = 100000;  // milliseconds in a window: never answered in this run
    int64_t lastFrame = 0;
    RunHooks hooks;
    hooks.beforeFrame = [&](Engine&, int64_t frame) {
      lastFrame = frame;
      if (frame != 40) return;
      if (bySignal) {
        std::raise(SIGTERM);
      } else {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
      }
    };
    const int threadsBefore = threadCount();
    EXPECT_EQ(runProject(o, hooks), 0);
    EXPECT_EQ(threadCount(), threadsBefore) << "a worker was left running";
    EXPECT_EQ(lastFrame, 40) << "the run ended after the frame that was asked to stop";
    EXPECT_EQ(Ads::callbacks().pending(), 0u) << "the answers on their way were dropped";
    EXPECT_NE(readOr(dir.file("data/analytics.jsonl")).find(kMainMenuEvent), std::string::npos);
  }
}

}  // namespace
}  // namespace tt
