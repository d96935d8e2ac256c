// The drag-and-tap controller of a play scene. On a touch begin it takes the topmost
// touchable object under the finger: an activity object gets its activity started, a
// draggable item is lifted and then follows the finger; 0.05 s after the finger lifts the
// item decides where it lands.
//
// Rules:
// - Every finger is its own hand (up to MainScript::kMaxFingers): each picks up, carries and
//   drops its own item, by the same rules as one finger alone. A finger coming down on an
//   item another hand holds does nothing; so does a finger whose own release is still
//   waiting.
// - A hand lets go of its item where it is when its finger lifts, is cancelled or is lost
//   (the dispatcher ends it), and at once when the screen is taken: the game pauses, or a
//   pop-up switches the scene's interactive items off (LetGoOfEverything). A tap held then
//   is left to its activity, which knows what a pause means for it (the crane's arrow).
// - `selectedItem` is the item the latest hand holding one holds (none when no hand holds
//   anything); `previousPosition` is where the item being lifted or dropped was picked up.
// - The pan lock is on while any hand holds an item or waits to let one go, and while an
//   item is lifted by a tap.
// - Tap-to-lift (`tapToLift`, off by default; project.json's "game": {"tapToLift": true} or
//   `--tap-to-lift`), a second way to carry things for the youngest: a tap on a draggable
//   (a touch shorter than kTapSeconds that travels less than kTapTravelMillimetres) lifts it
//   where it was, kLiftRise higher, glowing (items/lift_glow.h), following nothing. The next
//   tap says where it goes: on a place that takes it, it goes there by the item's own drop
//   rules (a dress tapped onto a child dresses her); on the floor it is set down there; on
//   the lifted item itself, or after kLiftSeconds without a tap, it goes back where it was.
//   Drags work as ever while nothing is lifted; while something is, a touch only says where
//   it goes (one that moves like a drag says nothing).
#pragma once

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace tt {
class Camera;
class Sequence;
class Transform;
}  // namespace tt

class Interactable;

class ItemMover : public tt::Component {
 public:
  static inline tt::Ref<ItemMover> instance;

  float TopYLimit = 0;
  float BottomYLimit = -2;  // height at which a dragged item reaches maxScaling
  float minScaling = 0.4f;  // scale at height 0 and above
  float maxScaling = 1.0f;  // scale at BottomYLimit and below
  tt::Ref<tt::Camera> myCamera;
  tt::Vec3 location{0, 0, 0};
  static inline tt::Ref<tt::GameObject> selectedItem;  // the item being dragged
  static inline tt::Vec3 previousPosition{0, 0, 0};    // where it was picked up
  bool stop = false;                                   // a drag or its release is in progress
  tt::Ref<tt::GameObject> tappedItem;
  tt::Vec3 offset{0, 0, 0};
  tt::Vec3 curScreenPoint{0, 0, 0};
  tt::Vec3 curPosition{0, 0, 0};
  float screenMaxHeight = 0;

  // Tap-to-lift (see the rules above) and its measures.
  static inline bool tapToLift = false;
  static constexpr float kTapSeconds = 0.4f;
  static constexpr float kTapTravelMillimetres = 4.0f;
  static constexpr float kLiftRise = 0.3f;
  static constexpr float kLiftSeconds = 8.0f;
  // The item lifted by a tap, none when none is.
  static inline tt::Ref<tt::GameObject> liftedItem;

  void OnTouchBegin(int finger, tt::Vec3 mosPos);
  // Starts a drag of this very item in the touching finger's hand (core/pointer.h; finger 0
  // outside a touch) at `mosPos`, whatever lies above it there (a dispenser hands its toy out
  // this way). Does nothing while that hand holds something or waits to let go, when another
  // hand holds the item, or when the item may not be dragged.
  void TakeIntoFinger(Interactable& item, tt::Vec3 mosPos);
  void OnTouchMoved(int finger);
  void OnTouchEnded(int finger);
  // Every hand that carries an item lets go of it where it is, at once (its drop decision
  // runs now); those fingers play no more part until they lift.
  void LetGoOfEverything();
  // The hand holding `item` lets it go at once, without a drop (the character bar took the
  // character back itself).
  void HandBack(tt::GameObject& item);
  void ChangeMyScaleAccordingToWorld(tt::Transform& objectToScale);

  // The item the hand of that finger holds, nullptr when none.
  tt::GameObject* heldBy(int finger) const;
  // Whether some hand holds (or waits to let go of) `item`.
  bool isHeld(const tt::GameObject& item) const;
  // The fingers whose hands hold an item, in the order they took them.
  std::vector<int> fingersHolding() const;
  // Whether the hand of that finger holds something; for -1 (no finger), whether any does
  // (an item lifted by a tap counts).
  static bool holdsAnything(int finger);
  // Whether that finger's touch, if it ends now, lifts its item by a tap instead of dropping
  // it (the character bar then leaves it alone).
  bool liftsOnRelease(int finger) const;
  // The item lifted by a tap goes back where it was.
  void PutBackLifted();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Hand {
    int serial = 0;                // names the hand to its release
    int finger = -1;               // -1 once its finger plays no more part
    tt::Ref<tt::GameObject> item;  // what it carries
    tt::Ref<tt::GameObject> tapped;
    tt::Vec3 offset{0, 0, 0};      // item minus finger, in the world, at pick-up
    tt::Vec3 pickedUpAt{0, 0, 0};  // where the item was
    bool releasing = false;        // the 0.05 s wait runs
    double downAt = 0;             // when the finger came down (game time)
    tt::Vec3 downScreen{0, 0, 0};  // where (screen pixels)
    bool travelled = false;        // it moved further than a tap does
    bool placing = false;          // its tap says where the lifted item goes
  };
  Hand* handOf(int finger);
  const Hand* handOf(int finger) const;
  Hand& newHand(int finger);
  void endHand(Hand& hand);
  void forget(int serial);
  // The drop of what the hand carried (the end of the release).
  void release(int serial);
  bool isTap(const Hand& hand) const;
  void lift(Hand& hand);
  // The lifted item's drop where it is now (moved there by the caller).
  void dropLifted(tt::GameObject& item);
  // Whether a hand or a lifted item is busy (the view holds still).
  bool busy() const { return !hands_.empty() || liftedItem; }
  // Ends every hand that carries nothing and whose finger is up, stopping its tap as the
  // finger's lift would have.
  void endTaps();
  tt::Vec3 liftedFrom_{0, 0, 0};  // where the lifted item was picked up
  double liftedAt_ = 0;
  tt::Ref<tt::GameObject> glow_;
  void pickUp(Hand& hand, Interactable& item);
  // selectedItem, stop and the pan lock from the hands.
  void refresh();
  // The activity object whose StartActivity is running: a touch begin raised from inside it
  // never picks it again (that would start it again, and again).
  tt::GameObject* startingActivity_ = nullptr;
  std::vector<std::unique_ptr<Hand>> hands_;
  int nextSerial_ = 1;
  // The release of what a hand held.
  tt::Sequence X(int serial);
  tt::Camera* camera();
};
