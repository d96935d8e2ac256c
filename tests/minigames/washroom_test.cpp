// The washroom game as the game loads it ("Basement Mini Game"): a finger on the room's
// tools and things, the stages in their order and what each one guards, the repair pop-up's
// steps, tidying, the game pop-up and the end of the level.
#include <algorithm>
#include <string>
#include <vector>

#include "core/sound_manager.h"
#include "minigames/washroom/platform_game.h"
#include "minigames/washroom/washroom_script.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/prefs.h"
#include "platform/ui/text.h"
#include "stage/demo_hand.h"
#include "tests/minigames/minigame_fixture.h"

namespace minigame_test {
namespace {

// Plays the washroom scene with an injected finger and checks the room script's state after each
// step. The helpers build on one another: single touches make taps, drags and scrubs, these make
// whole steps such as mopping or turning the valves, and those finish a stage. The two derived
// fixtures start their tests further on by really playing the earlier stages, so a fault in the
// cleaning also shows in the repair and tidying tests. The touch helpers share the finger's last
// world point, and the waits between steps matter because pieces go on moving by themselves after
// the finger lifts.
const std::string kScene = "Basement Mini Game";
const std::string kPop = "RepairPopUp/";

class Washroom : public MinigameScene {
 protected:
  // The script's Start runs in the frame after a load, so the two frames let it finish before a
  // test looks at the lists or presses anything.
  void SetUp() override {
    load(kScene);
    frames(2);
  }
  WashroomScript& game() { return component<WashroomScript>("Washroom"); }
  // The demo hand's move now, "what it takes > where it lets go"; "" for none.
  std::string handMove() {
    // The end of the move is read only when there is a start. A tap has the same object at both
    // ends, so it comes out as the same path twice.
    const DemoHand::Move m = component<DemoHand>("HintCanvas/Hand").move();
    return m.from ? m.from->path() + " > " + m.to->path() : "";
  }

  // The position is read at the moment of the call, so for a piece that has been dragged or
  // plugged it gives the present place, not the scene's.
  tt::Vec3 at(const std::string& path) { return object(path).transform().position(); }
  // Touches are injected in screen pixels while the tests think in world points; the main camera
  // of the loaded scene converts them, so a scene must be loaded first.
  static tt::Vec2 screen(tt::Vec3 world) {
    return tt::Camera::main()->worldToScreenPoint(world).xy();
  }

  // A finger: down on a world point, along a line to another in steps of a frame, up.
  void press(tt::Vec3 p) {
    // Kept because a drag starts from here and the finger lifts here; a touch injected without
    // updating it would make the next helper start from the wrong point.
    finger_ = p;
    tt::Input::injectTouch(0, tt::TouchPhase::Began, screen(p));
    frames(1);
  }
  // One frame is run per step, so the game sees the points between as well as the end. With 12
  // steps the first move covers a twelfth of the way and the twelfth lands on the target.
  void moveTo(tt::Vec3 p, int steps = 12) {
    const tt::Vec3 from = finger_;
    for (int k = 1; k <= steps; ++k) {
      finger_ = from + (p - from) * (static_cast<float>(k) / static_cast<float>(steps));
      tt::Input::injectTouch(0, tt::TouchPhase::Moved, screen(finger_));
      frames(1);
    }
  }
  // Small strokes to and fro where the finger is: what scrubs.
  void wiggle(int strokes) {
    // The centre is fixed before the strokes, which go to -0.08 and +0.08 in turn. The first is
    // 0.08 long and each later one 0.16, so 4 strokes travel 0.08 + 3 * 0.16 = 0.56 units. The
    // finger stays at the last stroke's end and does not return to the centre.
    const tt::Vec3 c = finger_;
    for (int k = 0; k < strokes; ++k) {
      finger_ = c + tt::Vec3{k % 2 ? 0.08f : -0.08f, 0, 0};
      tt::Input::injectTouch(0, tt::TouchPhase::Moved, screen(finger_));
      frames(1);
    }
  }
  // Lifts at the finger's last point, so a drop is judged where the drag ended, and runs two
  // frames before the caller's checks.
  void release() {
    tt::Input::injectTouch(0, tt::TouchPhase::Ended, screen(finger_));
    frames(2);
  }
  // The finger stays down for two frames without moving, so the press and the lift never fall in
  // the same frame.
  void tap(tt::Vec3 p) {
    press(p);
    frames(1);
    release();
  }
  // The item is taken at its own origin, and the target is where the finger ends up, not
  // necessarily the part of the item that has to meet something. Callers with a long piece
  // therefore pass a shifted target.
  void drag(const std::string& item, tt::Vec3 to) {
    press(at(item));
    moveTo(to);
    release();
  }

  // Alpha is the measure of the dirt left: it falls as the item is scrubbed. The renderer must sit
  // on the named object itself, since the pointer is used unchecked.
  float alpha(const std::string& path) {
    return object(path).getComponent<tt::SpriteRenderer>()->color.a;
  }
  // Dirt one scrub short of clean, so a test need not scrub a hundred frames per item.
  void almostClean(const std::vector<std::string>& paths) {
    // Only the colour is changed. The item stays in the game's lists with its hint and collider,
    // so the last scrub still has to take the game's own finishing path.
    for (const auto& p : paths) object(p).getComponent<tt::SpriteRenderer>()->color.a = 0.01f;
  }

