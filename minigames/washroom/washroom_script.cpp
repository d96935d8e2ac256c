/*
 * Runs the room as a chain of stages (cleaning, heater repair, tidying, germ game); a finished
 * stage takes the front name off `tasks`, and the empty list ends the room. Update() feeds the
 * primary pointer to the begin, move and end handlers: a press picks a piece up, a drag tests
 * contacts and runs the matching step, a release without a match sends the piece back.
 * `selectedItem` is the held piece, and `stop` refuses new presses while one is held or a step
 * animates. A successful step clears `selectedItem` at once but `stop` only when its animation
 * ends.
 */
#include "minigames/washroom/washroom_script.h"

#include <algorithm>
#include <cstdio>

#include "core/analytics_reporter.h"
#include "core/child_progress.h"
#include "core/game_manager.h"
#include "core/pointer.h"
#include "core/scene_flow.h"
#include "core/sound_manager.h"
#include "minigames/washroom/pop_up_game.h"
#include "minigames/washroom/washroom_objects.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprite_tweens.h"
#include "platform/services/prefs.h"
#include "platform/services/random.h"
#include "platform/transform.h"
#include "platform/tween.h"
#include "platform/ui/text.h"

static const tt::Registration<WashroomScript> kType("WashroomScript", [](tt::ComponentTable<
                                                                          WashroomScript>& t) {
  using W = WashroomScript;
  t.setting("mop", &W::mop, "the mop, which scrubs the puddles");
  t.setting("brush", &W::brush, "the brush, which scrubs the cobwebs");
  t.setting("sponge", &W::sponge, "the sponge, which scrubs the dirt once soaped");
  t.setting("mopCollider", &W::mopCollider, "the mop's head: what touches a puddle scrubs it");
  t.setting("brushCollider", &W::brushCollider, "the brush's head: what touches a web scrubs it");
  t.setting("soapBottle", &W::soapBottle, "the soap the sponge is dipped in before it scrubs");
  t.setting("squeezeSound", &W::squeezeSound, "played as the soap is squeezed onto the sponge");
  t.setting("soapPS", &W::soapPS, "bubbles played as the sponge is soaped");
  t.setting("puddles", &W::puddles, "the puddles to mop");
  t.setting("webs", &W::webs, "the cobwebs to brush");
  t.setting("dirts", &W::dirts, "the spots of dirt to scrub");
  t.setting("puddleIndicators", &W::puddleIndicators, "a hint mark for each puddle",
            "one per puddle, same order");
  t.setting("webIndicators", &W::webIndicators, "a hint mark for each web",
            "one per web, same order");
  t.setting("dirtIndicators", &W::dirtIndicators, "a hint mark for each spot of dirt",
            "one per spot, same order");
  t.setting("soapBottleIndicator", &W::soapBottleIndicator, "the hint mark on the soap");
  t.setting("NumberOfCleaningTask", &W::NumberOfCleaningTask,
            "how many cleaning groups end the first stage (puddles, webs, dirt)", "1..3");
  t.setting("objectsToPlace", &W::objectsToPlace, "the loose things to tidy away");
  t.setting("areaToPlaceObjects", &W::areaToPlaceObjects,
            "the places that take them (shelf, basket)");
  t.setting("placingIndicators", &W::placingIndicators, "hint marks on the places, one each",
            "same order as areaToPlaceObjects");
  t.setting("toRepairObject", &W::toRepairObject,
            "the broken heater: a tap opens its repair close-up");
  t.setting("repairObjectIndicator", &W::repairObjectIndicator, "the hint mark on the heater");
  t.setting("repairPopUp", &W::repairPopUp, "the repair close-up, inactive at start");
  t.setting("numText", &W::numText, "the voltage counter's text in the close-up");
  t.setting("minigameObject", &W::minigameObject, "the toy console: a tap opens the germ game");
  t.setting("minigameObjectIndicator", &W::minigameObjectIndicator, "the hint mark on the console");
  t.setting("minigamePopUp", &W::minigamePopUp, "the germ game's pop-up, inactive at start");
  t.setting("valveIndicators", &W::valveIndicators, "hint marks on the valves to close");
  // The order matters because the repair steps look only at entry 0 and erase it when the step is
  // done, which brings the next step's mark to the front.
  t.setting("repairingIndicators", &W::repairingIndicators,
            "hint marks for the broken joint, the new joint and the cable", "3, in that order");
  t.setting("wireIndicators", &W::wireIndicators, "hint marks on the transmitter wires' sockets");
  t.setting("completeSound", &W::completeSound, "played when a step is done");
  t.setting("endSound", &W::endSound, "played when the room is put right");
  t.setting("completePS", &W::completePS, "sparkles where a step was done");
  t.setting("endPS", &W::endPS, "sparkles when a stage ends");
  t.setting("levelEndPS", &W::levelEndPS, "the celebration when the room is put right");
  t.setting("button", &W::button, "the buttons shown when the room is done");
  t.setting("homeButton", &W::homeButton, "the home button");
  // The names are not compared with anything here; only their number counts. One is taken off the
  // front when cleaning ends, when the repair closes, when the last object is tidied and when the
  // game is left for the first time.
  t.setting("tasks", &W::tasks, "the stages left, in order; the first is the one under way",
            "names");
  t.setting("mopSound", &W::mopSound, "looped while the mop scrubs");
  t.setting("brushSound", &W::brushSound, "looped while the brush scrubs");
  t.setting("spongeSound", &W::spongeSound, "looped while the sponge scrubs");
  t.setting("hideWhenCleaned", &W::hideWhenCleaned,
            "hidden when the cleaning stage ends (the dirty room's looks)");
  t.setting("showWhenRepaired", &W::showWhenRepaired,
            "shown when the repair is done (the heater whole, warm light)");
  t.setting("hideWhenRepaired", &W::hideWhenRepaired,
            "hidden when the repair is done (the broken heater's looks)");
  t.setting("hideWhileGameOpen", &W::hideWhileGameOpen,
            "hidden while the germ game is open (the room's back button, under the game's lives)");
  t.setting("asidePosition", &W::asidePosition, "where a finished tool is put aside",
            "world position");
  t.setting("scrubPerUnit", &W::scrubPerUnit,
            "how much of a puddle, web or spot goes per unit its tool's head travels over it, "
            "however the finger pauses",
            "share per world unit");
  t.setting("valve", &W::valve, "the valves to close, then open again");
  // A turned valve is erased from `valve`, so the list is empty after the closing pass.
  // resetValue() copies this one back before the opening pass.
  t.setting("valveR", &W::valveR,
            "the valves, again: the list valve goes back to for the second pass");
  t.setting("valveIndicatorsR", &W::valveIndicatorsR, "the valves' hint marks for the second pass");
  t.setting("valveSound", &W::valveSound, "played as a valve turns");
  t.setting("waterPS", &W::waterPS,
            "water dripping from the broken joint until the valves are closed");
  t.setting("brokenJoint", &W::brokenJoint, "the broken joint: a tap sends it away");
  t.setting("newJoint", &W::newJoint, "the new joint to drag into place");
  t.setting("newJointArea", &W::newJointArea, "where the new joint goes");
  t.setting("wire", &W::wire, "the loose cable, dragged up or down to its joint");
  t.setting("wireCollider", &W::wireCollider, "the cable's end that must touch its joint");
  t.setting("wireJoint", &W::wireJoint, "where the cable plugs in");
  t.setting("leftWire", &W::leftWire, "the loose cable's picture, hidden once plugged");
  t.setting("connectedWire", &W::connectedWire, "the plugged cable's picture, shown once plugged");
  t.setting("minY", &W::minY, "lowest the cable can be dragged", "world y");
  t.setting("maxY", &W::maxY, "highest the cable can be dragged", "world y");
  t.setting("transmitterWire", &W::transmitterWire, "the two transmitter wires to plug in", "2");
  t.setting("transmitterWireR", &W::transmitterWireR,
            "the two wires again: the list transmitterWire goes back to", "2");
  t.setting("transmitterWireCollider", &W::transmitterWireCollider,
            "the wires' plugs that must touch their sockets");
  // A plug finds its socket, its collider and its mark through the one index noted at the press,
  // and all these entries are erased together once it is in.
  t.setting("wireArea", &W::wireArea, "the wires' sockets", "same order as transmitterWire");
  t.setting("transMinX", &W::transMinX, "left edge of where a transmitter wire can be dragged",
            "world x");
  t.setting("transMaxX", &W::transMaxX, "right edge of where a transmitter wire can be dragged",
            "world x");
  t.setting("transMinY", &W::transMinY, "bottom edge of where a transmitter wire can be dragged",
            "world y");
  t.setting("transMaxY", &W::transMaxY, "top edge of where a transmitter wire can be dragged",
            "world y");
  t.setting("maxVoltage", &W::maxVoltage, "where the voltage counter stops", "volts");
  // The first step is added as the last wire is plugged in, the others one delayTime apart. With a
  // step of 20 and a maxVoltage of 60 the text shows 20 at once, then 40 and 60 after two waits.
  t.setting("differenceToAdd", &W::differenceToAdd, "how much the counter goes up each step",
            "volts, > 0");
  t.setting("delayTime", &W::delayTime, "time between the counter's steps", "s");
  // The joint leaves in two moves: first straight to this height at its own x, then sideways to
  // jointOutX at the same height.
  t.setting("jointOutY", &W::jointOutY, "the height the broken joint leaves by", "world y");
  t.setting("jointOutX", &W::jointOutX, "where the broken joint leaves to", "world x");
  t.setting("newJointStart", &W::newJointStart, "where the new joint waits", "world position");
  t.setting("transmitterWireStart", &W::transmitterWireStart,
            "where the two transmitter wires wait to be plugged", "world positions, 2");
  t.setting("transmitterWireRestY", &W::transmitterWireRestY,
            "the height the wires rest at after the count", "world y");
  t.setting("voltagePSPosition", &W::voltagePSPosition, "where the counter's effect plays",
            "world position");
  t.state("selectedItem", &W::selectedItem);
  t.state("previousPosition", &W::previousPosition);
  t.state("location", &W::location);
  t.state("lastPosition", &W::lastPosition);
  t.state("stop", &W::stop);
  t.state("popUp", &W::popUp);
  t.state("popUpOn", &W::popUpOn);
  t.state("cleaningCounter", &W::cleaningCounter);
  t.state("putSoap", &W::putSoap);
  t.state("repairGeyser", &W::repairGeyser);
  t.state("placeObject", &W::placeObject);
  t.state("playMiniGame", &W::playMiniGame);
  t.state("exit", &W::exit);
  t.state("sum", &W::sum);
  t.state("openValve", &W::openValve);
  t.state("index", &W::index);
  t.state("plugWires", &W::plugWires);
  t.state("scrubLoopOn", &W::scrubLoopOn);
  t.op("PlayAgain", &W::PlayAgain);
});

