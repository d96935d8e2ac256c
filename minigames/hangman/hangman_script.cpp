#include "minigames/hangman/hangman_script.h"

#include <algorithm>

#include "core/analytics_reporter.h"
#include "core/child_progress.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/scene_flow.h"
#include "core/sound_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/services/random.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "stage/enable_disable_items.h"

static const tt::Registration<HangmanScript> kType(
    "HangmanScript", [](tt::ComponentTable<HangmanScript>& t) {
      t.setting("alphabet", &HangmanScript::alphabet);
      t.setting("tickSprite", &HangmanScript::tickSprite);
      t.setting("crossSprite", &HangmanScript::crossSprite);
      t.setting("words", &HangmanScript::words);
      t.setting("dash", &HangmanScript::dash);
      t.setting("toPutDashIn", &HangmanScript::toPutDashIn);
      t.setting("hangman", &HangmanScript::hangman);
      t.setting("rope", &HangmanScript::rope);
      t.setting("healthBar", &HangmanScript::healthBar);
      t.setting("timerDifference", &HangmanScript::timerDifference);
      t.setting("popUpSound", &HangmanScript::popUpSound);
      t.setting("hangSound", &HangmanScript::hangSound);
      t.setting("helpSound", &HangmanScript::helpSound);
      t.setting("savedSound", &HangmanScript::savedSound);
      t.setting("deathSound", &HangmanScript::deathSound);
      t.setting("correctSound", &HangmanScript::correctSound);
      t.setting("wrongSound", &HangmanScript::wrongSound);
      t.setting("gameoverSound", &HangmanScript::gameoverSound);
      t.setting("completeSound", &HangmanScript::completeSound);
      t.setting("endSound", &HangmanScript::endSound);
      t.setting("deathPS", &HangmanScript::deathPS);
      t.setting("completePS", &HangmanScript::completePS);
      t.setting("endPS", &HangmanScript::endPS);
      t.setting("cheerText", &HangmanScript::cheerText);
      t.setting("cheerTextToShow", &HangmanScript::cheerTextToShow);
      t.setting("startingPopUp", &HangmanScript::startingPopUp);
      t.setting("gameoverPopUp", &HangmanScript::gameoverPopUp);
      t.setting("wonTitle", &HangmanScript::wonTitle);
      t.setting("backButton", &HangmanScript::backButton);
      t.setting("setButton", &HangmanScript::setButton);
      t.setting("wordPictures", &HangmanScript::wordPictures);
      t.setting("wordPicture", &HangmanScript::wordPicture);
      t.setting("hintButton", &HangmanScript::hintButton);
      t.setting("slotSpacing", &HangmanScript::slotSpacing);
      t.setting("revealedLetterColor", &HangmanScript::revealedLetterColor);
      t.state("arrayOfAlphabets", &HangmanScript::arrayOfAlphabets);
      t.state("arrayOfLetters", &HangmanScript::arrayOfLetters);
      t.state("arrayOfDashs", &HangmanScript::arrayOfDashs);
      t.state("wordChoosen", &HangmanScript::wordChoosen);
      t.state("wordLength", &HangmanScript::wordLength);
      t.state("count", &HangmanScript::count);
      t.state("gameFailed", &HangmanScript::gameFailed);
      t.state("hintShown", &HangmanScript::hintShown);
      t.state("wordFound", &HangmanScript::wordFound);
      t.op("StartGame", &HangmanScript::StartGame);
      t.op("AlphabetButtonPressed", &HangmanScript::AlphabetButtonPressed);
      t.op("BackButtonPressed", &HangmanScript::BackButtonPressed);
      t.op("GameoverPopUpButtonPressed", &HangmanScript::GameoverPopUpButtonPressed);
      t.op("ShowHint", &HangmanScript::ShowHint);
      t.op("ShowPopUp", &HangmanScript::ShowPopUp);
      t.op("PlayAnimation", &HangmanScript::PlayAnimation);
    });

