/*
 * Runs one house advert card from its first frame to its close. Each frame adds real elapsed time
 * to one counter, and the reward, close button, countdown and rocking part are all worked out from
 * it. The reward and the close are passed on through two callbacks, which may be unset. begin()
 * must come after the settings are written, because it limits the close delay and sets the first
 * look.
 */
#include "platform/ads/local_ad_view.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/local_ad_network.h"
#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace tt {

static const Registration<LocalAdView> kType("LocalAdView", [](ComponentTable<LocalAdView>& t) {
  t.setting("creatives", &LocalAdView::creatives,
            "the house adverts of the view, one shown at a time");
  t.setting("closeButton", &LocalAdView::closeButton, "the close button");
  t.setting("countdownText", &LocalAdView::countdownText, "rewarded: the seconds left");
  t.setting("countdownRing", &LocalAdView::countdownRing,
            "rewarded: the ring that fills as the countdown runs");
  t.setting("bobbing", &LocalAdView::bobbing,
            "rocks gently, so the card moves like a little film; empty: none");
  t.setting("rewarded", &LocalAdView::rewarded,
            "the rewarded card (a countdown earns the reward); off: an interstitial or a banner");
  t.setting("closeDelay", &LocalAdView::closeDelay, "interstitial: when its close button shows",
            "s, at most 5");
  t.setting("countdown", &LocalAdView::countdown, "rewarded: how long to watch to earn the reward",
            "s");
  t.state("creative", &LocalAdView::creative);
  t.state("shownFor", &LocalAdView::shownFor);
  t.state("rewardEarned", &LocalAdView::rewardEarned);
  t.state("closed", &LocalAdView::closed);
  t.op("Close", &LocalAdView::Close);
});

void LocalAdView::showCreative(int index) {
  // An index out of range is pulled to the nearest end: with 3 creatives, 7 shows the last one
  // (2).
  creative = creatives.empty() ? 0 : std::clamp(index, 0, int(creatives.size()) - 1);
  for (size_t i = 0; i < creatives.size(); ++i)
    if (creatives[i]) creatives[i]->setActive(int(i) == creative);
}

void LocalAdView::begin() {
  closeDelay = std::clamp(closeDelay, 0.0f, ads::LocalAdNetworkSettings::kMaxCloseDelay);
  refresh();
}

void LocalAdView::Start() {
  begin();
}

void LocalAdView::Update() {
  if (closed) return;
  shownFor += Time::unscaledDeltaTime();
  if (rewarded && !rewardEarned && shownFor >= countdown) {
    // Set before the callback, so the reward is reported once however long the card stays open.
    rewardEarned = true;
    if (onRewardEarned) onRewardEarned();
  }
  refresh();
}

void LocalAdView::refresh() {
  if (closeButton) closeButton->setActive(rewarded || shownFor >= closeDelay);
  // With countdown 5 and shownFor 1.2, left is 3.8: the text rounds up to 4 and the ring is 0.24
  // full.
  const float left = std::max(0.0f, countdown - shownFor);
  if (countdownText) countdownText->text = rewarded ? std::to_string(int(std::ceil(left))) : "";
  if (countdownRing) countdownRing->fillAmount = countdown > 0 ? 1 - left / countdown : 1;
  if (bobbing) {
    auto* rect = bobbing->getComponent<RectTransform>();
    if (rect) {
      // The resting height is read once; reading it each frame would add the offset to itself and
      // the part would drift.
      if (!bobbingBaseKnown_) {
        bobbingBaseY_ = rect->anchoredPosition.y;
        bobbingBaseKnown_ = true;
      }
      rect->anchoredPosition.y = bobbingBaseY_ + 18 * std::sin(shownFor * 3.0f);
    }
  }
}

void LocalAdView::Close() {
  // closed is set before the callback, so a second Close() from inside it returns here.
  if (closed || (!rewarded && shownFor < closeDelay)) return;
  closed = true;
  if (onClosed) onClosed();
}

}  // namespace tt