using namespace washroom;

namespace {

constexpr const char* kLevelPassedKey = "LevelPassed";
constexpr int kLevelPassedValue = 4;
// Frames of drag without scrubbing after which the scrubbing sound stops.
constexpr int kScrubSoundGrace = 8;

// Serves the analytics reports and PlayAgain(), which hands the same name to SceneFlow.
std::string activeSceneName() {
  return tt::Engine::current().activeScene().name();
}

}  // namespace

// A clip left unset or a scene without the sound service plays nothing, so callers pass their
// sound settings on without testing them.
void WashroomScript::PlayEffect(const std::shared_ptr<tt::AudioClip>& clip) {
  if (clip && SoundManager::instance) SoundManager::instance->PlayEffect(clip);
}

// The flag is cleared even when there is no sound service; Scrub() reads it to decide whether a
// loop has to be started.
void WashroomScript::StopScrubLoop() {
  scrubLoopOn = false;
  if (SoundManager::instance) SoundManager::instance->StopLoop();
}

// Puts the working flags back, checks the lists and subscribes to the game's leave event.
void WashroomScript::Start() {
  stop = false;
  tt::Input::multiTouchEnabled = false;
  GameManager::isBannerHide = true;
  exit = putSoap = openValve = popUpOn = repairGeyser = false;
  plugWires = false;
  sum = 0;
  CheckLists();
  if (minigamePopUp) {
    // The search includes inactive objects, since the pop-up is not shown yet when the room
    // starts.
    game_ = minigamePopUp->getComponentInChildren<PopUpGame>(true);
    if (game_) {
      // Calls go through the raw pointer; this reference to the same component is tested beside it
      // wherever the game is used later.
      gameRef_ = tt::Ref<tt::Component>(game_);
      game_->OnLeave.add(this, &WashroomScript::OnMinigameLeft);
    } else {
      tt::Log::error("WashroomScript: the game pop-up holds no game; the last stage cannot open");
    }
  }
  AnalyticsReporter::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::GameScene,
                                 activeSceneName());
}

