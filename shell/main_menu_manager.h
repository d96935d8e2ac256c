// The main menu ("Main Menu"): the intro in which the ship, a child, the title and the play
// button slide in one after another; the background music that survives every later scene
// load; the privacy panel on the very first launch; the start of the ad layer; and the play,
// rate, privacy, settings, minigame and exit buttons. Links out (rate, the privacy page
// online) go through the parental gate.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/sequence.h"

namespace tt {
class GameObject;
}
class ParentalGate;

class MainMenuManager : public tt::Component {
 public:
  // The music object that survives scene loads (its object is named "BGMusic").
  static inline tt::Ref<tt::GameObject> bgMusic;

  std::string PakageID;
  tt::Ref<tt::GameObject> play;
  tt::Ref<tt::GameObject> playPolicyPanel;
  tt::Ref<tt::GameObject> SettinBtn;
  tt::Ref<tt::GameObject> exitPanel;
  tt::Ref<tt::GameObject> bgMusicInstance;
  tt::Ref<tt::GameObject> title;
  tt::Ref<tt::GameObject> RateBTN;
  tt::Ref<tt::GameObject> policyPanel;
  tt::Ref<tt::GameObject> ship;
  tt::Ref<tt::GameObject> character;
  tt::Ref<tt::GameObject> miniGameBtn;
  tt::Ref<tt::GameObject> exitPopUp;
  tt::Ref<tt::GameObject> exitBtn;
  tt::Ref<tt::GameObject> ExitPopBg;
  tt::Ref<tt::GameObject> blackTexture;

  // Where the intro brings each piece: the ship in world units, the others in their parent
  // (reference pixels for UI elements).
  tt::Vec3 shipTarget{-0.2f, -2.75f, 0};
  tt::Vec3 characterTarget{-4.8f, -3, 0};
  tt::Vec3 titleTarget{2.32f, 1.35f, 0};
  tt::Vec3 playTarget{0, -204, 0};
  // Names of the links in project.json: the store page, the privacy page online.
  std::string rateLink = "store";
  std::string privacyLink = "privacy";
  tt::Ref<ParentalGate> parentalGate;

  void Playbtn();
  void RateUs();
  void PrivacyPanel();
  void PrivacyOnline();
  void PolicyOk();
  void ExitButtonPressed();

  void Start() override;

 private:
  bool buttonsBlocked() const;
  void openLink(const std::string& name);
  void introStep(int step);
};
