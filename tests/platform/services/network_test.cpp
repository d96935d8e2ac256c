/*
 * Checks that a forced network state replaces the real check and that releasing it brings the real
 * answer back.
 */
#include "platform/services/network.h"

#include <gtest/gtest.h>

namespace tt {
namespace {

TEST(NetworkReachability, ForcedStatesOverrideTheRealCheckUntilReleased) {
  const Reachability real = Network::reachability();
  EXPECT_NE(real, Reachability::ReachableViaCarrierDataNetwork);  // never on desktop

  Network::force(true);
  EXPECT_EQ(Network::reachability(), Reachability::ReachableViaLocalAreaNetwork);
  Network::force(false);
  EXPECT_EQ(Network::reachability(), Reachability::NotReachable);
  // An empty optional releases the override, which would otherwise carry over into later tests.
  Network::force(std::nullopt);
  EXPECT_EQ(Network::reachability(), real);
}

}  // namespace
}  // namespace tt