// Undoes the subscription made in Start(), so the game does not keep a handler to a room that is
// gone.
void WashroomScript::OnDestroy() {
  if (game_ && gameRef_) game_->OnLeave.remove(this, &WashroomScript::OnMinigameLeft);
}

// The hint marks go one to one with their items, and the transmitter wires' lists with each
// other: a list of another length would hide the wrong mark or none. Said once, at start;
// the marks are then looked up only where they exist.
void WashroomScript::CheckLists() {
  // Compares two lengths and logs a difference; it changes neither list, and the room goes on with
  // what it has.
  auto check = [](const Objects& items, const Objects& marks, const char* itemName,
                  const char* markName) {
    if (items.size() == marks.size()) return;
    tt::Log::error("WashroomScript: " + std::to_string(items.size()) + " " + itemName + " but " +
                   std::to_string(marks.size()) + " " + markName);
  };
  check(puddles, puddleIndicators, "puddles", "puddleIndicators");
  check(webs, webIndicators, "webs", "webIndicators");
  check(dirts, dirtIndicators, "dirts", "dirtIndicators");
  check(areaToPlaceObjects, placingIndicators, "areaToPlaceObjects", "placingIndicators");
  check(valve, valveIndicators, "valves", "valveIndicators");
  check(valveR, valveIndicatorsR, "valveR", "valveIndicatorsR");
  check(transmitterWire, wireIndicators, "transmitterWire", "wireIndicators");
  check(transmitterWire, transmitterWireCollider, "transmitterWire", "transmitterWireCollider");
  check(transmitterWire, wireArea, "transmitterWire", "wireArea");
  if (transmitterWire.size() < 2 || transmitterWireR.size() < 2)
    tt::Log::error("WashroomScript: the repair needs two transmitter wires");
  if (repairingIndicators.size() != 3)
    tt::Log::error("WashroomScript: " + std::to_string(repairingIndicators.size()) +
                   " repairingIndicators but 3 steps (broken joint, new joint, cable)");
}

