// The drop-down minigame menu of the play places: its main button unfolds the option panels
// (one per minigame, the children of `content`) one after another; an option opens its minigame
// scene by name and remembers the scene to come back to. Options whose scene is not built yet show
// their lock (a child named "Lock") and stay unusable. Every start after the first, while the scene
// is being left, is ignored.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/sequence.h"

namespace tt {
class AudioClip;
class GameObject;
class Sprite;
}  // namespace tt

class DropDownMenuScript : public tt::Component {
 public:
  tt::Ref<tt::GameObject> content;  // its children: the option panels (scaled 0 when folded)
  tt::Ref<tt::GameObject> minigameButton;
  std::vector<std::shared_ptr<tt::Sprite>> minigameSprite;  // 0 open, 1 closed
  float dropDownTime = 0.15f;
  std::shared_ptr<tt::AudioClip> dropDownSound;
  std::shared_ptr<tt::AudioClip> pullUpSound;
  std::vector<std::string> optionScenes;  // the scene each option opens, to show locks
  std::string sceneName;
  bool isOptionShown = false;

  void MinigameButtonPressed();
  void OptionButtonPressed(std::string nameOfScene);

  void Start() override;

 private:
  void ShowOptions();
  void DonotShowOptions();
  void ActivateButtons();
  void DeactivateButtons();
  void unfold(int panel);
  void fold(int panel);
  void setMainSprite(int entry);
  void setMainInteractable(bool on);
  int panelCount() const;
  tt::GameObject* panel(int index) const;
  tt::Sequence GotoSceneDirectly();
};
