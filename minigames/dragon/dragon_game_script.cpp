/*
 * Runs the feeding game as a state machine whose steps are coroutine sequences sharing `state`,
 * the wanted values and the counters. Start checks the tables and wakes the dragon; NextWish then
 * picks a wish, fills the basket and shows the bubble, and OpenWish lets the child act. A food
 * placed at the mouth comes in through OnFoodPlaced to Munch, which waits for more, asks for the
 * next wish or hands over to Celebrate, and Celebrate raises the level or ends the game.
 * CheckTables has to run before the first wish, because later code indexes the kind lists by one
 * shared number. Leaving or replaying stops the running sequences before starting its own.
 */
#include "minigames/dragon/dragon_game_script.h"

#include <algorithm>

#include "core/analytics_reporter.h"
#include "core/child_progress.h"
#include "core/game_manager.h"
#include "core/scene_flow.h"
#include "core/sound_manager.h"
#include "items/placing_object_data.h"
#include "minigames/dragon/dragon_food.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/random.h"
#include "platform/transform.h"
#include "platform/tween.h"
#include "platform/ui/button.h"
#include "stage/enable_disable_items.h"

namespace {

// These times are also waited for, not just animated: OpenWish holds the foods back for
// kPopSeconds, and Munch waits kShrinkSeconds and takes it off munchSeconds.
constexpr float kPopSeconds = 0.35f;    // a bubble or a food popping into view
constexpr float kGrowSeconds = 0.4f;    // the dragon growing after a bite
constexpr float kShrinkSeconds = 0.3f;  // a food disappearing into the mouth

std::string activeSceneName() {
  return tt::Engine::current().activeScene().name();
}

// Gives null for a null object or a missing child, so lookups can be chained and tested once at
// the end.
tt::GameObject* childOf(tt::GameObject* g, int index) {
  if (!g) return nullptr;
  tt::Transform* t = g->transform().child(index);
  return t ? &t->gameObject() : nullptr;
}

void setInteractable(tt::GameObject* g, bool on) {
  if (!g) return;
  if (auto* b = g->getComponent<tt::Button>()) b->interactable = on;
}

template <class T>
void shuffle(std::vector<T>& v) {
  // Walks down from the last entry and swaps each with one at or before it: with four entries, i =
  // 3 picks from 0 to 3, then i = 2 from 0 to 2. The upper bound of the range is exclusive, hence
  // i + 1.
  for (int i = static_cast<int>(v.size()) - 1; i > 0; --i)
    std::swap(v[i], v[tt::Random::range(0, i + 1)]);
}

// Pops something into view: from nothing to its size, a little beyond and back.
void popIn(tt::Transform& t, tt::Vec3 size) {
  t.setLocalScale({0, 0, 1});
  tt::tween::scale(t, size, kPopSeconds).setEase(tt::Ease::OutBack);
}

}  // namespace

