// The memory matching minigame: face-down blocks are shuffled, shown face up for a few
// seconds, and turned back; the child turns two at a time. Blocks with equal tags are a pair:
// they bounce, sparkle and fade away; a wrong pair wobbles and turns back. A timer bar
// drains meanwhile. Clearing every pair wins and returns to the scene the game was opened
// from; an empty timer bar loses and offers to play again or to leave.
//
// Reads taps itself (not through the touch dispatcher), and none while the game is paused.
// Block layout: a 2D collider, the cover at child 0 and the face at child 1. Pop-ups: a
// backdrop at child 0, the panel at child 1 (start button at the panel's child 1; play-again
// with its attention animator and leave at the panel's children 1 and 2).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/demo_move.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/sequence.h"

namespace tt {
class AudioClip;
class GameObject;
class ParticleSystem;
}  // namespace tt

class MemoryMatchingScript : public tt::Component, public DemoMove {
 public:
  // Settings.
  std::vector<tt::Ref<tt::GameObject>> blocks;
  tt::Ref<tt::GameObject> timerBar;
  float timerSpeed = 1;
  float timerDifference = 0.01f;
  std::shared_ptr<tt::AudioClip> correctSound, wrongSound, gameoverSound, completeSound;
  tt::Ref<tt::ParticleSystem> completePS, correctPS, correctPS1;
  tt::Ref<tt::GameObject> cheerText;
  std::vector<std::string> cheerTextToShow;  // keys of the texts, one picked per win
  tt::Ref<tt::GameObject> startingPopUp, gameoverPopUp;
  // The end card's title after a win, a key of the texts ("": no title; the card is
  // the same as after a loss: again and home).
  std::string wonTitle;
  tt::Ref<tt::GameObject> backButton;

  // Working state.
  tt::Ref<tt::GameObject> selectedItem;
  tt::Ref<tt::GameObject> pairItem;
  int touchCount = 0;
  tt::Vec3 location{0, 0, 0};
  bool stop = true;
  bool gameFailed = false;

  // Bound to UI buttons.
  void StartGame();
  // The demo hand's move while the cards can be turned (not while they are shown to be
  // remembered): the pair of the card turned up, else a card still in play.
  bool demoMove(tt::GameObject*& from, tt::GameObject*& to) const override;
  void BackButtonPressed();
  void GameoverPopUpButtonPressed(bool pressed);
  // Scheduled by name after a wrong pair has wobbled: turns both back.
  void ResetItem();

  void Start() override;
  void Update() override;

 private:
  void OnTouchBegin();
  void ShuffleBlocks();
  void MatchPair();
  void WobblePair();
  void DisableInteractiveItems();
  void EnableInteractiveItems();
  void PlayEffect(const std::shared_ptr<tt::AudioClip>& clip);
  void LoseGame();

  tt::Sequence DonotShowBlocks();
  tt::Sequence StartTimer();
  tt::Sequence NextItem();
  tt::Sequence ChangeCheerText();
  // Every game ends so: the end card, again and home, after the win's cheer or the loss.
  void OpenEndCard();
  tt::Sequence GoBack();
  tt::Sequence GoBackToSelectionScene();
  tt::Sequence ReopenScene();
};
