#include "platform/services/device.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/log.h"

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
    Device::setOpenURLHandler({});
    Device::clearQuitRequest();
    Log::setEcho(true);
  }
  std::vector<std::string> opened;
};

struct URLCase {
  std::string url;
  bool allowed;
};

class DeviceOpenURL : public DeviceTest, public ::testing::WithParamInterface<URLCase> {};

TEST_P(DeviceOpenURL, AllowsOnlySafeLinksAndWarnsAboutTheRest) {
  const URLCase& c = GetParam();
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

TEST_F(DeviceTest, HandlerDecidesWhetherAnAllowedLinkOpened) {
  Device::setOpenURLHandler([](std::string_view) { return false; });
  EXPECT_FALSE(Device::openURL("https://example.com"));
}

TEST_F(DeviceTest, VibrateCountsAndLogsWhenThereIsNoHapticDevice) {
  const int before = Device::vibrationCount();
  Device::vibrate();
  Device::vibrate();
  EXPECT_EQ(Device::vibrationCount(), before + 2);
  if (SDL_NumHaptics() < 1) {
    const std::vector<LogLine> expected = {{LogLevel::Info, "Vibrate"},
                                           {LogLevel::Info, "Vibrate"}};
    EXPECT_EQ(Log::captured(), expected);
  }
}

TEST_F(DeviceTest, QuitIsRequestedAndLogged) {
  EXPECT_FALSE(Device::quitRequested());
  Device::quit();
  EXPECT_TRUE(Device::quitRequested());
  EXPECT_EQ(Log::captured(), (std::vector<LogLine>{{LogLevel::Info, "Quit"}}));
  Device::clearQuitRequest();
  EXPECT_FALSE(Device::quitRequested());
}

TEST_F(DeviceTest, ScreenSleepNeverKeepsTheScreenAwake) {
  EXPECT_EQ(Device::screenSleepTimeout(), Device::kScreenSleepSystemSetting);
  Device::setScreenSleepTimeout(Device::kScreenSleepNever);
  EXPECT_EQ(Device::screenSleepTimeout(), Device::kScreenSleepNever);
  EXPECT_FALSE(SDL_GetHintBoolean(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, SDL_TRUE));
  Device::setScreenSleepTimeout(30);
  EXPECT_EQ(Device::screenSleepTimeout(), 30);
  EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, SDL_FALSE));
  Device::setScreenSleepTimeout(Device::kScreenSleepSystemSetting);
}

}  // namespace
}  // namespace tt