// A static object, so the registration runs during program start-up. The quoted names are separate
// from the member names and the compiler does not compare them, so a renamed field needs its
// string looked at too.
static const tt::Registration<DragonGameScript> kType(
    "DragonGameScript", [](tt::ComponentTable<DragonGameScript>& t) {
      t.setting("dragon", &DragonGameScript::dragon,
                "the dragon, which grows a little with each food it eats");
      t.setting("dragonAnimator", &DragonGameScript::dragonAnimator,
                "the dragon's animator (munch, refuse, loop, sparks)");
      t.setting("mouth", &DragonGameScript::mouth, "the area at its mouth that takes the food");
      t.setting("growthPerFeed", &DragonGameScript::growthPerFeed,
                "added to the dragon's size per food eaten", "x its size");
      t.setting("maxGrowth", &DragonGameScript::maxGrowth, "the size the dragon never grows beyond",
                "x its first size");
      t.setting("bubble", &DragonGameScript::bubble, "the thought bubble that shows what it wants");
      t.setting("bubblePicture", &DragonGameScript::bubblePicture,
                "the bubble's picture: a colour splash, a shape, or the food to count");
      t.setting("bubbleNumber", &DragonGameScript::bubbleNumber,
                "the number to count to (counting wishes only)");
      t.setting("bubbleDots", &DragonGameScript::bubbleDots,
                "the dots that fill as it eats, one per food to count", "5");
      t.setting("dotEmpty", &DragonGameScript::dotEmpty, "a dot still to eat");
      t.setting("dotFull", &DragonGameScript::dotFull, "a dot eaten");
      t.setting("pictureAlone", &DragonGameScript::pictureAlone,
                "where the picture sits in the bubble on its own", "bubble's local units");
      t.setting("pictureCounting", &DragonGameScript::pictureCounting,
                "where the picture sits beside the number", "bubble's local units");
      t.setting("foods", &DragonGameScript::foods, "the foods in the basket");
      t.setting("kindNames", &DragonGameScript::kindNames,
                "the food kinds, one entry each (the kind lists go together)", "names");
      t.setting("kindSprites", &DragonGameScript::kindSprites, "each kind's picture",
                "same order as kindNames");
      t.setting("kindColours", &DragonGameScript::kindColours, "each kind's colour, empty for none",
                "colour names, same order");
      t.setting("kindShapes", &DragonGameScript::kindShapes, "each kind's shape, empty for none",
                "shape names, same order");
      t.setting("kindCrumbColours", &DragonGameScript::kindCrumbColours,
                "the colour of the crumbs each kind scatters; none: the crumbs' own",
                "same order as kindNames");
      t.setting("colourNames", &DragonGameScript::colourNames, "the colours the bubble can ask for",
                "names, paired with colourSprites");
      t.setting("colourSprites", &DragonGameScript::colourSprites,
                "what the bubble shows for each colour", "same order as colourNames");
      t.setting("shapeNames", &DragonGameScript::shapeNames, "the shapes the bubble can ask for",
                "names, paired with shapeSprites");
      t.setting("shapeSprites", &DragonGameScript::shapeSprites,
                "what the bubble shows for each shape", "same order as shapeNames");
      t.setting("numberSprites", &DragonGameScript::numberSprites,
                "the numbers; entry n - 1 shows n", "1..5");
      t.setting("wishesPerRound", &DragonGameScript::wishesPerRound,
                "wishes in each colour and each shape round", "1 and up");
      t.setting("countingTargets", &DragonGameScript::countingTargets,
                "one counting wish for each of these counts, in order", "1..5 each");
      t.setting("wishDelay", &DragonGameScript::wishDelay,
                "time between a fulfilled wish and the next bubble", "s");
      t.setting("munchSeconds", &DragonGameScript::munchSeconds,
                "how long a munch lasts before it may want the next food", "s");
      t.setting("loopSeconds", &DragonGameScript::loopSeconds, "how long its loop flight lasts",
                "s");
      t.setting("sparksSeconds", &DragonGameScript::sparksSeconds, "how long it breathes sparks",
                "s");
      t.setting("wishSound", &DragonGameScript::wishSound, "played when a new wish shows");
      t.setting("munchSound", &DragonGameScript::munchSound, "played as it eats");
      t.setting("happySound", &DragonGameScript::happySound, "played when a wish is fulfilled");
      t.setting("refuseSound", &DragonGameScript::refuseSound,
                "played when it refuses a wrong food");
      t.setting("loopSound", &DragonGameScript::loopSound, "played during its loop flight");
      t.setting("sparksSound", &DragonGameScript::sparksSound, "played as it breathes sparks");
      t.setting("refillSound", &DragonGameScript::refillSound, "played as the basket fills again");
      t.setting("endSound", &DragonGameScript::endSound, "played when the game ends");
      t.setting("sparks", &DragonGameScript::sparks, "the sparks it breathes");
      t.setting("crumbs", &DragonGameScript::crumbs, "the crumbs a bite scatters");
      t.setting("backButton", &DragonGameScript::backButton, "the back button");
      t.setting("endPopUp", &DragonGameScript::endPopUp, "the end card");
      t.state("level", &DragonGameScript::level);
      t.state("state", &DragonGameScript::state);
      t.state("wishInRound", &DragonGameScript::wishInRound);
      t.state("wantedColour", &DragonGameScript::wantedColour);
      t.state("wantedShape", &DragonGameScript::wantedShape);
      t.state("wantedKind", &DragonGameScript::wantedKind);
      t.state("wantedCount", &DragonGameScript::wantedCount);
      t.state("fedCount", &DragonGameScript::fedCount);
      t.state("feeds", &DragonGameScript::feeds);
      t.state("refusals", &DragonGameScript::refusals);
      t.state("growth", &DragonGameScript::growth);
      t.state("roundsDone", &DragonGameScript::roundsDone);
      t.state("openedFromSelection", &DragonGameScript::openedFromSelection);
      t.state("baseScale", &DragonGameScript::baseScale);
      t.state("crumbStart", &DragonGameScript::crumbStart);
      t.state("crumbEnd", &DragonGameScript::crumbEnd);
      t.op("BackButtonPressed", &DragonGameScript::BackButtonPressed);
      t.op("PlayAgain", &DragonGameScript::PlayAgain);
      t.op("GoHome", &DragonGameScript::GoHome);
    });

