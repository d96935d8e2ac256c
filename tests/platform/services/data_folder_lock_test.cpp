#include "platform/services/data_folder_lock.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/app/runner.h"
#include "platform/log.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "temp_directory.h"
#include "tests/common/test_paths.h"
#include "writer_process.h"

namespace tt {
namespace {

using test::WriterProcess;

// What a folder_owner child made of its claim ("owned", "held elsewhere").
std::string claimOf(WriterProcess& owner) {
  EXPECT_TRUE(owner.waitForFirstWrite(10000)) << "the owner never claimed";
  return owner.output().substr(0, owner.output().find('\n'));
}

class DataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clearCapture();
  }
  void TearDown() override {
    DataFolderLock::release();
    Log::setEcho(true);
  }
  test::TempDirectory dir;
};

// The first copy owns the folder for as long as it runs; any other copy is told so and may
// not save. When the owner ends, even killed, the folder is free again.
TEST_F(DataFolder, ASecondCopyIsToldTheFolderIsTakenUntilTheOwnerEndsEvenKilled) {
  {
    WriterProcess owner(TT_TOOL_folder_owner, {dir.str()});
    ASSERT_EQ(claimOf(owner), "owned");
    EXPECT_EQ(DataFolderLock::claim(dir.str()), DataFolderLock::Claim::HeldElsewhere);
    EXPECT_FALSE(DataFolderLock::savingAllowed());
    ASSERT_EQ(Log::captured().size(), 1u);
    EXPECT_EQ(Log::captured()[0].level, LogLevel::Error);
    EXPECT_NE(Log::captured()[0].text.find(dir.str()), std::string::npos);
    EXPECT_NE(Log::captured()[0].text.find("plays without saving"), std::string::npos);
    WriterProcess third(TT_TOOL_folder_owner, {dir.str()});
    EXPECT_EQ(claimOf(third), "held elsewhere");
    owner.killAndWait();
  }
  EXPECT_EQ(DataFolderLock::claim(dir.str()), DataFolderLock::Claim::Owned);
  EXPECT_TRUE(DataFolderLock::savingAllowed());
  {
    WriterProcess other(TT_TOOL_folder_owner, {dir.str()});
    EXPECT_EQ(claimOf(other), "held elsewhere");
  }
  // Claiming the owned folder again keeps it; another folder lets the first go.
  EXPECT_EQ(DataFolderLock::claim(dir.str()), DataFolderLock::Claim::Owned);
  test::TempDirectory second;
  EXPECT_EQ(DataFolderLock::claim(second.str()), DataFolderLock::Claim::Owned);
  WriterProcess after(TT_TOOL_folder_owner, {dir.str()});
  EXPECT_EQ(claimOf(after), "owned");
}

// A folder where no lock file can be made is still used, with a warning.
TEST_F(DataFolder, AFolderThatCannotBeLockedIsUsedWithAWarning) {
  std::filesystem::create_directory(dir.file(DataFolderLock::kFileName));  // in the way
  EXPECT_EQ(DataFolderLock::claim(dir.str()), DataFolderLock::Claim::Unlockable);
  EXPECT_TRUE(DataFolderLock::savingAllowed());
  ASSERT_EQ(Log::captured().size(), 1u);
  EXPECT_EQ(Log::captured()[0].level, LogLevel::Warning);
  EXPECT_NE(Log::captured()[0].text.find(dir.str()), std::string::npos);
}

// In a window, the second copy says it on its title bar too.
TEST_F(DataFolder, ASecondCopysWindowSaysItDoesNotSave) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no DISPLAY";
  WriterProcess owner(TT_TOOL_folder_owner, {dir.str()});
  ASSERT_EQ(claimOf(owner), "owned");
  RunOptions o;
  o.frames = 2;
  o.fixedStep = true;
  o.width = 320;
  o.height = 180;
  o.dataDir = dir.str();
  o.sceneFiles = {testing::testDataDir() + "/fixtures/scenes/touches.scene.json"};
  std::string title;
  RunHooks hooks;
  hooks.afterRun = [&](Engine&) {
    Renderer* renderer = Renderer::current();
    if (renderer && renderer->window()) title = SDL_GetWindowTitle(renderer->window()->handle());
    return true;
  };
  {
#if defined(__SANITIZE_ADDRESS__)
    // A window loads system libraries (the GL driver) that keep a few bytes after they are
    // unloaded, where no suppression can name them.
    __lsan::ScopedDisabler systemLibraries;
#endif
    ASSERT_EQ(runProject(o, hooks), 0);
  }
  if (title.empty()) GTEST_SKIP() << "no window could be opened";
  EXPECT_EQ(title, kNotSavingTitle);
  EXPECT_FALSE(std::filesystem::exists(dir.file("prefs.json")));
}

}  // namespace
}  // namespace tt
