// Switches a scene's interactive things off while a pop-up, a pause panel or a scripted
// sequence owns the screen, and brings back exactly those that were live before.
//
// Rules:
// - Switch-offs nest: each one records what it changed itself (entries it found live and
//   switched off, the colours it faded out, the camera panner if it stopped it), and each
//   switch-on undoes the record of the latest switch-off not yet undone. Two pop-ups at once
//   therefore keep the room dead until both have gone, and the last switch-on leaves every
//   entry as it was before the first switch-off, in whatever order the pop-ups close.
// - A switch-on with no switch-off to undo switches every entry of every group on (a scene
//   that starts with its things off and a first switch-on to bring them in).
// - The drop-down menu's buttons ("DropDownButton") come back fully visible when the last
//   record has been undone.
#pragma once

#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/ref.h"

class EnableDisableItems : public tt::Component {
 public:
  static inline tt::Ref<EnableDisableItems> instance;

  // Each group lists objects carrying the component it acts on: a 2D collider (tapObject),
  // an Interactable (dragObject, characterObject), a LockerObject (lockers), a Button and an
  // Image (buttons); uiImages are switched by their active flag.
  std::vector<tt::Ref<tt::GameObject>> tapObject;
  std::vector<tt::Ref<tt::GameObject>> dragObject;
  std::vector<tt::Ref<tt::GameObject>> characterObject;
  std::vector<tt::Ref<tt::GameObject>> lockers;
  std::vector<tt::Ref<tt::GameObject>> buttons;
  std::vector<tt::Ref<tt::GameObject>> uiImages;
  bool hasCameraController = true;
  bool disableMutliTouch = true;

  // What one switch-off changed: indices into each group.
  struct SwitchOff {
    std::vector<int> taps, drags, characters, lockers, buttons, uiImages;
    std::vector<std::pair<int, tt::Color>> colours;  // buttons faded out, with their colour
    std::vector<int> offersHidden;                   // "RewardedVideoButton"s deactivated
    bool cameraController = false;                   // the camera panner stopped
  };

  void DisableInteractiveItems();
  void EnableInteractiveItems();
  // Makes `button` (one of `buttons`) usable again, as a sequence of its own does when it
  // ends (the character bar's button after the bar's move); while a switch-off is in force it
  // stays dead and comes back with the last switch-on instead.
  void bringBackButton(tt::GameObject& button);
  // True while a switch-off is not yet undone (a pop-up is still open).
  bool switchedOff() const { return !switchOffs_.empty(); }
  // Switch-offs not yet undone, the latest last.
  const std::vector<SwitchOff>& switchOffs() const { return switchOffs_; }

  void Awake() override;
  void Start() override;

 private:
  void switchEverythingOn();
  std::vector<SwitchOff> switchOffs_;
};
