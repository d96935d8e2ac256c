/*
 * Decides whether the device is online from an optional forced answer or, without one, a fresh
 * walk over the machine's network interfaces. The forced answer is shared by the whole process,
 * and the run-state reset registered at the end clears it.
 */
#include "platform/services/network.h"

#include "platform/run_state.h"

#if defined(__linux__)
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

namespace tt {

namespace {

std::optional<bool> forced;

#if defined(__linux__)
// 169.254.x.x and fe80:: are given out without any network behind them.
bool isRoutable(const sockaddr* address) {
  if (address->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
    const uint32_t host = ntohl(v4->sin_addr.s_addr);
    return (host >> 16) != 0xA9FE && host != 0;
  }
  if (address->sa_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr) && !IN6_IS_ADDR_UNSPECIFIED(&v6->sin6_addr);
  }
  return false;
}

bool anyInterfaceOnline() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool online = false;
  for (const ifaddrs* it = list; it && !online; it = it->ifa_next) {
    // An interface can be listed without an address, so the null test must come before isRoutable
    // reads the family.
    if (!it->ifa_addr || !(it->ifa_flags & IFF_UP) || (it->ifa_flags & IFF_LOOPBACK)) continue;
    online = isRoutable(it->ifa_addr);
  }
  freeifaddrs(list);
  return online;
}
#else
bool anyInterfaceOnline() {
  return false;
}
#endif

}  // namespace

Reachability Network::reachability() {
  const bool online = forced ? *forced : anyInterfaceOnline();
  return online ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable;
}

void Network::force(std::optional<bool> online) {
  forced = online;
}

// Back to the start of a run (platform/run_state.h).
static const RunStateReset kRunStateReset("Network", [] { Network::force(std::nullopt); });

}  // namespace tt
