// The parental gate: right answers open the link, wrong ones replace the question and make
// the keys wait, and ten minutes of a child mashing the keys almost never get through.
#include "shell/parental_gate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/language.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/run_state.h"
#include "platform/services/device.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/texts.h"

namespace {

using Press = ParentalGate::Press;

class ParentalGateTest : public ::testing::Test {
 protected:
  ParentalGateTest() {
    tt::RunState::reset();
    tt::Log::setEcho(false);
    tt::Device::setConfiguredLinks(
        {{"store", "https://store.example/app"}, {"privacy", "https://privacy.example/"}});
    tt::Device::setOpenURLHandler([this](std::string_view url) {
      opened.emplace_back(url);
      return true;
    });
    tt::GameObject* canvas = engine.createObject("Canvas");
    gate = canvas->addComponent<ParentalGate>();
    gate->panel = engine.createObject("Gate", &canvas->transform());
    gate->questionText =
        engine.createObject("Question", &canvas->transform())->addComponent<tt::Text>();
    for (int d = 0; d < 10; ++d) {
      tt::GameObject* key = engine.createObject("Key" + std::to_string(d), &canvas->transform());
      key->addComponent<tt::Button>();
      gate->keys.emplace_back(key);
    }
    gate->Ask("https://store.example/app");
  }
  ~ParentalGateTest() override {
    tt::Device::setOpenURLHandler({});
    tt::RunState::reset();
    tt::Log::setEcho(true);
  }
  void seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.step(1 / 60.0f);
  }
  double now() const { return tt::Time::realtimeSinceStartup(); }
  int wrongDigit() const { return (gate->asked[gate->entered] + 1) % 10; }
  void answerRight() {
    const std::vector<int> asked = gate->asked;
    for (int d : asked) gate->Digit(d);
  }
  bool keysUsable() const { return gate->keys[0]->getComponent<tt::Button>()->interactable; }
  const std::string& question() const { return gate->questionText->text; }

  tt::Engine engine;
  ParentalGate* gate = nullptr;
  std::vector<std::string> opened;
};

TEST_F(ParentalGateTest, TheDigitsReadOutInWordsOpenTheLinkAndCloseTheGate) {
  ASSERT_EQ(gate->asked.size(), static_cast<size_t>(ParentalGate::kDigits));
  for (int d : gate->asked) EXPECT_NE(question().find(ParentalGate::wordOf(d)), std::string::npos);
  answerRight();
  EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app"});
  EXPECT_FALSE(gate->panel->activeSelf());
  EXPECT_TRUE(gate->pendingLink.empty());
}

// A grown-up in each language reads the question in her own words and taps what it says.
TEST_F(ParentalGateTest, EachLanguageAsksInItsOwnNumberWordsAndIsPassedByReadingThem) {
  for (const std::string& language : tt::supportedLanguages()) {
    SCOPED_TRACE(language);
    tt::setCurrentLanguage(language);
    const auto& table = tt::Texts::table(language);
    gate->Ask("https://store.example/app");
    // The words after the question's own text, where {digits} stands in the table.
    const std::string ask = table.at("gate.ask");
    const std::string before = ask.substr(0, ask.find("{digits}"));
    const std::string after = ask.substr(ask.find("{digits}") + 8);
    ASSERT_EQ(question().rfind(before, 0), 0u) << question();
    std::string words = question().substr(before.size());
    ASSERT_GE(words.size(), after.size());
    ASSERT_EQ(words.substr(words.size() - after.size()), after) << question();
    words.resize(words.size() - after.size());
    std::vector<int> read;
    for (size_t start = 0; start <= words.size();) {
      size_t comma = words.find(", ", start);
      const std::string word =
          words.substr(start, comma == std::string::npos ? comma : comma - start);
      int digit = -1;
      for (int d = 0; d < 10; ++d)
        if (table.at("gate.digit." + std::to_string(d)) == word) digit = d;
      EXPECT_GE(digit, 0) << "\"" << word << "\" is no number word of " << language;
      read.push_back(digit);
      if (comma == std::string::npos) break;
      start = comma + 2;
    }
    EXPECT_EQ(read, gate->asked);
    opened.clear();
    for (int d : read) gate->Digit(d);
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app"});
  }
}

TEST_F(ParentalGateTest, AWrongDigitReplacesTheQuestionAndTheKeysWaitBeforeTakingTaps) {
  gate->Digit(gate->asked[0]);
  const std::vector<int> before = gate->asked;
  const std::string asked = question();
  gate->Digit(wrongDigit());
  EXPECT_EQ(gate->entered, 0) << "started over";
  EXPECT_NE(question(), asked) << "a new question (five digits again the same: 1 in 10^5)";
  EXPECT_FALSE(keysUsable()) << "greyed while they wait";
  // Taps while the keys wait are lost, right or wrong.
  EXPECT_EQ(gate->press(gate->asked[0], now() + 1), Press::Ignored);
  EXPECT_EQ(gate->press(wrongDigit(), now() + 1.9), Press::Ignored);
  EXPECT_EQ(ParentalGate::wrongAnswers, 1);
  seconds(ParentalGate::kWaitAfterWrong + 0.1);
  EXPECT_TRUE(keysUsable());
  answerRight();
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_EQ(ParentalGate::wrongAnswers, 0) << "a pass forgets the wrong answers";
}