// While a pop-up is open the function returns before the end-of-room test. So the last stage,
// taken off in ExitPopUp(), is noticed only after that sequence has also cleared `popUp`.
void WashroomScript::Update() {
  if (popUp) {
    // The repair pop-up takes the pointer; the game pop-up runs itself.
    if (repairPopUp && popUp->name() == repairPopUp->name()) DispatchPointer();
    return;
  }
  DispatchPointer();
  // `exit` makes this run once, although `tasks` stays empty on the frames that follow. `stop`
  // holds presses back until nextScene() has shown the buttons.
  if (!exit && tasks.empty()) {
    stop = true;
    exit = true;
    LevelComplete();
    startSequence(nextScene());
  }
}

// Handles one phase per frame, a press before a release before a hold. A press that the UI takes
// selects nothing, so the hold and release that follow it find no `selectedItem` and return.
void WashroomScript::DispatchPointer() {
  // The pause panel and a scene change take every press.
  if (GameManager::gamePaused || SceneFlow::leaving()) return;
  const PointerPhase pointer = primaryPointerPhase();
  if (pointer.down) {
    // A press on a button (settings, back) is the button's.
    if (!uiTakesPrimaryPointer()) OnTouchBegin();
  } else if (pointer.up) {
    OnTouchEnded();
  } else if (pointer.held) {
    OnTouchMoved();
  }
}

// Common start of a drag, in the room and in the repair pop-up. The animator goes off so that it
// does not move the piece against the finger; whoever ends the drag has to switch it on again if
// the piece is to go on animating.
void WashroomScript::PickUp(tt::GameObject* item, const char* layer) {
  stop = true;
  selectedItem = item;
  setAnimatorEnabled(item, false);
  PlayEffect(SoundManager::instance ? SoundManager::instance->buttonClick : nullptr);
  setSortingLayer(item, layer);
  // Taken before the mop or brush jumps to the finger, so a release returns the tool to its
  // resting place and not to the shifted one.
  previousPosition = item->transform().position();
  // The tool's head comes under the finger at once.
  if (item == mop.get() || item == brush.get())
    item->transform().setPosition(heldAt(item, location));
  // Taken after that jump, so the jump itself does not count as scrubbing travel.
  lastPosition = item->transform().position();
  framesSinceScrub = 0;
}

// Turns the press into a world point on the z = 0 plane and keeps it in `location`, which PickUp()
// and the repair pop-up's handler read.
void WashroomScript::OnTouchBegin() {
  tt::Camera* camera = tt::Camera::main();
  if (!camera) return;
  location = camera->screenToWorldPoint(primaryPointerPosition());
  location.z = 0;
  if (stop) return;
  // With a pop-up open the room's own objects are not tested, even where they lie under the
  // finger.
  if (popUpOn) {
    if (repairPopUp && popUp && popUp->name() == repairPopUp->name()) BeginInRepairPopUp();
    return;
  }
  // Independent checks: each one that matches acts.
  if (mop && containsPoint(mop.get(), location)) {
    setAllActive(puddleIndicators, true);
    PickUp(mop.get(), kDragLayer);
  }
  if (brush && containsPoint(brush.get(), location)) {
    setAllActive(webIndicators, true);
    PickUp(brush.get(), kDragLayer);
  }
  if (sponge && containsPoint(sponge.get(), location)) {
    // A dry sponge points the child to the soap, a soaped one to the dirt.
    if (putSoap)
      setAllActive(dirtIndicators, true);
    else
      setActive(soapBottleIndicator.get(), true);
    PickUp(sponge.get(), kDragLayer);
  }
  // `placeObject` is set when the repair closes, so loose things cannot be picked up earlier.
  // Where several overlap, the first in list order is taken.
  if (!objectsToPlace.empty() && placeObject) {
    for (const auto& item : objectsToPlace) {
      if (!containsPoint(item.get(), location)) continue;
      setAllActive(placingIndicators, true);
      PickUp(item.get(), kDragLayer);
      break;
    }
  }
  // `repairGeyser` is true only between the end of cleaning and the end of the repair.
  if (toRepairObject && repairGeyser && containsPoint(toRepairObject.get(), location))
    OpenRepairPopUp();
  // `playMiniGame` is set when the last object is tidied and not cleared afterwards, which lets
  // the game be opened again after a leave.
  if (minigameObject && playMiniGame && containsPoint(minigameObject.get(), location))
    OpenMinigamePopUp();
}

// Offers a move for tidying and, through repairMove(), for the repair pop-up. It answers false
// during cleaning, while `stop` is set, once the room is over and while the game pop-up is open.
bool WashroomScript::demoMove(tt::GameObject*& from, tt::GameObject*& to) const {
  if (stop || exit) return false;
  if (popUp) return repairPopUp && popUp.get() == repairPopUp.get() && repairMove(from, to);
  if (!placeObject || objectsToPlace.empty() || !objectsToPlace.front()) return false;
  // A point counts as free while it has no child, the same test as in Tidy(), so the hand is sent
  // to a spot that a drop can really fill.
  for (const auto& place : areaToPlaceObjects) {
    if (!place) continue;
    for (tt::Transform* point : place->transform().children())
      if (point->childCount() == 0) {
        from = objectsToPlace.front().get();
        to = &point->gameObject();
        return true;
      }
  }
  return false;
}

