/*
 * Runs one round of a guess-the-word game, from loading the word list to leaving or reopening the
 * scene. Start loads the words, draws one, builds the letter keys and lays everything out; the
 * help animation and the start card follow, and StartGame is what enables the keys. Each tap goes
 * to AlphabetButtonPressed, which fills slots or drains the health bar until the word is complete
 * (GameWon) or the bar runs out (HangmanDeath), and both paths meet in ShowEnd. Keys not yet tried
 * live in arrayOfAlphabets, while words, wordPictures and list_.words share one index. Tweens and
 * sequences carry the waits, so a sequence that ends the round is started after stopAllSequences,
 * not before it.
 */
#include "minigames/hangman/hangman_script.h"

#include <algorithm>
#include <cmath>

#include "core/analytics_reporter.h"
#include "core/child_progress.h"
#include "core/game_manager.h"
#include "core/language.h"
#include "core/names.h"
#include "core/scene_flow.h"
#include "core/sound_manager.h"
#include "minigames/hangman/hangman_letters.h"
#include "platform/anim/animator.h"
#include "platform/assets.h"
#include "platform/audio/audio_clip.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/scene_data/text_file.h"
#include "platform/services/random.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/texts.h"
#include "platform/ui/ui_tweens.h"
#include "stage/enable_disable_items.h"