namespace {

float gameSpeed() {
  return GameManager::gameSpeed;
}

tt::GameObject* childOf(tt::GameObject* g, int index) {
  if (!g) return nullptr;
  tt::Transform* t = g->transform().child(index);
  return t ? &t->gameObject() : nullptr;
}

tt::Button* buttonOf(tt::GameObject* g) {
  return g ? g->getComponent<tt::Button>() : nullptr;
}

void setInteractable(tt::GameObject* g, bool on) {
  if (tt::Button* b = buttonOf(g)) b->interactable = on;
}

void setActive(const tt::Ref<tt::GameObject>& g, bool on) {
  if (g) g->setActive(on);
}

tt::Text* textOf(tt::GameObject* g) {
  return g ? g->getComponent<tt::Text>() : nullptr;
}

std::string activeSceneName() {
  return tt::Engine::current().activeScene().name();
}

// Opens a pop-up: its backdrop shows and its panel grows to `scale`; `opened` runs after.
void openPopUp(tt::GameObject* popUp, float scale, std::function<void()> opened) {
  if (tt::GameObject* backdrop = childOf(popUp, 0)) backdrop->setActive(true);
  tt::GameObject* panel = childOf(popUp, 1);
  if (!panel) return;
  tt::tween::scale(panel->transform(), scale, gameSpeed()).onComplete(std::move(opened));
}

}  // namespace

void HangmanScript::PlayEffect(const std::shared_ptr<tt::AudioClip>& clip) {
  if (clip && SoundManager::instance) SoundManager::instance->PlayEffect(clip);
}

void HangmanScript::DisableInteractiveItems() {
  if (EnableDisableItems::instance) EnableDisableItems::instance->DisableInteractiveItems();
}

void HangmanScript::SetLettersInteractable(bool on) {
  for (auto& button : arrayOfAlphabets) setInteractable(button.get(), on);
}

void HangmanScript::Start() {
  count = 0;
  CheckWordPool();
  if (!ReadyWord()) {
    // Nothing to guess: say so and go back rather than show an empty game.
    tt::Log::error("HangmanScript: the word pool is empty; leaving the game");
    StartSequence(GoBack());
    return;
  }
  if (alphabet)
    for (tt::Transform* child : alphabet->transform().children())
      arrayOfAlphabets.emplace_back(&child->gameObject());

  if (alphabet) {
    if (auto* rect = alphabet->getComponent<tt::RectTransform>()) {
      tt::tween::anchorPos(*rect, {rect->anchoredPosition.x, -300}, gameSpeed()).onComplete([this] {
        for (auto& slot : arrayOfDashs) {
          if (!slot) continue;
          slot->setActive(true);
          if (auto* image = slot->getComponent<tt::Image>())
            tt::tween::fade(*image, 1, std::max(0.0f, gameSpeed() - 0.25f));
        }
      });
    }
  }
  Invoke("PlayAnimation", 1.0f);
  AnalyticsReporter::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::GameScene,
                                 activeSceneName());
}

// A word the buttons cannot spell could never be finished, and a picture list of another
// length would show the wrong picture: both are scene mistakes, reported once at start.
void HangmanScript::CheckWordPool() {
  std::vector<std::string> letters;
  if (alphabet)
    for (tt::Transform* child : alphabet->transform().children())
      letters.push_back(child->gameObject().name());
  if (!wordPictures.empty() && wordPictures.size() != words.size())
    tt::Log::error("HangmanScript: " + std::to_string(words.size()) + " words but " +
                   std::to_string(wordPictures.size()) + " pictures; pictures are not shown");
  if (letters.empty()) return;
  for (size_t i = 0; i < words.size();) {
    bool spellable = !words[i].empty();
    for (char c : words[i])
      if (std::find(letters.begin(), letters.end(), std::string(1, c)) == letters.end())
        spellable = false;
    if (spellable) {
      ++i;
      continue;
    }
    tt::Log::error("HangmanScript: no buttons spell \"" + words[i] + "\"; it is left out");
    words.erase(words.begin() + static_cast<long>(i));
    if (wordPictures.size() > i) wordPictures.erase(wordPictures.begin() + static_cast<long>(i));
  }
}