// Leaves `stop` clear, unlike the opening of the game: the very next press must reach the valves,
// by way of `popUpOn` in OnTouchBegin().
void WashroomScript::OpenRepairPopUp() {
  setActive(repairObjectIndicator.get(), false);
  PlayEffect(SoundManager::instance ? SoundManager::instance->buttonClick : nullptr);
  setActive(repairPopUp.get(), true);
  popUpOn = true;
  popUp = repairPopUp;
  setActive(numText.get(), true);
  setAllActive(valveIndicators, true);
}

void WashroomScript::OpenMinigamePopUp() {
  if (!game_ || !gameRef_) return;  // said at start; the room stays as it is
  setActive(minigameObjectIndicator.get(), false);
  PlayEffect(SoundManager::instance ? SoundManager::instance->buttonClick : nullptr);
  // The pop-up is shown before Open() is called, because the game's component runs only while its
  // object is active.
  setActive(minigamePopUp.get(), true);
  setAllActive(hideWhileGameOpen, false);
  // Set before Open(), since OnMinigameLeft() ignores a leave unless `popUp` is the game's pop-up.
  popUp = minigamePopUp;
  popUpOn = true;
  stop = true;
  game_->Open();
}

// Handler of the game's OnLeave. It does not close the game itself but starts ExitPopUp(), which
// calls Close() after its 1 s wait.
void WashroomScript::OnMinigameLeft() {
  // One close per open pop-up, however often the game says so.
  if (!popUp || !minigamePopUp || popUp.get() != minigamePopUp.get() || closing_) return;
  // Stays true through the wait in ExitPopUp(), so a second leave raised meanwhile starts no
  // second closing.
  closing_ = true;
  startSequence(ExitPopUp());
}

// Moves the held piece, then tests contacts for its kind. Kinds are told apart by object names
// ("wire", "mop", "brush", "sponge", "new joint"), the tag "transWire" and list membership, so
// renaming one of these scene objects cuts it off from its step.
void WashroomScript::OnTouchMoved() {
  if (!selectedItem) return;
  tt::Camera* camera = tt::Camera::main();
  if (!camera) return;
  location = camera->screenToWorldPoint(primaryPointerPosition());
  location.z = 0;
  tt::GameObject* item = selectedItem.get();
  tt::Transform& t = item->transform();

  // The cable keeps its own x and follows the finger in y only: with minY -2 and maxY 1, a finger
  // at y 3 leaves it at 1. Transmitter wires are held inside a rectangle, and other pieces follow
  // freely.
  if (item->name() == "wire")
    t.setPosition({t.position().x, std::clamp(location.y, minY, maxY), 0});
  else if (item->compareTag("transWire"))
    t.setPosition({std::clamp(location.x, transMinX, transMaxX),
                   std::clamp(location.y, transMinY, transMaxY), 0});
  else
    t.setPosition(heldAt(item, location));

  // Runs before the test for movement so that a finger held still also silences the loop. Scrub()
  // puts the count back to 0, so with a grace of 8 the sound stops on the ninth frame without
  // scrubbing.
  if (++framesSinceScrub > kScrubSoundGrace && scrubLoopOn) StopScrubLoop();
  // A piece that has not moved touches nothing new, so the contact tests are skipped.
  if (t.position() == lastPosition) return;
  // Scrubbing counts the way travelled: a finger that pauses loses nothing.
  const float travelled = (t.position() - lastPosition).length();
  lastPosition = t.position();

  // Scrub() and the other steps return true when they have ended the drag. `selectedItem` is then
  // already empty or about to be cleared, and the rest of the move must not go on with it.
  if (item->name() == "mop") {
    if (Scrub(puddles, puddleIndicators, mopCollider.get(), travelled)) {
      FinishCleaningGroup(mop, false);
      return;
    }
  } else if (item->name() == "brush") {
    if (Scrub(webs, webIndicators, brushCollider.get(), travelled)) {
      FinishCleaningGroup(brush, false);
      return;
    }
  } else if (item->name() == "sponge") {
    // Until it is soaped the sponge reacts only to the bottle. Afterwards it scrubs with its own
    // collider, having no separate head as the mop and brush do.
    if (!putSoap) {
      if (touching(soapBottle.get(), item)) SoapSponge();
    } else if (Scrub(dirts, dirtIndicators, item, travelled)) {
      FinishCleaningGroup(sponge, true);
    }
    return;
  } else if (indexOf(objectsToPlace, item) >= 0) {
    // False means that no place with a free point is touched yet; the piece simply stays under the
    // finger.
    if (Tidy(item)) return;
  } else if (item->name() == "new joint") {
    if (FitNewJoint()) return;
  } else if (item->name() == "wire") {
    if (ConnectCable()) return;
  } else if (indexOf(transmitterWire, item) >= 0) {
    if (PlugTransmitterWire(item)) return;
  }
}

