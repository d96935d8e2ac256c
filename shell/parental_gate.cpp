/*
 * Holds a link or an action back until someone taps a random row of digits that is shown in words.
 * Ask or AskThen stores what is waiting, and open() draws the question and shows the panel. Each
 * tap goes through Digit to press(), which compares it with the next digit asked. On a pass, Digit
 * closes the gate first and then opens the link or runs the action. Update redraws the keys and
 * the countdown as the wait runs out; the wait and the count of wrong answers are statics, shared
 * by all gates.
 */
#include "shell/parental_gate.h"

#include <algorithm>
#include <cmath>

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/services/device.h"
#include "platform/services/random.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/texts.h"

std::string ParentalGate::wordOf(int digit) {
  if (digit < 0 || digit > 9) return "";
  return tt::Texts::get("gate.digit." + std::to_string(digit));
}

double ParentalGate::waitLeft(double now) {
  return std::max(0.0, keysReadyAt - now);
}

// The 2-second wait after a first or second wrong answer is not a lock: it greys the keys but
// shows no countdown.
bool ParentalGate::locked(double now) {
  return wrongAnswers >= kWrongBeforeLock && waitLeft(now) > 0;
}

// A gate that was asked before its Start ran must stay visible, hence the isOpen check.
void ParentalGate::Start() {
  if (panel && !isOpen) panel->setActive(false);
}

void ParentalGate::Update() {
  if (!isOpen) return;
  const double now = tt::Time::realtimeSinceStartup();
  const bool usable = waitLeft(now) == 0;
  // Rounded up, so 29.2 s left shows 30 and the countdown never shows 0 while the keys still wait;
  // -1 means no countdown.
  const int countdown = locked(now) ? static_cast<int>(std::ceil(waitLeft(now))) : -1;
  if (usable != keysShownUsable_) showKeys(usable);
  if (countdown != countdownShown_) showQuestion(now);
}

void ParentalGate::newQuestion() {
  asked.clear();
  for (int i = 0; i < kDigits; ++i) asked.push_back(tt::Random::range(0, 10));
  entered = 0;
  showProgress();
}

void ParentalGate::showQuestion(double now) {
  // Stored before the text check, so that Update sees no difference and does not call again each
  // frame when there is no text.
  countdownShown_ = locked(now) ? static_cast<int>(std::ceil(waitLeft(now))) : -1;
  if (!questionText) return;
  if (countdownShown_ >= 0) {
    questionText->text =
        tt::Texts::format("gate.locked", {{"seconds", std::to_string(countdownShown_)}});
    return;
  }
  std::string words;
  for (size_t i = 0; i < asked.size(); ++i) words += (i ? ", " : "") + wordOf(asked[i]);
  questionText->text = tt::Texts::format("gate.ask", {{"digits", words}});
}

void ParentalGate::showProgress() {
  if (!progressText) return;
  std::string dots;
  for (int i = 0; i < kDigits; ++i)
    dots += (i ? " " : "") + (i < entered ? std::to_string(asked[i]) : std::string("_"));
  progressText->text = dots;
}

// Greyed keys take no taps (a Button that is not interactable shows its disabled colour).
void ParentalGate::showKeys(bool usable) {
  keysShownUsable_ = usable;
  for (auto& key : keys)
    if (key)
      if (auto* button = key->getComponent<tt::Button>()) button->interactable = usable;
}

void ParentalGate::Ask(std::string link) {
  // Close() wipes the link and both callbacks, so it has to run before the new ones are stored.
  if (isOpen) Close();
  pendingLink = std::move(link);
  open();
}

void ParentalGate::AskThen(std::function<void()> passed, std::function<void()> closed) {
  if (isOpen) Close();
  onPassed_ = std::move(passed);
  onClosed_ = std::move(closed);
  open();
}

void ParentalGate::open() {
  isOpen = true;
  const double now = tt::Time::realtimeSinceStartup();
  newQuestion();
  showQuestion(now);
  showKeys(waitLeft(now) == 0);
  if (panel) panel->setActive(true);
}

