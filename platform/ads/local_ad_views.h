// Puts the local ad network's house adverts on screen: a copy of the template of each kind
// (assets/templates/ads/banner.json, interstitial.json, rewarded.json) in the scene that
// survives scene loads, drawn over everything else.
//
// Rules:
// - One view per advert shown; removeAd and the child's close take it away.
// - While a full-screen advert is open and the SDK was asked to pause the app on
//   background, the game's time scale is 0; it goes back to what it was at the close.
// - A template that cannot be copied is logged once per kind; the advert then closes at
//   once (its close reaches the network), so a missing view never leaves the game stuck.
#pragma once

#include <cstdint>

namespace tt {

namespace ads {
class LocalAdNetwork;
}

class LocalAdViews {
 public:
  // Draws the adverts of `network` from now on (Ads does this when it makes one).
  static void attach(ads::LocalAdNetwork& network);
  static void detach();
  // Screen rectangle a banner takes at this screen size (pixels, y up): the design-rule
  // check keeps buttons and draggables out of it.
  struct Area {
    float x, y, w, h;
  };
  static Area bannerArea(int screenWidth, int screenHeight);
  // Reference size of the banner on a canvas 1080 reference pixels high.
  static constexpr float kBannerWidth = 380;
  static constexpr float kBannerHeight = 64;
};

}  // namespace tt