bool HangmanScript::ReadyWord() {
  if (words.empty()) return false;
  const int index = tt::Random::Range(0, static_cast<int>(words.size()));
  wordChoosen = words[index];
  if (wordPictures.size() == words.size() && wordPicture) {
    // A card with a frame holds the picture in its first child; a bare image holds it itself.
    tt::GameObject* holder = childOf(wordPicture.get(), 0);
    if (!holder) holder = wordPicture.get();
    if (auto* image = holder->getComponent<tt::Image>()) image->sprite = wordPictures[index];
  }
  arrayOfLetters.clear();
  for (char c : wordChoosen) arrayOfLetters.emplace_back(1, c);
  wordLength = static_cast<int>(arrayOfLetters.size());
  if (!dash || !toPutDashIn) return true;
  const float first = -0.5f * slotSpacing * static_cast<float>(wordLength - 1);
  for (int i = 0; i < wordLength; ++i) {
    tt::GameObject* slot =
        tt::Engine::current().instantiate(*dash, &toPutDashIn->transform(), false);
    slot->setName("Slot" + std::to_string(i + 1));
    slot->transform().setLocalScale({1, 1, 1});
    if (auto* rect = slot->getComponent<tt::RectTransform>())
      rect->anchoredPosition = {first + slotSpacing * static_cast<float>(i), 0};
    arrayOfDashs.emplace_back(slot);
  }
  return true;
}

void HangmanScript::PlayAnimation() {
  PlayEffect(helpSound);
  if (!hangman) return;
  if (auto* animator = hangman->getComponent<tt::Animator>()) {
    animator->setEnabled(true);
    animator->SetBool("PlayHelp", true);
  }
}

void HangmanScript::ShowPopUp() {
  if (hangman)
    if (auto* animator = hangman->getComponent<tt::Animator>())
      animator->SetBool("PlayHelp", false);
  PlayEffect(popUpSound);
  tt::GameObject* popUp = startingPopUp.get();
  openPopUp(popUp, 0.5f, [popUp = tt::Ref<tt::GameObject>(popUp)] {
    setInteractable(childOf(childOf(popUp.get(), 1), 1), true);
  });
}

void HangmanScript::StartGame() {
  tt::GameObject* panel = childOf(startingPopUp.get(), 1);
  setInteractable(childOf(panel, 1), false);
  if (!panel) return;
  tt::tween::scale(panel->transform(), 0, gameSpeed()).onComplete([this] {
    if (tt::GameObject* backdrop = childOf(startingPopUp.get(), 0)) backdrop->setActive(false);
    setActive(backButton, true);
    setActive(setButton, true);
    setActive(hintButton, wordPicture && wordPictures.size() == words.size());
    SetLettersInteractable(true);
  });
}

bool HangmanScript::demoMove(tt::GameObject*& from, tt::GameObject*& to) const {
  if (wordFound || gameFailed) return false;
  for (const std::string& letter : arrayOfLetters)
    for (const auto& b : arrayOfAlphabets) {
      if (!b || b->name() != letter) continue;
      const auto* button = b->getComponent<tt::Button>();
      if (!button || !button->IsInteractable()) return false;  // not started, or a pop-up
      from = to = b.get();
      return true;
    }
  return false;
}

void HangmanScript::ShowHint() {
  setActive(hintButton, false);
  hintShown = true;
  ShowWordPicture();
}

void HangmanScript::ShowWordPicture() {
  if (!wordPicture || wordPictures.size() != words.size()) return;
  if (wordPicture->activeSelf()) return;
  wordPicture->setActive(true);
  wordPicture->transform().setLocalScale({0, 0, 1});
  tt::tween::scale(wordPicture->transform(), 1, gameSpeed()).setEase(tt::Ease::OutBack);
}

