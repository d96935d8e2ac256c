// The selection screen ("Selection"): a scrollable row of level buttons, one per place (the
// minigames are all in the drop-down minigame menu), each opening its scene through the
// loading screen, and a back button to the main menu. The first visit runs the scroll bar
// from start to end by itself to show that the row scrolls ("Scroll"); the buttons are usable
// all the while, and the first touch stops the demonstration where it is, so a tap during it
// opens what it touched. A button whose scene is not built yet shows its lock (a child named
// "Lock") and stays unusable.
#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/sequence.h"

namespace tt {
class AudioClip;
class GameObject;
}  // namespace tt

class SelectionManager : public tt::Component {
 public:
  tt::Ref<tt::GameObject> scroll;      // the scroll view; its child 1 holds the scroll bar
  tt::Ref<tt::GameObject> settingBtn;  // hidden once a level is chosen
  std::vector<int> levels;             // scene number of each level button
  std::vector<tt::Ref<tt::GameObject>> levelHandler;     // the level buttons
  std::vector<tt::Ref<tt::GameObject>> interactableObj;  // usable after the demonstration
  int number = 0;
  std::shared_ptr<tt::AudioClip> levelSelection;

  void LevelSelection(int index);
  // Back to the main menu through the loading screen.
  void BackToMenu();
  // Whether the level button at index opens a scene that is built.
  bool isOpen(int index) const;

  void Start() override;

 private:
  tt::Sequence MoveScroll();
  void makeUsable();
};
