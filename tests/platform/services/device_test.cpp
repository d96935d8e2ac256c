/*
 * Checks the device service: opening links, vibration, quit requests and the screen sleep setting.
 * A link must have an accepted form to enter the configured list, and must match an entry exactly
 * before openURL passes it to the handler. The fixture installs a handler that only records
 * addresses, so no browser starts. These settings belong to the process, not to the fixture, so
 * what a test changes has to be put back.
 */
#include "platform/services/device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"

namespace tt {
namespace {

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clearCapture();
    Device::setOpenURLHandler([this](std::string_view url) {
      opened.emplace_back(url);
      return true;
    });
  }
  void TearDown() override {
    // The handler from SetUp holds a pointer to this fixture, so it has to be removed before the
    // fixture is destroyed.
    Device::setOpenURLHandler({});
    Device::setConfiguredLinks({});
    Device::clearQuitRequest();
    Log::setEcho(true);
  }
  // Holds only addresses that reached the handler; an empty list means openURL refused before
  // calling it.
  std::vector<std::string> opened;
};

// One flag serves for the form check, the list and openURL alike, because the test configures the
// very address it then opens.
struct URLCase {
  std::string url;
  bool allowed;
};

class DeviceOpenURL : public DeviceTest, public ::testing::WithParamInterface<URLCase> {};

// The form a configured address must have: even configured, nothing else is opened.
TEST_P(DeviceOpenURL, OnlyASafeFormCanBeConfiguredAndOpened) {
  const URLCase& c = GetParam();
  EXPECT_EQ(Device::hasSafeLinkForm(c.url), c.allowed);
  Device::setConfiguredLinks({{"page", c.url}});
  // A refused address reads back as an empty string, the same answer as for a key that was never
  // configured.
  EXPECT_EQ(Device::configuredLink("page"), c.allowed ? c.url : "");
  // Configuring a bad address logs a line of its own; clearing here leaves only the warning from
  // openURL to be counted.
  Log::clearCapture();
  EXPECT_EQ(Device::openURL(c.url), c.allowed);
  EXPECT_EQ(Device::isAllowedURL(c.url), c.allowed);
  if (c.allowed) {
    EXPECT_EQ(opened, std::vector<std::string>{c.url});
    EXPECT_TRUE(Log::captured().empty());
  } else {
    EXPECT_TRUE(opened.empty());
    const auto lines = Log::captured();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    // The warning must not carry raw control characters into the log.
    for (const char ch : lines[0].text) EXPECT_GE(static_cast<unsigned char>(ch), 0x20);
  }
}

// Each row becomes its own test. The scheme may be in capitals, a store link needs an id after
// "id=", and a percent sign needs two hex digits: "%20" passes, while "%", "%2" and "%zz" do not.
// Control characters, spaces and bytes outside ASCII are refused. The row with a zero byte is
// joined from std::string parts, since a plain literal would end at that byte.
INSTANTIATE_TEST_SUITE_P(
    Table, DeviceOpenURL,
    ::testing::Values(
        URLCase{"https://example.com", true},
        URLCase{"https://example.com/path?a=1&b=two#top", true},
        URLCase{"HTTPS://Example.com/", true}, URLCase{"https://example.com/a%20b", true},
        URLCase{"https://example.com/(x)[y]@!$'*+,;=~-._:", true},
        URLCase{"market://details?id=com.example.game", true},
        URLCase{"itms-apps://itunes.apple.com/app/id123456789", true}, URLCase{"", false},
        URLCase{"https://", false}, URLCase{"https:///etc/passwd", false},
        URLCase{"https:example.com", false}, URLCase{"http://example.com", false},
        URLCase{"file:///etc/passwd", false}, URLCase{"javascript:alert(1)", false},
        URLCase{"mailto:someone@example.com", false}, URLCase{"market://search?q=games", false},
        URLCase{"market://details?id=", false}, URLCase{"itms-apps://", false},
        URLCase{" https://example.com", false}, URLCase{"https://example.com/a b", false},
        URLCase{"https://example.com/\ttab", false}, URLCase{"https://example.com/\nline", false},
        URLCase{std::string("https://example.com/") + '\0' + "x", false},
        URLCase{"https://example.com/\x7f", false}, URLCase{"https://example.com/\xc3\xa9", false},
        URLCase{"https://example.com/\"quote\"", false},
        URLCase{"https://example.com/<script>", false}, URLCase{"https://example.com/a|b", false},
        URLCase{"https://example.com/`id`", false}, URLCase{"https://example.com/\\", false},
        URLCase{"https://example.com/%", false}, URLCase{"https://example.com/%2", false},
        URLCase{"https://example.com/%zz", false}));

