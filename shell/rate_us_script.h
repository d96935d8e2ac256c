// The rate-us prompt: at the main menu and on the selection screen, now and then, it asks a
// grown-up whether they would rate the game in the store. It never opens over play.
//
// Rules:
// - A prompt with isCounterBased set opens by itself kWaitSeconds after its scene starts,
//   and only when all of these hold: the scene is the main menu or the selection screen (a
//   prompt anywhere else never opens), the consent question has been answered, the launch
//   is kQuietSeconds old (the ad layer's
//   launch clock), it has not asked in this launch, the device is online, the player has
//   not rated ("IsWeRated"), and it asked fewer than kAsksPerYear times in the last
//   kYearDays days. The days of the last asks are kept in the preferences under
//   "RateUsAsked0".. (day numbers; corrupt or future ones count as asks, so a broken clock
//   asks less, never more).
// - Only a grown-up sees the question: a due prompt opens the scene's parental gate, and
//   only the right digits bring the prompt (darkened screen, rate now or later). Closing the
//   gate ends it; either way the ask is counted.
// - Rate now opens the allow-listed link named by rateUsLink (project.json's "links"; the
//   gate is already passed) and never asks again; later closes the prompt.
// - today() is the device's date in days since 1970, or dayOverride when it is 0 or more
//   (a timeline sets "RateUsScript.dayOverride" to play a year).
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace tt {
class GameObject;
class Image;
}  // namespace tt

class RateUsScript : public tt::Component {
 public:
  static inline tt::Ref<RateUsScript> instance;
  tt::Ref<tt::Image> blackTexture;
  tt::Ref<tt::GameObject> rateUsPopUp;
  bool isCounterBased = false;
  std::string rateUsLink = "store";  // the configured link of the store page
  bool hasCharacterButton = true;
  bool waitForFewMoments = true;
  static inline bool askedThisLaunch = false;
  static inline int dayOverride = -1;

  static constexpr float kWaitSeconds = 1.55f;
  static constexpr double kQuietSeconds = 5 * 60;
  static constexpr int kAsksPerYear = 3;
  static constexpr int kYearDays = 365;

  static int today();
  // Asks counted in the kYearDays days up to today.
  static int asksThisYear();
  // Why the prompt may not ask now ("" when it may).
  static std::string refusal();

  void ShowRateUsPopUp();
  void HideRateUs();
  void rateUsButton();
  void WillRateUsLaterButton();

  void Awake() override;
  void Start() override;

 private:
  static void countAsk();
  void openPrompt();
};