// ---------------------------------------------------------------------------------------
// Start

void DragonGameScript::OnEnable() {
  // Must mirror OnDisable exactly, the same object and the same method, so that a disabled game no
  // longer starts a munch and enabling it again does not subscribe twice.
  if (mouth) mouth->OnObjectPlaced.add(this, &DragonGameScript::OnFoodPlaced);
}

void DragonGameScript::OnDisable() {
  if (mouth) mouth->OnObjectPlaced.remove(this, &DragonGameScript::OnFoodPlaced);
}

void DragonGameScript::Start() {
  // Opened by its number through the loading screen, the selection screen opened it; opened
  // by name, a place's minigame menu did, and that place is where it goes back to.
  openedFromSelection = SceneFlow::SceneNumber == static_cast<int>(SceneNumber::DragonMiniGame);
  // Taken before any bite: Grow multiplies this first size by the growth factor, so growth is
  // measured from the start and does not compound on an already enlarged dragon.
  if (dragon) baseScale = dragon->transform().localScale();
  // Munch overwrites the particle colours for each kind, so the original pair is kept for kinds
  // that have no crumb colour.
  if (crumbs) crumbStart = crumbs->startColor, crumbEnd = crumbs->endColor;
  growth = 1;
  // Needed before Wake starts: it cuts the kind lists to one length and drops empty food entries,
  // and NextWish and Restock index and dereference them without further checks.
  CheckTables();
  if (bubble) bubble->setActive(false);
  if (endPopUp) endPopUp->setActive(false);
  SetFoodsDraggable(false);
  AnalyticsReporter::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::GameScene,
                                 activeSceneName());
  startSequence(Wake());
}

// The kind lists must go together, and every kind must have a picture: a scene mistake is
// reported once, and the game plays with the kinds that are whole.
void DragonGameScript::CheckTables() {
  // The shortest of the four lists decides. With 6 names, 6 pictures, 5 colours and 6 shapes, n is
  // 5 and the sixth kind is dropped from every list.
  const size_t n =
      std::min({kindNames.size(), kindSprites.size(), kindColours.size(), kindShapes.size()});
  if (n != kindNames.size() || n != kindSprites.size() || n != kindColours.size() ||
      n != kindShapes.size()) {
    tt::Log::error(
        "DragonGameScript: the kind lists differ in length (" + std::to_string(kindNames.size()) +
        " names, " + std::to_string(kindSprites.size()) + " pictures, " +
        std::to_string(kindColours.size()) + " colours, " + std::to_string(kindShapes.size()) +
        " shapes); " + std::to_string(n) + " kinds are used");
    kindNames.resize(n);
    kindSprites.resize(n);
    kindColours.resize(n);
    kindShapes.resize(n);
  }
  // This list is left at its own length, since Munch checks the index itself; leaving it empty is
  // a valid choice and is not reported.
  if (!kindCrumbColours.empty() && kindCrumbColours.size() != n)
    tt::Log::error("DragonGameScript: " + std::to_string(kindCrumbColours.size()) +
                   " crumb colours for " + std::to_string(n) +
                   " kinds; a kind without one scatters the crumbs' own colour");
  // The colour and shape pairs are only reported, not trimmed: ShowBubble checks the picture's
  // index and falls back to the food's own picture.
  if (colourNames.size() != colourSprites.size())
    tt::Log::error("DragonGameScript: " + std::to_string(colourNames.size()) + " colours but " +
                   std::to_string(colourSprites.size()) + " colour pictures");
  if (shapeNames.size() != shapeSprites.size())
    tt::Log::error("DragonGameScript: " + std::to_string(shapeNames.size()) + " shapes but " +
                   std::to_string(shapeSprites.size()) + " shape pictures");
  for (int& target : countingTargets) {
    // The upper limit is the number of dots, at most 5 and at least 1. With 4 dots a target of 5
    // becomes 4; with no dots every target becomes 1. The inner max keeps the limit from falling
    // below 1, which std::clamp does not allow.
    const int clamped = std::clamp(
        target, 1, static_cast<int>(std::max<size_t>(1, std::min<size_t>(5, bubbleDots.size()))));
    if (clamped != target)
      tt::Log::error("DragonGameScript: a counting wish of " + std::to_string(target) +
                     " cannot be shown; the dragon asks for " + std::to_string(clamped));
    target = clamped;
  }
  // Restock dereferences every entry, so the empty ones have to go here.
  foods.erase(
      std::remove_if(foods.begin(), foods.end(), [](const tt::Ref<DragonFood>& f) { return !f; }),
      foods.end());
  if (foods.empty()) tt::Log::error("DragonGameScript: the basket has no food");
}

