// The parental gate: before the game opens anything outside itself (the store page, the
// privacy page online) an adult has to tap three digits that are written out in words
// ("seven, two, nine"). A child who cannot read yet passes by chance once in a thousand
// tries; a wrong digit starts over with new ones.
#pragma once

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
  static constexpr int kDigits = 3;

  tt::Ref<tt::GameObject> panel;   // the gate, shown while it asks
  tt::Ref<tt::Text> questionText;  // "For grown-ups: tap seven, two, nine"
  tt::Ref<tt::Text> progressText;  // the digits tapped so far, "7 _ _"
  std::vector<int> asked;          // the digits asked for
  int entered = 0;                 // how many of them were tapped right
  std::string pendingLink;         // opened once the gate is passed

  // Shows the gate for a link; it is opened when the digits are right.
  void Ask(std::string link);
  // Bound to the ten digit keys.
  void Digit(int digit);
  void Close();

  static const char* wordOf(int digit);

  void Start() override;

 private:
  void newQuestion();
  void showProgress();
};