  // Scrubs each dirt item with the finger on it: the tool's head goes under the finger.
  void scrub(const std::string& tool, const std::vector<std::string>& dirt, int strokes = 6) {
    // The tool is taken once and stays held across the whole list, so the way between two items is
    // dragged as well. Six strokes travel 0.88 units over each item.
    press(at(tool));
    for (const auto& d : dirt) {
      moveTo(at(d));
      wiggle(strokes);
    }
    release();
  }
  void mopAll() {
    almostClean({"Puddles/Puddle1", "Puddles/Puddle2", "Puddles/Puddle3"});
    scrub("Tools/mop", {"Puddles/Puddle1", "Puddles/Puddle2", "Puddles/Puddle3"});
    // Time for the finished group to settle before the next tool is pressed.
    seconds(1.2f);
  }
  void brushAll() {
    almostClean({"Webs/Web1", "Webs/Web2"});
    scrub("Tools/brush", {"Webs/Web1", "Webs/Web2"});
    seconds(1.2f);
  }
  void soapSponge() {
    // The finger stops 0.4 units to the left of the bottle's origin. The long wait covers the
    // soaping, after which the sponge is free to be taken again.
    drag("Tools/sponge", at("Tools/SoapBottle") - tt::Vec3{0.4f, 0, 0});
    seconds(4.0f);
  }
  void spongeAll() {
    // Soaping has to come first: until then the dirt's colliders are off and the sponge scrubs
    // nothing.
    soapSponge();
    almostClean({"Dirt/Dirt1", "Dirt/Dirt2", "Dirt/Dirt3"});
    scrub("Tools/sponge", {"Dirt/Dirt1", "Dirt/Dirt2", "Dirt/Dirt3"});
    seconds(1.2f);
  }
  void cleanAll() {
    mopAll();
    brushAll();
    spongeAll();
  }

  void openRepair() {
    tap(at("Room/Heater"));
    // A fatal assertion leaves only this helper, and its caller runs on. When the failure happens
    // during SetUp, googletest does not run the test body.
    ASSERT_EQ(game().popUp.get(), &object("RepairPopUp"));
  }
  // Serves both for closing the valves at the start and for opening them after the count. The game
  // sets its stop flag while a valve turns, so the second valve is tapped only when the first has
  // come round.
  void turnValves() {
    tap(at(kPop + "Valve1"));
    seconds(1.1f);
    tap(at(kPop + "Valve2"));
    seconds(1.1f);
  }
  // From the opened pop-up to the voltage count under way.
  void repairUpToTheWires() {
    // May also be called with the valves already closed, as the step-by-step test does: the valve
    // list is empty then and these taps do nothing.
    turnValves();
    seconds(1.1f);  // the broken joint becomes tappable
    tap(at(kPop + "BrokenJoint"));
    // The new joint can be dragged only after the broken one has finished coming out, which takes
    // most of this wait.
    seconds(3.2f);
    drag(kPop + "new joint", at(kPop + "NewJointArea"));
    seconds(1.2f);
    drag(kPop + "wire", at(kPop + "WireJoint") - tt::Vec3{0, 0.5f, 0});
    seconds(1.2f);
  }
  void plugWire(int i) {
    const std::string w = kPop + "TWire" + std::to_string(i);
    const std::string s = kPop + "Socket" + std::to_string(i);
    // The finger ends 0.6 units below the socket because it holds the wire by its origin, while
    // the demo hand's move for the same step starts from the wire's Plug child.
    drag(w, at(s) - tt::Vec3{0, 0.6f, 0});
    seconds(1.2f);
  }
  void repairAll() {
    openRepair();
    repairUpToTheWires();
    plugWire(1);
    plugWire(2);
    seconds(3.0f);  // the count and the wires settling
    turnValves();
    seconds(1.2f);
  }
  void tidyAll() {
    // Three things for the shelf and two for the basket, one for each point, so no drop depends on
    // the game finding another free point.
    const std::vector<std::pair<std::string, std::string>> moves = {
        {"Things/Duck", "Room/Shelf/P1"},
        {"Things/Towel", "Room/Basket/P1"},
        {"Things/Shampoo", "Room/Shelf/P2"},
        {"Things/Cup", "Room/Basket/P2"},
        {"Things/Boat", "Room/Shelf/P3"}};
    for (const auto& [thing, point] : moves) {
      drag(thing, at(point));
      // Each thing is given time to settle on its point before the next is picked up.
      seconds(1.1f);
    }
  }
  PlatformGame& platform() { return component<PlatformGame>("GamePopUp"); }
  // Opens the game and leaves it as its door would.
  void playTheGame() {
    tap(at("Room/Console"));
    frames(2);
    // Raises the event directly, two frames after opening, so the opening dialogue is still up and
    // no level is played. The wait lets the pop-up close.
    platform().OnLeave.raise();
    seconds(1.2f);
  }

