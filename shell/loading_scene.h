// The loading screen ("LoadingScene"): a bar that fills with its percentage, the one place
// where a due interstitial advert is shown (at 50 %), and then the scene whose number was
// stored by LoadScene.
//
// The bar fills at LoadingTime per second, but above half way it never runs ahead of the
// making of the next scene's art (platform/render/art_preload.h): it is full only when the
// scene can start at once. A headless run waits for the art where the bar would wait, so a
// seeded run takes the same frames on any machine.
#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace tt {
class GameObject;
class Image;
class Text;
}  // namespace tt

class LoadingScene : public tt::Component {
 public:
  tt::Ref<tt::Image> LoadingBar;  // a filled image; its fill amount is the progress
  float LoadingTime = 0.3f;       // fill per second; always 0.3 from the start on
  bool barFilled = false;         // the next scene has been asked for
  bool advertRequested = false;   // this screen asked for its one interstitial
  tt::Ref<tt::Text> percentageText;
  tt::Ref<tt::GameObject> loadingTextObject;  // caption when no advert is due
  tt::Ref<tt::GameObject> adsTextObject;      // caption when one is
  bool preloading = false;                    // the next scene's art is being made

  // Stores the number and opens the loading screen.
  static void LoadScene(int sceneNumber);
  void goToNextScene();

  void Start() override;
  void Update() override;

 private:
  // How far the bar may fill now: 1 once the art is made.
  float preloadLimit();
};
