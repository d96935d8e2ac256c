// The hangman minigame: a word drawn from the pool is shown as empty letter slots; the child
// taps letter buttons to fill them. A wrong letter drains the health bar; when it is nearly
// empty the little chick falls asleep and the whole word is shown with its picture before the
// game-over pop-up. A completed word frees the chick, a cheer line shows, and the game
// returns to the scene it was opened from.
//
// Scene layout: on the main camera's object. Letter buttons are the children of `alphabet`,
// each named by its letter, with a mark image at child 1. Both pop-ups have a backdrop at
// child 0 and the panel at child 1; the start pop-up's start button is the panel's child 1,
// the game-over pop-up's buttons are the panel's children 1 (play again, with an attention
// animator) and 2 (leave).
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
class Sprite;
}  // namespace tt

class HangmanScript : public tt::Component, public DemoMove {
 public:
  // Settings.
  tt::Ref<tt::GameObject> alphabet;
  std::shared_ptr<tt::Sprite> tickSprite, crossSprite;
  std::vector<std::string> words;
  tt::Ref<tt::GameObject> dash;
  tt::Ref<tt::GameObject> toPutDashIn;
  tt::Ref<tt::GameObject> hangman;
  tt::Ref<tt::GameObject> rope;
  tt::Ref<tt::GameObject> healthBar;
  float timerDifference = 0.15f;
  std::shared_ptr<tt::AudioClip> popUpSound, hangSound, helpSound, savedSound, deathSound,
      correctSound, wrongSound, gameoverSound, completeSound, endSound;
  tt::Ref<tt::ParticleSystem> deathPS, completePS, endPS;
  tt::Ref<tt::GameObject> cheerText;
  std::vector<std::string> cheerTextToShow;
  tt::Ref<tt::GameObject> startingPopUp, gameoverPopUp;
  // The end card's title after a win (the card is the same as after a loss: again and home).
  std::string wonTitle;
  tt::Ref<tt::GameObject> backButton;
  tt::Ref<tt::GameObject> setButton;
  // The picture of each word, in the order of `words`; shown as a hint, and with the whole
  // word after a lost game.
  std::vector<std::shared_ptr<tt::Sprite>> wordPictures;
  // The card the picture is shown on (in its first child's image), inactive at first.
  tt::Ref<tt::GameObject> wordPicture;
  tt::Ref<tt::GameObject> hintButton;
  float slotSpacing = 150;  // reference pixels between the centres of two letter slots
  // Colour of the letters the child did not find, when the word is shown after a loss.
  tt::Color revealedLetterColor{0.85f, 0.45f, 0.35f, 1};

  // Working state.
  std::vector<tt::Ref<tt::GameObject>> arrayOfAlphabets;
  std::vector<std::string> arrayOfLetters;  // the word's letters, one per slot
  std::vector<tt::Ref<tt::GameObject>> arrayOfDashs;
  std::string wordChoosen;
  int wordLength = 0;
  int count = 0;
  bool gameFailed = false;
  bool hintShown = false;
  bool wordFound = false;  // the word is complete: the letters left take no more presses

  // Bound to UI buttons.
  void StartGame();
  void AlphabetButtonPressed(std::string letter);
  void BackButtonPressed();
  void GameoverPopUpButtonPressed(bool pressed);
  void ShowHint();
  // The demo hand's move while the letters can be pressed: a letter of the word not found yet.
  bool demoMove(tt::GameObject*& from, tt::GameObject*& to) const override;
  // The end of the chick's help animation (through AnimationScriptHangMan).
  void ShowPopUp();
  // Scheduled by name one second after the start.
  void PlayAnimation();

  void Start() override;

 private:
  bool ReadyWord();
  void CheckWordPool();
  void ReduceHealth();
  void TaskComplete();
  void RevealWord();
  void ShowWordPicture();
  void SetLettersInteractable(bool on);
  void PlayEffect(const std::shared_ptr<tt::AudioClip>& clip);
  void DisableInteractiveItems();

  tt::Sequence GameWon();
  // Every game ends so: the word and its picture stay, then the end card (again, home).
  tt::Sequence ShowEnd(float wait, bool won);
  void OpenEndCard();
  tt::Sequence HangmanDeath();
  tt::Sequence ReopenScene();
  tt::Sequence GoBack();
  tt::Sequence GoBackToSelectionScene();
};
