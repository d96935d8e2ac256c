// The advertising service: which ads SDK the game talks to, its settings from project.json
// ("ads") and the queue through which the SDK's answers reach the main thread.
//
// Rules:
// - sdk() is the installed SDK (ads_sdk.h). Unless another one is installed with setSdk
//   (an SDK on a phone, a test double), it is the local ad network (local_ad_network.h),
//   made at first use from settings(): with the frame clock in headless runs and without
//   an engine, with the real clock in a window; its adverts are drawn by LocalAdViews and it
//   asks Network whether the device is online.
// - deliverCallbacks() runs once per frame as the engine's after-start hook (engine.h):
//   it lets the local network settle (headless: every request so far answered) and then
//   delivers the answers that are due. It is the one point of the frame where SDK events
//   reach the game.
// - configure() is given project.json's "ads" by ProjectSettings::apply(); overrideNetwork()
//   takes the command line's --ads-* options. Both apply to the next local network made, so
//   they come before the first sdk() of a run. A run starts with the defaults below and no
//   SDK (RunState reset).
// - shutdown() ends the SDK in use (the local network stops and joins its worker, drops its
//   answers and takes its views away) and empties the queue: nothing an SDK posted runs
//   after it. The runner calls it at the end of every run, before the program exits; a
//   later sdk() makes a new local network.
// - The local network writes the game's real time (Time::realtimeSinceStartup) beside each
//   advert it puts on screen.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_callback_queue.h"
#include "platform/ads/ads_sdk.h"
#include "platform/ads/local_ad_network.h"
#include "platform/json.h"

namespace tt {

struct AdsSettings {
  std::string bannerId;
  std::string rewardedId;
  std::vector<std::string> interstitialIds;
  std::string packageName;  // the app's store identifier
  // A game for young children: every request is child-directed and not personalised,
  // whatever the consent says. Only a build that is not for children turns this off.
  bool childDirected = true;
  // Seconds of play between two interstitials at least; 0: no such limit.
  double interstitialMinSeconds = 180;
  ads::LocalAdNetworkSettings network;
};

// The command line's changes to the local network's settings.
struct AdsNetworkOverrides {
  std::optional<double> fillRate;
  std::optional<double> loadFailureRate;
  std::optional<double> showFailureRate;
  std::optional<int> latency;  // frames headless, milliseconds in a window
  std::optional<uint64_t> seed;
};

class Ads {
 public:
  static ads::AdsSdk& sdk();
  // Installs an SDK; nullptr goes back to the local network (made again at next use).
  static void setSdk(std::unique_ptr<ads::AdsSdk> sdk);
  // The local network when it is the SDK in use (made if none is installed), else nullptr.
  static ads::LocalAdNetwork* localNetwork();
  static ads::AdCallbackQueue& callbacks();
  static void deliverCallbacks();
  // Ends the SDK and forgets every answer not yet delivered (see the rules above).
  static void shutdown();

  static void configure(const AdsSettings& settings);
  static const AdsSettings& settings();
  static void overrideNetwork(const AdsNetworkOverrides& overrides);

  // The ad section of the state dump: {"sdk": "none" | "local" | "other"} and, for the local
  // network, what it was asked for (LocalAdNetworkStats) and whether a banner is on screen.
  // Makes no SDK.
  static Json dumpState();
};

}  // namespace tt