  // Adds up the counts of the audio sources found, so a test need not know which one played the
  // clip; a source without an entry for it adds nothing.
  int clipPlays(const std::string& clip) {
    int n = 0;
    for (auto* s : engine.findObjectsOfType<tt::AudioSource>(true)) {
      auto it = s->clipPlays().find(clip);
      if (it != s->clipPlays().end()) n += it->second;
    }
    return n;
  }
  // Which of the three cheers is played is left to the game, so tests compare only the total.
  int cheers() {
    return clipPlays("audio/cheer1.wav") + clipPlays("audio/cheer2.wav") +
           clipPlays("audio/cheer3.wav");
  }

  // World point of the injected finger, set by a press and moved by each stroke. Tests that inject
  // touches themselves have to keep it up to date too.
  tt::Vec3 finger_;
};

TEST_F(Washroom, StartsDirtyWithFourTasksAndReportsTheMinigame) {
  EXPECT_EQ(game().tasks.size(), 4u);
  EXPECT_EQ(game().puddles.size(), 3u);
  EXPECT_EQ(game().webs.size(), 2u);
  EXPECT_EQ(game().dirts.size(), 3u);
  // The script logs a line with this prefix when a hint list does not match its items in length,
  // so finding none shows that the scene's lists agree.
  for (const auto& l : tt::Log::captured())
    EXPECT_EQ(l.text.find("WashroomScript:"), std::string::npos) << l.text;
  EXPECT_EQ(reports("GameScene"), std::vector<std::string>{kScene});
  EXPECT_FALSE(tt::Input::multiTouchEnabled);
  EXPECT_TRUE(GameManager::isBannerHide);
}

TEST_F(Washroom, AToolShowsItsHintsAndComesBackWhenReleasedWithItsScrubbingKept) {
  const tt::Vec3 home = at("Tools/mop");
  press(home);
  EXPECT_EQ(game().selectedItem.get(), &object("Tools/mop"));
  EXPECT_TRUE(game().stop);
  EXPECT_TRUE(object("Hints/Puddle1").activeSelf());
  EXPECT_FALSE(object("Tools/mop").getComponent<tt::Animator>()->enabled());
  EXPECT_EQ(object("Tools/mop/Picture").getComponent<tt::SpriteRenderer>()->sortingLayerName,
            "Drag_Layer");
  moveTo(at("Puddles/Puddle1"));
  // Read after the move onto the puddle and not before it, because the head may already scrub on
  // its way in; only the strokes below are to be measured.
  const float before = alpha("Puddles/Puddle1");
  wiggle(10);  // 0.08 out, then nine strokes of 0.16: 1.52 world units over the puddle
  release();
  EXPECT_NEAR(before - alpha("Puddles/Puddle1"), 1.52f * game().scrubPerUnit, 0.005f)
      << "the way the head travelled over it";
  EXPECT_EQ(at("Tools/mop"), home);
  EXPECT_FALSE(game().stop);
  EXPECT_FALSE(object("Hints/Puddle1").activeSelf());
  EXPECT_TRUE(object("Tools/mop").getComponent<tt::Animator>()->enabled());
}

// A tool's head is under the finger from the moment it is taken, mop and brush alike.
TEST_F(Washroom, AToolsHeadIsUnderTheFinger) {
  for (const char* tool : {"mop", "brush"}) {
    const std::string path = std::string("Tools/") + tool;
    const std::string head = path + "/" + tool + "Collider";
    // Pressed 0.3 units above the tool's origin, so the head has to follow the finger and not
    // merely the tool's own position.
    press(at(path) + tt::Vec3{0, 0.3f, 0});
    EXPECT_NEAR((at(head) - finger_).length(), 0, 0.01f) << tool << ", taken";
    // The brush goes to a puddle too: only the head's position is checked here, not any scrubbing.
    moveTo(at("Puddles/Puddle2"));
    EXPECT_NEAR((at(head) - finger_).length(), 0, 0.01f) << tool << ", dragged";
    release();
    seconds(1);
  }
}

// Scrubbing counts the way the head travels over the dirt: the same strokes scrub the same
// with a slow finger that stops between them (a frame without movement loses nothing) and
// with a quick one.
TEST_F(Washroom, APausingOrSlowFingerScrubsAsMuchAsAQuickOne) {
  press(at("Tools/mop"));
  moveTo(at("Puddles/Puddle1"));
  const tt::Vec3 c = finger_;
  float before = alpha("Puddles/Puddle1");
  wiggle(11);
  const float quick = before - alpha("Puddles/Puddle1");
  before = alpha("Puddles/Puddle1");
  // Only the test's record goes back to the centre; the touch itself is still at -0.08. The first
  // half stroke then runs from -0.08 to -0.04 and the second back to -0.08, 0.08 in all, like the
  // first quick stroke. Both passes so travel 0.08 + 10 * 0.16 = 1.68 units.
  finger_ = c;
  for (int k = 0; k < 11; ++k) {
    // Half the stroke, a pause of five frames, the other half.
    const tt::Vec3 to = c + tt::Vec3{k % 2 ? 0.08f : -0.08f, 0, 0};
    const tt::Vec3 half = (finger_ + to) * 0.5f;
    tt::Input::injectTouch(0, tt::TouchPhase::Moved, screen(half));
    frames(1);
    for (int p = 0; p < 5; ++p) {
      tt::Input::injectTouch(0, tt::TouchPhase::Stationary, screen(half));
      frames(1);
    }
    tt::Input::injectTouch(0, tt::TouchPhase::Moved, screen(to));
    frames(1);
    finger_ = to;
  }
  const float paused = before - alpha("Puddles/Puddle1");
  // Without this lower bound the comparison below would also pass if neither pass had scrubbed
  // anything.
  EXPECT_GT(quick, 0.2f);
  EXPECT_NEAR(paused, quick, 0.01f);
  // A slow finger: about a hundredth of a unit a frame.
  before = alpha("Puddles/Puddle1");
  // Measured before the move, which changes the finger's point. The last stroke ended at -0.08, so
  // the way is 0.88 units, and 88 steps make it 0.01 a frame.
  const float way = (c + tt::Vec3{0.8f, 0, 0} - finger_).length();
  moveTo(c + tt::Vec3{0.8f, 0, 0}, 88);
  EXPECT_NEAR(before - alpha("Puddles/Puddle1"), way * game().scrubPerUnit, 0.005f);
  release();
}

TEST_F(Washroom, AToolHeldStillOnTheDirtDoesNotScrub) {
  press(at("Tools/mop"));
  moveTo(at("Puddles/Puddle1"));
  const float before = alpha("Puddles/Puddle1");
  for (int k = 0; k < 30; ++k) {
    tt::Input::injectTouch(0, tt::TouchPhase::Stationary, screen(finger_));
    frames(1);
  }
  EXPECT_EQ(alpha("Puddles/Puddle1"), before);
  release();
}

TEST_F(Washroom, TheCleaningGroupsFinishInAnyOrderAndTheThirdOpensTheRepair) {
  // Three rotations, not all six orders: each group comes first once, second once and last once,
  // so each gets to be the one that completes the stage.
  const std::vector<std::vector<int>> orders = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
  for (const auto& order : orders) {
    // Each order needs a dirty room, and a fresh load also puts back the tools the previous round
    // had put aside.
    load(kScene);
    frames(2);
    for (size_t k = 0; k < order.size(); ++k) {
      EXPECT_FALSE(game().repairGeyser) << "after " << k << " groups";
      if (order[k] == 0) mopAll();
      if (order[k] == 1) brushAll();
      if (order[k] == 2) spongeAll();
    }
    EXPECT_TRUE(game().repairGeyser);
    EXPECT_TRUE(object("Hints/Heater").activeSelf());
    EXPECT_EQ(game().tasks.size(), 3u);
    EXPECT_FALSE(object("Room/Grime").activeSelf()) << "the walls are washed too";
    EXPECT_FALSE(game().mop || game().brush || game().sponge) << "every tool is put aside";
    EXPECT_FALSE(game().stop);
  }
}

TEST_F(Washroom, TheSpongeScrubsNothingBeforeItIsSoapedAndThenTheDirtCanBeTouched) {
  EXPECT_FALSE(object("Dirt/Dirt1").getComponent<tt::Collider2D>()->enabled());
  press(at("Tools/sponge"));
  moveTo(at("Dirt/Dirt1"));
  // Thirty strokes are 4.72 units of travel over the dirt, far more than the strokes that visibly
  // scrub it once the sponge is soaped.
  wiggle(30);
  release();
  EXPECT_EQ(alpha("Dirt/Dirt1"), 1.0f);
  EXPECT_FALSE(object("Hints/Soap").activeSelf()) << "shown while held, gone at release";

  soapSponge();
  EXPECT_TRUE(game().putSoap);
  EXPECT_FALSE(game().stop);
  EXPECT_TRUE(object("Dirt/Dirt1").getComponent<tt::Collider2D>()->enabled());
  EXPECT_EQ(clipPlays("audio/soap_squeeze.wav"), 1);
  press(at("Tools/sponge"));
  EXPECT_TRUE(object("Hints/Dirt1").activeSelf());
  moveTo(at("Dirt/Dirt1"));
  wiggle(20);
  release();
  EXPECT_LT(alpha("Dirt/Dirt1"), 1.0f);
}

TEST_F(Washroom, ACleanItemHidesItsHintAndThePuddleAfterItIsLookedAtOnALaterFrame) {
  almostClean({"Puddles/Puddle1"});
  press(at("Tools/mop"));
  moveTo(at("Puddles/Puddle1"));
  wiggle(4);
  // Checked with the mop still held: the puddle and its hint leave their lists during the
  // scrubbing, not at the release.
  EXPECT_EQ(game().puddles.size(), 2u);
  EXPECT_EQ(game().puddleIndicators.size(), 2u);
  EXPECT_FALSE(object("Hints/Puddle1").activeSelf());
  EXPECT_FALSE(object("Puddles/Puddle1").getComponent<tt::Collider2D>()->enabled());
  EXPECT_TRUE(object("Puddles/Puddle1").activeSelf()) << "it stays, fully transparent";
  EXPECT_EQ(clipPlays("audio/clean_sparkle.wav"), 1);
  release();
}

TEST_F(Washroom, TheHeaterCannotBeOpenedBeforeTheCleaningIsDone) {
  tap(at("Room/Heater"));
  EXPECT_FALSE(game().popUp);
  EXPECT_FALSE(object("RepairPopUp").activeSelf());
  mopAll();
  brushAll();
  tap(at("Room/Heater"));
  EXPECT_FALSE(game().popUpOn) << "two groups of three";
  tap(at("Room/Console"));
  EXPECT_FALSE(object("GamePopUp").activeSelf()) << "nor the game before its stage";
}

// Reaching the repair quickly: the cleaning stage finished as it finishes in play.
class WashroomRepair : public Washroom {
 protected:
  void SetUp() override {
    Washroom::SetUp();
    cleanAll();
    // Checked before the pop-up is opened, because the heater does not answer until the cleaning
    // stage is over.
    ASSERT_TRUE(game().repairGeyser);
    openRepair();
  }
};

TEST_F(WashroomRepair, ThePopUpWorksThroughItsStepsInOrderAndClosesIntoTidying) {
  EXPECT_TRUE(object("RepairPopUp/Hints/Valve1").activeSelf());
  EXPECT_TRUE(object("Canvas/NumText").activeSelf());
  // The broken joint waits for the valves.
  tap(at(kPop + "BrokenJoint"));
  EXPECT_TRUE(game().brokenJoint);
  EXPECT_EQ(game().valve.size(), 2u);
  tap(at(kPop + "Valve1"));
  EXPECT_TRUE(game().stop) << "turning";
  seconds(1.1f);
  EXPECT_EQ(game().valve.size(), 1u);
  // A turn of 360 degrees reads back as 0, so the angle shows that the valve ended upright; its
  // leaving the list shows that the turn was completed.
  EXPECT_NEAR(object(kPop + "Valve1").transform().localEulerAngles().z, 0, 0.01f)
      << "one whole turn";
  tap(at(kPop + "Valve2"));
  seconds(1.1f);
  EXPECT_FALSE(component<tt::ParticleSystem>(kPop + "WaterPS").isPlaying()) << "water off";
  seconds(1.1f);
  EXPECT_TRUE(object(kPop + "Hints/BrokenJoint").activeSelf());
  tap(at(kPop + "Valve1"));
  EXPECT_FALSE(game().stop) << "closed valves do nothing until the count";
  EXPECT_TRUE(game().valve.empty());

  repairUpToTheWires();
  EXPECT_FALSE(game().newJoint) << "fitted";
  EXPECT_FALSE(game().wire) << "connected";
  EXPECT_TRUE(object(kPop + "ConnectedWire").activeSelf());
  EXPECT_TRUE(game().repairingIndicators.empty());
  EXPECT_TRUE(game().plugWires);

  plugWire(1);
  EXPECT_EQ(game().transmitterWire.size(), 1u);
  plugWire(2);
  EXPECT_TRUE(game().stop) << "counting";
  EXPECT_EQ(game().valve.size(), 2u) << "the valves are back for opening";
  seconds(3.0f);
  EXPECT_GE(game().sum, game().maxVoltage);
  EXPECT_EQ(component<tt::Text>("Canvas/NumText").text, "220");
  EXPECT_TRUE(game().openValve);
  EXPECT_FALSE(game().stop);

  tap(at(kPop + "Valve1"));
  seconds(1.1f);
  EXPECT_NEAR(object(kPop + "Valve1").transform().localEulerAngles().z, 0, 0.01f);
  tap(at(kPop + "Valve2"));
  seconds(1.1f);
  EXPECT_TRUE(object("RepairPopUp").activeSelf()) << "the stage's cheer first";
  seconds(1.1f);
  EXPECT_FALSE(object("RepairPopUp").activeSelf());
  EXPECT_FALSE(game().popUpOn);
  EXPECT_TRUE(game().placeObject);
  EXPECT_FALSE(game().toRepairObject);
  EXPECT_EQ(game().tasks.size(), 2u);
  EXPECT_FALSE(object("Room/Leak").activeSelf()) << "the heater is mended in the room";
  EXPECT_TRUE(object("Room/Heater/LightOn").activeSelf());
  EXPECT_FALSE(component<tt::ParticleSystem>(kPop + "WaterPS").isPlaying()) << "not restarted";
  tap(at("Room/Heater"));
  EXPECT_FALSE(game().popUp) << "the heater is done with";
}

// The hand shows the repair's next step in turn, as the washroom names it, and nothing while
// a piece moves by itself.
TEST_F(WashroomRepair, TheHandShowsEachStepOfTheRepairInTurn) {
  auto tapOf = [](const std::string& p) { return kPop + p + " > " + kPop + p; };
  EXPECT_EQ(handMove(), tapOf("Valve1"));
  tap(at(kPop + "Valve1"));
  EXPECT_EQ(handMove(), "") << "the valve turning";
  seconds(1.1f);
  EXPECT_EQ(handMove(), tapOf("Valve2"));
  tap(at(kPop + "Valve2"));
  // Covers the second valve's turn and then the further second before the broken joint can be
  // tapped.
  seconds(2.2f);
  EXPECT_EQ(handMove(), tapOf("BrokenJoint"));
  tap(at(kPop + "BrokenJoint"));
  seconds(3.2f);
  EXPECT_EQ(handMove(), kPop + "new joint > " + kPop + "NewJointArea");
  drag(kPop + "new joint", at(kPop + "NewJointArea"));
  seconds(1.2f);
  EXPECT_EQ(handMove(), kPop + "wire/Tip > " + kPop + "WireJoint");
  drag(kPop + "wire", at(kPop + "WireJoint") - tt::Vec3{0, 0.5f, 0});
  seconds(1.2f);
  EXPECT_EQ(handMove(), kPop + "TWire1/Plug > " + kPop + "Socket1");
  plugWire(1);
  EXPECT_EQ(handMove(), kPop + "TWire2/Plug > " + kPop + "Socket2");
  plugWire(2);
  seconds(3.0f);
  EXPECT_EQ(handMove(), tapOf("Valve1")) << "the valves opened again";
}

TEST_F(WashroomRepair, AWireInTheWrongSocketGoesBackAndHidesItsHint) {
  repairUpToTheWires();
  const tt::Vec3 home = at(kPop + "TWire1");
  press(home);
  EXPECT_TRUE(object(kPop + "Hints/Socket1").activeSelf());
  // The same 0.6 offset as a correct plug, so the wire is refused for being at the wrong socket
  // and not for missing it.
  moveTo(at(kPop + "Socket2") - tt::Vec3{0, 0.6f, 0});
  release();
  EXPECT_EQ(at(kPop + "TWire1"), home);
  EXPECT_EQ(game().transmitterWire.size(), 2u);
  EXPECT_FALSE(object(kPop + "Hints/Socket1").activeSelf());
  EXPECT_EQ(object(kPop + "TWire1/Picture").getComponent<tt::SpriteRenderer>()->sortingLayerName,
            "PopUp_Layer");
}

TEST_F(WashroomRepair, APieceDroppedShortOfItsPlaceGoesBackAndTheHintsHide) {
  turnValves();
  seconds(1.1f);
  tap(at(kPop + "BrokenJoint"));
  seconds(3.2f);
  const tt::Vec3 home = at(kPop + "new joint");
  press(home);
  EXPECT_TRUE(object(kPop + "Hints/JointArea").activeSelf());
  moveTo(home + tt::Vec3{-0.5f, 0.5f, 0});
  release();
  EXPECT_EQ(at(kPop + "new joint"), home);
  EXPECT_FALSE(object(kPop + "Hints/JointArea").activeSelf());
  EXPECT_TRUE(game().newJoint);
}

TEST_F(WashroomRepair, PluggedWiresStayPluggedAfterTheCountRefillsTheirList) {
  repairUpToTheWires();
  plugWire(1);
  plugWire(2);
  seconds(3.0f);
  // The refilled list holds both wires again, so its length cannot tell a plugged wire from a
  // loose one; the press below has to.
  ASSERT_EQ(game().transmitterWire.size(), 2u) << "refilled";
  ASSERT_FALSE(game().stop);
  const tt::Vec3 plugged = at(kPop + "TWire1");
  press(plugged);
  EXPECT_FALSE(game().selectedItem) << "a plugged wire is not taken again";
  moveTo(plugged + tt::Vec3{0.6f, -0.6f, 0});
  release();
  EXPECT_EQ(at(kPop + "TWire1"), plugged);
  EXPECT_TRUE(game().wireArea.empty());
}

TEST_F(Washroom, TheCountStopsAtTheFirstValueAtOrAboveTheTop) {
  struct Case {
    float top, step, shown;
  };
  // Counting from 0: 100 by 30 goes 30, 60, 90, 120 and stops above the top; 10 by 25 passes it on
  // the first step; 220 by 20 and 20 by 20 hit it exactly.
  const Case cases[] = {{220, 20, 220}, {100, 30, 120}, {10, 25, 25}, {20, 20, 20}};
  for (const Case& c : cases) {
    load(kScene);
    frames(2);
    // Set after each load, which brings back the scene's own values, and before the second wire
    // starts the count.
    game().maxVoltage = c.top;
    game().differenceToAdd = c.step;
    cleanAll();
    openRepair();
    repairUpToTheWires();
    plugWire(1);
    plugWire(2);
    seconds(4.0f);
    EXPECT_EQ(game().sum, c.shown) << c.top << " by " << c.step;
    EXPECT_TRUE(game().openValve);
  }
}

class WashroomTidying : public WashroomRepair {
 protected:
  void SetUp() override {
    // Leaves the repair pop-up already open, so the steps below begin with the valves and do not
    // tap the heater again.
    WashroomRepair::SetUp();
    repairUpToTheWires();
    plugWire(1);
    plugWire(2);
    seconds(3.0f);
    turnValves();
    seconds(1.2f);
    ASSERT_TRUE(game().placeObject);
  }
};

// Tidying, the hand carries a loose thing onto a free point; doing what it shows puts
// everything away, and then it taps the console and plays the germ game.
TEST_F(WashroomTidying, DoingWhatTheHandShowsTidiesUpAndThenItShowsTheGermGame) {
  for (int n = 0; n < 5; ++n) {
    // Asked anew for each thing, since the hand's next move depends on what is still loose and
    // which points are still free.
    const DemoHand::Move m = component<DemoHand>("HintCanvas/Hand").move();
    ASSERT_TRUE(m.from);
    ASSERT_EQ(m.from->path().rfind("Things/", 0), 0u) << handMove();
    drag(m.from->path(), m.to->transform().position());
    seconds(1.1f);
  }
  EXPECT_TRUE(game().objectsToPlace.empty());
  EXPECT_EQ(handMove(), "Room/Console > Room/Console");
  tap(at("Room/Console"));
  EXPECT_EQ(handMove(), "") << "the game's opening words";
  // Longer than the 5 seconds of the dialogue, so the run has begun and the hand has something to
  // point at.
  seconds(5.5f);
  const std::string arrow = handMove();
  EXPECT_TRUE(arrow == "GamePopUp/Canvas/RightButton > GamePopUp/Canvas/RightButton" ||
              arrow == "GamePopUp/Canvas/LeftButton > GamePopUp/Canvas/LeftButton")
      << arrow;
}

// The back key leaves the germ game in the middle of a run, as its home button leaves it at
// the end: pressed twice, one close, and the run does not come back to life.
TEST_F(WashroomTidying, TheBackKeyLeavesTheGermGameMidRun) {
  tidyAll();
  tap(at("Room/Console"));
  seconds(5.5f);
  ASSERT_TRUE(platform().minigameStart);
  platform().LeaveNow();
  // The second call comes before the pop-up has closed and must change nothing. The flag that
  // marks the game as left is clear again once it has closed, so a later visit can end in the same
  // way.
  platform().LeaveNow();
  EXPECT_FALSE(platform().minigameStart);
  seconds(1.2f);
  EXPECT_FALSE(object("GamePopUp").activeSelf());
  EXPECT_TRUE(game().tasks.empty()) << "the first leave finishes the stage";
  EXPECT_TRUE(object("Canvas/BackButton").activeSelf());
  EXPECT_FALSE(platform().left) << "it may be played again";
}

TEST_F(WashroomTidying, AThingDroppedWhereNoPlaceIsGoesBack) {
  const tt::Vec3 home = at("Things/Duck");
  press(home);
  EXPECT_TRUE(object("Hints/Shelf").activeSelf());
  moveTo({0, 1.0f, 0});
  release();
  EXPECT_EQ(at("Things/Duck"), home);
  EXPECT_FALSE(object("Hints/Shelf").activeSelf());
  EXPECT_EQ(game().objectsToPlace.size(), 5u);
}

TEST_F(WashroomTidying, AFullPlaceTakesNothingMoreAndLosesItsHint) {
  tt::GameObject& towel = object("Things/Towel");
  tt::GameObject& cup = object("Things/Cup");
  drag("Things/Towel", at("Room/Basket/P1"));
  seconds(1.1f);
  EXPECT_EQ(towel.transform().parent(), &object("Room/Basket/P1").transform());
  EXPECT_EQ(towel.transform().localScale().x, 0.8f);
  EXPECT_EQ(towel.getComponentInChildren<tt::SpriteRenderer>()->sortingLayerName, "Default_Layer");
  // Aimed at the point the towel already holds: the drop counts for the basket as a whole, which
  // gives its next free point.
  drag("Things/Cup", at("Room/Basket/P1"));
  seconds(1.1f);
  EXPECT_EQ(cup.transform().parent(), &object("Room/Basket/P2").transform())
      << "the next free point";
  // With both points taken the basket leaves the list together with its hint, which keeps the two
  // lists the same length.
  EXPECT_EQ(game().areaToPlaceObjects.size(), 1u);
  EXPECT_EQ(game().placingIndicators.size(), 1u);
  const tt::Vec3 home = at("Things/Duck");
  drag("Things/Duck", at("Room/Basket"));
  EXPECT_EQ(at("Things/Duck"), home);
  EXPECT_FALSE(game().stop);
}

TEST_F(WashroomTidying, APlaceWithNoFreePointIsNoPlaceAndTheGameGoesOn) {
  // A place still listed but with all its points taken (a scene whose list was not cut).
  game().areaToPlaceObjects.insert(game().areaToPlaceObjects.begin(),
                                   tt::Ref<tt::GameObject>(&object("Room/Basket")));
  // Detaching both points leaves the basket with none to offer. The insert above put it at the
  // front of the list, so the game meets it before the shelf, and the later drop on the shelf
  // shows that it does not block the places after it.
  object("Room/Basket/P1").transform().setParent(nullptr);
  object("Room/Basket/P2").transform().setParent(nullptr);
  tt::GameObject& cup = object("Things/Cup");
  const tt::Vec3 home = at("Things/Cup");
  drag("Things/Cup", at("Room/Basket"));
  EXPECT_EQ(at("Things/Cup"), home);
  EXPECT_FALSE(game().stop) << "later presses are heard";
  EXPECT_FALSE(game().selectedItem);
  drag("Things/Cup", at("Room/Shelf/P1"));
  seconds(1.1f);
  EXPECT_EQ(cup.transform().parent(), &object("Room/Shelf/P1").transform());
}

TEST_F(WashroomTidying, TheLastThingOpensTheGameWhichFinishesTheLevelTheFirstTimeItIsLeft) {
  tidyAll();
  EXPECT_TRUE(game().objectsToPlace.empty());
  EXPECT_TRUE(game().playMiniGame);
  EXPECT_TRUE(object("Hints/Console").activeSelf());
  EXPECT_EQ(game().tasks.size(), 1u);

  tap(at("Room/Console"));
  EXPECT_TRUE(object("GamePopUp").activeSelf());
  EXPECT_FALSE(object("Hints/Console").activeSelf());
  EXPECT_TRUE(platform().stop) << "its opening dialogue";
  EXPECT_FALSE(object("Canvas/BackButton").activeSelf()) << "the game's lives are there";
  tap(at("Tools/SoapBottle"));
  EXPECT_FALSE(game().selectedItem) << "the room is left alone while the game is open";
  // Left twice before the pop-up has closed (a door and an exit together): one close.
  platform().OnLeave.raise();
  // Raised again before the pop-up has closed, so the second event must not finish the stage or
  // report the level twice.
  platform().OnLeave.raise();
  seconds(1.2f);
  EXPECT_FALSE(object("GamePopUp").activeSelf());
  EXPECT_TRUE(game().tasks.empty());
  EXPECT_TRUE(object("Hints/Console").activeSelf());
  EXPECT_FALSE(tt::Input::multiTouchEnabled) << "one finger again in the room";
  EXPECT_TRUE(object("Canvas/BackButton").activeSelf());
  frames(2);
  EXPECT_TRUE(game().exit);
  EXPECT_FALSE(object("Canvas/HomeButton").activeSelf()) << "a second first";
  seconds(1.1f);
  EXPECT_TRUE(object("Canvas/HomeButton").activeSelf());
  EXPECT_TRUE(object("Canvas/LevelComplete").activeSelf());
  EXPECT_EQ(tt::Prefs::getInt("LevelPassed"), 4);
  EXPECT_EQ(reports("LevelCompleted"), std::vector<std::string>{kScene + " Completed"});

  // The game stays open to play again; leaving again changes nothing.
  playTheGame();
  EXPECT_TRUE(game().tasks.empty());
  EXPECT_EQ(reports("LevelCompleted").size(), 1u);
}

TEST_F(Washroom, WithNoCheersTheFinishedStagesPlayNoCheerAndGoOn) {
  // Emptied before any stage can finish, so the choice of a cheer meets an empty list; the fanfare
  // does not come from that list and still plays.
  SoundManager::instance->arrayOfCheerUps.clear();
  cleanAll();
  EXPECT_TRUE(game().repairGeyser);
  EXPECT_EQ(cheers(), 0);
  EXPECT_GE(clipPlays("audio/fanfare.wav"), 1);
}

TEST_F(Washroom, AFinishedStageCheersWithOneOfTheSoundServicesCheers) {
  cleanAll();
  // Three groups are finished but only one stage, so a single cheer is expected and not one for
  // each group.
  EXPECT_EQ(cheers(), 1);
}

TEST_F(Washroom, HintListsOfAnotherLengthAreReportedAtStartAndNothingBreaks) {
  using List = std::vector<tt::Ref<tt::GameObject>> WashroomScript::*;
  struct Case {
    // A pointer to member, so that one loop can shorten a different list of the script in each
    // case.
    List list;
    const char* line;
  };
  const Case cases[] = {
      {&WashroomScript::puddleIndicators, "3 puddles but 2 puddleIndicators"},
      {&WashroomScript::webIndicators, "2 webs but 1 webIndicators"},
      {&WashroomScript::dirtIndicators, "3 dirts but 2 dirtIndicators"},
      {&WashroomScript::placingIndicators, "2 areaToPlaceObjects but 1 placingIndicators"},
      {&WashroomScript::valveIndicators, "2 valves but 1 valveIndicators"},
      {&WashroomScript::wireIndicators, "2 transmitterWire but 1 wireIndicators"}};
  for (const Case& c : cases) {
    // Cleared for each case, so a matching line can only come from the load that follows.
    tt::Log::clearCapture();
    load(kScene);  // Start runs in the next frame: the lists are as the scene has them
    (game().*c.list).pop_back();
    frames(2);
    EXPECT_TRUE(logged(std::string("WashroomScript: ") + c.line)) << c.line;
  }
  // The puddle whose hint is missing is cleaned like the others.
  load(kScene);
  // Drops the last hint, the one at the third puddle's position, so cleaning that puddle looks for
  // a hint that is not there.
  game().puddleIndicators.pop_back();
  frames(2);
  almostClean({"Puddles/Puddle3"});
  press(at("Tools/mop"));
  moveTo(at("Puddles/Puddle3"));
  wiggle(6);
  release();
  EXPECT_EQ(game().puddles.size(), 2u);
  // The other two hints must remain: cleaning a puddle without a hint may not take away another
  // puddle's.
  EXPECT_TRUE(game().puddleIndicators.size() == 2u);
}

}  // namespace
}  // namespace minigame_test
