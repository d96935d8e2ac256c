/*
 * Holds a link back until the digits of a random question are tapped in order. Ask stores the link
 * and shows the panel, Digit checks each tap against asked[entered], and the last right tap closes
 * the gate and opens the link.
 */
#include "shell/parental_gate.h"

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/services/device.h"
#include "platform/services/log.h"
#include "platform/services/random.h"
#include "platform/ui/text.h"

const char* ParentalGate::wordOf(int digit) {
  static const char* const kWords[] = {"zero", "one", "two",   "three", "four",
                                       "five", "six", "seven", "eight", "nine"};
  return digit >= 0 && digit <= 9 ? kWords[digit] : "";
}

void ParentalGate::Start() {
  // A link that was asked for before Start ran keeps its panel open.
  if (panel && pendingLink.empty()) panel->setActive(false);
}

void ParentalGate::newQuestion() {
  asked.clear();
  // The digits must stay within 0 to 9, because wordOf gives an empty word for others. Repeats are
  // allowed.
  for (int i = 0; i < kDigits; ++i) asked.push_back(tt::Random::Range(0, 10));
  entered = 0;
  std::string words;
  for (size_t i = 0; i < asked.size(); ++i)
    words += (i ? ", " : "") + std::string(wordOf(asked[i]));
  if (questionText) questionText->text = "For grown-ups: tap " + words;
  showProgress();
}

void ParentalGate::showProgress() {
  if (!progressText) return;
  std::string dots;
  for (int i = 0; i < kDigits; ++i)
    dots += (i ? " " : "") + (i < entered ? std::to_string(asked[i]) : std::string("_"));
  progressText->text = dots;
}

void ParentalGate::Ask(std::string link) {
  pendingLink = std::move(link);
  newQuestion();
  if (panel) panel->setActive(true);
}

void ParentalGate::Digit(int digit) {
  // Taps on a closed gate stop here, before asked is indexed.
  if (pendingLink.empty() || asked.empty()) return;
  // With 7, 2, 9 asked, tapping 7 and then 5 draws three new digits and sets entered to 0; the
  // link stays pending.
  if (digit != asked[entered]) {
    newQuestion();
    return;
  }
  if (++entered < static_cast<int>(asked.size())) {
    showProgress();
    return;
  }
  // Copied first, because Close clears pendingLink.
  const std::string link = pendingLink;
  Close();
  tt::Log::info("Parental gate passed: opening " + link);
  tt::Device::openURL(link);
}

void ParentalGate::Close() {
  pendingLink.clear();
  asked.clear();
  entered = 0;
  if (panel) panel->setActive(false);
}

static const tt::Registration<ParentalGate> kType(
    "ParentalGate", [](tt::ComponentTable<ParentalGate>& t) {
      t.setting("panel", &ParentalGate::panel);
      t.setting("questionText", &ParentalGate::questionText);
      t.setting("progressText", &ParentalGate::progressText);
      t.state("asked", &ParentalGate::asked);
      t.state("entered", &ParentalGate::entered);
      t.state("pendingLink", &ParentalGate::pendingLink);
      t.op("Ask", &ParentalGate::Ask);
      t.op("Digit", &ParentalGate::Digit);
      t.op("Close", &ParentalGate::Close);
    });
