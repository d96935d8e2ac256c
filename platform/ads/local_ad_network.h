// The local ad network: an ads SDK (ads_sdk.h) written for the game, serving our own house
// adverts for the game's other places. It behaves like a mobile SDK: answers come from a
// worker thread after a latency, loads may find no advert or fail, shows may fail, and the
// device may be offline.
//
// Rules:
// - The worker thread decides every answer with its own seeded generator, in the order the
//   requests were made, so the same seed and the same requests give the same answers.
// - With the frame clock (headless runs) latencies are counted in frames: an answer is due
//   `latencyFrames` after the frame of its request, and settle() (called before each drain)
//   waits until the worker has answered every request made so far, so a headless run is the
//   same every time. With the real clock the worker waits `latencyMs` of real time.
// - Loads: offline (the online query says no) fail with "No internet connection"; otherwise
//   a share `loadFailureRate` fails with "Network error", and of the rest a share
//   `fillRate` gets an advert, the others fail with "No fill".
// - A loaded banner shows itself (through the presenter) unless hidden; Show and Hide only
//   show or hide a loaded banner.
// - An interstitial or rewarded advert is shown once: Show on a loaded one asks the worker,
//   which answers OnAdOpening (the presenter then draws it full screen) or, for a share
//   `showFailureRate`, a show failure (rewarded: OnAdFailedToShow; an interstitial just
//   stays closed). Show on a rewarded advert that is not loaded answers OnAdFailedToShow.
// - The presenter reports the child's close and a finished rewarded countdown back
//   (viewClosed, viewRewardEarned); those go through the worker too and arrive as
//   OnUserEarnedReward and OnAdClosed.
// - Everything but the worker runs on the main thread. Where there are no threads (the
//   browser build) the worker's part runs on the main thread too: at each request and in
//   settle(), which then also hands on real-clock answers that have waited long enough.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/ad_callback_queue.h"
#include "platform/ads/ads_sdk.h"

namespace tt::ads {

struct LocalAdNetworkSettings {
  double fillRate = 1;         // 0..1, share of loads that get an advert
  double loadFailureRate = 0;  // 0..1, share of loads that fail with a network error
  double showFailureRate = 0;  // 0..1, share of shows that fail
  int latencyMs = 500;         // answer latency with the real clock
  int latencyFrames = 20;      // answer latency with the frame clock
  uint64_t seed = 1;
  // Seconds before an interstitial's close button shows; never more than kMaxCloseDelay.
  float interstitialCloseDelay = 2.5f;
  float rewardedSeconds = 5;  // the rewarded card's countdown
  static constexpr float kMaxCloseDelay = 5;
};

enum class AdKind { Banner, Interstitial, Rewarded };

// How many house adverts of each kind there are (the presenter draws them).
constexpr int kBannerCreatives = 2;
constexpr int kInterstitialCreatives = 3;
constexpr int kRewardedCreatives = 1;

// Draws the adverts (main thread). Keys name adverts for the life of the network.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  virtual void showBanner(uint64_t ad, int creative, AdPosition position) = 0;
  virtual void hideBanner(uint64_t ad) = 0;
  virtual void showFullScreen(uint64_t ad, AdKind kind, int creative) = 0;
  // The advert is gone (destroyed, or its network is): its view goes too.
  virtual void removeAd(uint64_t ad) = 0;
};

// An advert put on screen: a banner shown, an interstitial or rewarded advert opened.
struct AdShown {
  std::string kind;  // "banner", "interstitial", "rewarded"
  std::string adUnitId;
  int64_t frame = 0;
  double seconds = 0;  // the network's clock (setSeconds), 0 without one
};

// What the network was asked for in this run (main thread), for tests and the state dump.
// The lists keep their last kKeep entries (the counts keep everything).
struct LocalAdNetworkStats {
  static constexpr size_t kKeep = 1000;
  int initialisations = 0;
  int consentCalls = 0;
  bool mediationConsent = false;
  bool pauseOnBackground = false;
  int loads = 0;                          // every loadAd, any kind
  int offlineLoads = 0;                   // of them, made while the device was offline
  int notChildDirectedLoads = 0;          // not tagged for children
  int personalisedLoads = 0;              // without "npa" = "1"
  std::vector<std::string> requestedIds;  // ad-unit id of each load, in order
  AdRequest lastRequest;
  int bannersShown = 0;  // times a banner was put on screen
  int bannersHidden = 0;
  int interstitialsShown = 0;  // opened
  int rewardedShown = 0;       // opened
  std::vector<AdShown> shows;  // in order
};