TEST_F(ParentalGateTest, ThreeWrongAnswersLockTheKeysForHalfAMinuteAndEachFurtherOneTwiceAsLong) {
  struct Lock {
    int wrongAnswer;
    double wait;
  };
  const Lock table[] = {{1, 2}, {2, 2}, {3, 30}, {4, 60}, {5, 120}, {6, 240}, {7, 480}, {8, 480}};
  for (const Lock& lock : table) {
    SCOPED_TRACE("wrong answer " + std::to_string(lock.wrongAnswer));
    const double at = now();
    ASSERT_EQ(gate->press(wrongDigit(), at), Press::Wrong);
    EXPECT_NEAR(ParentalGate::waitLeft(at), lock.wait, 0.01);
    EXPECT_EQ(ParentalGate::locked(at), lock.wait >= ParentalGate::kFirstLock);
    EXPECT_EQ(gate->press(gate->asked[0], at + lock.wait - 0.05), Press::Ignored);
    if (lock.wrongAnswer == 3) {
      seconds(0.1);
      EXPECT_EQ(question(), "Too many wrong answers. A grown-up can try again in 30 s");
      // Closing and asking again, or another screen's gate, waits all the same.
      gate->Close();
      gate->Ask("https://privacy.example/");
      EXPECT_FALSE(keysUsable());
      seconds(10);
      EXPECT_EQ(question(), "Too many wrong answers. A grown-up can try again in 20 s");
    }
    seconds(ParentalGate::waitLeft(now()) + 0.05);
    EXPECT_TRUE(keysUsable());
    EXPECT_EQ(question().rfind("For grown-ups: tap ", 0), 0u) << question();
  }
  answerRight();
  EXPECT_EQ(opened, std::vector<std::string>{"https://privacy.example/"});
  EXPECT_EQ(ParentalGate::wrongAnswers, 0);
  gate->Ask("https://store.example/app");
  EXPECT_TRUE(keysUsable());
}

// A small generator of its own, so the taps do not share the game's random sequence.
struct Taps {
  uint64_t state;
  uint32_t next() {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(state >> 33);
  }
  double uniform() { return next() / 2147483648.0; }  // [0, 1)
};

// A child mashing the keys for ten minutes, a tap every 0.1 to 0.5 s (or faster), any key
// alike, over many sessions. Each answer is right with chance 10^-5 whatever the question,
// so the chance that a session passes is at most the mean number of answers it makes times
// 10^-5; the simulation counts the answers (and checks that a first digit is right one time
// in ten, as it must be when the taps do not depend on the question).
TEST_F(ParentalGateTest, TenMinutesOfMashingPassLessThanOnceInTenThousandSessions) {
  struct Rate {
    double shortest, longest;  // seconds between taps
    int sessions;
  };
  const Rate rates[] = {{0.1, 0.5, 20000}, {0.05, 0.15, 5000}};
  for (const Rate& rate : rates) {
    Taps taps{uint64_t(rate.sessions) * 7919};
    long long answers = 0, firstPresses = 0, firstRight = 0, passes = 0, tapped = 0;
    int most = 0;
    for (int s = 0; s < rate.sessions; ++s) {
      ParentalGate::wrongAnswers = 0;
      ParentalGate::keysReadyAt = 0;
      gate->Ask("https://store.example/app");
      int made = 0;
      for (double t = 0; t < 600;
           t += rate.shortest + (rate.longest - rate.shortest) * taps.uniform()) {
        ++tapped;
        const int entered = gate->entered;
        const Press p = gate->press(static_cast<int>(taps.next() % 10), t);
        if (p == Press::Ignored) continue;
        if (entered == 0) ++firstPresses, firstRight += p != Press::Wrong;
        if (p == Press::Wrong || p == Press::Passed) ++made, ++answers;
        if (p == Press::Passed) {
          ++passes;  // the link opens: the session is over
          break;
        }
      }
      most = std::max(most, made);
    }
    const double meanAnswers = double(answers) / rate.sessions;
    const double chance = meanAnswers * 1e-5;
    std::printf(
        "parental gate, a tap every %.2f-%.2f s for 10 min: %d sessions, %.0f taps each, "
        "%.2f answers each (at most %d), %lld passed; chance of a pass in a session <= %.1e "
        "(1 in %.0f)\n",
        rate.shortest, rate.longest, rate.sessions, double(tapped) / rate.sessions, meanAnswers,
        most, passes, chance, 1 / chance);
    EXPECT_LT(chance, 1e-4);
    EXPECT_LE(most, 8);
    EXPECT_NEAR(double(firstRight) / firstPresses, 0.1, 0.01)
        << "a first digit is right one time in ten";
  }
}

}  // namespace
