// The ads SDK's answers cross from the local ad network's worker thread to the main thread
// through the callback queue. Built on its own (and under ThreadSanitizer by the tsan
// preset): random interleavings of requests, answers, shows, closes and destroys, where
// every answer must arrive on the main thread, once, and never for an advert that is gone.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "platform/ads/ad_callback_queue.h"
#include "platform/ads/local_ad_network.h"

namespace {

using tt::ads::AdCallbackQueue;
using tt::ads::LocalAdNetwork;
using tt::ads::LocalAdNetworkSettings;

TEST(AdCallbackQueue, DeliversByDueFrameThenPostingOrderAndHoldsWhatADrainPosts) {
  AdCallbackQueue q;
  std::vector<int> seen;
  int owner = 0;
  q.post(&owner, 3, [&] { seen.push_back(3); });
  q.post(&owner, 1, [&] { seen.push_back(1); });
  q.post(&owner, 1, [&] {
    seen.push_back(2);
    q.post(&owner, 0, [&] { seen.push_back(9); });  // not inside this drain
  });
  EXPECT_EQ(q.drain(0), 0);
  EXPECT_EQ(q.drain(2), 2);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(q.drain(5), 2);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 9, 3}));
}

TEST(AdCallbackQueue, NothingOfADroppedOwnerRunsNotEvenLaterInTheSameDrain) {
  AdCallbackQueue q;
  int a = 0, b = 0;
  std::vector<char> seen;
  q.post(&a, 0, [&] {
    seen.push_back('a');
    q.drop(&b);
  });
  q.post(&b, 0, [&] { seen.push_back('b'); });
  q.post(&b, 7, [&] { seen.push_back('B'); });
  q.drain(10);
  EXPECT_EQ(seen, (std::vector<char>{'a'}));
  EXPECT_EQ(q.pending(), 0u);
}

// Stands in for the views: remembers what is on screen; the test closes it or lets the
// rewarded countdown finish.
struct FakeScreen : tt::ads::AdPresenter {
  std::set<uint64_t> fullScreen;
  int banners = 0;
  void showBanner(uint64_t, int, tt::ads::AdPosition) override { ++banners; }
  void hideBanner(uint64_t) override { --banners; }
  void showFullScreen(uint64_t ad, tt::ads::AdKind, int) override { fullScreen.insert(ad); }
  void removeAd(uint64_t ad) override { fullScreen.erase(ad); }
};

