/*
 * Checks that resolve creates the requested directory, missing parents included, and returns the
 * path unchanged, or gives an empty string and one logged error when a file stands there.
 */
#include "platform/services/data_dir.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/log.h"
#include "temp_directory.h"

namespace tt {
namespace {

TEST(DataDirectory, ExplicitDirectoryIsCreatedAndUsed) {
  test::TempDirectory dir;
  const std::string wanted = dir.file("nested/data");
  EXPECT_EQ(DataDirectory::resolve(wanted), wanted);
  EXPECT_TRUE(std::filesystem::is_directory(wanted));
  EXPECT_EQ(DataDirectory::resolve(wanted), wanted) << "an existing directory is fine too";
}

TEST(DataDirectory, AFileInTheWayIsReportedAndGivesNoDirectory) {
  test::TempDirectory dir;
  std::ofstream(dir.file("taken")) << "x";
  Log::setEcho(false);
  // The log capture is shared by the process; earlier lines would upset the count below.
  Log::clearCapture();
  EXPECT_EQ(DataDirectory::resolve(dir.file("taken")), "");
  ASSERT_EQ(Log::captured().size(), 1u);
  EXPECT_EQ(Log::captured()[0].level, LogLevel::Error);
  Log::setEcho(true);
}

}  // namespace
}  // namespace tt
