// The tinytrips command line: every option, and the refusals that must exit with 2.
#include <gtest/gtest.h>

#include "platform/app/command_line.h"

namespace tt {
namespace {

// One call mixes both spellings of a valued option, "--frames=30" and "--seed 42", with bare
// flags, so each form must leave its neighbours intact.
TEST(CommandLineTest, GoodCommandLinesSetTheirOptions) {
  AppOptions o;
  std::string error;
  ASSERT_TRUE(parseCommandLine({"--scene", "1_Bed Chamber", "--headless", "--frames=30", "--input",
                                "in.json", "--screenshot", "s.png", "--dump=d.json", "--size",
                                "800x600", "--seed", "42", "--offline", "--data-dir", "/tmp/x"},
                               o, error))
      << error;
  EXPECT_EQ(o.scene, "1_Bed Chamber");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.inputFile, "in.json");
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_EQ(o.dump, "d.json");
  EXPECT_EQ(o.width, 800);
  EXPECT_EQ(o.height, 600);
  EXPECT_EQ(o.seed, 42u);
  // The field is an optional bool. An empty optional does not equal false, so this passes only if
  // --offline stored a value, and not if the option was ignored.
  EXPECT_EQ(o.online, false);
  EXPECT_EQ(o.dataDir, "/tmp/x");

  // Defaults: a window until quit, 60 frames headless, 1920x1080, no forced network.
  AppOptions d;
  ASSERT_TRUE(parseCommandLine(std::vector<std::string>{}, d, error));
  // No frame count was given, so framesToRun() works out its answer from the mode: -1 here, and 60
  // below once --headless is parsed.
  EXPECT_EQ(d.framesToRun(), -1);
  EXPECT_EQ(d.width, 1920);
  EXPECT_EQ(d.height, 1080);
  EXPECT_FALSE(d.online.has_value());
  ASSERT_TRUE(
      parseCommandLine({"--headless", "--online", "--scene-file", "a/b.scene.json"}, d, error));
  EXPECT_EQ(d.framesToRun(), 60);
  EXPECT_EQ(d.online, true);
  EXPECT_EQ(d.sceneFile, "a/b.scene.json");
  ASSERT_TRUE(parseCommandLine({"--list-components"}, d, error));
  EXPECT_TRUE(d.listComponents);
}

TEST(CommandLineTest, BadCommandLinesAreRefusedWithAMessage) {
  // Each text is the expected start of the error, so a case may leave out the tail, as the
  // overlong seed does.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--sceen", "x"}, "unknown option \"--sceen\""},
      {{"extra"}, "unknown option \"extra\""},
      {{"--scene"}, "--scene needs a value"},
      {{"--scene="}, "--scene needs a value"},
      {{"--frames", "ten"}, "--frames: \"ten\" is not a frame count"},
      {{"--frames", "-1"}, "--frames: \"-1\" is not a frame count"},
      {{"--size", "800"}, "--size: \"800\" is not WIDTHxHEIGHT"},
      {{"--size", "0x600"}, "--size: \"0x600\" is not WIDTHxHEIGHT"},
      {{"--size", "800x600x2"}, "--size: \"800x600x2\" is not WIDTHxHEIGHT"},
      {{"--seed", "-3"}, "--seed: \"-3\" is not a whole number"},
      {{"--seed", "99999999999999999999999"}, "--seed: \"99999999999999999999999\""},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--offline", "--online"}, "--offline and --online exclude each other"},
      {{"--scene", "A", "--scene-file", "b.json"}, "--scene and --scene-file exclude each other"},
  };
  for (auto& [args, message] : cases) {
    // front() needs at least one argument in each case, so an empty command line cannot be added
    // to this list.
    SCOPED_TRACE(args.front());
    AppOptions o;
    // A marker to show that a refusal leaves the options alone. It matters most for "--scene A
    // --scene-file b.json", where a good --scene value comes before the conflict.
    o.scene = "untouched";
    std::string error;
    EXPECT_FALSE(parseCommandLine(args, o, error));
    // rfind with position 0 can match only at the start: it gives 0 when the error begins with the
    // message and npos otherwise.
    EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    EXPECT_EQ(o.scene, "untouched");
  }
}

}  // namespace
}  // namespace tt