ParentalGate::Press ParentalGate::press(int digit, double now) {
  // Taps during a wait are dropped: they neither count as wrong nor lengthen the wait.
  if (!isOpen || asked.empty() || waitLeft(now) > 0) return Press::Ignored;
  if (digit != asked[entered]) {
    ++wrongAnswers;
    const int locks = wrongAnswers - kWrongBeforeLock;  // how many locks came before this one
    // Wrong answers 1 and 2 wait 2 s. The third has locks = 0 and waits 30 s, the fourth 60, the
    // fifth 120, the seventh 480; from the eighth on the cap keeps it at 480. The exponent stops
    // at 16, so the power stays small however high the count goes.
    const double wait =
        locks < 0 ? kWaitAfterWrong
                  : std::min(kLongestLock, kFirstLock * std::ldexp(1.0, std::min(locks, 16)));
    keysReadyAt = static_cast<float>(now + wait);
    if (locks >= 0)
      tt::Log::info("Parental gate: " + std::to_string(wrongAnswers) +
                    " wrong answers, the keys wait " + std::to_string(static_cast<int>(wait)) +
                    " s");
    // The new digits must be drawn before showQuestion reads them. Under a lock the words stay
    // hidden until Update sees the countdown end.
    newQuestion();
    showQuestion(now);
    showKeys(false);
    return Press::Wrong;
  }
  if (++entered < static_cast<int>(asked.size())) {
    showProgress();
    return Press::Right;
  }
  // Only a complete row clears the count; single right digits leave it alone. entered now equals
  // asked.size(), so the gate must be closed before another press, which would index past the end.
  wrongAnswers = 0;
  keysReadyAt = 0;
  return Press::Passed;
}

void ParentalGate::Digit(int digit) {
  if (press(digit, tt::Time::realtimeSinceStartup()) != Press::Passed) return;
  // Link and action are taken out before Close() wipes them. onClosed_ is emptied so that a pass
  // does not run the closed action too.
  const std::string link = pendingLink;
  auto passed = std::move(onPassed_);
  onClosed_ = nullptr;
  Close();
  if (!link.empty()) {
    tt::Log::info("Parental gate passed: opening " + link);
    tt::Device::openURL(link);
  } else {
    tt::Log::info("Parental gate passed");
    if (passed) passed();
  }
}

void ParentalGate::Close() {
  // The closed action runs last, when everything is reset, so it can ask a new question without
  // this call wiping it. wasOpen keeps a repeated Close from running it.
  auto closed = std::move(onClosed_);
  onPassed_ = nullptr;
  onClosed_ = nullptr;
  const bool wasOpen = isOpen;
  isOpen = false;
  pendingLink.clear();
  asked.clear();
  entered = 0;
  if (panel) panel->setActive(false);
  if (wasOpen && closed) closed();
}

static const tt::Registration<ParentalGate> kType(
    "ParentalGate", [](tt::ComponentTable<ParentalGate>& t) {
      t.setting("panel", &ParentalGate::panel, "the gate's panel, shown over everything");
      t.setting("questionText", &ParentalGate::questionText,
                "the question: the digits to tap, written in words");
      t.setting("progressText", &ParentalGate::progressText, "the digits tapped so far");
      t.setting("keys", &ParentalGate::keys,
                "the digit keys, greyed while they wait after a wrong answer", "10");
      t.state("asked", &ParentalGate::asked);
      t.state("entered", &ParentalGate::entered);
      t.state("pendingLink", &ParentalGate::pendingLink);
      t.state("isOpen", &ParentalGate::isOpen);
      t.staticState("wrongAnswers", &ParentalGate::wrongAnswers);
      t.staticState("keysReadyAt", &ParentalGate::keysReadyAt);
      t.op("Ask", &ParentalGate::Ask);
      t.op("Digit", &ParentalGate::Digit);
      t.op("Close", &ParentalGate::Close);
    });