// Gives the position that puts the tool's head, not its centre, under the finger. With the mop at
// (2, 1), its head at (1.5, 0) and the finger at (4, 3), the offset is (0.5, 1), so the mop goes
// to (4.5, 4) and its head lands on (4, 3). Items without a head go to the finger itself.
tt::Vec3 WashroomScript::heldAt(tt::GameObject* item, tt::Vec3 finger) const {
  tt::GameObject* head = item == mop.get()     ? mopCollider.get()
                         : item == brush.get() ? brushCollider.get()
                                               : nullptr;
  tt::Vec3 at{finger.x, finger.y, 0};
  if (head) at = at + (item->transform().position() - head->transform().position());
  at.z = 0;
  return at;
}

// Scrubs the group's items under `head`; true when the group is now clean.
bool WashroomScript::Scrub(Objects& group, Objects& indicators, tt::GameObject* head,
                           float travelled) {
  // Stays false when nothing under the head could be scrubbed; then neither the progress nor the
  // sound is touched.
  bool scrubbed = false;
  for (size_t i = 0; i < group.size(); ++i) {
    tt::GameObject* dirt = group[i].get();
    // A disabled collider takes an item out of play. The dirt's colliders are switched on by
    // halt() after the soaping, and a cleaned item's collider is switched off below.
    if (!dirt || !colliderEnabled(dirt) || !touching(dirt, head)) continue;
    auto* look = dirt->getComponent<tt::SpriteRenderer>();
    if (!look) continue;
    scrubbed = true;
    // Alpha is the dirt that is left. With scrubPerUnit 0.5 and moves of 0.5 units, a spot goes 1,
    // 0.75, 0.5, 0.25, 0 and is clean on the fourth move. Items touched together each lose the
    // full amount.
    look->color.a -= travelled * scrubPerUnit;
    if (look->color.a > 0) continue;
    // Clean: it stays in the room, fully transparent. The walk goes on at the next index,
    // so the item after it is first looked at on a later frame.
    const tt::Vec3 where = dirt->transform().position();
    eraseAt(group, i);
    setColliderEnabled(dirt, false);
    setActive(at(indicators, i), false);
    // Erased at the same index as the item, or later items would be paired with the wrong marks.
    eraseAt(indicators, i);
    // Clears the flag too, so if other items remain the block below starts the loop afresh in this
    // same call. For the last item the function returns first and the sound stays off.
    StopScrubLoop();
    playAt(completePS.get(), where);
    PlayEffect(completeSound);
    if (group.empty()) return true;
  }
  if (scrubbed) {
    ChildProgress::made();
    framesSinceScrub = 0;
    if (!scrubLoopOn && SoundManager::instance) {
      const std::string& name = selectedItem ? selectedItem->name() : std::string();
      // The loop is chosen by the held tool's name; a name other than "mop" or "brush" gets the
      // sponge's sound.
      const auto& sound = name == "mop" ? mopSound : name == "brush" ? brushSound : spongeSound;
      if (sound) {
        SoundManager::instance->PlayLoop(sound);
        scrubLoopOn = true;
      }
    }
  }
  return false;
}

// Called from the drag when a group's last item is clean. `tool` must be one of the component's
// own members, because its address is kept until the tool has slid aside.
void WashroomScript::FinishCleaningGroup(tt::Ref<tt::GameObject>& tool, bool isSponge) {
  // Cleared first, so the finger's release finds nothing held and does not pull the tool back to
  // where it was picked up.
  selectedItem = {};
  StopScrubLoop();
  // Groups may be finished in any order. With NumberOfCleaningTask at 3, the first two only put
  // their tool away, and the third ends the stage and opens the repair.
  if (++cleaningCounter == NumberOfCleaningTask) {
    cleaningCounter = 0;
    TaskComplete();
    if (!tasks.empty()) tasks.erase(tasks.begin());
    // Objects with a sprite fade out for 1 s before they are switched off; the others are switched
    // off at once. The callback holds its own copy of the reference, since the loop variable is
    // gone by then.
    for (const auto& g : hideWhenCleaned) {
      if (!g) continue;
      if (auto* look = g->getComponent<tt::SpriteRenderer>()) {
        tt::tween::fade(*look, 0, 1.0f).onComplete([g] {
          if (g) g->setActive(false);
        });
      } else {
        g->setActive(false);
      }
    }
    activateRepairIndicator();
  }
  // The soap has no further use once the dirt is gone, so the bottle slides aside along with the
  // sponge.
  if (isSponge) {
    putSoap = false;
    if (soapBottle) tt::tween::move(soapBottle->transform(), asidePosition, 1.0f);
  }
  tt::GameObject* g = tool.get();
  if (!g) return;
  // Emptying the member through this pointer is what retires the tool: OnTouchBegin() tests the
  // member first and no longer finds anything to pick up.
  tt::Ref<tt::GameObject>* field = &tool;
  tt::tween::move(g->transform(), asidePosition, 1.0f)
      .onComplete([this, field, used = tt::Ref<tt::GameObject>(g)] {
        setSortingLayer(used.get(), kDefaultLayer);
        *field = {};
        // `stop` has been true since the tool was picked up, so no other piece can be taken while
        // this one slides away.
        stop = false;
      });
}