void HangmanScript::AlphabetButtonPressed(std::string letter) {
  // The button of that letter, among those not used yet. A letter already tried (or one with
  // no button) changes nothing: counting it again could complete a word that is not complete.
  auto it =
      std::find_if(arrayOfAlphabets.begin(), arrayOfAlphabets.end(),
                   [&](const tt::Ref<tt::GameObject>& b) { return b && b->name() == letter; });
  if (it == arrayOfAlphabets.end() || wordFound) return;
  tt::GameObject* button = it->get();

  bool hit = false;
  for (size_t i = 0; i < arrayOfLetters.size(); ++i) {
    if (arrayOfLetters[i] != letter) continue;
    if (i < arrayOfDashs.size())
      if (tt::Text* text = textOf(childOf(arrayOfDashs[i].get(), 0))) text->text = letter;
    ++count;
    hit = true;
  }

  setInteractable(button, false);
  tt::GameObject* mark = childOf(button, 1);
  if (mark) mark->setActive(true);
  tt::Image* markImage = mark ? mark->getComponent<tt::Image>() : nullptr;
  arrayOfAlphabets.erase(it);

  if (hit) {
    ChildProgress::made();
    PlayEffect(correctSound);
    if (markImage) markImage->sprite = tickSprite;
    if (count == wordLength) {
      count = 0;
      if (!gameFailed) {
        // The letters left would still drain the health during the celebration.
        wordFound = true;
        SetLettersInteractable(false);
        if (completePS) {
          completePS->transform().setPosition({0, 0, 0});
          completePS->Play();
        }
        PlayEffect(completeSound);
        StopAllSequences();
        StartSequence(GameWon());
      }
    }
  } else {
    PlayEffect(wrongSound);
    if (markImage) markImage->sprite = crossSprite;
    ReduceHealth();
  }
}

void HangmanScript::ReduceHealth() {
  tt::Image* fill = nullptr;
  if (tt::GameObject* bar = childOf(healthBar.get(), 0)) fill = bar->getComponent<tt::Image>();
  if (!fill) return;
  const float left = fill->fillAmount - timerDifference;
  fill->fillAmount = left;
  if (static_cast<double>(left) > 0.1) return;

  gameFailed = true;
  SetLettersInteractable(false);
  fill->fillAmount = 0;
  setActive(healthBar, false);
  setActive(backButton, false);
  setActive(hintButton, false);
  AnalyticsReporter::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::LevelFailed,
                                 activeSceneName() + " Failed");
  PlayEffect(hangSound);
  if (hangman)
    if (auto* animator = hangman->getComponent<tt::Animator>()) {
      animator->setEnabled(true);
      animator->Play("DeathAnimation");
    }
  StartSequence(HangmanDeath());
}

// After a lost game every slot shows its letter (those not found in another colour) and the
// word's picture appears, so the child sees what the word was.
void HangmanScript::RevealWord() {
  for (size_t i = 0; i < arrayOfDashs.size() && i < arrayOfLetters.size(); ++i) {
    tt::Text* text = textOf(childOf(arrayOfDashs[i].get(), 0));
    if (!text || text->text == arrayOfLetters[i]) continue;
    text->text = arrayOfLetters[i];
    text->color = revealedLetterColor;
  }
  ShowWordPicture();
}

tt::Sequence HangmanScript::HangmanDeath() {
  co_await tt::Wait(1.0f);
  if (deathPS) deathPS->Play();
  PlayEffect(deathSound);
  RevealWord();
  StartSequence(ShowEnd(2.0f, false));
}

tt::Sequence HangmanScript::ShowEnd(float wait, bool won) {
  // The letters make room for the end card; the word, its picture and the chick stay.
  if (alphabet)
    if (auto* rect = alphabet->getComponent<tt::RectTransform>())
      tt::tween::anchorPos(*rect, {rect->anchoredPosition.x, -1000}, gameSpeed());
  co_await tt::Wait(wait);
  if (!won) PlayEffect(gameoverSound);
  if (won)
    if (tt::Text* title = textOf(childOf(childOf(gameoverPopUp.get(), 1), 0)))
      title->text = wonTitle;
  OpenEndCard();
}

void HangmanScript::OpenEndCard() {
  DisableInteractiveItems();
  tt::GameObject* popUp = gameoverPopUp.get();
  openPopUp(popUp, 0.75f, [popUp = tt::Ref<tt::GameObject>(popUp)] {
    tt::GameObject* panel = childOf(popUp.get(), 1);
    setInteractable(childOf(panel, 1), true);
    setInteractable(childOf(panel, 2), true);
    if (tt::GameObject* again = childOf(panel, 1))
      if (auto* animator = again->getComponent<tt::Animator>()) animator->setEnabled(true);
  });
}

