/*
 * Requests made on an advert handle become jobs, and the answers come back as events raised on the
 * main thread. A handle holds just a key; its state is the Record stored under that key in ads_.
 * submit() stamps a job and queues it, answerWaiting() decides the outcome, answer() works out
 * when it is due, post() wraps it in a closure for the callback queue, and deliver() looks the key
 * up again, updates the record and raises the event. Jobs and their counters cross threads under
 * mutex_, while records, stats and the presenter stay on the main thread.
 */
#include "platform/ads/local_ad_network.h"

#include <algorithm>

namespace tt::ads {

namespace {
// The browser build has no threads: there the answers are made on the main thread, when a
// request is made and before each drain, in the same order and with the same numbers.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kWorkerThread = false;
#else
constexpr bool kWorkerThread = true;
#endif
}  // namespace

// The advert objects: thin handles; the network keeps their state.
class LocalAdNetwork::Banner : public BannerView {
 public:
  Banner(LocalAdNetwork& n, const std::string& id, AdPosition position) : network_(&n) {
    // The record keeps this pointer as void*, and deliver() and the network's destructor cast it
    // back by AdKind. The kind passed here must therefore match the class, or those casts are
    // undefined.
    key_ = n.add(AdKind::Banner, this, id);
    n.ads_[key_].position = position;
  }
  ~Banner() override { destroy(); }
  void loadAd(const AdRequest& request) override {
    if (network_) network_->load(key_, request);
  }
  void show() override {
    if (network_) network_->bannerVisible(key_, true);
  }
  void hide() override {
    if (network_) network_->bannerVisible(key_, false);
  }
  void destroy() override {
    // Nulling network_ afterwards makes a second destroy(), including the one from the destructor,
    // and any later call on the handle do nothing.
    if (network_) network_->forget(key_);
    network_ = nullptr;
  }
  // Not owned. Null once the advert is destroyed or the network has gone, so each method tests it
  // first.
  LocalAdNetwork* network_;
  uint64_t key_ = 0;
};

class LocalAdNetwork::Interstitial : public InterstitialAd {
 public:
  Interstitial(LocalAdNetwork& n, const std::string& id) : network_(&n) {
    key_ = n.add(AdKind::Interstitial, this, id);
  }
  ~Interstitial() override { destroy(); }
  void loadAd(const AdRequest& request) override {
    if (network_) network_->load(key_, request);
  }
  bool isLoaded() const override { return network_ && network_->loaded(key_); }
  void show() override {
    if (network_) network_->show(key_);
  }
  void destroy() override {
    if (network_) network_->forget(key_);
    network_ = nullptr;
  }
  LocalAdNetwork* network_;
  uint64_t key_ = 0;
};

class LocalAdNetwork::Rewarded : public RewardedAd {
 public:
  Rewarded(LocalAdNetwork& n, const std::string& id) : network_(&n) {
    key_ = n.add(AdKind::Rewarded, this, id);
  }
  // RewardedAd has no destroy(), so ending the object is the one way its record is forgotten.
  ~Rewarded() override {
    if (network_) network_->forget(key_);
  }
  void loadAd(const AdRequest& request) override {
    if (network_) network_->load(key_, request);
  }
  bool isLoaded() const override { return network_ && network_->loaded(key_); }
  void show() override {
    if (network_) network_->show(key_);
  }
  LocalAdNetwork* network_;
  uint64_t key_ = 0;
};

// The worker starts in the body, when every member it uses has been built. After the clamp
// settings_ does not change again, which is why the worker can read it without the lock.
LocalAdNetwork::LocalAdNetwork(LocalAdNetworkSettings settings, Clock clock, AdCallbackQueue& queue,
                               std::function<int64_t()> frame)
    : settings_(settings),
      clock_(clock),
      queue_(queue),
      frame_(std::move(frame)),
      rng_(settings.seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {
  // Keeps the delay within 0 to 5 seconds: 2.5 stays, 8 becomes 5 and -1 becomes 0.
  settings_.interstitialCloseDelay =
      std::clamp(settings_.interstitialCloseDelay, 0.0f, LocalAdNetworkSettings::kMaxCloseDelay);
  if (kWorkerThread) worker_ = std::thread([this] { work(); });
}

// The order matters. The worker is joined first so that it can post nothing more, then the queue
// drops the closures that hold this pointer, and last the surviving handles are cut loose.
// Dropping before the join could leave a closure that runs on a dead network.
LocalAdNetwork::~LocalAdNetwork() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  queue_.drop(this);
  // Handles that outlive the network do nothing any more.
  for (auto& [key, record] : ads_) {
    if (presenter_) presenter_->removeAd(key);
    switch (record.kind) {
      case AdKind::Banner:
        static_cast<Banner*>(record.object)->network_ = nullptr;
        break;
      case AdKind::Interstitial:
        static_cast<Interstitial*>(record.object)->network_ = nullptr;
        break;
      case AdKind::Rewarded:
        static_cast<Rewarded*>(record.object)->network_ = nullptr;
        break;
    }
  }
}

void LocalAdNetwork::initialize(std::function<void()> onComplete) {
  ++stats_.initialisations;
  const uint64_t number = stats_.initialisations;
  initCompletions_[number] = std::move(onComplete);
  // For an Initialise job the ad field carries the initialisation number, not an advert key, and
  // the kind is not used. deliver() finds the completion by that number.
  submit({Ask::Initialise, number, AdKind::Banner});
}

void LocalAdNetwork::setMediationConsent(bool consent) {
  ++stats_.consentCalls;
  stats_.mediationConsent = consent;
}

void LocalAdNetwork::setAppPauseOnBackground(bool pause) {
  stats_.pauseOnBackground = pause;
}

std::unique_ptr<BannerView> LocalAdNetwork::createBanner(const std::string& adUnitId, AdSize,
                                                         AdPosition position) {
  return std::make_unique<Banner>(*this, adUnitId, position);
}

std::unique_ptr<InterstitialAd> LocalAdNetwork::createInterstitial(const std::string& adUnitId) {
  return std::make_unique<Interstitial>(*this, adUnitId);
}

std::unique_ptr<RewardedAd> LocalAdNetwork::createRewarded(const std::string& adUnitId) {
  return std::make_unique<Rewarded>(*this, adUnitId);
}

uint64_t LocalAdNetwork::add(AdKind kind, void* object, const std::string& adUnitId) {
  // Keys count up from 1 and are not reused, so a late answer for a destroyed advert finds no
  // record instead of reaching a newer advert.
  const uint64_t key = nextAd_++;
  ads_[key] = Record{kind, object, adUnitId};
  return key;
}

void LocalAdNetwork::forget(uint64_t ad) {
  auto it = ads_.find(ad);
  if (it == ads_.end()) return;
  if (it->second.onScreen && presenter_) presenter_->removeAd(ad);
  // Answers still on their way are not searched for; deliver() finds no record under the key and
  // drops them.
  ads_.erase(it);
}

bool LocalAdNetwork::loaded(uint64_t ad) const {
  auto it = ads_.find(ad);
  return it != ads_.end() && it->second.loaded;
}

void LocalAdNetwork::load(uint64_t ad, const AdRequest& request) {
  auto it = ads_.find(ad);
  if (it == ads_.end()) return;
  ++stats_.loads;
  if (stats_.requestedIds.size() >= LocalAdNetworkStats::kKeep)
    stats_.requestedIds.erase(stats_.requestedIds.begin());
  stats_.requestedIds.push_back(it->second.adUnitId);
  stats_.lastRequest = request;
  // Adding a bool counts 1 when the condition holds and 0 otherwise.
  stats_.notChildDirectedLoads += !request.childDirected;
  stats_.personalisedLoads += !request.nonPersonalised();
  it->second.loaded = false;
  Job job{Ask::Load, ad, it->second.kind};
  // Asked here because the online query belongs to the main thread; the job carries the result to
  // the worker. With no query set the device counts as online.
  job.offline = online_ && !online_();
  stats_.offlineLoads += job.offline;
  submit(job);
}

void LocalAdNetwork::show(uint64_t ad) {
  auto it = ads_.find(ad);
  if (it == ads_.end() || it->second.onScreen) return;
  // An interstitial that has not loaded shows nothing; a rewarded advert says why.
  if (!it->second.loaded && it->second.kind == AdKind::Interstitial) return;
  submit({Ask::Show, ad, it->second.kind});
}

bool LocalAdNetwork::bannerOnScreen() const {
  for (const auto& [key, r] : ads_)
    if (r.kind == AdKind::Banner && r.onScreen) return true;
  return false;
}

void LocalAdNetwork::recordShown(const char* kind, const std::string& adUnitId) {
  if (stats_.shows.size() >= LocalAdNetworkStats::kKeep) stats_.shows.erase(stats_.shows.begin());
  stats_.shows.push_back({kind, adUnitId, frame_ ? frame_() : 0, seconds_ ? seconds_() : 0});
}

void LocalAdNetwork::bannerVisible(uint64_t ad, bool visible) {
  auto it = ads_.find(ad);
  if (it == ads_.end()) return;
  Record& r = it->second;
  // Noted even before the banner has loaded: after an early hide(), deliver() sees hidden and
  // keeps the banner off screen until show() is called.
  r.hidden = !visible;
  // A repeated show() or hide() stops here, so the counts and the shows list record real changes
  // only.
  if (!r.loaded || r.onScreen == visible) return;
  r.onScreen = visible;
  if (visible) {
    ++stats_.bannersShown;
    recordShown("banner", r.adUnitId);
    if (presenter_) presenter_->showBanner(ad, r.creative, r.position);
  } else {
    ++stats_.bannersHidden;
    if (presenter_) presenter_->hideBanner(ad);
  }
}

void LocalAdNetwork::viewClosed(uint64_t ad) {
  auto it = ads_.find(ad);
  if (it == ads_.end() || !it->second.onScreen) return;
  // Cleared at once, not when the answer arrives, so a second report of the same close is ignored.
  // It also means a reward must be reported before the close, as viewRewardEarned() needs
  // onScreen.
  it->second.onScreen = false;
  Job job{Ask::Relay, ad, it->second.kind};
  job.relay = Answer::Closed;
  submit(job);
}

void LocalAdNetwork::viewRewardEarned(uint64_t ad) {
  auto it = ads_.find(ad);
  if (it == ads_.end() || !it->second.onScreen || it->second.kind != AdKind::Rewarded) return;
  Job job{Ask::Relay, ad, AdKind::Rewarded};
  job.relay = Answer::Earned;
  submit(job);
}

void LocalAdNetwork::submit(Job job) {
  // Frame and time are taken at the request, so latency runs from there however late the worker
  // gets to the job.
  job.frame = frame_ ? frame_() : 0;
  job.at = std::chrono::steady_clock::now();
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(job);
    ++submitted_;
  }
  wake_.notify_one();
  // Called after the lock's scope has ended, because answerWaiting() locks the same mutex, which
  // is not recursive.
  if (!kWorkerThread) answerWaiting();
}