// The mark only shows the way; `repairGeyser` is what makes a tap on the heater count.
void WashroomScript::activateRepairIndicator() {
  setActive(repairObjectIndicator.get(), true);
  repairGeyser = true;
}

// Ends the drag and plays the soaping: 0.6 s to the bottle, 0.5 s to tilt it, then halt(). The
// caller has just found sponge and bottle touching, so both exist here. `stop` stays set until the
// last step of halt().
void WashroomScript::SoapSponge() {
  ChildProgress::made();
  tt::GameObject* s = sponge.get();
  tt::GameObject* bottle = soapBottle.get();
  setActive(soapBottleIndicator.get(), false);
  selectedItem = {};
  setSortingLayer(s, kDefaultLayer);
  const tt::Vec3 b = bottle->transform().position();
  // The sponge is parked just beside the bottle, for a bottle at x 2 at x 2.35. It stays there, so
  // this becomes its resting place for the next drag.
  tt::tween::move(s->transform(), {b.x + 0.35f, b.y, 0}, 0.6f).onComplete([this] {
    if (!soapBottle) return;
    tt::tween::rotate(soapBottle->transform(), {0, 0, -27}, 0.5f).onComplete([this] {
      PlayEffect(squeezeSound);
      if (soapPS) soapPS->Play();
      startSequence(halt());
    });
  });
}

// Second half of the soaping: the bubbles run 1.5 s, and after another 0.5 s the bottle turns
// back. Only at the end of that turn can the sponge be used.
tt::Sequence WashroomScript::halt() {
  co_await tt::Wait(1.5f);
  if (soapPS) soapPS->Stop();
  co_await tt::Wait(0.5f);
  if (!soapBottle) co_return;
  tt::tween::rotate(soapBottle->transform(), {0, 0, 27}, 0.5f).onComplete([this] {
    // PickUp() switched this animator off, and the release could not restore it because
    // SoapSponge() had already emptied `selectedItem`.
    setAnimatorEnabled(sponge.get(), true);
    // Scrub() skips spots whose collider is off, so without this the soaped sponge would pass over
    // them.
    for (const auto& d : dirts) setColliderEnabled(d.get(), true);
    stop = false;
    putSoap = true;
  });
}

// The first place the item touches that still has a free point takes it. A place whose
// points are all taken counts as no place: the drag goes on and a release sends the item
// back, so the game can always be finished.
bool WashroomScript::Tidy(tt::GameObject* item) {
  for (const auto& placeRef : areaToPlaceObjects) {
    tt::GameObject* place = placeRef.get();
    if (!place || !touching(place, item)) continue;
    // Children are tried in order, so a place fills from its first point to its last.
    tt::Transform* point = nullptr;
    for (tt::Transform* child : place->transform().children())
      if (child->childCount() == 0) {
        point = child;
        break;
      }
    if (!point) continue;

    // The release will now leave the item alone. `stop` remains set until the item has landed, so
    // the chosen point cannot be given to a second item meanwhile.
    selectedItem = {};
    ChildProgress::made();
    setAllActive(placingIndicators, false);
    item->transform().setRotation(tt::Quat::identity());
    tt::tween::scale(item->transform(), 0.8f, 1.0f);
    tt::tween::move(item->transform(), point->position(), 0.5f)
        .onComplete([this, used = tt::Ref<tt::GameObject>(item),
                     spot = tt::Ref<tt::GameObject>(&point->gameObject()),
                     where = tt::Ref<tt::GameObject>(place)] {
          tt::GameObject* g = used.get();
          tt::GameObject* p = spot.get();
          if (!g || !p) return;
          // Becoming a child of the point is the only record that the point is taken; both Tidy()
          // and demoMove() read it back as childCount().
          g->transform().setParent(&p->transform());
          g->transform().setPosition(p->transform().position());
          eraseAt(objectsToPlace, static_cast<size_t>(std::max(0, indexOf(objectsToPlace, g))));
          setSortingLayer(g, kDefaultLayer);
          playAt(completePS.get(), p->transform().position());
          PlayEffect(completeSound);
          tt::GameObject* area = where.get();
          // Points fill in order, so an item on the last child means that the place is full. With
          // three points the third item drops the place and its mark from their lists, and the
          // mark no longer lights up.
          if (area && area->transform().childCount() > 0 &&
              area->transform().child(area->transform().childCount() - 1) == &p->transform()) {
            const int i = indexOf(areaToPlaceObjects, area);
            if (i >= 0) {
              eraseAt(areaToPlaceObjects, static_cast<size_t>(i));
              eraseAt(placingIndicators, static_cast<size_t>(i));
            }
          }
          // The last object ends the tidying stage and opens the game: `playMiniGame` lets a tap
          // on the console count.
          if (objectsToPlace.empty()) {
            TaskComplete();
            if (!tasks.empty()) tasks.erase(tasks.begin());
            setActive(minigameObjectIndicator.get(), true);
            playMiniGame = true;
          }
          stop = false;
        });
    return true;
  }
  return false;
}