tt::Sequence DragonGameScript::Wake() {
  state = DragonState::Waking;
  PlayState("Happy");
  co_await tt::Wait(1.0f);
  NextWish();
}

// ---------------------------------------------------------------------------------------
// Wishes

int DragonGameScript::wishesIn(DragonLevel l) const {
  // May be 0 when no targets are set. NextWish has then already asked for one food, and Munch
  // finds 1 < 0 false, so the counting round consists of that single wish.
  if (l == DragonLevel::Counting) return static_cast<int>(countingTargets.size());
  return std::max(1, wishesPerRound);
}

// Collects the indexes of kinds that have a non-empty entry in the given list and a picture to
// show. The result may be empty, which NextWish handles.
std::vector<int> DragonGameScript::kindsWith(const std::vector<std::string>& attribute) const {
  std::vector<int> out;
  for (size_t i = 0; i < attribute.size() && i < kindSprites.size(); ++i)
    if (!attribute[i].empty() && kindSprites[i]) out.push_back(static_cast<int>(i));
  return out;
}

// Expects the foods to be undraggable already, as Start, Accept and Celebrate leave them; OpenWish
// frees them again.
void DragonGameScript::NextWish() {
  state = DragonState::Waking;
  fedCount = 0;
  // A colour or shape wish is fulfilled by one food; only the counting level raises this below.
  wantedCount = 1;
  const bool byShape = level == DragonLevel::Shapes;
  // Counting also uses the colour list, so only kinds with a colour can be counted.
  const std::vector<std::string>& attribute = byShape ? kindShapes : kindColours;
  std::vector<int> pool = kindsWith(attribute);
  if (pool.empty() || foods.empty()) {
    // Nothing to ask for: the dragon is content and the game ends rather than wait forever.
    tt::Log::error("DragonGameScript: no food kind to wish for; the game ends");
    // Celebrate raises the level and calls NextWish again, so an empty basket comes through here
    // once for each remaining round before the state becomes Finished.
    startSequence(Celebrate());
    return;
  }
  // Not the same thing twice in a row, when there is a choice.
  const std::string previous = byShape ? wantedShape : wantedColour;
  // Colours and shapes are compared by name, counting by kind. After a red wish, a pool of red
  // apple, red cherry and yellow banana leaves only the banana; if everything in the pool is red,
  // the list stays empty and the whole pool is used, so red may repeat. The previous values must
  // be read before the new target overwrites them.
  std::vector<int> fresh;
  for (int k : pool)
    if (level == DragonLevel::Counting ? k != wantedKind : attribute[k] != previous)
      fresh.push_back(k);
  const std::vector<int>& from = fresh.empty() ? pool : fresh;
  const int target = from[tt::Random::range(0, static_cast<int>(from.size()))];
  wantedKind = target;
  // The attribute not asked for is cleared, and Wants treats an empty wanted value as matching
  // nothing.
  wantedColour = byShape ? "" : kindColours[target];
  wantedShape = byShape ? kindShapes[target] : "";
  if (level == DragonLevel::Counting) {
    // With targets 3, 4, 5, wishes 0, 1 and 2 ask for 3, 4 and 5 foods. The min keeps the index on
    // the last entry should wishInRound run past the list.
    wantedCount = countingTargets.empty()
                      ? 1
                      : countingTargets[std::min<size_t>(wishInRound, countingTargets.size() - 1)];
    // Counting matches on wantedKind alone, so the colour set a few lines above is taken away
    // again.
    wantedColour = "";
  }
  // The others in the basket look different in what is asked.
  std::vector<int> others;
  // In the counting level this compares colours, so the other foods differ from the target in
  // colour and not merely in kind.
  for (int k : pool)
    if (attribute[k] != attribute[target]) others.push_back(k);
  shuffle(others);
  Restock(target, others);
  ShowBubble();
  startSequence(OpenWish());
}