class LocalAdNetwork : public AdsSdk {
 public:
  enum class Clock { Frames, RealTime };

  // `frame` tells the current frame (main thread); `queue` takes the answers.
  LocalAdNetwork(LocalAdNetworkSettings settings, Clock clock, AdCallbackQueue& queue,
                 std::function<int64_t()> frame);
  ~LocalAdNetwork() override;

  void setPresenter(AdPresenter* presenter) { presenter_ = presenter; }
  // Whether the device is online (main thread); unset: always.
  void setOnlineQuery(std::function<bool()> online) { online_ = std::move(online); }
  const LocalAdNetworkSettings& settings() const { return settings_; }
  Clock clock() const { return clock_; }
  // The seconds written beside each advert shown (main thread); unset: 0.
  void setSeconds(std::function<double()> seconds) { seconds_ = std::move(seconds); }
  const LocalAdNetworkStats& stats() const { return stats_; }
  // Whether a banner is on screen now.
  bool bannerOnScreen() const;
  bool pauseOnBackground() const { return stats_.pauseOnBackground; }

  void initialize(std::function<void()> onComplete) override;
  void setMediationConsent(bool consent) override;
  void setAppPauseOnBackground(bool pause) override;
  std::unique_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size,
                                           AdPosition position) override;
  std::unique_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) override;
  std::unique_ptr<RewardedAd> createRewarded(const std::string& adUnitId) override;

  // From the presenter: the child closed the advert / watched the rewarded card to its end.
  void viewClosed(uint64_t ad);
  void viewRewardEarned(uint64_t ad);
  // With the frame clock: waits until the worker has answered every request made so far.
  void settle();

 private:
  class Banner;
  class Interstitial;
  class Rewarded;
  enum class Answer { InitDone, Loaded, FailedToLoad, Opening, FailedToShow, Earned, Closed };
  enum class Ask { Initialise, Load, Show, Relay };
  struct Job {
    Ask ask;
    uint64_t ad;
    AdKind kind;
    bool offline = false;
    Answer relay = Answer::Closed;
    int64_t frame = 0;
    std::chrono::steady_clock::time_point at = {};
  };
  struct Timed {
    std::chrono::steady_clock::time_point due;
    uint64_t ad;
    Answer answer;
    int creative;
    std::string message;
  };
  struct Record {
    AdKind kind;
    void* object;  // Banner*, Interstitial* or Rewarded*
    std::string adUnitId;
    AdPosition position = AdPosition::Top;
    bool loaded = false;
    bool hidden = false;  // banner: hidden by Hide
    bool onScreen = false;
    int creative = 0;
  };

  uint64_t add(AdKind kind, void* object, const std::string& adUnitId);
  void forget(uint64_t ad);
  void load(uint64_t ad, const AdRequest& request);
  void show(uint64_t ad);
  void bannerVisible(uint64_t ad, bool visible);
  void recordShown(const char* kind, const std::string& adUnitId);
  bool loaded(uint64_t ad) const;
  void submit(Job job);
  void work();
  // Answers the waiting jobs and hands on due timers (the worker's turn; the main thread's
  // where there are no threads). The second form is called with the lock held.
  void answerWaiting();
  void answerWaiting(std::unique_lock<std::mutex>& lock);
  void answer(const Job& job, Answer answer, int creative, std::string message);
  void post(uint64_t ad, Answer answer, int creative, std::string message, int64_t dueFrame);
  void deliver(uint64_t ad, Answer answer, int creative, const std::string& message);
  double nextUnit();  // worker thread only

  LocalAdNetworkSettings settings_;
  Clock clock_;
  AdCallbackQueue& queue_;
  std::function<int64_t()> frame_;
  std::function<bool()> online_;
  std::function<double()> seconds_;
  AdPresenter* presenter_ = nullptr;
  LocalAdNetworkStats stats_;
  std::map<uint64_t, Record> ads_;  // main thread
  uint64_t nextAd_ = 1;
  std::map<uint64_t, std::function<void()>> initCompletions_;  // key: initialisation number

  // Shared with the worker, under mutex_.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable answered_;
  std::vector<Job> jobs_;
  uint64_t submitted_ = 0;
  uint64_t answeredCount_ = 0;
  bool stop_ = false;
  // Worker thread only.
  uint64_t rng_;
  std::vector<Timed> timers_;
  std::thread worker_;
};

}  // namespace tt::ads
