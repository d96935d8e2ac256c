// Every file the game reads goes through one reader: whatever sits where a file should be (a
// folder, a FIFO, /dev/zero, a runaway file, one it may not open), each reader gives up at
// once with an error that names the file and says what is wrong. None hangs, none runs out
// of memory.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/anim/animation_clip.h"
#include "platform/anim/animator_controller.h"
#include "platform/app/input_timeline.h"
#include "platform/app/runner.h"
#include "platform/assets.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/sprite.h"
#include "platform/scene_data/project_settings.h"
#include "platform/scene_data/scene_loader.h"
#include "platform/scene_data/template.h"
#include "platform/scene_data/text_file.h"
#include "platform/services/analytics.h"
#include "platform/services/prefs.h"
#include "platform/services/small_file.h"
#include "temp_directory.h"
#include "tests/common/test_paths.h"

namespace tt {
namespace {

// What sits at the path instead of a good file, and the words the error must use.
struct BadFile {
  const char* what;
  std::function<void(const std::string& path, size_t limit)> make;
  const char* why;
  bool asAnotherUser = false;  // root may open any file: the reader runs as "nobody"
};

const BadFile kBadFiles[] = {
    {"a directory", [](const std::string& p, size_t) { std::filesystem::create_directory(p); },
     "it is a directory, not a regular file"},
    {"a FIFO", [](const std::string& p, size_t) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     "it is a FIFO, not a regular file"},
    {"a link to /dev/zero",
     [](const std::string& p, size_t) { std::filesystem::create_symlink("/dev/zero", p); },
     "it is a device, not a regular file"},
    {"one byte over the limit",  // sparse: nothing is written, and it must not be read
     [](const std::string& p, size_t limit) {
       { std::ofstream(p, std::ios::binary) << "{"; }
       std::filesystem::resize_file(p, limit + 1);
     },
     "it is larger than"},
    {"a file it may not open",
     [](const std::string& p, size_t) {
       { std::ofstream(p, std::ios::binary) << "{}"; }
       std::filesystem::permissions(p, std::filesystem::perms::none);
     },
     "permission denied", true},
};

// Runs `read` and gives its error; as another user when root would read anything.
std::string errorOf(const std::function<std::string()>& read, bool asAnotherUser) {
  if (!asAnotherUser || ::geteuid() != 0) return read();
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    const std::string error = read();
    const ssize_t written = ::write(fds[1], error.data(), error.size());
    ::_exit(written == ssize_t(error.size()) ? 0 : 3);
  }
  ::close(fds[1]);
  std::string error;
  char buffer[512];
  for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;) error.append(buffer, got);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reader as nobody";
  return error;
}

std::string lastError() {
  const std::vector<LogLine> lines = Log::captured();
  for (auto it = lines.rbegin(); it != lines.rend(); ++it)
    if (it->level == LogLevel::Error) return it->text;
  return "(nothing logged)";
}

// A reader: the file name it reads inside the folder, its kind, and how to make it read.
struct Reader {
  const char* what;
  const char* file;
  FileKind kind;
  std::function<std::string(const std::string& folder, const std::string& path)> read;
};

const Reader kReaders[] = {
    {"project.json", "project.json", FileKind::Project,
     [](const std::string&, const std::string& path) {
       ProjectSettings settings;
       std::string error;
       return ProjectSettings::load(path, settings, error) ? "read" : error;
     }},
    {"--input", "input.json", FileKind::Timeline,
     [](const std::string&, const std::string& path) {
       InputTimeline timeline;
       std::string error;
       return InputTimeline::load(path, timeline, error) ? "read" : error;
     }},
    {"--scene-file", "bad.scene.json", FileKind::Scene,
     [](const std::string& folder, const std::string& path) {
       Engine engine;
       SceneFiles files(folder);
       files.add("bad", path);
       SceneLoader::install(engine, files, nullptr);
       std::string error;
       return engine.loadSceneNow("bad", &error) ? "read" : error;
     }},
    {"a template", "thing.template.json", FileKind::Template,
     [](const std::string&, const std::string&) {
       std::string error;
       return Template::load("thing.template.json", error) ? "read" : error;
     }},
    {"an animation clip", "wave.anim.json", FileKind::Animation,
     [](const std::string&, const std::string&) {
       std::string error;
       return AnimationClip::load("wave.anim.json", error) ? "read" : error;
     }},
    {"an animator controller", "door.controller.json", FileKind::Animation,
     [](const std::string&, const std::string&) {
       std::string error;
       return AnimatorController::load("door.controller.json", error) ? "read" : error;
     }},
    {"a sound", "tap.wav", FileKind::AudioClip,
     [](const std::string&, const std::string&) {
       std::string error;
       return AudioClip::load("tap.wav", error) ? "read" : error;
     }},
    {"SVG art", "art.svg", FileKind::Svg,
     [](const std::string&, const std::string&) {
       std::string error;
       return Sprite::load("art.svg", error) ? "read" : error;
     }},
    {"raster art", "art.png", FileKind::Image,
     [](const std::string&, const std::string&) {
       std::string error;
       return Sprite::load("art.png", error) ? "read" : error;
     }},
    {"the preferences", "prefs.json", FileKind::Preferences,
     [](const std::string& folder, const std::string&) {
       Log::clearCapture();
       Prefs::open(folder);
       Prefs::close();
       return lastError();
     }},
};

