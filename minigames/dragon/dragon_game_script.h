// The dragon game: a friendly little dragon is hungry and shows what it wants in a thought
// bubble; the child drags the matching food from the basket to its mouth. Each right food is
// munched and makes the dragon grow a little; a wrong one is refused with a shake of the head
// and hops back into the basket. After a round of wishes the dragon flies a loop and breathes a
// cloud of coloured sparks, then asks again a little harder: first colours, then shapes, then
// a number of one food, counting up to five. There is no losing and no timer. After the
// counting round the game is done: a pop-up offers to play again or to go home.
//
// Scene layout: on the main camera's object. The basket's foods carry DragonFood and start in
// slots of their own; the mouth is a PlacingObjectData with one point, a child of the dragon
// so that it grows with it. The dragon's animator has the states "Idle", "Munch", "Shake",
// "Happy" and "Loop". The end pop-up has a backdrop at child 0 and its panel at child 1 with the
// play-again button at panel child 1 and the home button at panel child 2.
//
// The whole design is written down in docs/dragon-game.md.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/demo_move.h"
#include "platform/component.h"
#include "platform/field_codec.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/sequence.h"

namespace tt {
class Animator;
class AudioClip;
class Collider2D;
class GameObject;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace tt

class DragonFood;
class PlacingObjectData;

enum class DragonLevel { Colours, Shapes, Counting };
enum class DragonState { Waking, Wishing, Munching, Celebrating, Finished, Leaving };

template <>
struct tt::EnumNames<DragonLevel> {
  static constexpr std::array<const char*, 3> names{"Colours", "Shapes", "Counting"};
};
template <>
struct tt::EnumNames<DragonState> {
  static constexpr std::array<const char*, 6> names{"Waking",      "Wishing",  "Munching",
                                                    "Celebrating", "Finished", "Leaving"};
};

class DragonGameScript : public tt::Component, public DemoMove {
 public:
  // Settings: the dragon.
  tt::Ref<tt::GameObject> dragon;  // grows with every right food (its scale, from its feet)
  tt::Ref<tt::Animator> dragonAnimator;
  tt::Ref<PlacingObjectData> mouth;
  float growthPerFeed = 0.03f;  // added to the dragon's size factor per food eaten
  float maxGrowth = 1.4f;       // the size factor it never grows beyond

  // Settings: the thought bubble.
  tt::Ref<tt::GameObject> bubble;
  tt::Ref<tt::SpriteRenderer> bubblePicture;  // a colour splash, a shape, or the food to count
  tt::Ref<tt::SpriteRenderer> bubbleNumber;   // the number to count to (counting only)
  std::vector<tt::Ref<tt::SpriteRenderer>> bubbleDots;  // one per food to count
  std::shared_ptr<tt::Sprite> dotEmpty, dotFull;
  tt::Vec2 pictureAlone{0, 0.2f};          // where the picture sits in the bubble alone
  tt::Vec2 pictureCounting{0.65f, 0.25f};  // and beside the number

  // Settings: the basket and the table of food kinds (the four lists go together: one entry
  // per kind; a kind has a colour or a shape, "" for none).
  std::vector<tt::Ref<DragonFood>> foods;
  std::vector<std::string> kindNames;
  std::vector<std::shared_ptr<tt::Sprite>> kindSprites;
  std::vector<std::string> kindColours;
  std::vector<std::string> kindShapes;
  // The colour of the crumbs a bite of each kind scatters (a red apple, red crumbs); a kind
  // without one scatters the crumbs' own colour.
  std::vector<tt::Color> kindCrumbColours;
  // What the bubble shows for a colour or a shape (the lists go in pairs).
  std::vector<std::string> colourNames;
  std::vector<std::shared_ptr<tt::Sprite>> colourSprites;
  std::vector<std::string> shapeNames;
  std::vector<std::shared_ptr<tt::Sprite>> shapeSprites;
  std::vector<std::shared_ptr<tt::Sprite>> numberSprites;  // entry n - 1 shows n

  // Settings: the rounds.
  int wishesPerRound = 3;                     // colour and shape rounds
  std::vector<int> countingTargets{3, 4, 5};  // one counting wish each, 1..5
  float wishDelay = 0.8f;     // seconds between a fulfilled wish and the next bubble
  float munchSeconds = 0.9f;  // the munch, before the dragon may want the next food
  float loopSeconds = 2.4f;   // the loop flight's clip
  float sparksSeconds = 1.6f;

  // Settings: sounds, particles, screen buttons.
  std::shared_ptr<tt::AudioClip> wishSound, munchSound, happySound, refuseSound, loopSound,
      sparksSound, refillSound, endSound;
  std::vector<tt::Ref<tt::ParticleSystem>> sparks;
  tt::Ref<tt::ParticleSystem> crumbs;
  tt::Ref<tt::GameObject> backButton;
  tt::Ref<tt::GameObject> endPopUp;

  // State.
  DragonLevel level = DragonLevel::Colours;
  DragonState state = DragonState::Waking;
  int wishInRound = 0;
  std::string wantedColour;
  std::string wantedShape;
  int wantedKind = -1;
  int wantedCount = 1;
  int fedCount = 0;  // right foods of this wish
  int feeds = 0;     // right foods of the whole game
  int refusals = 0;  // wrong foods offered
  float growth = 1;  // the dragon's size factor
  int roundsDone = 0;
  bool openedFromSelection = false;
  tt::Vec3 baseScale{1, 1, 1};
  tt::Color crumbStart = tt::Color::white();  // the crumbs' own colours, kept at start
  tt::Color crumbEnd = tt::Color::white();

  // What a food asks the game (DragonFood::InteractedWith).
  tt::Collider2D* mouthCollider() const;
  bool Wants(const DragonFood& food) const;
  // Whether a food let go over the mouth is taken now: wanted, and the dragon is waiting.
  bool Accepts(const DragonFood& food) const;
  void Accept(DragonFood& food);
  void Refuse(DragonFood& food);

  // The demo hand's move while the dragon waits: a food it wants, from the basket into its
  // mouth.
  bool demoMove(tt::GameObject*& from, tt::GameObject*& to) const override;

  // Bound to UI buttons.
  void BackButtonPressed();
  void PlayAgain();
  void GoHome();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // The number of wishes of a round.
  int wishesIn(DragonLevel l) const;

 private:
  void CheckTables();
  void OnFoodPlaced(tt::Transform* point);
  void NextWish();
  void ShowBubble();
  void Restock(int target, const std::vector<int>& others);
  std::vector<int> kindsWith(const std::vector<std::string>& attribute) const;
  void SetFoodsDraggable(bool on);
  void UpdateWants();
  void UpdateDots();
  void PlayEffect(const std::shared_ptr<tt::AudioClip>& clip);
  void PlayState(const char* name);
  void Grow();
  void Leave(bool home);

  tt::Sequence Wake();
  tt::Sequence Munch(tt::Ref<DragonFood> food);
  tt::Sequence Celebrate();
  tt::Sequence OpenWish();
  tt::Sequence LeaveScene();
  tt::Sequence Replay();
};
