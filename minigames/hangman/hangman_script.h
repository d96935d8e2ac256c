// The hangman minigame: a word drawn from the family's language's list is shown as empty
// letter slots; the child taps letter buttons to fill them. A wrong letter drains the health bar;
// when it is nearly empty the little chick falls asleep and the whole word is shown with its
// picture before the game-over pop-up. A completed word frees the chick, a cheer line shows, and
// the game returns to the scene it was opened from.
//
// Words, pictures and the keyboard come from the language's word list (word_list.h), English
// when the language has none or it cannot be read. Letters with accents that the language
// counts as another letter are filled by that letter's key (Á by A in Spanish).
//
// Scene layout: on the main camera's object. The letter buttons are made from `keyTemplate`
// at start as the children of `alphabet` (a strip as wide as the canvas), each named by its
// letter, with its text at child 0 and a mark image at child 1; they are laid out in as few
// rows as keep them largest, at most `keySize` wide, below `keyboardTop`, and laid out again
// when the screen changes shape. Both pop-ups have a backdrop at
// child 0 and the panel at child 1; the start pop-up's start button is the panel's child 1,
// the game-over pop-up's buttons are the panel's children 1 (play again, with an attention
// animator) and 2 (leave).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/demo_move.h"
#include "minigames/hangman/word_list.h"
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
  // The folder of the word lists, one "<language>.txt" each.
  std::string wordLists = "hangman/word_lists";
  // The word to play as written in the list (any case); empty draws one. For recorded
  // sessions that need a given word.
  std::string wordToPlay;
  tt::Ref<tt::GameObject> keyTemplate;
  float keySize = 156;        // the widest key, reference pixels
  float keyGap = 8;           // between two keys
  float keyboardTop = -30;    // the keys stay below this, reference pixels from the middle
  float keyboardBottom = 10;  // and this far above the bottom
  float keyboardSide = 30;    // and this far from either side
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
  std::vector<std::string> cheerTextToShow;  // keys of the texts, one picked per win
  tt::Ref<tt::GameObject> startingPopUp, gameoverPopUp;
  // The end card's title after a win, a key of the texts ("": no title; the card is
  // the same as after a loss: again and home).
  std::string wonTitle;
  tt::Ref<tt::GameObject> backButton;
  tt::Ref<tt::GameObject> setButton;
  // The card the picture is shown on (in its first child's image), inactive at first.
  tt::Ref<tt::GameObject> wordPicture;
  tt::Ref<tt::GameObject> hintButton;
  float slotSpacing = 150;  // reference pixels between the centres of two letter slots
  // Colour of the letters the child did not find, when the word is shown after a loss.
  tt::Color revealedLetterColor{0.85f, 0.45f, 0.35f, 1};

  // Working state.
  std::string language;            // whose list is played
  std::vector<std::string> words;  // the list's words, in capitals
  // The picture of each word, in the order of `words`; shown as a hint, and with the whole
  // word after a lost game.
  std::vector<std::shared_ptr<tt::Sprite>> wordPictures;
  std::vector<std::string> keys;  // the keyboard's letters, in order
  std::vector<tt::Ref<tt::GameObject>> arrayOfAlphabets;
  std::vector<std::string> arrayOfLetters;  // the word's letters, one per slot, as written
  std::vector<std::string> arrayOfKeys;     // the key that fills each slot
  float keyboardY = -300;                   // where the keyboard rests, from the middle
  tt::Vec2 laidOutFor{0, 0};                // the canvas size the keys were laid out for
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
  void Update() override;

 private:
  bool LoadWordList();
  bool ReadList(const std::string& code, std::string& error);
  void BuildKeyboard();
  void LayOut();
  bool ReadyWord();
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

  hangman::WordList list_;  // the words in play, with their letters and keys
};
