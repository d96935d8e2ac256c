/*
 * Counts vibrations, keeps a quit flag and a sleep setting, and guards which links may leave the
 * game, all in file-level variables. setConfiguredLinks() fills the list of addresses and drops
 * those that hasSafeLinkForm() rejects; openURL() then accepts only an exact match from that list,
 * so the links must be set before one can open. quit() ends nothing itself: it raises a flag that
 * quitRequested() reports until clearQuitRequest() or a run reset.
 */
#include "platform/services/device.h"

#include <SDL.h>

#include <string>

#include "platform/log.h"
#include "platform/run_state.h"

namespace tt {

namespace {

int vibrations = 0;
bool quitFlag = false;
int sleepTimeout = Device::kScreenSleepSystemSetting;
std::function<bool(std::string_view)> urlHandler;
std::map<std::string, std::string> links;  // name -> address the game may open

// The haptic device is opened on the first vibration and kept open for the run.
SDL_Haptic* rumbleDevice() {
  static bool tried = false;
  static SDL_Haptic* haptic = nullptr;
  if (tried) return haptic;
  // Set before the attempt, so a failure is remembered too: later calls return the null pointer
  // instead of starting the haptic subsystem again.
  tried = true;
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
  haptic = SDL_HapticOpen(0);
  if (haptic && SDL_HapticRumbleInit(haptic) != 0) {
    SDL_HapticClose(haptic);
    haptic = nullptr;
  }
  return haptic;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isSafeURLCharacter(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

bool hasOnlySafeCharacters(std::string_view url) {
  for (size_t i = 0; i < url.size(); ++i) {
    if (!isSafeURLCharacter(url[i])) return false;
    // A '%' needs two characters after it: in "a%4" i is 1 and i + 2 equals the size 3, so it is
    // refused before url[3] is read.
    if (url[i] == '%' &&
        (i + 2 >= url.size() || !isHexDigit(url[i + 1]) || !isHexDigit(url[i + 2]))) {
      return false;
    }
  }
  return true;
}

// Control characters and other bytes would garble the log line itself.
std::string printable(std::string_view url) {
  std::string out;
  for (const char c : url) {
    // Unsigned, because a char above 0x7F may be negative and would give a negative index into
    // `hex`. A newline, 0x0A, comes out as \x0A.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      out.push_back(c);
    } else {
      static const char* hex = "0123456789ABCDEF";
      out += "\\x";
      out.push_back(hex[byte >> 4]);
      out.push_back(hex[byte & 15]);
    }
  }
  return out;
}

}  // namespace

void Device::vibrate() {
  // Counted before the device is tried, so the count also holds vibrations that only reached the
  // log.
  ++vibrations;
  SDL_Haptic* haptic = rumbleDevice();
  if (!haptic || SDL_HapticRumblePlay(haptic, 0.75f, 400) != 0) Log::info("Vibrate");
}

int Device::vibrationCount() {
  return vibrations;
}

bool Device::isAllowedURL(std::string_view url) {
  if (!hasSafeLinkForm(url)) return false;
  for (const auto& [name, address] : links)
    if (address == url) return true;
  return false;
}

void Device::setConfiguredLinks(const std::map<std::string, std::string>& configured) {
  links.clear();
  for (const auto& [name, address] : configured) {
    if (hasSafeLinkForm(address))
      links[name] = address;
    else
      Log::warning("The link \"" + name + "\" (\"" + printable(address) +
                   "\") is not a safe https:// or store address; it will not be opened");
  }
}

std::string Device::configuredLink(std::string_view name) {
  const auto it = links.find(std::string(name));
  return it == links.end() ? std::string() : it->second;
}

bool Device::hasSafeLinkForm(std::string_view url) {
  if (!hasOnlySafeCharacters(url)) return false;
  for (const std::string_view prefix : {"https://", "market://details?id=", "itms-apps://"}) {
    // Something must follow the prefix; for https that is a host, not another slash.
    if (startsWithNoCase(url, prefix))
      return url.size() > prefix.size() && url[prefix.size()] != '/';
  }
  return false;
}

bool Device::openURL(std::string_view url) {
  if (!isAllowedURL(url)) {
    Log::warning("Refused to open the link \"" + printable(url) + "\"");
    return false;
  }
  if (urlHandler) return urlHandler(url);
  // SDL needs a terminating null, which a string_view does not promise.
  const std::string terminated(url);
  if (SDL_OpenURL(terminated.c_str()) != 0) {
    Log::warning("Could not open the link \"" + terminated + "\": " + SDL_GetError());
    return false;
  }
  return true;
}

void Device::setOpenURLHandler(std::function<bool(std::string_view)> handler) {
  urlHandler = std::move(handler);
}

void Device::quit() {
  quitFlag = true;
  Log::info("Quit");
}

bool Device::quitRequested() {
  return quitFlag;
}

void Device::clearQuitRequest() {
  quitFlag = false;
}

void Device::setScreenSleepTimeout(int seconds) {
  sleepTimeout = seconds;
  // Any value other than kScreenSleepNever, a number of seconds included, lets the screen saver
  // run again.
  const bool keepAwake = seconds == kScreenSleepNever;
  // The hint covers a video system started later; the calls cover a running one.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, keepAwake ? "0" : "1");
  if (keepAwake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

int Device::screenSleepTimeout() {
  return sleepTimeout;
}

// Back to the start of a run (platform/run_state.h).
static const RunStateReset kRunStateReset("Device", [] {
  // Configured links and the URL handler are not reset here and carry over.
  quitFlag = false;
  vibrations = 0;
  sleepTimeout = Device::kScreenSleepSystemSetting;
});

}  // namespace tt
