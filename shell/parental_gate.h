// The parental gate: before the game opens anything outside itself (the store page, the
// privacy page online) an adult has to tap five digits that are written out in words
// in the family's language ("seven, two, nine, four, one"; "siedem, dwa, ..."). A child who cannot
// read yet and mashes the keys must not get through by chance:
// - a wrong digit is a wrong answer: the question is replaced and the keys grey out and wait
//   kWaitAfterWrong seconds, so fast mashing gains nothing;
// - the third wrong answer in a row locks the keys for kFirstLock seconds, and every further
//   wrong answer before a right one locks them twice as long as the last lock (up to
//   kLongestLock), with a countdown on the card;
// - the count and the lock belong to the run, not to one gate: closing the gate, opening it
//   again or going to another screen changes nothing.
// With one answer in 10^5 right by chance and at most a few answers in ten minutes of
// mashing, a child passes less than once in 10,000 such sessions
// (tests/shell/parental_gate_test.cpp simulates it). Time is real time, so a paused game
// still counts the waits down.
// The gate guards a link (Ask) or anything else a grown-up has to allow (AskThen: a rewarded
// video, the rate-us question, a panel): the action runs once the digits are right; closing
// the gate runs the closed action instead. A new question replaces the one still open, whose
// closed action runs first.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace tt {
class GameObject;
class Text;
}  // namespace tt

class ParentalGate : public tt::Component {
 public:
  static constexpr int kDigits = 5;
  static constexpr double kWaitAfterWrong = 2;
  static constexpr int kWrongBeforeLock = 3;
  static constexpr double kFirstLock = 30;
  static constexpr double kLongestLock = 8 * 60;

  // What a key press did.
  enum class Press { Ignored, Right, Wrong, Passed };

  tt::Ref<tt::GameObject> panel;              // the gate, shown while it asks
  tt::Ref<tt::Text> questionText;             // "For grown-ups: tap seven, two, nine, ..."
  tt::Ref<tt::Text> progressText;             // the digits tapped so far, "7 2 _ _ _"
  std::vector<tt::Ref<tt::GameObject>> keys;  // the digit keys, greyed while they wait
  std::vector<int> asked;                     // the digits asked for
  int entered = 0;                            // how many of them were tapped right
  std::string pendingLink;                    // opened once the gate is passed
  bool isOpen = false;                        // asking, for a link or an action

  // Wrong answers since the gate was last passed, and when the keys take taps again (real
  // time); for the whole run.
  static inline int wrongAnswers = 0;
  static inline float keysReadyAt = 0;

  // Shows the gate for a link; it is opened when the digits are right.
  void Ask(std::string link);
  // Shows the gate for an action: `passed` runs when the digits are right, `closed` when the
  // gate is closed before that (either may be empty).
  void AskThen(std::function<void()> passed, std::function<void()> closed = {});
  // Bound to the ten digit keys.
  void Digit(int digit);
  void Close();
  // A key press at real time `now` (Digit passes the frame's real time).
  Press press(int digit, double now);
  // Seconds the keys still wait at `now`, 0 when they take taps.
  static double waitLeft(double now);
  // True while the wait is a lock after too many wrong answers.
  static bool locked(double now);

  // The digit in words, in the language in use ("seven", "sieben").
  static std::string wordOf(int digit);

  void Start() override;
  void Update() override;

 private:
  void open();
  void newQuestion();
  void showQuestion(double now);
  void showProgress();
  void showKeys(bool usable);
  bool keysShownUsable_ = true;
  int countdownShown_ = -1;
  std::function<void()> onPassed_;
  std::function<void()> onClosed_;
};