void LocalAdNetwork::settle() {
  if (!kWorkerThread) {
    answerWaiting();  // and hands on what has waited long enough (real clock)
    return;
  }
  if (clock_ != Clock::Frames) return;
  std::unique_lock lock(mutex_);
  // Returns at once when nothing is outstanding. Jobs are counted as answered only after their
  // answers are posted, so the queue holds them all by the time this wakes.
  answered_.wait(lock, [this] { return answeredCount_ == submitted_; });
}

// Gives a number from 0 up to but not including 1: the shift keeps 53 bits, which are scaled by 2
// to the power -53. A rate of 0 therefore never triggers and a rate of 1 always does.
double LocalAdNetwork::nextUnit() {
  // SplitMix64: small, and the same on every machine.
  uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

void LocalAdNetwork::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    auto ready = [this] { return stop_ || !jobs_.empty(); };
    if (timers_.empty()) {
      wake_.wait(lock, ready);
    } else {
      // The earliest timer need not be the first in the list: with a latency of 500 ms, a load
      // made at 0 ms is due at 500, but a show made at 100 ms is due at 100.
      auto earliest =
          std::min_element(timers_.begin(), timers_.end(),
                           [](const Timed& a, const Timed& b) { return a.due < b.due; });
      wake_.wait_until(lock, earliest->due, ready);
    }
    // Tested before answering, so jobs still waiting at shutdown are left unanswered.
    if (stop_) return;
    answerWaiting(lock);
  }
}