class EveryReader : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clearCapture();
    oldRoot_ = Assets::root();
  }
  void TearDown() override {
    Assets::setRoot(oldRoot_);
    Log::setEcho(true);
  }
  std::string oldRoot_;
};

TEST_F(EveryReader, GivesUpAtOnceOnWhatIsNotAFileAndSaysWhy) {
  for (const Reader& reader : kReaders) {
    for (const BadFile& bad : kBadFiles) {
      SCOPED_TRACE(std::string(reader.what) + ", " + bad.what);
      test::TempDirectory folder;
      Assets::setRoot(folder.str());
      const std::string path = folder.file(reader.file);
      bad.make(path, maxBytesOf(reader.kind));
      const std::string error =
          errorOf([&] { return reader.read(folder.str(), path); }, bad.asAnotherUser);
      EXPECT_NE(error.find(path), std::string::npos) << error;
      EXPECT_NE(error.find(bad.why), std::string::npos) << error;
      std::error_code ignored;
      std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
    }
  }
}

// A sprite's settings beside its art are optional: a FIFO there is named in a warning and the
// art still loads.
TEST_F(EveryReader, ASpriteWhoseSettingsAreAFifoStillLoads) {
  test::TempDirectory folder;
  Assets::setRoot(folder.str());
  std::ofstream(folder.file("art.svg")) << R"(<svg width="20" height="10"></svg>)";
  ASSERT_EQ(::mkfifo(folder.file("art.svg.json").c_str(), 0600), 0);
  std::string error;
  EXPECT_TRUE(Sprite::load("art.svg", error)) << error;
  const std::vector<LogLine> lines = Log::captured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, LogLevel::Warning);
  EXPECT_NE(lines[0].text.find(folder.file("art.svg.json")), std::string::npos) << lines[0].text;
  EXPECT_NE(lines[0].text.find("it is a FIFO"), std::string::npos) << lines[0].text;
}

// The run itself: a bad --input or --scene-file ends it with exit code 1, at once.
TEST_F(EveryReader, ARunGivenAFifoOrDevZeroEndsWithAnError) {
  const std::string touches = testing::testDataDir() + "/fixtures/scenes/touches.scene.json";
  for (const BadFile& bad : {kBadFiles[1], kBadFiles[2]}) {
    SCOPED_TRACE(bad.what);
    test::TempDirectory folder;
    const std::string path = folder.file("bad.json");
    bad.make(path, 0);
    RunOptions o;
    o.headless = true;
    o.frames = 1;
    o.sceneFiles = {touches};
    o.inputFile = path;
    EXPECT_EQ(runProject(o), 1);
    o.inputFile.clear();
    o.sceneFiles = {path};
    EXPECT_EQ(runProject(o), 1);
  }
}

// Analytics appends: a FIFO or a device where its file goes would take the game's first
// flush with it. It is refused at open and at every flush, and the events stay captured.
TEST_F(EveryReader, AnalyticsWritesOnlyToARegularFile) {
  for (const BadFile& bad : {kBadFiles[0], kBadFiles[1], kBadFiles[2]}) {
    for (const bool afterOpen : {false, true}) {
      SCOPED_TRACE(std::string(bad.what) + (afterOpen ? ", made after open" : ", before open"));
      test::TempDirectory folder;
      const std::string path = folder.file("analytics.jsonl");
      Log::clearCapture();
      if (!afterOpen) bad.make(path, 0);
      Analytics::open(folder.str());
      if (afterOpen) bad.make(path, 0);
      Analytics::customEvent("tap");
      Analytics::flush();
      EXPECT_EQ(Analytics::filePath(), "");
      EXPECT_NE(lastError().find(path), std::string::npos) << lastError();
      EXPECT_NE(lastError().find(bad.why), std::string::npos) << lastError();
      EXPECT_FALSE(Analytics::captured().empty());
      Analytics::close();
      Analytics::clearCapture();
    }
  }
}

}  // namespace
}  // namespace tt
