/*
 * Turns the ad network's show and hide requests into template copies on screen, and sends closes
 * and earned rewards back to it. Views are kept under their advert's id, and one routine takes
 * them away, whoever asks. Full-screen adverts are also tracked in a set of their own, because
 * they may hold the game's time scale at 0 until the last of them is gone. attach() makes the one
 * presenter and detach() drops it.
 */
#include "platform/ads/local_ad_views.h"

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/ads/local_ad_network.h"
#include "platform/ads/local_ad_view.h"
#include "platform/assets.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene_data/template.h"
#include "platform/time.h"

namespace tt {

namespace {

const char* templateOf(ads::AdKind kind) {
  switch (kind) {
    case ads::AdKind::Banner:
      return "templates/ads/banner.json";
    case ads::AdKind::Interstitial:
      return "templates/ads/interstitial.json";
    case ads::AdKind::Rewarded:
      return "templates/ads/rewarded.json";
  }
  return "";
}

class Presenter : public ads::AdPresenter {
 public:
  explicit Presenter(ads::LocalAdNetwork& n) : network_(&n) {}

  void showBanner(uint64_t ad, int creative, ads::AdPosition) override {
    make(ad, ads::AdKind::Banner, creative);
  }
  void hideBanner(uint64_t ad) override { remove(ad); }
  void showFullScreen(uint64_t ad, ads::AdKind kind, int creative) override {
    LocalAdView* view = make(ad, kind, creative);
    // Returns before the id enters fullScreen_, so an advert without a view does not pause the
    // game.
    if (!view) {
      network_->viewClosed(ad);
      return;
    }
    view->rewarded = kind == ads::AdKind::Rewarded;
    if (view->rewarded)
      view->countdown = network_->settings().rewardedSeconds;
    else
      view->closeDelay = network_->settings().interstitialCloseDelay;
    ads::LocalAdNetwork* network = network_;
    view->onClosed = [this, network, ad] {
      network->viewClosed(ad);
      remove(ad);
    };
    view->onRewardEarned = [network, ad] { network->viewRewardEarned(ad); };
    // Comes after the settings above, since begin() clamps closeDelay and uses rewarded to decide
    // whether the close button shows.
    view->begin();
    fullScreen_.insert(ad);
    // Only the first full-screen advert saves the scale; a second would save the 0 set by the
    // first, and the game would stay paused.
    if (network_->pauseOnBackground() && !timeScaleBefore_) {
      timeScaleBefore_ = Time::timeScale();
      Time::setTimeScale(0);
    }
  }
  void removeAd(uint64_t ad) override { remove(ad); }

 private:
  LocalAdView* make(uint64_t ad, ads::AdKind kind, int creative) {
    // An id shown again loses its old view first; otherwise the new entry in views_ would
    // overwrite the reference needed to remove it.
    remove(ad);
    Engine* engine = Engine::currentOrNull();
    if (!engine) return nullptr;
    std::string error;
    auto t = Assets::get<Template>(templateOf(kind), error);
    GameObject* g = t ? t->instantiate() : nullptr;
    LocalAdView* view = g ? g->getComponent<LocalAdView>() : nullptr;
    if (!view) {
      if (g) destroy(g);
      if (warned_.insert(int(kind)).second)
        Log::error(std::string("No view for the house advert ") + templateOf(kind) +
                   (error.empty() ? "" : ": " + error));
      return nullptr;
    }
    engine->dontDestroyOnLoad(g);
    view->showCreative(creative);
    views_[ad] = Ref<GameObject>(g);
    return view;
  }

  void remove(uint64_t ad) {
    auto it = views_.find(ad);
    if (it != views_.end()) {
      if (GameObject* g = it->second.get()) {
        if (auto* view = g->getComponent<LocalAdView>()) view->onClosed = nullptr;
        if (Engine::currentOrNull()) destroy(g);
      }
      views_.erase(it);
    }
    // A banner's id is not in fullScreen_, so erase gives 0 and the time scale is left alone. With
    // two full-screen adverts open, closing one changes nothing and closing the other restores the
    // scale.
    if (fullScreen_.erase(ad) && fullScreen_.empty() && timeScaleBefore_) {
      Time::setTimeScale(*timeScaleBefore_);
      timeScaleBefore_.reset();
    }
  }

  ads::LocalAdNetwork* network_;
  std::map<uint64_t, Ref<GameObject>> views_;
  std::set<uint64_t> fullScreen_;
  std::optional<float> timeScaleBefore_;
  std::set<int> warned_;
};

std::unique_ptr<Presenter>& presenter() {
  static std::unique_ptr<Presenter> p;
  return p;
}

}  // namespace

void LocalAdViews::attach(ads::LocalAdNetwork& network) {
  presenter() = std::make_unique<Presenter>(network);
  network.setPresenter(presenter().get());
}

void LocalAdViews::detach() {
  presenter().reset();
}

LocalAdViews::Area LocalAdViews::bannerArea(int screenWidth, int screenHeight) {
  // At 1280x720 the scale is 2/3, giving about 253 by 43 pixels at x 513, y 677: centred, at the
  // top edge.
  const float scale = screenHeight / 1080.0f;
  const float w = kBannerWidth * scale, h = kBannerHeight * scale;
  return {(screenWidth - w) / 2, screenHeight - h, w, h};
}

}  // namespace tt