void LocalAdNetwork::answerWaiting() {
  std::unique_lock lock(mutex_);
  answerWaiting(lock);
}

// Enters and leaves with the lock held, but releases it while answering. The main thread can
// submit meanwhile, and answer() can take the mutex itself.
void LocalAdNetwork::answerWaiting(std::unique_lock<std::mutex>& lock) {
  std::vector<Job> jobs;
  jobs.swap(jobs_);
  lock.unlock();
  for (const Job& job : jobs) {
    switch (job.ask) {
      case Ask::Initialise:
        answer(job, Answer::InitDone, 0, "");
        break;
      case Ask::Load: {
        const int creatives = job.kind == AdKind::Banner         ? kBannerCreatives
                              : job.kind == AdKind::Interstitial ? kInterstitialCreatives
                                                                 : kRewardedCreatives;
        // Always draw the same numbers, so one answer does not shift the next.
        const double failure = nextUnit(), fill = nextUnit(), pick = nextUnit();
        // The first case that applies wins. With loadFailureRate 0.2 and fillRate 0.6, draws of
        // 0.3 and 0.7 get past the network error and end as "No fill"; 0.3 and 0.5 load. A pick of
        // 0.5 among three creatives gives int(1.5), creative 1.
        if (job.offline)
          answer(job, Answer::FailedToLoad, 0, "No internet connection");
        else if (failure < settings_.loadFailureRate)
          answer(job, Answer::FailedToLoad, 0, "Network error");
        else if (fill >= settings_.fillRate)
          answer(job, Answer::FailedToLoad, 0, "No fill");
        else
          answer(job, Answer::Loaded, std::min(creatives - 1, int(pick * creatives)), "");
        break;
      }
      case Ask::Show:
        // A show uses one number and a load three, while initialisations and relays use none, so
        // the order of loads and shows fixes which numbers each one gets.
        if (nextUnit() < settings_.showFailureRate)
          answer(job, Answer::FailedToShow, 0, "Internal error");
        else
          answer(job, Answer::Opening, 0, "");
        break;
      case Ask::Relay:
        answer(job, job.relay, 0, "");
        break;
    }
  }
  lock.lock();
  // Counted after the loop, since settle() takes the count as proof that the answers are posted.
  answeredCount_ += jobs.size();
  // Real clock: hand on what has waited long enough.
  const auto now = std::chrono::steady_clock::now();
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (it->due <= now) {
      // Due frame 0, because the waiting was already done in real time.
      post(it->ad, it->answer, it->creative, it->message, 0);
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  answered_.notify_all();
}

void LocalAdNetwork::answer(const Job& job, Answer a, int creative, std::string message) {
  // Only initialisations and loads have the set latency. With latencyFrames 20, a load asked in
  // frame 100 is due in frame 120 and a show in frame 101; a latency of 0 still means the next
  // frame.
  const bool slow = job.ask == Ask::Initialise || job.ask == Ask::Load;
  if (clock_ == Clock::Frames) {
    post(job.ad, a, creative, std::move(message),
         job.frame + (slow ? std::max(1, settings_.latencyFrames) : 1));
    return;
  }
  const auto wait = std::chrono::milliseconds(slow ? std::max(0, settings_.latencyMs) : 0);
  std::lock_guard lock(mutex_);
  timers_.push_back({job.at + wait, job.ad, a, creative, std::move(message)});
}

void LocalAdNetwork::post(uint64_t ad, Answer a, int creative, std::string message,
                          int64_t dueFrame) {
  queue_.post(this, dueFrame, [this, ad, a, creative, message = std::move(message)] {
    deliver(ad, a, creative, message);
  });
}

// Runs from the callback queue on the main thread. In each branch the event is raised last,
// because a handler may destroy the advert, which erases the record r refers to.
void LocalAdNetwork::deliver(uint64_t ad, Answer a, int creative, const std::string& message) {
  if (a == Answer::InitDone) {
    auto it = initCompletions_.find(ad);
    if (it == initCompletions_.end()) return;
    // Moved out and erased before the call, so each completion runs once and may itself call
    // initialize(), which adds to the same map.
    auto done = std::move(it->second);
    initCompletions_.erase(it);
    if (done) done();
    return;
  }
  auto it = ads_.find(ad);
  if (it == ads_.end()) return;  // destroyed meanwhile: its answers are dropped
  Record& r = it->second;
  const AdError error{message};
  switch (r.kind) {
    case AdKind::Banner: {
      auto* b = static_cast<Banner*>(r.object);
      if (a == Answer::Loaded) {
        r.loaded = true;
        r.creative = creative;
        if (!r.hidden) bannerVisible(ad, true);
        b->OnAdLoaded.raise();
      } else if (a == Answer::FailedToLoad) {
        b->OnAdFailedToLoad.raise(error);
      }
      return;
    }
    case AdKind::Interstitial: {
      auto* i = static_cast<Interstitial*>(r.object);
      if (a == Answer::Loaded) {
        r.loaded = true;
        r.creative = creative;
        i->OnAdLoaded.raise();
      } else if (a == Answer::FailedToLoad) {
        i->OnAdFailedToLoad.raise(error);
      } else if (a == Answer::Opening) {
        // One load pays for one show: another show() needs a new load first.
        r.loaded = false;
        r.onScreen = true;
        ++stats_.interstitialsShown;
        recordShown("interstitial", r.adUnitId);
        if (presenter_) presenter_->showFullScreen(ad, AdKind::Interstitial, r.creative);
        i->OnAdOpening.raise();
      } else if (a == Answer::Closed) {
        i->OnAdClosed.raise();
      }
      // A failed show leaves the interstitial loaded and closed: it has no event for that.
      return;
    }
    case AdKind::Rewarded: {
      auto* w = static_cast<Rewarded*>(r.object);
      if (a == Answer::Loaded) {
        r.loaded = true;
        r.creative = creative;
        w->OnAdLoaded.raise();
      } else if (a == Answer::FailedToLoad) {
        w->OnAdFailedToLoad.raise(error);
      } else if (a == Answer::Opening) {
        // Whether a rewarded advert is loaded is checked here, not in show(), so the failure
        // arrives as an event like the others.
        if (!r.loaded) {
          w->OnAdFailedToShow.raise(AdError{"Ad not ready"});
          return;
        }
        r.loaded = false;
        r.onScreen = true;
        ++stats_.rewardedShown;
        recordShown("rewarded", r.adUnitId);
        if (presenter_) presenter_->showFullScreen(ad, AdKind::Rewarded, r.creative);
        w->OnAdOpening.raise();
      } else if (a == Answer::FailedToShow) {
        w->OnAdFailedToShow.raise(error);
      } else if (a == Answer::Earned) {
        // A default Reward: type "unlock", amount 1.
        w->OnUserEarnedReward.raise(Reward{});
      } else if (a == Answer::Closed) {
        w->OnAdClosed.raise();
      }
      return;
    }
  }
}

}  // namespace tt::ads