// A children's game opens its own store page and privacy page, exactly, and nothing else.
TEST_F(DeviceTest, OnlyTheExactConfiguredAddressesOpen) {
  const std::string store = "https://play.google.com/store/apps/details?id=com.tinytrips.game";
  const std::string privacy = "https://tinytrips.example/privacy";
  EXPECT_FALSE(Device::openURL(privacy));  // nothing configured yet
  Device::setConfiguredLinks({{"store", store}, {"privacy", privacy}});
  EXPECT_EQ(Device::configuredLink("store"), store);
  EXPECT_EQ(Device::configuredLink("privacy"), privacy);
  EXPECT_EQ(Device::configuredLink("help"), "");
  const std::pair<std::string, bool> attempts[] = {
      {store, true},
      {privacy, true},
      {"https://192.168.0.1/", false},
      {"https://good.example@evil.example", false},
      {"https://tinytrips.example@evil.example/privacy", false},
      {"https://tinytrips.example.evil.example/privacy", false},
      {"https://evil.example/?https://tinytrips.example/privacy", false},
      {privacy + "/", false},
      {privacy + "#top", false},
      {privacy + "?x=1", false},
      {privacy.substr(0, privacy.size() - 1), false},
      {store + "&referrer=ad", false},
      {"HTTPS://tinytrips.example/privacy", false},
      {"https://TinyTrips.example/privacy", false},
      {"http://tinytrips.example/privacy", false},
      {"https://tinytrips.example/privacy\n", false},
      {"https://tinytrips.example/%70rivacy", false},
      {"market://details?id=com.tinytrips.game", false},
      {"https://example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"", false},
  };
  for (const auto& [url, allowed] : attempts) {
    SCOPED_TRACE(url);
    // Both records are emptied for each address, so the counts below belong to this attempt alone:
    // one opened link and no log line, or the reverse.
    opened.clear();
    Log::clearCapture();
    EXPECT_EQ(Device::openURL(url), allowed);
    EXPECT_EQ(opened.size(), allowed ? 1u : 0u);
    EXPECT_EQ(Log::captured().size(), allowed ? 0u : 1u);
  }
  // An address without the safe form is not taken into the list.
  Log::clearCapture();
  // A bad entry costs one log line and is left out. The call replaces the whole list, so entries
  // that should stay must be passed again.
  Device::setConfiguredLinks({{"store", store}, {"bad", "javascript:alert(1)"}});
  EXPECT_EQ(Device::configuredLink("bad"), "");
  EXPECT_EQ(Log::captured().size(), 1u);
  EXPECT_FALSE(Device::openURL(privacy));  // the earlier list is replaced
}

TEST_F(DeviceTest, HandlerDecidesWhetherAnAllowedLinkOpened) {
  Device::setConfiguredLinks({{"page", "https://example.com"}});
  // The address is on the list, so the false that openURL returns can only come from this handler.
  Device::setOpenURLHandler([](std::string_view) { return false; });
  EXPECT_FALSE(Device::openURL("https://example.com"));
}

TEST_F(DeviceTest, VibrateCountsAndLogsWhenThereIsNoHapticDevice) {
  // The counter runs on for the life of the process, so the test compares against its value at the
  // start.
  const int before = Device::vibrationCount();
  Device::vibrate();
  Device::vibrate();
  EXPECT_EQ(Device::vibrationCount(), before + 2);
  // The log lines are expected only where there is no haptic device; on a machine with one, just
  // the count is checked.
  if (SDL_NumHaptics() < 1) {
    const std::vector<LogLine> expected = {{LogLevel::Info, "Vibrate"},
                                           {LogLevel::Info, "Vibrate"}};
    EXPECT_EQ(Log::captured(), expected);
  }
}

TEST_F(DeviceTest, QuitIsRequestedAndLogged) {
  EXPECT_FALSE(Device::quitRequested());
  // quit only raises a flag and logs it; the process runs on, and the flag stays up until
  // clearQuitRequest.
  Device::quit();
  EXPECT_TRUE(Device::quitRequested());
  EXPECT_EQ(Log::captured(), (std::vector<LogLine>{{LogLevel::Info, "Quit"}}));
  Device::clearQuitRequest();
  EXPECT_FALSE(Device::quitRequested());
}

TEST_F(DeviceTest, ScreenSleepNeverKeepsTheScreenAwake) {
  // Relies on nothing earlier in the process having left another timeout behind.
  EXPECT_EQ(Device::screenSleepTimeout(), Device::kScreenSleepSystemSetting);
  Device::setScreenSleepTimeout(Device::kScreenSleepNever);
  EXPECT_EQ(Device::screenSleepTimeout(), Device::kScreenSleepNever);
  // The fallback is the opposite of the expected answer, so the check fails if the hint was never
  // set. The check after the 30 second timeout does the same with SDL_FALSE.
  EXPECT_FALSE(SDL_GetHintBoolean(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, SDL_TRUE));
  Device::setScreenSleepTimeout(30);
  EXPECT_EQ(Device::screenSleepTimeout(), 30);
  EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, SDL_FALSE));
  // TearDown does not reset the timeout, so the test restores it; otherwise its own first check
  // would fail when repeated in one process.
  Device::setScreenSleepTimeout(Device::kScreenSleepSystemSetting);
}

}  // namespace
}  // namespace tt