// Undoes a drag that led to no step. After a successful step `selectedItem` is already empty, so
// this returns early and leaves `stop` to that step's animation.
void WashroomScript::OnTouchEnded() {
  tt::GameObject* item = selectedItem.get();
  if (popUpOn) {
    if (!(repairPopUp && popUp && popUp->name() == repairPopUp->name() && item)) return;
    ReleaseInRepairPopUp();
  } else {
    if (!item) return;
    item->transform().setPosition(previousPosition);
    // The marks are switched off without asking which piece was held; those already off are not
    // affected.
    setAllActive(puddleIndicators, false);
    setAllActive(dirtIndicators, false);
    setAllActive(webIndicators, false);
    setAllActive(placingIndicators, false);
    setAllActive(repairingIndicators, false);
    setActive(soapBottleIndicator.get(), false);
    setSortingLayer(item, kDefaultLayer);
  }
  setAnimatorEnabled(item, true);
  StopScrubLoop();
  stop = false;
  // Cleared last because ReleaseInRepairPopUp() reads the held piece from this member.
  selectedItem = {};
}

// Sounds and sparkles only: the callers take the stage off `tasks` themselves. It therefore also
// runs when the game is left again and no stage ends.
void WashroomScript::TaskComplete() {
  PlayEffect(endSound);
  if (endPS) endPS->Play();
  PlayCheer();
}

// One of the sound service's cheers, chosen at random; none when it has none.
void WashroomScript::PlayCheer() {
  SoundManager* sound = SoundManager::instance.get();
  if (!sound || sound->arrayOfCheerUps.empty()) return;
  const int n = static_cast<int>(sound->arrayOfCheerUps.size());
  PlayEffect(sound->arrayOfCheerUps[static_cast<size_t>(tt::Random::range(0, n))]);
}

// Called once, from the `exit` branch of Update(). It uses the room's own effect in place of the
// one for a stage.
void WashroomScript::LevelComplete() {
  PlayEffect(endSound);
  if (levelEndPS) levelEndPS->Play();
  PlayCheer();
  AnalyticsReporter::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::LevelCompleted,
                                 activeSceneName() + " Completed");
}

// Loads no scene: it waits 1 s, stores the progress value and shows the buttons. `exit` stays
// true, so clearing `stop` makes the room usable again without a second celebration.
tt::Sequence WashroomScript::nextScene() {
  co_await tt::Wait(1.0f);
  tt::Prefs::setInt(kLevelPassedKey, kLevelPassedValue);
  stop = false;
  setActive(button.get(), true);
  setActive(homeButton.get(), true);
}

// Starts the room over by leaving for the scene that is already active. Presses during a scene
// change are ignored, and the buttons are hidden so that they cannot be pressed again.
void WashroomScript::PlayAgain() {
  if (SceneFlow::leaving()) return;
  setActive(button.get(), false);
  setActive(homeButton.get(), false);
  startSequence(SceneFlow::LeaveDirect(activeSceneName()));
}

// Closes whichever pop-up is open, after the last valve has been opened or the game has been left.
// `stop` is set all through the wait, so presses do nothing until the closing is done.
tt::Sequence WashroomScript::ExitPopUp() {
  TaskComplete();
  co_await tt::Wait(1.0f);
  // Read after the wait; `popUp` is cleared only at the end of this sequence, so it still names
  // the pop-up being closed.
  const bool repair = repairPopUp && popUp && popUp->name() == repairPopUp->name();
  if (repair) {
    setActive(numText.get(), false);
    if (toRepairObject)
      if (tt::Collider2D* c = toRepairObject->getComponent<tt::Collider2D>())
        tt::Engine::current().destroy(c);
    // The heater can no longer be tapped: its gate is shut, its collider destroyed and the
    // reference dropped.
    repairGeyser = false;
    // Opens the tidying stage; the animators switched on below set the loose objects moving.
    placeObject = true;
    toRepairObject = {};
    for (const auto& g : objectsToPlace) setAnimatorEnabled(g.get(), true);
    if (!tasks.empty()) tasks.erase(tasks.begin());
    setAllActive(hideWhenRepaired, false);
    setAllActive(showWhenRepaired, true);
  } else {
    // Close() is true for the first leave only, so replaying the game does not take another stage
    // off. It is called while the pop-up is still shown.
    const bool first = game_ && gameRef_ && game_->Close();
    setActive(minigameObjectIndicator.get(), true);
    setAllActive(hideWhileGameOpen, true);
    if (first && !tasks.empty()) tasks.erase(tasks.begin());
  }
  // The pop-up is hidden through `popUp` before that reference is dropped. With it empty, Update()
  // returns to the room and, if no stage is left, ends it.
  setActive(popUp.get(), false);
  popUp = {};
  popUpOn = false;
  stop = false;
  // Allows the next closing: the game can be opened and left again later.
  closing_ = false;
}
