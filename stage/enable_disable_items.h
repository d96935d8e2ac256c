// Switches a scene's interactive things off while a pop-up, a pause panel or a scripted
// sequence owns the screen, and brings back exactly those that were live before.
#pragma once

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
  std::vector<int> tapObjectWhichAreFalse;
  std::vector<tt::Ref<tt::GameObject>> dragObject;
  std::vector<int> dragObjectWhichAreFalse;
  std::vector<tt::Ref<tt::GameObject>> characterObject;
  std::vector<int> characterObjectWhichAreFalse;
  std::vector<tt::Ref<tt::GameObject>> lockers;
  std::vector<int> lockersObjectWhichAreDisabled;
  std::vector<tt::Ref<tt::GameObject>> buttons;
  std::vector<int> buttonsWhichAreFalse;
  // Each button's colour when it was switched off, so one that was already dead (a button
  // moving, a locked offer) comes back looking as it did instead of staying faded out.
  std::vector<tt::Color> buttonColoursBefore;
  std::vector<tt::Ref<tt::GameObject>> uiImages;
  std::vector<int> uiImagesWhichAreFalse;
  bool hasCameraController = true;
  bool disableMutliTouch = true;

  void DisableInteractiveItems();
  void EnableInteractiveItems();

  void Awake() override;
  void Start() override;
};
