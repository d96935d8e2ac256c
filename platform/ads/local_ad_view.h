// The view of one house advert of the local ad network: a banner, a full-screen
// interstitial with a close button, or the rewarded card with its countdown and close
// button. Its layout is a template (assets/templates/ads/*.json, made by
// tools/scenes/make_ads.py); LocalAdViews puts a copy on screen for each advert shown.
//
// Rules:
// - Times are real time: a paused game (time scale 0) does not hold an advert open.
// - `creatives` are the house adverts of the view, one shown at a time (`creative`).
// - Interstitial: the close button shows after `closeDelay` seconds (never more than 5).
// - Rewarded: the close button is there from the start; `countdownText` counts the seconds
//   left of `countdown`; when it reaches 0 the reward is earned (once). Closing before that
//   earns nothing.
// - `bobbing` (optional) rocks gently, so the card moves like a little film.
// - Close() (the close button) reports the close once; LocalAdViews then removes the view.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace tt {

class GameObject;
class Text;
class Image;

class LocalAdView : public Component {
 public:
  std::vector<Ref<GameObject>> creatives;  // settings
  Ref<GameObject> closeButton;
  Ref<Text> countdownText;
  Ref<Image> countdownRing;  // filled as the countdown runs
  Ref<GameObject> bobbing;
  bool rewarded = false;
  float closeDelay = 2.5f;
  float countdown = 5;
  int creative = 0;  // state
  float shownFor = 0;
  bool rewardEarned = false;
  bool closed = false;

  std::function<void()> onClosed;        // set by LocalAdViews
  std::function<void()> onRewardEarned;  // set by LocalAdViews

  void showCreative(int index);
  // Shows the view as its settings say from the first frame on (LocalAdViews, once set up).
  void begin();
  void Close();
  void Start() override;
  void Update() override;

 private:
  void refresh();
  float bobbingBaseY_ = 0;
  bool bobbingBaseKnown_ = false;
};

}  // namespace tt