// Settings are the values given from outside, states are what the round changes, and ops are the
// methods reachable by name. Start invokes PlayAnimation through its string, so renaming that op
// means changing the call too.
static const tt::Registration<HangmanScript> kType(
    "HangmanScript", [](tt::ComponentTable<HangmanScript>& t) {
      t.setting("alphabet", &HangmanScript::alphabet, "the keyboard's letter keys");
      t.setting("tickSprite", &HangmanScript::tickSprite,
                "shown on a key whose letter is in the word");
      t.setting("crossSprite", &HangmanScript::crossSprite, "shown on a key whose letter is not");
      t.setting("wordLists", &HangmanScript::wordLists,
                "the folder of the word lists, one a language (en.txt, es.txt...)", "asset folder");
      t.setting("wordToPlay", &HangmanScript::wordToPlay,
                "the word to play as written in the list, any case (recorded sessions); empty "
                "draws one");
      t.setting("keyTemplate", &HangmanScript::keyTemplate,
                "the key copied for each letter: its text at child 0, the mark at child 1");
      t.setting("keySize", &HangmanScript::keySize, "the widest key", "reference pixels");
      t.setting("keyGap", &HangmanScript::keyGap, "between two keys", "reference pixels");
      t.setting("keyboardTop", &HangmanScript::keyboardTop,
                "the keys stay below this, from the canvas's middle", "reference pixels");
      t.setting("keyboardBottom", &HangmanScript::keyboardBottom,
                "the keys stay this far above the bottom", "reference pixels");
      t.setting("keyboardSide", &HangmanScript::keyboardSide,
                "the keys and the slots stay this far from either side", "reference pixels");
      t.setting("dash", &HangmanScript::dash, "the template of one letter slot");
      t.setting("toPutDashIn", &HangmanScript::toPutDashIn, "where the letter slots are laid out");
      t.setting("hangman", &HangmanScript::hangman,
                "the figure: its animator calls for help at the start and plays each wrong guess");
      t.setting("rope", &HangmanScript::rope, "the rope, hidden when the word is found");
      t.setting("healthBar", &HangmanScript::healthBar,
                "the bar that empties with each wrong guess (its child 0 is a Filled image)");
      // From a full bar of 1, a value of 0.2 leaves 0.8, 0.6, 0.4 and 0.2, and the fifth wrong
      // guess loses, because ReduceHealth treats 0.1 or less as empty.
      t.setting("timerDifference", &HangmanScript::timerDifference,
                "how much the bar empties per wrong guess", "share of the bar, 0..1");
      t.setting("popUpSound", &HangmanScript::popUpSound, "played as a card pops up");
      t.setting("hangSound", &HangmanScript::hangSound, "played with a wrong guess's animation");
      t.setting("helpSound", &HangmanScript::helpSound,
                "played as the figure calls for help, before the game starts");
      t.setting("savedSound", &HangmanScript::savedSound, "played when the word is found");
      t.setting("deathSound", &HangmanScript::deathSound, "played when the guesses run out");
      t.setting("correctSound", &HangmanScript::correctSound, "played for a right letter");
      t.setting("wrongSound", &HangmanScript::wrongSound, "played for a wrong letter");
      t.setting("gameoverSound", &HangmanScript::gameoverSound,
                "played on the end card after a loss");
      t.setting("completeSound", &HangmanScript::completeSound, "played when the word is complete");
      t.setting("endSound", &HangmanScript::endSound, "played on the end card after a win");
      t.setting("deathPS", &HangmanScript::deathPS, "the puff when the guesses run out");
      t.setting("completePS", &HangmanScript::completePS, "sparkles when the word is found");
      t.setting("endPS", &HangmanScript::endPS, "the celebration on the end card");
      t.setting("cheerText", &HangmanScript::cheerText, "the text that cheers a found word");
      t.setting("cheerTextToShow", &HangmanScript::cheerTextToShow,
                "the cheers, one picked at random");
      t.setting("startingPopUp", &HangmanScript::startingPopUp,
                "the card shown before the game starts");
      t.setting("gameoverPopUp", &HangmanScript::gameoverPopUp, "the end card (again and home)");
      t.setting("wonTitle", &HangmanScript::wonTitle, "the end card's title after a win");
      t.setting("backButton", &HangmanScript::backButton, "the back button");
      t.setting("setButton", &HangmanScript::setButton, "the settings button");
      t.setting("wordPicture", &HangmanScript::wordPicture,
                "the card the word's picture is shown on (its first child's image)");
      t.setting("hintButton", &HangmanScript::hintButton,
                "the hint button: it shows the word's picture");
      t.setting("slotSpacing", &HangmanScript::slotSpacing,
                "distance between the centres of two letter slots", "reference pixels");
      t.setting("revealedLetterColor", &HangmanScript::revealedLetterColor,
                "colour of the letters the child did not find, shown after a loss",
                "r, g, b, a each 0..1");
      t.state("language", &HangmanScript::language);
      t.state("words", &HangmanScript::words);
      t.state("wordPictures", &HangmanScript::wordPictures);
      t.state("keys", &HangmanScript::keys);
      t.state("arrayOfAlphabets", &HangmanScript::arrayOfAlphabets);
      t.state("arrayOfLetters", &HangmanScript::arrayOfLetters);
      t.state("arrayOfKeys", &HangmanScript::arrayOfKeys);
      t.state("keyboardY", &HangmanScript::keyboardY);
      t.state("laidOutFor", &HangmanScript::laidOutFor);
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

// Used as the duration of the tweens, so a larger value makes the game slower, not faster.
float gameSpeed() {
  return GameManager::gameSpeed;
}

// Accepts null and returns null for a missing child, so calls can be nested, as in
// childOf(childOf(popUp, 1), 0), with one check at the end.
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

// The size of what `g` is laid out in (the canvas for its children), in reference pixels.
tt::Vec2 canvasSizeOf(const tt::GameObject& g) {
  // The parent's layout is measured, or the object's own when it has no parent. Dividing by the
  // canvas scale turns the size into reference pixels, the unit of the keyboard settings; the tiny
  // minimum prevents a division by zero.
  const tt::Transform* parent = g.transform().parent();
  const tt::UiLayout l = tt::RectTransform::layoutOf(parent ? parent->gameObject() : g);
  return l.local.size() / std::max(l.canvasScale, 1e-6f);
}

std::string activeSceneName() {
  return tt::Engine::current().activeScene().name();
}

// Opens a pop-up: its backdrop shows and its panel grows to `scale`; `opened` runs after.
void openPopUp(tt::GameObject* popUp, float scale, std::function<void()> opened) {
  // Relies on the card's child order: backdrop at 0, panel at 1. Without a panel there is no
  // tween, so `opened` does not run.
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

// Reaches just the keys still in arrayOfAlphabets. Tried keys have been erased from it, so
// switching the letters on again cannot revive them.
void HangmanScript::SetLettersInteractable(bool on) {
  for (auto& button : arrayOfAlphabets) setInteractable(button.get(), on);
}

void HangmanScript::Start() {
  count = 0;
  // The order matters: ReadyWord draws from the lists LoadWordList fills, and || skips it when
  // loading failed.
  if (!LoadWordList() || !ReadyWord()) {
    // Nothing to guess: say so and go back rather than show an empty game.
    tt::Log::error("HangmanScript: the word pool is empty; leaving the game");
    startSequence(GoBack());
    return;
  }
  BuildKeyboard();
  // Has to follow both ReadyWord and BuildKeyboard, since it places the slots and keys they
  // created, and has to precede the slide below, which heads for the keyboardY it computes.
  LayOut();
  if (alphabet) {
    if (auto* rect = alphabet->getComponent<tt::RectTransform>()) {
      tt::tween::anchorPos(*rect, {rect->anchoredPosition.x, keyboardY}, gameSpeed())
          .onComplete([this] {
            // The slots are switched on and faded in once the keyboard has arrived, not while it
            // is still sliding.
            for (auto& slot : arrayOfDashs) {
              if (!slot) continue;
              slot->setActive(true);
              if (auto* image = slot->getComponent<tt::Image>())
                tt::tween::fade(*image, 1, std::max(0.0f, gameSpeed() - 0.25f));
            }
          });
    }
  }
  // Begins the chain to the first tap: the help animation, then the start card, then StartGame.
  // The keys stay disabled until that last step.
  invoke("PlayAnimation", 1.0f);
  AnalyticsReporter::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::GameScene,
                                 activeSceneName());
}

// A phone turned or a window resized: the keys and the slots fit the new shape.
void HangmanScript::Update() {
  if (!alphabet) return;
  const tt::Vec2 size = canvasSizeOf(*alphabet);
  // Half a pixel of tolerance keeps rounding noise from causing a new layout every frame. LayOut
  // records the new size in laidOutFor, so one resize gives one layout.
  if (std::abs(size.x - laidOutFor.x) < 0.5f && std::abs(size.y - laidOutFor.y) < 0.5f) return;
  // Saved first because LayOut overwrites keyboardY, and the test below needs the old resting
  // height.
  const float was = keyboardY;
  LayOut();
  // Moves the strip just when it was resting at the old height. One sent down to -1000 at the end
  // of a round stays there instead of jumping back over the end card.
  if (auto* rect = alphabet->getComponent<tt::RectTransform>())
    if (std::abs(rect->anchoredPosition.y - was) < 0.5f) rect->anchoredPosition.y = keyboardY;
}

// False means the file could not be read or parsed, and then the words and keys held so far are
// untouched. True can still come with an empty `words`, when every entry was dropped, so callers
// check both.
bool HangmanScript::ReadList(const std::string& code, std::string& error) {
  const std::string asset = wordLists + "/" + code + ".txt";
  std::string text;
  if (!tt::readTextFile(tt::Assets::resolve(asset), tt::FileKind::TextTable, text, error))
    return false;
  hangman::WordList list;
  if (!hangman::parseWordList(text, code, list, error)) {
    error = asset + ": " + error;
    return false;
  }
  // Problems on single entries are logged and do not make the whole list fail.
  for (const std::string& problem : list.problems)
    tt::Log::error("HangmanScript: " + asset + ": " + problem + "; it is left out");
  // A word without its picture would leave the hint and the lost game's card empty.
  words.clear();
  // words, wordPictures and list_.words are cleared together and later grown together. ReadyWord
  // uses one index for all three, so an entry must go into all of them or none.
  wordPictures.clear();
  list_ = {};
  for (hangman::WordList::Word& w : list.words) {
    std::string why;
    auto picture = tt::Assets::get<tt::Sprite>(w.picture, why);
    if (!picture) {
      tt::Log::error("HangmanScript: " + asset + ": line " + std::to_string(w.line) + ": " +
                     w.text + " has no picture (" + why + "); it is left out");
      continue;
    }
    words.push_back(w.text);
    wordPictures.push_back(std::move(picture));
    // Moved last, because the text and line number of `w` are still read above.
    list_.words.push_back(std::move(w));
  }
  // ReadyWord later asks list_ for the key of each letter, so list_ takes over the key tables as
  // well as the words.
  list_.keys = std::move(list.keys);
  list_.sameAs = std::move(list.sameAs);
  // Copied from list_, since list.keys was moved from two lines up.
  keys = list_.keys;
  // Holds the language of the list really in use. After a fall back to English, ReadyWord
  // therefore capitalises by English rules rather than, say, the Turkish i to İ.
  language = code;
  return true;
}

// The family's language, else English; false when neither gives a word.
bool HangmanScript::LoadWordList() {
  std::string error;
  const std::string& wanted = tt::currentLanguage();
  // Both tests are needed: a list can be read without error and still leave no word to play.
  if (ReadList(wanted, error) && !words.empty()) return true;
  // Skipped when the wanted language is already the fallback, as reading the same list twice would
  // change nothing.
  if (wanted != tt::kFallbackLanguage) {
    tt::Log::error("HangmanScript: no words in \"" + wanted + "\" (" +
                   (error.empty() ? "every word was left out" : error) + "); playing in English");
    // Cleared so that a failure of the first list is not reported again as the failure of the
    // English one.
    error.clear();
    if (ReadList(std::string(tt::kFallbackLanguage), error) && !words.empty()) return true;
  }
  if (!error.empty()) tt::Log::error("HangmanScript: " + error);
  return false;
}

void HangmanScript::BuildKeyboard() {
  if (!alphabet || !keyTemplate) return;
  for (const std::string& letter : keys) {
    tt::GameObject* key =
        tt::Engine::current().instantiate(*keyTemplate, &alphabet->transform(), false);
    // The name is the key's identity: AlphabetButtonPressed and demoMove find a key by comparing
    // its name with a letter.
    key->setName(letter);
    key->setActive(true);
    if (tt::Text* text = textOf(childOf(key, 0))) text->text = letter;
    if (tt::Button* button = buttonOf(key)) {
      // Keys begin disabled, so taps during the help animation and the start card do nothing until
      // StartGame enables them.
      button->interactable = false;
      // Each click call copied from the template gets this key's letter as its argument, which is
      // how one handler can serve the whole keyboard.
      for (auto& call : button->onClickCalls) call.argument = letter;
    }
    arrayOfAlphabets.emplace_back(key);
  }
}

// The keys in as few rows as keep them largest (up to keySize), centred in the band below
// keyboardTop; the slots as wide apart as the word lets them be on screen.
void HangmanScript::LayOut() {
  if (!alphabet) return;
  auto* strip = alphabet->getComponent<tt::RectTransform>();
  const tt::Vec2 size = canvasSizeOf(*alphabet);
  laidOutFor = size;
  const float width = std::max(1.0f, size.x - 2 * keyboardSide);
  // Heights are measured from the middle of the canvas, upwards positive. With a height of 1000,
  // keyboardTop 0 and keyboardBottom 50, the band runs from 0 down to -450 and its centre,
  // keyboardY, is -225.
  const float bandTop = keyboardTop, bandBottom = -size.y / 2 + keyboardBottom;
  const float band = std::max(1.0f, bandTop - bandBottom);

  std::vector<tt::GameObject*> buttons;
  // Takes the strip's children rather than arrayOfAlphabets: tried keys have left that list but
  // still occupy their place, and a resize must not close the gaps.
  for (tt::Transform* child : alphabet->transform().children())
    buttons.push_back(&child->gameObject());
  const int n = static_cast<int>(buttons.size());
  int rows = 1;
  float pitch = 0;
  // Tries each row count and keeps the one with the largest pitch, the distance between key
  // centres. For 26 keys, keySize 90, keyGap 10, width 1000 and band 450, the pitches are 38.5 for
  // one row, 76.9 for two and 100 for three. Four rows also give 100, so three win.
  for (int r = 1; r <= std::max(1, n); ++r) {
    // Rounds up to the fullest row: 26 keys in 3 rows give (26 + 2) / 3 = 9.
    const int perRow = (n + r - 1) / r;
    const float p = std::min({keySize + keyGap, width / static_cast<float>(std::max(1, perRow)),
                              band / static_cast<float>(r)});
    // A new row count must be better by more than 0.01, so a tie, or a difference of rounding
    // alone, keeps the fewer rows.
    if (p > pitch + 0.01f) pitch = p, rows = r;
  }
  const float side = std::max(1.0f, pitch - keyGap);
  int index = 0;
  for (int row = 0; row < rows; ++row) {
    // The first rows take one key more when they do not share out evenly.
    const int inRow = n / rows + (row < n % rows ? 1 : 0);
    // Rows are centred on the strip, the first on top: three rows at pitch 100 sit at 100, 0 and
    // -100. Their sizes for 26 keys are 9, 9 and 8.
    const float y = (0.5f * static_cast<float>(rows - 1) - static_cast<float>(row)) * pitch;
    for (int i = 0; i < inRow; ++i, ++index) {
      tt::GameObject* key = buttons[static_cast<size_t>(index)];
      if (auto* rect = key->getComponent<tt::RectTransform>()) {
        rect->sizeDelta = {side, side};
        // Each row is centred by its own key count, so nine keys at pitch 100 run from -400 to 400
        // and a shorter row is inset evenly.
        rect->anchoredPosition = {
            (static_cast<float>(i) - 0.5f * static_cast<float>(inRow - 1)) * pitch, y};
      }
      // Letter and mark are sized as shares of the key's side, so they keep their proportions when
      // the keys shrink.
      if (tt::GameObject* letter = childOf(key, 0)) {
        if (auto* rect = letter->getComponent<tt::RectTransform>()) rect->sizeDelta = {side, side};
        if (tt::Text* text = textOf(letter)) text->fontSize = side * 0.68f;
      }
      if (tt::GameObject* mark = childOf(key, 1))
        if (auto* rect = mark->getComponent<tt::RectTransform>()) {
          rect->sizeDelta = {side * 0.45f, side * 0.45f};
          rect->anchoredPosition = {side * 0.36f, side * 0.36f};
        }
    }
  }
  if (strip) strip->sizeDelta.y = static_cast<float>(rows) * pitch;
  keyboardY = 0.5f * (bandTop + bandBottom);

  // The slots: their spacing shrinks for a word too long for the screen.
  const int letters = static_cast<int>(arrayOfDashs.size());
  // For a slotSpacing of 120, a width of 1000 and 10 letters, the spacing falls to 100 and the
  // scale to about 0.83; the centres then run from -450 to 450. A short word keeps slotSpacing and
  // scale 1.
  const float spacing = std::min(slotSpacing, width / static_cast<float>(std::max(1, letters)));
  const float scale = spacing / std::max(1.0f, slotSpacing);
  const float first = -0.5f * spacing * static_cast<float>(letters - 1);
  for (int i = 0; i < letters; ++i) {
    tt::GameObject* slot = arrayOfDashs[static_cast<size_t>(i)].get();
    if (!slot) continue;
    // The whole slot is scaled, so the dash and the letter inside it shrink together.
    slot->transform().setLocalScale({scale, scale, 1});
    if (auto* rect = slot->getComponent<tt::RectTransform>())
      rect->anchoredPosition = {first + spacing * static_cast<float>(i), 0};
  }
}

bool HangmanScript::ReadyWord() {
  if (words.empty()) return false;
  // The draw happens even when wordToPlay is set, so there is a word to fall back on if the
  // requested one is not in the list. The result is used directly as an index, so the upper bound
  // has to be exclusive.
  int index = tt::Random::range(0, static_cast<int>(words.size()));
  if (!wordToPlay.empty()) {
    // Capitalised by the rules of the loaded list's language, so the setting can be typed in any
    // case and still equal the list's spelling.
    const std::string wanted = hangman::toUpper(wordToPlay, language);
    auto it = std::find(words.begin(), words.end(), wanted);
    if (it != words.end())
      index = static_cast<int>(it - words.begin());
    else
      tt::Log::error("HangmanScript: \"" + wordToPlay + "\" is not in the " + language +
                     " list; playing " + words[static_cast<size_t>(index)]);
  }
  wordChoosen = words[static_cast<size_t>(index)];
  if (wordPictures.size() == words.size() && wordPicture) {
    // A card with a frame holds the picture in its first child; a bare image holds it itself.
    tt::GameObject* holder = childOf(wordPicture.get(), 0);
    // Falls back to the card itself when it has no child.
    if (!holder) holder = wordPicture.get();
    if (auto* image = holder->getComponent<tt::Image>()) image->sprite = wordPictures[index];
  }
  arrayOfLetters.clear();
  arrayOfKeys.clear();
  if (static_cast<size_t>(index) < list_.words.size()) {
    // Letters and keys are kept side by side: the slot shows the letter, the keyboard is matched
    // by the key. In ÁRBOL the first letter is Á while its key is A.
    arrayOfLetters = list_.words[static_cast<size_t>(index)].letters;
    for (const std::string& letter : arrayOfLetters) arrayOfKeys.push_back(list_.keyOf(letter));
  }
  // Counts letters, not bytes: ÁRBOL is 5 although it takes 6 bytes in UTF-8.
  // AlphabetButtonPressed compares its count with this number to detect a win.
  wordLength = static_cast<int>(arrayOfLetters.size());
  // The word counts as ready even without slots to show it in, so the result is still true.
  if (!dash || !toPutDashIn) return true;
  for (int i = 0; i < wordLength; ++i) {
    tt::GameObject* slot =
        tt::Engine::current().instantiate(*dash, &toPutDashIn->transform(), false);
    slot->setName("Slot" + std::to_string(i + 1));
    slot->transform().setLocalScale({1, 1, 1});
    arrayOfDashs.emplace_back(slot);
  }
  return true;
}

void HangmanScript::PlayAnimation() {
  PlayEffect(helpSound);
  if (!hangman) return;
  if (auto* animator = hangman->getComponent<tt::Animator>()) {
    // The animator is enabled before the flag is set, so the help animation can run even if it was
    // switched off; ShowPopUp clears the flag again.
    animator->setEnabled(true);
    animator->setBool("PlayHelp", true);
  }
}

void HangmanScript::ShowPopUp() {
  if (hangman)
    if (auto* animator = hangman->getComponent<tt::Animator>())
      animator->setBool("PlayHelp", false);
  PlayEffect(popUpSound);
  tt::GameObject* popUp = startingPopUp.get();
  // The card's button becomes usable when the panel has finished growing, so it cannot be pressed
  // half open. The callback holds a Ref and looks the children up again, and the helpers accept
  // null.
  openPopUp(popUp, 0.5f, [popUp = tt::Ref<tt::GameObject>(popUp)] {
    setInteractable(childOf(childOf(popUp.get(), 1), 1), true);
  });
}

void HangmanScript::StartGame() {
  tt::GameObject* panel = childOf(startingPopUp.get(), 1);
  // Disabled at once, so a second tap during the shrink cannot start the closing again.
  setInteractable(childOf(panel, 1), false);
  if (!panel) return;
  tt::tween::scale(panel->transform(), 0, gameSpeed()).onComplete([this] {
    if (tt::GameObject* backdrop = childOf(startingPopUp.get(), 0)) backdrop->setActive(false);
    setActive(backButton, true);
    setActive(setButton, true);
    // The hint is offered only when there is a card to show and every word has its picture.
    setActive(hintButton, wordPicture && wordPictures.size() == words.size());
    SetLettersInteractable(true);
  });
}

// Offers the next useful tap: the first key, in word order, that the word still needs. `from` and
// `to` are the same object because the move is a press, not a drag.
bool HangmanScript::demoMove(tt::GameObject*& from, tt::GameObject*& to) const {
  if (wordFound || gameFailed) return false;
  // The keys are named by the letter they fill the word with (A for the Á of ÁRBOL).
  for (const std::string& key : arrayOfKeys)
    for (const auto& b : arrayOfAlphabets) {
      // Keys already tried are gone from arrayOfAlphabets, so a found letter matches nothing and
      // the search moves on. For ANNA it gives A first, and after that N.
      if (!b || b->name() != key) continue;
      const auto* button = b->getComponent<tt::Button>();
      if (!button || !button->isInteractable()) return false;  // not started, or a pop-up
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
  // The hint, a win and a loss all come here; a picture already on show is left alone rather than
  // popped in again.
  if (wordPicture->activeSelf()) return;
  wordPicture->setActive(true);
  // Shrunk to nothing first so that the tween grows it from zero. The OutBack ease overshoots
  // slightly before settling.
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
  // Taken now because the erase further down invalidates `it`, while the button is still needed
  // for its mark.
  tt::GameObject* button = it->get();

  bool hit = false;
  // Runs through the whole word without stopping at the first match, so a repeated letter fills
  // all its slots and counts each time: in ANNA, A brings count to 2 and N to 4, which equals
  // wordLength.
  for (size_t i = 0; i < arrayOfLetters.size(); ++i) {
    const std::string& key = i < arrayOfKeys.size() ? arrayOfKeys[i] : arrayOfLetters[i];
    if (key != letter) continue;
    // The slot receives the word's own letter, so pressing A shows Á where the word has it.
    if (i < arrayOfDashs.size())
      if (tt::Text* text = textOf(childOf(arrayOfDashs[i].get(), 0)))
        text->text = arrayOfLetters[i];
    ++count;
    hit = true;
  }

  setInteractable(button, false);
  tt::GameObject* mark = childOf(button, 1);
  if (mark) mark->setActive(true);
  tt::Image* markImage = mark ? mark->getComponent<tt::Image>() : nullptr;
  // Removing the key makes the lookup above fail for a repeated call, and keeps later
  // SetLettersInteractable calls from enabling it again.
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
        // Has to come before startSequence, or it would stop the celebration it makes room for.
        stopAllSequences();
        startSequence(GameWon());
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
  // Without a fill image there is no health to lose, so a wrong guess costs nothing.
  if (!fill) return;
  const float left = fill->fillAmount - timerDifference;
  fill->fillAmount = left;
  // A remainder of 0.1 or less counts as empty, so the loss does not depend on float subtraction
  // landing exactly on zero.
  if (static_cast<double>(left) > 0.1) return;

  // Blocks the win branch in AlphabetButtonPressed and makes demoMove stop offering keys.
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
  startSequence(HangmanDeath());
}

// After a lost game every slot shows its letter (those not found in another colour) and the
// word's picture appears, so the child sees what the word was.
void HangmanScript::RevealWord() {
  for (size_t i = 0; i < arrayOfDashs.size() && i < arrayOfLetters.size(); ++i) {
    tt::Text* text = textOf(childOf(arrayOfDashs[i].get(), 0));
    // A slot that already shows its letter was found by the child and keeps its colour; the rest
    // are filled in revealedLetterColor.
    if (!text || text->text == arrayOfLetters[i]) continue;
    text->text = arrayOfLetters[i];
    text->color = revealedLetterColor;
  }
  ShowWordPicture();
}

tt::Sequence HangmanScript::HangmanDeath() {
  // Gives the death animation started in ReduceHealth a second before the puff, the sound and the
  // reveal.
  co_await tt::Wait(1.0f);
  if (deathPS) deathPS->Play();
  PlayEffect(deathSound);
  RevealWord();
  startSequence(ShowEnd(2.0f, false));
}

// Shared ending of both outcomes: a loss waits 2 seconds and a win 1.5 before the card opens. The
// keyboard slides away during that wait, not after it.
tt::Sequence HangmanScript::ShowEnd(float wait, bool won) {
  // The letters make room for the end card; the word, its picture and the chick stay.
  if (alphabet)
    if (auto* rect = alphabet->getComponent<tt::RectTransform>())
      tt::tween::anchorPos(*rect, {rect->anchoredPosition.x, -1000}, gameSpeed());
  co_await tt::Wait(wait);
  if (!won) PlayEffect(gameoverSound);
  // The title is replaced after a win; after a loss the card keeps the title it already has.
  if (won)
    if (tt::Text* title = textOf(childOf(childOf(gameoverPopUp.get(), 1), 0)))
      title->text = wonTitle.empty() ? "" : tt::Texts::get(wonTitle);
  OpenEndCard();
}

void HangmanScript::OpenEndCard() {
  DisableInteractiveItems();
  tt::GameObject* popUp = gameoverPopUp.get();
  // As with the start card, the buttons work once the panel is fully grown. Panel child 0 is the
  // title, 1 the again button and 2 the home button.
  openPopUp(popUp, 0.75f, [popUp = tt::Ref<tt::GameObject>(popUp)] {
    tt::GameObject* panel = childOf(popUp.get(), 1);
    setInteractable(childOf(panel, 1), true);
    setInteractable(childOf(panel, 2), true);
    if (tt::GameObject* again = childOf(panel, 1))
      if (auto* animator = again->getComponent<tt::Animator>()) animator->setEnabled(true);
  });
}

// `pressed` chooses the way out: true plays again by reopening the scene, false leaves the game.
// Both buttons are disabled first, so one press leads to one exit.
void HangmanScript::GameoverPopUpButtonPressed(bool pressed) {
  if (gameoverPopUp) {
    tt::GameObject* panel = childOf(gameoverPopUp.get(), 1);
    tt::GameObject* again = childOf(panel, 1);
    setInteractable(again, false);
    setInteractable(childOf(panel, 2), false);
    if (again) {
      // Stopped before the scale is reset, so the animator cannot go on driving the scale
      // afterwards.
      if (auto* animator = again->getComponent<tt::Animator>()) animator->setEnabled(false);
      again->transform().setLocalScale({1, 1, 1});
    }
    gameoverPopUp->setActive(false);
    gameoverPopUp->transform().setLocalScale({0, 0, 0});
  }
  if (pressed) {
    startSequence(ReopenScene());
    return;
  }
  stopAllSequences();
  // Started after the stop above, which would otherwise end this sequence too.
  startSequence(GameManager::cameFromSelectionScene ? GoBackToSelectionScene() : GoBack());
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
  // With no figure to animate, the round goes straight to TaskComplete, so the end card still
  // appears.
  if (!hangman) {
    TaskComplete();
    co_return;
  }
  auto* animator = hangman->getComponent<tt::Animator>();
  // Switched off while the tween moves the figure, so that the animation and the tween do not both
  // set its position. The callback switches it on again for the happy animation.
  if (animator) animator->setEnabled(false);
  tt::Transform& chick = hangman->transform();
  // Keeps the current x and brings the figure to a fixed height, with z set to 0. Sound, picture
  // and cheer wait until it has landed.
  tt::tween::move(chick, {chick.position().x, -1.82f, 0}, d).onComplete([this] {
    if (hangman)
      if (auto* a = hangman->getComponent<tt::Animator>()) {
        a->setEnabled(true);
        a->Play("HappyAnimation");
      }
    PlayEffect(savedSound);
    ShowWordPicture();
    tt::Text* text = textOf(cheerText.get());
    // Without a cheer text there is no fade to wait for, so TaskComplete is called directly. Each
    // path through GameWon reaches it once.
    if (!text) {
      TaskComplete();
      return;
    }
    // An empty list leaves the text as it is and avoids drawing an index from nothing.
    if (!cheerTextToShow.empty())
      text->text = tt::Texts::get(
          cheerTextToShow[tt::Random::range(0, static_cast<int>(cheerTextToShow.size()))]);
    tt::tween::fade(*text, 1, gameSpeed() + 0.5f).onComplete([this] { TaskComplete(); });
  });
}

void HangmanScript::TaskComplete() {
  PlayEffect(endSound);
  if (endPS) endPS->Play();
  startSequence(ShowEnd(1.5f, true));
  AnalyticsReporter::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::LevelCompleted,
                                 activeSceneName() + " Completed");
}

void HangmanScript::BackButtonPressed() {
  // Hidden at once, and the letters disabled, so neither a second press nor a guess can interfere
  // with the exit.
  setActive(backButton, false);
  SetLettersInteractable(false);
  DisableInteractiveItems();
  stopAllSequences();
  startSequence(GameManager::cameFromSelectionScene ? GoBackToSelectionScene() : GoBack());
}

// The way out after a win: one count towards the next advert, a fade, then GoBack.
tt::Sequence HangmanScript::GoBackToSelectionScene() {
  if (GameManager::instance) GameManager::instance->ShowAdsOnScene();
  co_await tt::Wait(scene_flow::kLeaveWait);
  // FadeOut starts the fade and returns the time to wait for it, so the scene changes after the
  // screen is covered.
  co_await tt::WaitReal(scene_flow::FadeOut());
  DisableInteractiveItems();
  stopAllSequences();
  // Callers choose this sequence when the flag is true. It is read again after the waits, so the
  // GoBack branch covers a change made in between.
  if (!GameManager::cameFromSelectionScene)
    startSequence(GoBack());
  else
    scene_flow::ReturnTo("");
}

// Also the exit Start takes when there is no word to play, so it must not depend on the keyboard
// or the slots having been built.
tt::Sequence HangmanScript::GoBack() {
  co_await tt::Wait(scene_flow::kLeaveWait);
  co_await tt::WaitReal(scene_flow::FadeOut());
  scene_flow::ReturnTo(GameManager::currentSceneToReturnTo);
}

tt::Sequence HangmanScript::ReopenScene() {
  co_await tt::Wait(scene_flow::kLeaveWait);
  co_await tt::WaitReal(scene_flow::FadeOut());
  // Loading the scene anew resets the round: Start runs again and draws another word, unless
  // wordToPlay fixes it.
  tt::Engine::current().loadScene(scene::kHangmanScene);
}