// The foods may be taken once the bubble and the basket have popped up.
tt::Sequence DragonGameScript::OpenWish() {
  co_await tt::Wait(kPopSeconds);
  // The wait gives other code time to change the state, for instance by leaving; opening the wish
  // then would overwrite that state.
  if (state != DragonState::Waking) co_return;
  // The state has to change before UpdateWants, which lists the mouth only while the state is
  // Wishing.
  state = DragonState::Wishing;
  SetFoodsDraggable(true);
  UpdateWants();
}

// The basket gets the wanted kind in one slot and different kinds in the others (repeated when
// there are fewer kinds than slots), in a random order.
void DragonGameScript::Restock(int target, const std::vector<int>& others) {
  // With five foods, target 2 and others {4, 0}, the stock is {2, 4, 0, 4, 0} before the shuffle.
  // The target sits in a single slot even when several must be eaten, because Munch returns the
  // eaten food to the basket. When there are no others, every slot gets the target.
  std::vector<int> stock{target};
  for (size_t i = 0; stock.size() < foods.size(); ++i)
    stock.push_back(others.empty() ? target : others[i % others.size()]);
  shuffle(stock);
  PlayEffect(refillSound);
  for (size_t i = 0; i < foods.size(); ++i) {
    DragonFood& food = *foods[i];
    food.kind = stock[i];
    if (auto* r = food.gameObject().getComponent<tt::SpriteRenderer>())
      r->sprite = kindSprites[stock[i]];
    popIn(food.transform(), food.originalScale);
  }
}

void DragonGameScript::ShowBubble() {
  if (!bubble) return;
  std::shared_ptr<tt::Sprite> picture;
  if (level == DragonLevel::Colours) {
    // The position of the name picks the picture: a colour found at index 1 shows
    // colourSprites[1]. A name not found, or one beyond the picture list, leaves the picture empty
    // for the fallback below.
    auto it = std::find(colourNames.begin(), colourNames.end(), wantedColour);
    if (it != colourNames.end() && colourSprites.size() > size_t(it - colourNames.begin()))
      picture = colourSprites[it - colourNames.begin()];
  } else if (level == DragonLevel::Shapes) {
    auto it = std::find(shapeNames.begin(), shapeNames.end(), wantedShape);
    if (it != shapeNames.end() && shapeSprites.size() > size_t(it - shapeNames.begin()))
      picture = shapeSprites[it - shapeNames.begin()];
  }
  // Counting, or a colour or shape with no picture of its own: the food itself.
  if (!picture && wantedKind >= 0) picture = kindSprites[wantedKind];
  const bool counting = level == DragonLevel::Counting;
  if (bubblePicture) {
    bubblePicture->sprite = picture;
    // The picture moves aside only if there is a number object to make room for.
    const tt::Vec2 at = counting && bubbleNumber ? pictureCounting : pictureAlone;
    bubblePicture->transform().setLocalPosition({at.x, at.y, 0});
  }
  if (bubbleNumber) {
    bubbleNumber->gameObject().setActive(counting);
    // A count of 3 shows entry 2. A count without an entry leaves the number's sprite as it was.
    if (counting && wantedCount >= 1 && size_t(wantedCount) <= numberSprites.size())
      bubbleNumber->sprite = numberSprites[wantedCount - 1];
  }
  UpdateDots();
  bubble->setActive(true);
  // The target size is given outright because Munch shrinks the bubble to nothing when a wish is
  // fulfilled.
  popIn(bubble->transform(), {1, 1, 1});
  PlayEffect(wishSound);
}

