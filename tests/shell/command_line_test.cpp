// The tinytrips command line: every option, and the refusals that must exit with 2.
#include <gtest/gtest.h>

#include "shell/command_line.h"

namespace tt {
namespace {

// Argument lists go straight into parseCommandLine, without starting the app, and the tests look
// at the AppOptions and the error text that come back. A good line returns true and fills the
// options; a bad one returns false, explains itself in the error and leaves the options as they
// were. The help text is checked separately, by searching it for each option's spelling.
TEST(CommandLineTest, GoodCommandLinesSetTheirOptions) {
  AppOptions o;
  std::string error;
  // Values are given both as the next argument and after an equals sign, since both forms must
  // work. ASSERT stops the test here, as the checks below mean nothing after a failed parse.
  ASSERT_TRUE(parseCommandLine({"--scene",
                                "1_Bed Chamber",
                                "--headless",
                                "--frames=30",
                                "--input",
                                "in.json",
                                "--screenshot",
                                "s.png",
                                "--dump=d.json",
                                "--size",
                                "800x600",
                                "--seed",
                                "42",
                                "--offline",
                                "--data-dir",
                                "/tmp/x",
                                "--trace",
                                "t.jsonl",
                                "--trace-field",
                                "A#B.c",
                                "--trace-field=D#E.f",
                                "--size",
                                "4096x4096",
                                "--monkey=3:200",
                                "--tap-to-lift"},
                               o, error))
      << error;
  EXPECT_TRUE(o.tapToLift);
  EXPECT_EQ(o.scene, "1_Bed Chamber");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.inputFile, "in.json");
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_EQ(o.dump, "d.json");
  // 4096 is also the largest size accepted; 4097 is among the refusals further down.
  EXPECT_EQ(o.width, 4096);  // the last --size counts
  EXPECT_EQ(o.height, 4096);
  EXPECT_EQ(o.trace, "t.jsonl");
  // Unlike --size, a repeated --trace-field adds to the list, in the order given.
  EXPECT_EQ(o.traceFields, (std::vector<std::string>{"A#B.c", "D#E.f"}));
  EXPECT_EQ(o.seed, 42u);
  // `online` is optional, and an unset optional does not equal false, so this also proves that
  // --offline set it.
  EXPECT_EQ(o.online, false);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  // Must hold before the dereferences below. "3:200" splits at the colon into seed 3 and 200
  // events.
  ASSERT_TRUE(o.monkey);
  EXPECT_EQ(o.monkey->seed, 3u);
  EXPECT_EQ(o.monkey->events, 200);

