// Rewarded-video offers of one scene: content whose UI button starts locked, with an offer
// button on top of it; watching a rewarded video to its end unlocks it for good.
//
// Rules:
// - Each offer button is a child of the content button it locks; that parent carries the
//   UI button, and its child 1 is the lock mark. An unlock is stored as 1 under the offer
//   button's object name (an offer named after a scene unlocks that scene's music).
// - At scene start every stored unlock hides its offer button and makes its content usable.
// - An offer index that is not in videoAdButton is refused with an error line before
//   anything is switched off.
// - Yes while offline shows the no-internet pop-up and asks the ad layer for nothing.
// - Yes online asks a grown-up first: the ad layer opens the parental gate over the offer,
//   and only the right digits start the video. Closing the gate (a child who cannot read,
//   wrong answers given up) is a no: the offer comes back and nothing else changed.
// - An unlock works at once: the content button is usable and its action runs as it is
//   tapped (the kitchen's music button plays the record player's tune).
// - The reward actions given to the ad layer do nothing once this scene is gone.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace tt {
class GameObject;
}

class RewardedVideoScript : public tt::Component {
 public:
  std::vector<tt::Ref<tt::GameObject>> videoAdButton;
  tt::Ref<tt::GameObject> NoInternetPopUp;
  tt::Ref<tt::GameObject> RewardedVideoNotAvailablePopUp;
  tt::Ref<tt::GameObject> videoAdPopUp;
  int buttonIndex = 0;

  void VideoAdButtonPressed(int index);
  void YesPressed();
  void NoPressed();
  void OkButtonPressedForRewardedVideoNotAvailable();
  void OKButtonPressedForNoInternet();
  void ShowRewardedAd();
  void RewardSuccessfull();
  void RewardFailed();

  void Start() override;

 private:
  bool validIndex(int index) const;
  void unlockContent(tt::GameObject& offer, bool hideLockMark);
  void enableItems(bool on);
  void backToOffer(const tt::Ref<tt::GameObject>& popUp);
};
