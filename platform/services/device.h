// The device around the game: vibration, opening links, quitting, screen sleep.
//
// Rules for openURL:
// - A children's game opens only the addresses it is configured with (project.json's
//   "links": the store page, the privacy page): a link is allowed when it is, byte for
//   byte, one of the configured addresses. Nothing else is, however harmless it looks
//   ("https://192.168.0.1/", "https://good.example@evil.example", a configured address with
//   anything added or changed).
// - A configured address must itself have a safe form: "https://HOST..." or the app-store
//   links "market://details?id=..." and "itms-apps://..." (schemes in any letter case), each
//   with something after the prefix (for https a host, so not a slash), and only safe URL
//   characters: a letter, a digit or one of -._~:/?#[]@!$&'()*+,;=% , where each % starts
//   a two-digit hex escape. An address without that form is not configured (Log::warning).
// - A refused link (not configured, or nothing is) gets a Log::warning naming it, and
//   openURL returns false.
// - An allowed link goes to SDL_OpenURL (which starts the browser without a shell), or to the
//   hook of setOpenURLHandler when one is installed.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tt {

class Device {
 public:
  // setScreenSleepTimeout value: the screen never dims while the game runs.
  static constexpr int kScreenSleepNever = -1;
  // setScreenSleepTimeout value: the screen dims as the system settings say. This is the
  // stored value at start, though until the first setScreenSleepTimeout SDL's own default
  // applies (it keeps the screen awake while a window is open).
  static constexpr int kScreenSleepSystemSetting = -2;

  // A short rumble (0.4 s) on the first haptic device, or the Log::info line "Vibrate" when
  // there is none. Never fails.
  static void vibrate();
  // How many times vibrate() was called in this run.
  static int vibrationCount();

  // Opens an allowed link (see the rules above). Returns whether it was passed on and the
  // receiver accepted it.
  static bool openURL(std::string_view url);
  // Whether openURL would pass `url` on.
  static bool isAllowedURL(std::string_view url);
  // Whether `url` has the safe form a configured address needs.
  static bool hasSafeLinkForm(std::string_view url);
  // The addresses the game may open, by name ("store", "privacy"); replaces any earlier
  // ones. ProjectSettings::apply() passes project.json's "links".
  static void setConfiguredLinks(const std::map<std::string, std::string>& links);
  // The address configured under `name`, or "" when there is none.
  static std::string configuredLink(std::string_view name);
  // Sends allowed links to `handler` instead of the system (tests); an empty function
  // restores SDL_OpenURL.
  static void setOpenURLHandler(std::function<bool(std::string_view)> handler);

  // Asks the frame loop to end the game after this frame, and logs "Quit".
  static void quit();
  // Whether quit() was called.
  static bool quitRequested();
  // Forgets a quit request (tests, and a loop that restarts).
  static void clearQuitRequest();

  // Seconds of no input before the screen dims, or kScreenSleepNever /
  // kScreenSleepSystemSetting. Desktop builds can only keep the screen awake (never) or leave
  // it to the system; other values are stored for the platform layer.
  static void setScreenSleepTimeout(int seconds);
  static int screenSleepTimeout();
};

}  // namespace tt