// One run: a few adverts asked for, shown, watched, closed and destroyed in a random order
// while the worker answers. Returns a message for the first broken promise, "" when none.
std::string playOneRun(uint32_t seed) {
  std::mt19937 pick(seed);
  auto chance = [&](double p) { return std::uniform_real_distribution<>(0, 1)(pick) < p; };
  LocalAdNetworkSettings settings;
  settings.seed = seed;
  settings.fillRate = 0.8;
  settings.loadFailureRate = 0.15;
  settings.showFailureRate = 0.15;
  settings.latencyFrames = 1 + int(pick() % 3);
  settings.latencyMs = int(pick() % 2);
  const bool frames = pick() % 4 != 0;  // a quarter of the runs on the real clock
  AdCallbackQueue queue;
  int64_t frame = 0;
  const std::thread::id mainThread = std::this_thread::get_id();
  FakeScreen screen;
  std::string broken;
  auto fail = [&](const std::string& why) {
    if (broken.empty()) broken = why;
  };

  {
    LocalAdNetwork network(settings,
                           frames ? LocalAdNetwork::Clock::Frames : LocalAdNetwork::Clock::RealTime,
                           queue, [&] { return frame; });
    network.setPresenter(&screen);
    std::atomic<bool> online{true};
    network.setOnlineQuery([&] { return online.load(); });

    // The adverts of a "scene": each with the counts of what it heard.
    struct Heard {
      int loaded = 0, failed = 0, opened = 0, showFailed = 0, earned = 0, closed = 0;
      bool gone = false;  // destroyed: nothing may arrive any more
    };
    struct Rewarded {
      std::unique_ptr<tt::ads::RewardedAd> ad;
      std::shared_ptr<Heard> heard = std::make_shared<Heard>();
      int shows = 0;
    };
    std::vector<Rewarded> rewarded;
    std::unique_ptr<tt::ads::InterstitialAd> interstitial;
    int rewardActions = 0;  // reward actions run, to compare with rewards earned
    int rewardsWatched = 0;

    auto onMain = [&] {
      if (std::this_thread::get_id() != mainThread) fail("an answer arrived off the main thread");
    };
    auto watch = [&](tt::ads::RewardedAd& ad, std::shared_ptr<Heard> h) {
      auto check = [&, h](int& counter) {
        onMain();
        if (h->gone) fail("an answer arrived for a destroyed advert");
        ++counter;
      };
      static const char* key = "test";
      ad.OnAdLoaded.add(key, "l", [=] { check(h->loaded); });
      ad.OnAdFailedToLoad.add(key, "f", [=](const tt::ads::AdError&) { check(h->failed); });
      ad.OnAdOpening.add(key, "o", [=] { check(h->opened); });
      ad.OnAdFailedToShow.add(key, "s", [=](const tt::ads::AdError&) { check(h->showFailed); });
      ad.OnUserEarnedReward.add(key, "e", [&, check, h](const tt::ads::Reward&) {
        check(h->earned);
        ++rewardActions;
      });
      ad.OnAdClosed.add(key, "c", [=] { check(h->closed); });
    };

    network.initialize([&] { onMain(); });
    for (int f = 0; f < 40 && broken.empty(); ++f) {
      ++frame;
      network.settle();
      queue.drain(frame);
      if (chance(0.1)) online = !online;
      if (chance(0.25) && rewarded.size() < 4) {
        Rewarded r;
        r.ad = network.createRewarded("test-rewarded");
        watch(*r.ad, r.heard);
        r.ad->loadAd({});
        rewarded.push_back(std::move(r));
      }
      if (chance(0.2)) {
        if (interstitial) interstitial->destroy();
        interstitial = network.createInterstitial("test-interstitial");
        interstitial->OnAdLoaded.add("test", "l", [&] { onMain(); });
        interstitial->loadAd({});
      }
      if (interstitial && chance(0.2)) interstitial->show();
      for (auto& r : rewarded) {
        if (!r.ad) continue;
        if (chance(0.2)) {
          ++r.shows;
          r.ad->show();
        }
        if (chance(0.05)) {  // the scene goes: its advert with it
          r.heard->gone = true;
          r.ad.reset();
        }
      }
      // The child: watches to the end (reward, then close) or closes early.
      for (uint64_t ad : std::set<uint64_t>(screen.fullScreen)) {
        if (chance(0.3)) {
          if (chance(0.6)) {
            network.viewRewardEarned(ad);
            ++rewardsWatched;
          }
          network.viewClosed(ad);
          screen.fullScreen.erase(ad);
        }
      }
      if (!frames && chance(0.5)) std::this_thread::yield();
    }
    // Let everything still asked for arrive.
    if (!frames) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    for (int f = 0; f < 6; ++f) {
      ++frame;
      network.settle();
      queue.drain(frame);
    }
    for (auto& r : rewarded) {
      const Heard& h = *r.heard;
      if (h.earned > h.opened) fail("a reward arrived twice for one showing");
      if (h.earned > h.closed && !h.gone) fail("a reward without its close");
      if (h.opened + h.showFailed > r.shows) fail("more shows answered than asked");
    }
    int earnedByAlive = 0;
    for (auto& r : rewarded) earnedByAlive += r.heard->earned;
    if (rewardActions != earnedByAlive) fail("reward actions and earned rewards differ");
    if (rewardActions > rewardsWatched) fail("more rewards than were watched");
  }
  if (queue.pending() != 0) fail("answers of a destroyed network are still queued");
  return broken;
}

TEST(LocalAdNetworkThreads, TenThousandRandomRunsKeepEveryPromise) {
  for (uint32_t seed = 1; seed <= 10000; ++seed) {
    const std::string broken = playOneRun(seed);
    ASSERT_EQ(broken, "") << "seed " << seed;
  }
}

TEST(LocalAdNetworkThreads, TheSameSeedGivesTheSameAnswersWithTheFrameClock) {
  auto answers = [](uint64_t seed) {
    AdCallbackQueue queue;
    int64_t frame = 0;
    LocalAdNetworkSettings s;
    s.seed = seed;
    s.fillRate = 0.5;
    s.loadFailureRate = 0.2;
    std::string log;
    LocalAdNetwork network(s, LocalAdNetwork::Clock::Frames, queue, [&] { return frame; });
    std::vector<std::unique_ptr<tt::ads::InterstitialAd>> ads;
    for (int i = 0; i < 30; ++i) {
      ads.push_back(network.createInterstitial("i"));
      ads.back()->OnAdLoaded.add("t", "l", [&log, i] { log += "L" + std::to_string(i); });
      ads.back()->OnAdFailedToLoad.add(
          "t", "f", [&log, i](const tt::ads::AdError& e) { log += e.message + std::to_string(i); });
      ads.back()->loadAd({});
    }
    for (int f = 0; f < 40; ++f) {
      ++frame;
      network.settle();
      queue.drain(frame);
    }
    return log;
  };
  EXPECT_EQ(answers(7), answers(7));
  EXPECT_NE(answers(7), answers(8));
  EXPECT_NE(answers(7).find("No fill"), std::string::npos);
}

}  // namespace