void HangmanScript::GameoverPopUpButtonPressed(bool pressed) {
  if (gameoverPopUp) {
    tt::GameObject* panel = childOf(gameoverPopUp.get(), 1);
    tt::GameObject* again = childOf(panel, 1);
    setInteractable(again, false);
    setInteractable(childOf(panel, 2), false);
    if (again) {
      if (auto* animator = again->getComponent<tt::Animator>()) animator->setEnabled(false);
      again->transform().setLocalScale({1, 1, 1});
    }
    gameoverPopUp->setActive(false);
    gameoverPopUp->transform().setLocalScale({0, 0, 0});
  }
  if (pressed) {
    StartSequence(ReopenScene());
    return;
  }
  StopAllSequences();
  StartSequence(GameManager::cameFromSelectionScene ? GoBackToSelectionScene() : GoBack());
}

tt::Sequence HangmanScript::GameWon() {
  // The word found stays in its slots: the celebration shows what was won.
  co_await tt::Wait(1.0f);
  const float d = gameSpeed();
  setActive(rope, false);
  setActive(healthBar, false);
  setActive(hintButton, false);
  DisableInteractiveItems();
  if (alphabet)
    if (auto* rect = alphabet->getComponent<tt::RectTransform>())
      tt::tween::anchorPos(*rect, {rect->anchoredPosition.x, -1000}, d);
  if (!hangman) {
    TaskComplete();
    co_return;
  }
  auto* animator = hangman->getComponent<tt::Animator>();
  if (animator) animator->setEnabled(false);
  tt::Transform& chick = hangman->transform();
  tt::tween::move(chick, {chick.position().x, -1.82f, 0}, d).onComplete([this] {
    if (hangman)
      if (auto* a = hangman->getComponent<tt::Animator>()) {
        a->setEnabled(true);
        a->Play("HappyAnimation");
      }
    PlayEffect(savedSound);
    ShowWordPicture();
    tt::Text* text = textOf(cheerText.get());
    if (!text) {
      TaskComplete();
      return;
    }
    if (!cheerTextToShow.empty())
      text->text = cheerTextToShow[tt::Random::Range(0, static_cast<int>(cheerTextToShow.size()))];
    tt::tween::fade(*text, 1, gameSpeed() + 0.5f).onComplete([this] { TaskComplete(); });
  });
}

void HangmanScript::TaskComplete() {
  PlayEffect(endSound);
  if (endPS) endPS->Play();
  StartSequence(ShowEnd(1.5f, true));
  AnalyticsReporter::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::LevelCompleted,
                                 activeSceneName() + " Completed");
}

void HangmanScript::BackButtonPressed() {
  setActive(backButton, false);
  SetLettersInteractable(false);
  DisableInteractiveItems();
  StopAllSequences();
  StartSequence(GameManager::cameFromSelectionScene ? GoBackToSelectionScene() : GoBack());
}

// The way out after a win: one count towards the next advert, a fade, then GoBack.
tt::Sequence HangmanScript::GoBackToSelectionScene() {
  if (GameManager::instance) GameManager::instance->ShowAdsOnScene();
  co_await tt::Wait(scene_flow::kLeaveWait);
  co_await tt::WaitReal(scene_flow::FadeOut());
  DisableInteractiveItems();
  StopAllSequences();
  if (!GameManager::cameFromSelectionScene)
    StartSequence(GoBack());
  else
    scene_flow::ReturnTo("");
}

tt::Sequence HangmanScript::GoBack() {
  co_await tt::Wait(scene_flow::kLeaveWait);
  co_await tt::WaitReal(scene_flow::FadeOut());
  scene_flow::ReturnTo(GameManager::currentSceneToReturnTo);
}

tt::Sequence HangmanScript::ReopenScene() {
  co_await tt::Wait(scene_flow::kLeaveWait);
  co_await tt::WaitReal(scene_flow::FadeOut());
  tt::Engine::current().loadScene(scene::kHangmanScene);
}
