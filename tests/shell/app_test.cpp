// The tinytrips app: what the command line makes of the exit code.
#include <gtest/gtest.h>

#include "shell/app.h"

namespace tt {
namespace {

TEST(AppTest, CommandLineOutcomesGiveTheirExitCodes) {
  const std::vector<std::pair<std::vector<const char*>, int>> cases = {
      {{"tinytrips", "--frames", "many"}, 2},
      {{"tinytrips", "--help"}, 0},
      {{"tinytrips", "--headless", "--frames", "1", "--scene", "No Such Scene"}, 1},
  };
  for (auto& [argv, code] : cases) {
    SCOPED_TRACE(argv[1]);
    EXPECT_EQ(runApp(static_cast<int>(argv.size()), const_cast<char**>(argv.data())), code);
  }
}

}  // namespace
}  // namespace tt
