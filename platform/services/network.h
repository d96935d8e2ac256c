// Whether the device can reach the internet, for links and store pages.
//
// Rules:
// - On desktop Linux the check is real: reachable through the local network when any
//   interface other than loopback is up with a routable address (not link-local). Elsewhere
//   the desktop build reports NotReachable. Carrier data is never reported on desktop.
// - force() overrides the check (tests, and trying the offline paths of the game).
#pragma once

#include <optional>

namespace tt {

enum class Reachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

class Network {
 public:
  // The current reachability; checked anew on every call (a few microseconds) unless forced.
  static Reachability reachability();
  // true: ReachableViaLocalAreaNetwork, false: NotReachable, nullopt: the real check again.
  static void force(std::optional<bool> online);
};

}  // namespace tt
