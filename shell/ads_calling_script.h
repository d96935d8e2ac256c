// The ads diagnostics panel ("Ads Diagnostics", opened only by --ads-diagnostics): buttons
// for the ad layer's operations and counts of the rewarded successes and failures. Once it
// starts, the layer's rules for children (where a banner shows, the interstitials' spacing,
// the gate before a rewarded video) are off for the run: the panel tests the adverts.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace tt {
class Text;
}

class AdsCallingScript : public tt::Component {
 public:
  int success = 0;
  int fails = 0;
  tt::Ref<tt::Text> successCount;
  tt::Ref<tt::Text> failCOunt;

  void InitializeAds();
  void ShowIntersitial();
  void ShowBanner();
  void HideBanner();
  void ShowRewardedAd();
  void RewardSuccessfull();
  void RewardFailed();

  void Start() override;
};