// With five dots, wantedCount 4 and fedCount 2, dots 0 and 1 are full, 2 and 3 empty, and dot 4
// hidden. Outside the counting level all of them are hidden.
void DragonGameScript::UpdateDots() {
  const bool counting = level == DragonLevel::Counting;
  for (size_t i = 0; i < bubbleDots.size(); ++i) {
    if (!bubbleDots[i]) continue;
    const int n = static_cast<int>(i);
    bubbleDots[i]->gameObject().setActive(counting && n < wantedCount);
    bubbleDots[i]->sprite = n < fedCount ? dotFull : dotEmpty;
  }
}

// Only the wanted foods list the mouth among their areas, and only while the dragon waits.
void DragonGameScript::UpdateWants() {
  tt::Collider2D* c = mouthCollider();
  for (auto& f : foods) {
    if (!f) continue;
    // Each list is rebuilt from nothing, so call this after any change to the state or the wish.
    // Accept does not call it; it turns dragging off instead.
    f->arrayOfAreasToCollideWith.clear();
    if (c && state == DragonState::Wishing && Wants(*f)) f->arrayOfAreasToCollideWith.push_back(c);
  }
}

void DragonGameScript::SetFoodsDraggable(bool on) {
  for (auto& f : foods)
    if (f) f->isAllowToDrag = on;
}

// ---------------------------------------------------------------------------------------
// Feeding

tt::Collider2D* DragonGameScript::mouthCollider() const {
  if (!mouth) return nullptr;
  if (mouth->myCollider2D) return mouth->myCollider2D.get();
  return mouth->gameObject().getComponent<tt::Collider2D>();
}

// For colours and shapes any kind with the wanted attribute will do, not just wantedKind: if red
// was drawn from the apple, a red cherry is right as well. Counting insists on the exact kind.
bool DragonGameScript::Wants(const DragonFood& food) const {
  const int k = food.kind;
  // A food not yet stocked has kind -1 and is never wanted. Checking against kindSprites covers
  // the colour and shape lists too, since CheckTables made them equally long.
  if (k < 0 || k >= static_cast<int>(kindSprites.size())) return false;
  switch (level) {
    case DragonLevel::Colours:
      return !wantedColour.empty() && kindColours[k] == wantedColour;
    case DragonLevel::Shapes:
      return !wantedShape.empty() && kindShapes[k] == wantedShape;
    case DragonLevel::Counting:
      return k == wantedKind;
  }
  return false;
}

bool DragonGameScript::Accepts(const DragonFood& food) const {
  if (state != DragonState::Wishing || !Wants(food) || !mouth) return false;
  // A mouth with points takes food only while its first point has no child, so a food still lying
  // there blocks the next one. A mouth without points has no such limit.
  tt::Transform* point = mouth->pointAt(0);
  return !mouth->hasPoints() || (point && point->childCount() == 0);
}

void DragonGameScript::Accept(DragonFood&) {
  // Leaving Wishing at once makes Accepts turn down a second food and demoMove offer nothing while
  // this one is being eaten.
  state = DragonState::Munching;
  SetFoodsDraggable(false);
}

// Writes `from` and `to` only when it returns true; otherwise the caller's pointers are untouched.
bool DragonGameScript::demoMove(tt::GameObject*& from, tt::GameObject*& to) const {
  if (state != DragonState::Wishing || !mouth) return false;
  for (const auto& f : foods)
    if (f && f->isAllowToDrag && Wants(*f)) {
      from = &f->gameObject();
      to = &mouth->gameObject();
      return true;
    }
  return false;
}

void DragonGameScript::Refuse(DragonFood&) {
  // Outside Wishing a wrong food is neither counted nor shown, so the shake cannot replace a munch
  // or a loop flight in progress.
  if (state != DragonState::Wishing) return;
  ++refusals;
  PlayEffect(refuseSound);
  PlayState("Shake");
}

void DragonGameScript::OnFoodPlaced(tt::Transform* point) {
  // The food is read from the point's first child, so it must already be attached when the event
  // arrives. An empty point, or a child that is no DragonFood, starts nothing.
  if (!point || point->childCount() == 0) return;
  auto* food = point->child(0)->gameObject().getComponent<DragonFood>();
  if (!food) return;
  startSequence(Munch(tt::Ref<DragonFood>(food)));
}

