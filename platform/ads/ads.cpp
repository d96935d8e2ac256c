/*
 * Owns the ads SDK in use, its settings and the queue its answers come back through. The first
 * sdk() builds a local network from the settings and overrides, unless setSdk() has installed
 * another SDK. Once a frame deliverCallbacks() lets the local network settle and then drains the
 * queue. shutdown() removes the SDK and empties the queue, after which the next sdk() builds
 * afresh.
 */
#include "platform/ads/ads.h"

#include "platform/ads/local_ad_views.h"
#include "platform/engine.h"
#include "platform/run_state.h"
#include "platform/services/network.h"
#include "platform/time.h"

namespace tt {

namespace {

// The queue comes first: an SDK drops its answers from it as it goes.
struct State {
  ads::AdCallbackQueue queue;
  AdsSettings settings;
  AdsNetworkOverrides overrides;
  std::unique_ptr<ads::AdsSdk> sdk;
  // Not owning: it must be cleared whenever sdk is replaced, or it would dangle.
  ads::LocalAdNetwork* local = nullptr;  // sdk, when it is the local network
};

// Built on first use and never destroyed: the SDK's worker and queue end in shutdown(),
// before the program's exit, never among the exit handlers in an order nobody chose.
State& state() {
  static State* s = new State();
  return *s;
}

ads::AdCallbackQueue& queue() {
  return state().queue;
}

// Settings and overrides are read only here, so a change made once the network exists waits until
// the next one is built. The overrides go into a copy, and settings() keeps returning what
// configure() was given.
void makeLocalNetwork() {
  State& s = state();
  ads::LocalAdNetworkSettings n = s.settings.network;
  const Engine* engine = Engine::currentOrNull();
  const bool frames = !engine || engine->config().headless;
  if (s.overrides.fillRate) n.fillRate = *s.overrides.fillRate;
  if (s.overrides.loadFailureRate) n.loadFailureRate = *s.overrides.loadFailureRate;
  if (s.overrides.showFailureRate) n.showFailureRate = *s.overrides.showFailureRate;
  // One override serves both clocks: 30 means 30 frames when headless or without an engine,
  // otherwise 30 milliseconds.
  if (s.overrides.latency) (frames ? n.latencyFrames : n.latencyMs) = *s.overrides.latency;
  if (s.overrides.seed) n.seed = *s.overrides.seed;
  auto network = std::make_unique<ads::LocalAdNetwork>(
      n, frames ? ads::LocalAdNetwork::Clock::Frames : ads::LocalAdNetwork::Clock::RealTime,
      queue(), [] { return Time::frameCount(); });
  network->setOnlineQuery([] { return Network::reachability() != Reachability::NotReachable; });
  network->setSeconds([] { return Time::realtimeSinceStartup(); });
  LocalAdViews::attach(*network);
  // The plain pointer is taken before the move, which leaves network null.
  s.local = network.get();
  s.sdk = std::move(network);
}

}  // namespace

ads::AdsSdk& Ads::sdk() {
  if (!state().sdk) makeLocalNetwork();
  return *state().sdk;
}

void Ads::setSdk(std::unique_ptr<ads::AdsSdk> sdk) {
  State& s = state();
  // Remembered now because local is cleared before the old network is destroyed; the views are
  // detached only after that.
  const bool wasLocal = s.local != nullptr;
  s.local = nullptr;
  s.sdk = std::move(sdk);  // the old network takes its views away as it goes
  if (wasLocal) LocalAdViews::detach();
}

// Builds the local network if there is no SDK yet; null when another SDK is installed.
ads::LocalAdNetwork* Ads::localNetwork() {
  sdk();
  return state().local;
}

ads::AdCallbackQueue& Ads::callbacks() {
  return queue();
}

namespace {
// The one point of the frame where the SDK's answers reach the game: right after Start.
const bool kDeliveredEveryFrame = [] {
  Engine::addAfterStartHook(&Ads::deliverCallbacks);
  return true;
}();
}  // namespace

void Ads::deliverCallbacks() {
  (void)kDeliveredEveryFrame;
  // Settling first lets an answer it posts as already due go out in this same frame's drain.
  if (state().local) state().local->settle();
  queue().drain(Time::frameCount());
}

void Ads::shutdown() {
  // The SDK goes before the queue is cleared, so whatever it posts while ending is thrown away
  // too.
  setSdk(nullptr);
  queue().clear();
}

void Ads::configure(const AdsSettings& settings) {
  state().settings = settings;
}

const AdsSettings& Ads::settings() {
  return state().settings;
}

void Ads::overrideNetwork(const AdsNetworkOverrides& overrides) {
  state().overrides = overrides;
}

Json Ads::dumpState() {
  const State& s = state();
  // Looks at the stored pointer instead of calling sdk(), so that dumping the state never builds a
  // network.
  if (!s.sdk) return {{"sdk", "none"}};
  if (!s.local) return {{"sdk", "other"}};
  const ads::LocalAdNetworkStats& st = s.local->stats();
  Json extras = Json::object();
  for (const auto& [k, v] : st.lastRequest.extras) extras[k] = v;
  Json shows = Json::array();
  for (const ads::AdShown& a : st.shows)
    shows.push_back(
        {{"kind", a.kind}, {"adUnitId", a.adUnitId}, {"frame", a.frame}, {"seconds", a.seconds}});
  return {{"sdk", "local"},
          {"initialisations", st.initialisations},
          {"consentCalls", st.consentCalls},
          {"mediationConsent", st.mediationConsent},
          {"pauseOnBackground", st.pauseOnBackground},
          {"loads", st.loads},
          {"offlineLoads", st.offlineLoads},
          {"notChildDirectedLoads", st.notChildDirectedLoads},
          {"personalisedLoads", st.personalisedLoads},
          {"requestedIds", st.requestedIds},
          {"lastRequest",
           {{"keywords", st.lastRequest.keywords},
            {"extras", std::move(extras)},
            {"childDirected", st.lastRequest.childDirected}}},
          {"bannersShown", st.bannersShown},
          {"bannersHidden", st.bannersHidden},
          {"interstitialsShown", st.interstitialsShown},
          {"rewardedShown", st.rewardedShown},
          {"bannerOnScreen", s.local->bannerOnScreen()},
          {"shows", std::move(shows)}};
}

static const RunStateReset kRunStateReset("Ads", [] {
  // shutdown() keeps the settings and overrides, so they are reset separately; otherwise the next
  // network would be built with the previous run's values.
  Ads::shutdown();
  state().settings = {};
  state().overrides = {};
});

}  // namespace tt