  // Defaults: a window until quit, 60 frames headless, 1920x1080, no forced network.
  AppOptions d;
  ASSERT_TRUE(parseCommandLine(std::vector<std::string>{}, d, error));
  EXPECT_EQ(d.framesToRun(), -1);
  EXPECT_EQ(d.width, 1920);
  EXPECT_EQ(d.height, 1080);
  EXPECT_FALSE(d.online.has_value());
  ASSERT_TRUE(
      parseCommandLine({"--headless", "--online", "--scene-file", "a/b.scene.json"}, d, error));
  // No --frames was given, so the count follows from --headless alone: 60 here, against -1 for the
  // window above.
  EXPECT_EQ(d.framesToRun(), 60);
  EXPECT_EQ(d.online, true);
  EXPECT_EQ(d.sceneFiles, std::vector<std::string>{"a/b.scene.json"});
  ASSERT_TRUE(parseCommandLine({"--list-components"}, d, error));
  EXPECT_TRUE(d.listComponents);
  ASSERT_TRUE(parseCommandLine({"--scene-file", "a.json", "--scene-file=b.json"}, d, error));
  // `d` still held a/b.scene.json from an earlier parse, yet just the two new paths remain:
  // repeats add up within one command line, not across calls.
  EXPECT_EQ(d.sceneFiles, (std::vector<std::string>{"a.json", "b.json"}));
}

// The help is made from the option table: every option is listed, with the size limit.
TEST(CommandLineTest, HelpListsEveryOptionAndTheSizeLimit) {
  const std::string help = usageText();
  // The two spaces in front and the one behind tie each match to the start of a help entry, and
  // the placeholder is part of the match. A new option is covered only once it is added to this
  // list.
  for (const char* option :
       {"--scene NAME", "--scene-file PATH", "--headless", "--fixed-step", "--frames N",
        "--input FILE", "--screenshot PATH", "--dump PATH", "--trace FILE",
        "--trace-field Path#Type.field", "--size WxH", "--seed N", "--offline", "--online",
        "--data-dir DIR", "--monkey SEED[:EVENTS]", "--list-components", "--help, -h"})
    EXPECT_NE(help.find("  " + std::string(option) + " "), std::string::npos) << option;
  EXPECT_NE(help.find("at most 4096"), std::string::npos);
  // Where a window starts, also before the main menu is built.
  EXPECT_NE(help.find("first\nbuilt scene of project.json's list"), std::string::npos) << help;
}

TEST(CommandLineTest, BadCommandLinesAreRefusedWithAMessage) {
  // Each row pairs the arguments with the start of the expected message. An empty value, as in
  // "--scene=", counts as missing; "-1" after --frames is read as its value and not as another
  // option; and a seed too large for 64 bits is refused rather than wrapped.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--sceen", "x"}, "unknown option \"--sceen\""},
      {{"extra"}, "unknown option \"extra\""},
      {{"--scene"}, "--scene needs a value"},
      {{"--scene="}, "--scene needs a value"},
      {{"--frames", "ten"}, "--frames: \"ten\" is not a whole number from 0"},
      {{"--frames", "-1"}, "--frames: \"-1\" is not a whole number from 0"},
      {{"--size", "800"}, "--size: \"800\" is not WIDTHxHEIGHT"},
      {{"--size", "0x600"}, "--size: \"0x600\" is not WIDTHxHEIGHT"},
      {{"--size", "800x600x2"}, "--size: \"800x600x2\" is not WIDTHxHEIGHT"},
      // Larger screens than the software renderer draws are refused, not crashed on.
      {{"--size", "4097x1080"},
       "--size: \"4097x1080\" is not WIDTHxHEIGHT (e.g. 1920x1080, each 1..4096)"},
      {{"--size", "6000x6000"}, "--size: \"6000x6000\""},
      {{"--size=16384x8192"}, "--size: \"16384x8192\" is not WIDTHxHEIGHT"},
      {{"--seed", "-3"}, "--seed: \"-3\" is not a whole number"},
      {{"--seed", "99999999999999999999999"}, "--seed: \"99999999999999999999999\""},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--trace"}, "--trace needs a value"},
      {{"--monkey", "many"}, "--monkey wants SEED or SEED:EVENTS"},
      {{"--monkey", "1:0"}, "--monkey: EVENTS must be a number from 1"},
      {{"-h=1"}, "unknown option \"-h=1\""},
      {{"--offline", "--online"}, "--offline and --online exclude each other"},
      {{"--scene", "A", "--scene-file", "b.json"}, "--scene and --scene-file exclude each other"},
  };
  for (auto& [args, message] : cases) {
    SCOPED_TRACE(args.front());
    AppOptions o;
    // A marker to show that a refused line changes nothing. It matters most for the row with
    // --scene A and --scene-file: the conflict shows up after "A" has been read, yet "A" must not
    // reach the caller.
    o.scene = "untouched";
    std::string error;
    EXPECT_FALSE(parseCommandLine(args, o, error));
    // rfind from position 0 tests for a prefix, so a row may leave out the rest of the message.
    EXPECT_EQ(error.rfind(message, 0), 0u) << error;
    EXPECT_EQ(o.scene, "untouched");
  }
}

}  // namespace
}  // namespace tt