void DragonGameScript::Grow() {
  // With the defaults, the factor goes 1.03, 1.06 and so on; the fourteenth bite would give 1.42
  // and is held at 1.4. The max keeps a maxGrowth set below 1 from shrinking the dragon.
  growth = std::min(std::max(1.0f, maxGrowth), growth + growthPerFeed);
  if (dragon)
    tt::tween::scale(dragon->transform(), baseScale * growth, kGrowSeconds)
        .setEase(tt::Ease::OutBack);
}

tt::Sequence DragonGameScript::Munch(tt::Ref<DragonFood> food) {
  // Set here as well as in Accept, so the state is right however the placing came about.
  state = DragonState::Munching;
  PlayState("Munch");
  PlayEffect(munchSound);
  if (crumbs) {
    // The crumbs are of what is eaten.
    const int kind = food ? food->kind : -1;
    // A kind beyond the crumb colour list, or a missing food, gets the colours saved in Start. A
    // kind with a colour of its own fades to the same colour at zero alpha.
    const bool own = kind >= 0 && kind < static_cast<int>(kindCrumbColours.size());
    crumbs->startColor = own ? kindCrumbColours[kind] : crumbStart;
    crumbs->endColor = own ? kindCrumbColours[kind].withAlpha(0) : crumbEnd;
    crumbs->Play();
  }
  if (food) tt::tween::scale(food->transform(), 0.0f, kShrinkSeconds);
  co_await tt::Wait(kShrinkSeconds);
  ChildProgress::made();
  // Counted before UpdateDots, which fills the dots from fedCount.
  ++fedCount;
  ++feeds;
  UpdateDots();
  Grow();
  // The basket never runs out: the food eaten is back in its slot at once.
  if (food) {
    food->ResetMe();
    // Cleared after ResetMe, so that dragging is off for the rest of the munch whatever the reset
    // does to it.
    food->isAllowToDrag = false;
    popIn(food->transform(), food->originalScale);
    PlayEffect(refillSound);
  }
  // Only the rest of the munch is waited for: 0.9 s less the 0.3 s shrink leaves 0.6 s. The max
  // covers a munchSeconds shorter than the shrink.
  co_await tt::Wait(std::max(0.0f, munchSeconds - kShrinkSeconds));
  // For a wish of three, the first and second bites return here to Wishing with the same bubble
  // and basket, and the third goes on. The state is set before UpdateWants so that the mouth is
  // listed again.
  if (fedCount < wantedCount) {
    state = DragonState::Wishing;
    PlayState("Idle");
    SetFoodsDraggable(true);
    UpdateWants();
    co_return;
  }
  // The wish is fulfilled.
  PlayState("Happy");
  PlayEffect(happySound);
  if (bubble) tt::tween::scale(bubble->transform(), 0.0f, kPopSeconds);
  ++wishInRound;
  // The state stays Munching through this delay, so no food is accepted between two wishes. The
  // bubble's shrink of 0.35 s fits within the default 0.8 s; a shorter wishDelay would hide it
  // midway.
  co_await tt::Wait(wishDelay);
  if (bubble) bubble->setActive(false);
  // wishInRound has just been raised, so with three wishes the values 1 and 2 ask again and 3 ends
  // the round.
  if (wishInRound < wishesIn(level)) {
    NextWish();
    co_return;
  }
  startSequence(Celebrate());
}

