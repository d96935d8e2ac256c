// The rate-us prompt: a scene that carries a counting prompt counts its own starts; when
// the count runs out the prompt darkens the screen, pauses the game and offers rate now or
// later. It never asks offline or once the player has rated ("IsWeRated").
//
// Rules:
// - iterationCounter lives for the run (3 at launch): the 4th start of a counting scene
//   asks, and while the answer is missing every later start asks again.
// - Rate now leaves the game only past the parental gate of the scene, and opens the
//   allow-listed link named by rateUsLink (project.json's "links"); the prompt closes
//   whether or not the store opens.
// - Later skips afterHowMuchIteration starts and asks at the next one.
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
  int afterHowMuchIteration = 3;
  static inline int iterationCounter = 3;

  static constexpr float kWaitSeconds = 1.55f;

  void ShowRateUsPopUp();
  void HideRateUs();
  void rateUsButton();
  void WillRateUsLaterButton();

  void Awake() override;
  void Start() override;
};