// After a round: the loop flight, the sparks, then the next round, or the end after the last.
tt::Sequence DragonGameScript::Celebrate() {
  state = DragonState::Celebrating;
  SetFoodsDraggable(false);
  // Called after the state change, this empties every food's list of areas, as none is wanted
  // while celebrating.
  UpdateWants();
  if (bubble) bubble->setActive(false);
  PlayState("Loop");
  PlayEffect(loopSound);
  co_await tt::Wait(loopSeconds);
  for (auto& p : sparks)
    if (p) p->Play();
  PlayEffect(sparksSound);
  co_await tt::Wait(sparksSeconds);
  PlayState("Idle");
  ++roundsDone;
  // Has to be zero before NextWish, which uses it to pick the counting target.
  wishInRound = 0;
  if (level != DragonLevel::Counting) {
    // The level is raised before NextWish reads it: Colours, then Shapes, then Counting. Only
    // Counting passes on to the ending below.
    level = level == DragonLevel::Colours ? DragonLevel::Shapes : DragonLevel::Counting;
    NextWish();
    co_return;
  }
  state = DragonState::Finished;
  AnalyticsReporter::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::LevelCompleted,
                                 activeSceneName() + " Completed");
  PlayEffect(endSound);
  PlayState("Happy");
  // Without an end card the game simply rests in Finished; Leave still works from that state.
  if (!endPopUp) co_return;
  endPopUp->setActive(true);
  if (tt::GameObject* backdrop = childOf(endPopUp.get(), 0)) backdrop->setActive(true);
  tt::GameObject* panel = childOf(endPopUp.get(), 1);
  if (!panel) co_return;
  panel->transform().setLocalScale({0, 0, 1});
  // The callback runs after this sequence has ended, so it holds a Ref and checks it instead of
  // keeping the bare pointer.
  tt::Ref<tt::GameObject> panelRef(panel);
  // gameSpeed serves here as the length of the tween. The two buttons are enabled only when the
  // panel has reached full size.
  tt::tween::scale(panel->transform(), 1.0f, GameManager::gameSpeed)
      .setEase(tt::Ease::OutBack)
      .onComplete([panelRef] {
        if (!panelRef) return;
        setInteractable(childOf(panelRef.get(), 1), true);
        setInteractable(childOf(panelRef.get(), 2), true);
      });
}

// ---------------------------------------------------------------------------------------
// Leaving

void DragonGameScript::BackButtonPressed() {
  Leave(false);
}

void DragonGameScript::GoHome() {
  Leave(true);
}

void DragonGameScript::PlayAgain() {
  // The first press wins: a second press, or one on another leaving button, finds the flag or the
  // state set and does nothing.
  if (SceneFlow::leaving() || state == DragonState::Leaving) return;
  SceneFlow::beginLeaving();
  state = DragonState::Leaving;
  // Order matters: stopping comes first, or it would stop Replay as well. Without it a waiting
  // Munch or Celebrate could wake up and overwrite the Leaving state.
  stopAllSequences();
  startSequence(Replay());
}

// Both ways out share this path; the flag only decides whether the advert call is made. As in
// PlayAgain, the running sequences are stopped before LeaveScene starts.
void DragonGameScript::Leave(bool afterTheGame) {
  if (SceneFlow::leaving() || state == DragonState::Leaving) return;
  SceneFlow::beginLeaving();
  state = DragonState::Leaving;
  SetFoodsDraggable(false);
  stopAllSequences();
  if (backButton) setInteractable(backButton.get(), false);
  if (EnableDisableItems::instance) EnableDisableItems::instance->DisableInteractiveItems();
  // Going home after the whole game counts towards the next advert, as every minigame's win.
  if (afterTheGame && GameManager::instance) GameManager::instance->ShowAdsOnScene();
  startSequence(LeaveScene());
}

tt::Sequence DragonGameScript::LeaveScene() {
  co_await tt::Wait(scene_flow::kLeaveWait);
  co_await tt::WaitReal(scene_flow::FadeOut());
  scene_flow::ReturnTo(openedFromSelection ? "" : GameManager::currentSceneToReturnTo);
}

tt::Sequence DragonGameScript::Replay() {
  if (endPopUp) {
    tt::GameObject* panel = childOf(endPopUp.get(), 1);
    // childOf and setInteractable both accept null, so a missing panel or button needs no test
    // here.
    setInteractable(childOf(panel, 1), false);
    setInteractable(childOf(panel, 2), false);
  }
  co_await tt::Wait(scene_flow::kLeaveWait);
  co_await tt::WaitReal(scene_flow::FadeOut());
  // Nothing in this class resets the level, growth or counters; a new game gets its fresh values
  // from loading the scene again.
  tt::Engine::current().loadScene(activeSceneName());
}

// ---------------------------------------------------------------------------------------

void DragonGameScript::PlayEffect(const std::shared_ptr<tt::AudioClip>& clip) {
  // An unset clip or a missing sound manager is passed over silently, so every sound setting is
  // optional.
  if (clip && SoundManager::instance) SoundManager::instance->PlayEffect(clip);
}

// The sequences do not wait for the animator: they go by munchSeconds, loopSeconds and the other
// times, so a clip of a different length needs its setting changed to match.
void DragonGameScript::PlayState(const char* name) {
  if (dragonAnimator) dragonAnimator->Play(name);
}
