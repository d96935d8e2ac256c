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

static const tt::Registration<WashroomScript> kType(
    "WashroomScript", [](tt::ComponentTable<WashroomScript>& t) {
      using W = WashroomScript;
      t.setting("mop", &W::mop);
      t.setting("brush", &W::brush);
      t.setting("sponge", &W::sponge);
      t.setting("mopCollider", &W::mopCollider);
      t.setting("brushCollider", &W::brushCollider);
      t.setting("soapBottle", &W::soapBottle);
      t.setting("squeezeSound", &W::squeezeSound);
      t.setting("soapPS", &W::soapPS);
      t.setting("puddles", &W::puddles);
      t.setting("webs", &W::webs);
      t.setting("dirts", &W::dirts);
      t.setting("puddleIndicators", &W::puddleIndicators);
      t.setting("webIndicators", &W::webIndicators);
      t.setting("dirtIndicators", &W::dirtIndicators);
      t.setting("soapBottleIndicator", &W::soapBottleIndicator);
      t.setting("NumberOfCleaningTask", &W::NumberOfCleaningTask);
      t.setting("objectsToPlace", &W::objectsToPlace);
      t.setting("areaToPlaceObjects", &W::areaToPlaceObjects);
      t.setting("placingIndicators", &W::placingIndicators);
      t.setting("toRepairObject", &W::toRepairObject);
      t.setting("repairObjectIndicator", &W::repairObjectIndicator);
      t.setting("repairPopUp", &W::repairPopUp);
      t.setting("numText", &W::numText);
      t.setting("minigameObject", &W::minigameObject);
      t.setting("minigameObjectIndicator", &W::minigameObjectIndicator);
      t.setting("minigamePopUp", &W::minigamePopUp);
      t.setting("valveIndicators", &W::valveIndicators);
      t.setting("repairingIndicators", &W::repairingIndicators);
      t.setting("wireIndicators", &W::wireIndicators);
      t.setting("completeSound", &W::completeSound);
      t.setting("endSound", &W::endSound);
      t.setting("completePS", &W::completePS);
      t.setting("endPS", &W::endPS);
      t.setting("levelEndPS", &W::levelEndPS);
      t.setting("button", &W::button);
      t.setting("homeButton", &W::homeButton);
      t.setting("tasks", &W::tasks);
      t.setting("mopSound", &W::mopSound);
      t.setting("brushSound", &W::brushSound);
      t.setting("spongeSound", &W::spongeSound);
      t.setting("hideWhenCleaned", &W::hideWhenCleaned);
      t.setting("showWhenRepaired", &W::showWhenRepaired);
      t.setting("hideWhenRepaired", &W::hideWhenRepaired);
      t.setting("hideWhileGameOpen", &W::hideWhileGameOpen);
      t.setting("asidePosition", &W::asidePosition);
      t.setting("scrubPerUnit", &W::scrubPerUnit);
      t.setting("valve", &W::valve);
      t.setting("valveR", &W::valveR);
      t.setting("valveIndicatorsR", &W::valveIndicatorsR);
      t.setting("valveSound", &W::valveSound);
      t.setting("waterPS", &W::waterPS);
      t.setting("brokenJoint", &W::brokenJoint);
      t.setting("newJoint", &W::newJoint);
      t.setting("newJointArea", &W::newJointArea);
      t.setting("wire", &W::wire);
      t.setting("wireCollider", &W::wireCollider);
      t.setting("wireJoint", &W::wireJoint);
      t.setting("leftWire", &W::leftWire);
      t.setting("connectedWire", &W::connectedWire);
      t.setting("minY", &W::minY);
      t.setting("maxY", &W::maxY);
      t.setting("transmitterWire", &W::transmitterWire);
      t.setting("transmitterWireR", &W::transmitterWireR);
      t.setting("transmitterWireCollider", &W::transmitterWireCollider);
      t.setting("wireArea", &W::wireArea);
      t.setting("transMinX", &W::transMinX);
      t.setting("transMaxX", &W::transMaxX);
      t.setting("transMinY", &W::transMinY);
      t.setting("transMaxY", &W::transMaxY);
      t.setting("maxVoltage", &W::maxVoltage);
      t.setting("differenceToAdd", &W::differenceToAdd);
      t.setting("delayTime", &W::delayTime);
      t.setting("jointOutY", &W::jointOutY);
      t.setting("jointOutX", &W::jointOutX);
      t.setting("newJointStart", &W::newJointStart);
      t.setting("transmitterWireStart", &W::transmitterWireStart);
      t.setting("transmitterWireRestY", &W::transmitterWireRestY);
      t.setting("voltagePSPosition", &W::voltagePSPosition);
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

std::string activeSceneName() {
  return tt::Engine::current().activeScene().name();
}

}  // namespace

void WashroomScript::PlayEffect(const std::shared_ptr<tt::AudioClip>& clip) {
  if (clip && SoundManager::instance) SoundManager::instance->PlayEffect(clip);
}

void WashroomScript::StopScrubLoop() {
  scrubLoopOn = false;
  if (SoundManager::instance) SoundManager::instance->StopLoop();
}

void WashroomScript::Start() {
  stop = false;
  tt::Input::multiTouchEnabled = false;
  GameManager::isBannerHide = true;
  exit = putSoap = openValve = popUpOn = repairGeyser = false;
  plugWires = false;
  sum = 0;
  CheckLists();
  if (minigamePopUp) {
    game_ = minigamePopUp->getComponentInChildren<PopUpGame>(true);
    if (game_) {
      gameRef_ = tt::Ref<tt::Component>(game_);
      game_->OnLeave.add(this, &WashroomScript::OnMinigameLeft);
    } else {
      tt::Log::error("WashroomScript: the game pop-up holds no game; the last stage cannot open");
    }
  }
  AnalyticsReporter::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::GameScene,
                                 activeSceneName());
}

void WashroomScript::OnDestroy() {
  if (game_ && gameRef_) game_->OnLeave.remove(this, &WashroomScript::OnMinigameLeft);
}

// The hint marks go one to one with their items, and the transmitter wires' lists with each
// other: a list of another length would hide the wrong mark or none. Said once, at start;
// the marks are then looked up only where they exist.
void WashroomScript::CheckLists() {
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

void WashroomScript::Update() {
  if (popUp) {
    // The repair pop-up takes the pointer; the game pop-up runs itself.
    if (repairPopUp && popUp->name() == repairPopUp->name()) DispatchPointer();
    return;
  }
  DispatchPointer();
  if (!exit && tasks.empty()) {
    stop = true;
    exit = true;
    LevelComplete();
    StartSequence(nextScene());
  }
}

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

void WashroomScript::PickUp(tt::GameObject* item, const char* layer) {
  stop = true;
  selectedItem = item;
  setAnimatorEnabled(item, false);
  PlayEffect(SoundManager::instance ? SoundManager::instance->buttonClick : nullptr);
  setSortingLayer(item, layer);
  previousPosition = item->transform().position();
  // The tool's head comes under the finger at once.
  if (item == mop.get() || item == brush.get())
    item->transform().setPosition(heldAt(item, location));
  lastPosition = item->transform().position();
  framesSinceScrub = 0;
}

void WashroomScript::OnTouchBegin() {
  tt::Camera* camera = tt::Camera::main();
  if (!camera) return;
  location = camera->ScreenToWorldPoint(primaryPointerPosition());
  location.z = 0;
  if (stop) return;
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
    if (putSoap)
      setAllActive(dirtIndicators, true);
    else
      setActive(soapBottleIndicator.get(), true);
    PickUp(sponge.get(), kDragLayer);
  }
  if (!objectsToPlace.empty() && placeObject) {
    for (const auto& item : objectsToPlace) {
      if (!containsPoint(item.get(), location)) continue;
      setAllActive(placingIndicators, true);
      PickUp(item.get(), kDragLayer);
      break;
    }
  }
  if (toRepairObject && repairGeyser && containsPoint(toRepairObject.get(), location))
    OpenRepairPopUp();
  if (minigameObject && playMiniGame && containsPoint(minigameObject.get(), location))
    OpenMinigamePopUp();
}

bool WashroomScript::demoMove(tt::GameObject*& from, tt::GameObject*& to) const {
  if (stop || exit) return false;
  if (popUp) return repairPopUp && popUp.get() == repairPopUp.get() && repairMove(from, to);
  if (!placeObject || objectsToPlace.empty() || !objectsToPlace.front()) return false;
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
  setActive(minigamePopUp.get(), true);
  setAllActive(hideWhileGameOpen, false);
  popUp = minigamePopUp;
  popUpOn = true;
  stop = true;
  game_->Open();
}

void WashroomScript::OnMinigameLeft() {
  // One close per open pop-up, however often the game says so.
  if (!popUp || !minigamePopUp || popUp.get() != minigamePopUp.get() || closing_) return;
  closing_ = true;
  StartSequence(ExitPopUp());
}

void WashroomScript::OnTouchMoved() {
  if (!selectedItem) return;
  tt::Camera* camera = tt::Camera::main();
  if (!camera) return;
  location = camera->ScreenToWorldPoint(primaryPointerPosition());
  location.z = 0;
  tt::GameObject* item = selectedItem.get();
  tt::Transform& t = item->transform();

  if (item->name() == "wire")
    t.setPosition({t.position().x, std::clamp(location.y, minY, maxY), 0});
  else if (item->compareTag("transWire"))
    t.setPosition({std::clamp(location.x, transMinX, transMaxX),
                   std::clamp(location.y, transMinY, transMaxY), 0});
  else
    t.setPosition(heldAt(item, location));

  if (++framesSinceScrub > kScrubSoundGrace && scrubLoopOn) StopScrubLoop();
  if (t.position() == lastPosition) return;
  // Scrubbing counts the way travelled: a finger that pauses loses nothing.
  const float travelled = (t.position() - lastPosition).length();
  lastPosition = t.position();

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
    if (!putSoap) {
      if (touching(soapBottle.get(), item)) SoapSponge();
    } else if (Scrub(dirts, dirtIndicators, item, travelled)) {
      FinishCleaningGroup(sponge, true);
    }
    return;
  } else if (indexOf(objectsToPlace, item) >= 0) {
    if (Tidy(item)) return;
  } else if (item->name() == "new joint") {
    if (FitNewJoint()) return;
  } else if (item->name() == "wire") {
    if (ConnectCable()) return;
  } else if (indexOf(transmitterWire, item) >= 0) {
    if (PlugTransmitterWire(item)) return;
  }
}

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
  bool scrubbed = false;
  for (size_t i = 0; i < group.size(); ++i) {
    tt::GameObject* dirt = group[i].get();
    if (!dirt || !colliderEnabled(dirt) || !touching(dirt, head)) continue;
    auto* look = dirt->getComponent<tt::SpriteRenderer>();
    if (!look) continue;
    scrubbed = true;
    look->color.a -= travelled * scrubPerUnit;
    if (look->color.a > 0) continue;
    // Clean: it stays in the room, fully transparent. The walk goes on at the next index,
    // so the item after it is first looked at on a later frame.
    const tt::Vec3 where = dirt->transform().position();
    eraseAt(group, i);
    setColliderEnabled(dirt, false);
    setActive(at(indicators, i), false);
    eraseAt(indicators, i);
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
      const auto& sound = name == "mop" ? mopSound : name == "brush" ? brushSound : spongeSound;
      if (sound) {
        SoundManager::instance->PlayLoop(sound);
        scrubLoopOn = true;
      }
    }
  }
  return false;
}

void WashroomScript::FinishCleaningGroup(tt::Ref<tt::GameObject>& tool, bool isSponge) {
  selectedItem = {};
  StopScrubLoop();
  if (++cleaningCounter == NumberOfCleaningTask) {
    cleaningCounter = 0;
    TaskComplete();
    if (!tasks.empty()) tasks.erase(tasks.begin());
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
  if (isSponge) {
    putSoap = false;
    if (soapBottle) tt::tween::move(soapBottle->transform(), asidePosition, 1.0f);
  }
  tt::GameObject* g = tool.get();
  if (!g) return;
  tt::Ref<tt::GameObject>* field = &tool;
  tt::tween::move(g->transform(), asidePosition, 1.0f)
      .onComplete([this, field, used = tt::Ref<tt::GameObject>(g)] {
        setSortingLayer(used.get(), kDefaultLayer);
        *field = {};
        stop = false;
      });
}

void WashroomScript::activateRepairIndicator() {
  setActive(repairObjectIndicator.get(), true);
  repairGeyser = true;
}

void WashroomScript::SoapSponge() {
  ChildProgress::made();
  tt::GameObject* s = sponge.get();
  tt::GameObject* bottle = soapBottle.get();
  setActive(soapBottleIndicator.get(), false);
  selectedItem = {};
  setSortingLayer(s, kDefaultLayer);
  const tt::Vec3 b = bottle->transform().position();
  tt::tween::move(s->transform(), {b.x + 0.35f, b.y, 0}, 0.6f).onComplete([this] {
    if (!soapBottle) return;
    tt::tween::rotate(soapBottle->transform(), {0, 0, -27}, 0.5f).onComplete([this] {
      PlayEffect(squeezeSound);
      if (soapPS) soapPS->Play();
      StartSequence(halt());
    });
  });
}

tt::Sequence WashroomScript::halt() {
  co_await tt::Wait(1.5f);
  if (soapPS) soapPS->Stop();
  co_await tt::Wait(0.5f);
  if (!soapBottle) co_return;
  tt::tween::rotate(soapBottle->transform(), {0, 0, 27}, 0.5f).onComplete([this] {
    setAnimatorEnabled(sponge.get(), true);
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
    tt::Transform* point = nullptr;
    for (tt::Transform* child : place->transform().children())
      if (child->childCount() == 0) {
        point = child;
        break;
      }
    if (!point) continue;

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
          g->transform().setParent(&p->transform());
          g->transform().setPosition(p->transform().position());
          eraseAt(objectsToPlace, static_cast<size_t>(std::max(0, indexOf(objectsToPlace, g))));
          setSortingLayer(g, kDefaultLayer);
          playAt(completePS.get(), p->transform().position());
          PlayEffect(completeSound);
          tt::GameObject* area = where.get();
          if (area && area->transform().childCount() > 0 &&
              area->transform().child(area->transform().childCount() - 1) == &p->transform()) {
            const int i = indexOf(areaToPlaceObjects, area);
            if (i >= 0) {
              eraseAt(areaToPlaceObjects, static_cast<size_t>(i));
              eraseAt(placingIndicators, static_cast<size_t>(i));
            }
          }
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

void WashroomScript::OnTouchEnded() {
  tt::GameObject* item = selectedItem.get();
  if (popUpOn) {
    if (!(repairPopUp && popUp && popUp->name() == repairPopUp->name() && item)) return;
    ReleaseInRepairPopUp();
  } else {
    if (!item) return;
    item->transform().setPosition(previousPosition);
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
  selectedItem = {};
}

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
  PlayEffect(sound->arrayOfCheerUps[static_cast<size_t>(tt::Random::Range(0, n))]);
}

void WashroomScript::LevelComplete() {
  PlayEffect(endSound);
  if (levelEndPS) levelEndPS->Play();
  PlayCheer();
  AnalyticsReporter::EventReport(analyticsScenes::MiniGame, analyticsGameEvents::LevelCompleted,
                                 activeSceneName() + " Completed");
}

tt::Sequence WashroomScript::nextScene() {
  co_await tt::Wait(1.0f);
  tt::Prefs::SetInt(kLevelPassedKey, kLevelPassedValue);
  stop = false;
  setActive(button.get(), true);
  setActive(homeButton.get(), true);
}

void WashroomScript::PlayAgain() {
  if (SceneFlow::leaving()) return;
  setActive(button.get(), false);
  setActive(homeButton.get(), false);
  StartSequence(SceneFlow::LeaveDirect(activeSceneName()));
}

tt::Sequence WashroomScript::ExitPopUp() {
  TaskComplete();
  co_await tt::Wait(1.0f);
  const bool repair = repairPopUp && popUp && popUp->name() == repairPopUp->name();
  if (repair) {
    setActive(numText.get(), false);
    if (toRepairObject)
      if (tt::Collider2D* c = toRepairObject->getComponent<tt::Collider2D>())
        tt::Engine::current().destroy(c);
    repairGeyser = false;
    placeObject = true;
    toRepairObject = {};
    for (const auto& g : objectsToPlace) setAnimatorEnabled(g.get(), true);
    if (!tasks.empty()) tasks.erase(tasks.begin());
    setAllActive(hideWhenRepaired, false);
    setAllActive(showWhenRepaired, true);
  } else {
    const bool first = game_ && gameRef_ && game_->Close();
    setActive(minigameObjectIndicator.get(), true);
    setAllActive(hideWhileGameOpen, true);
    if (first && !tasks.empty()) tasks.erase(tasks.begin());
  }
  setActive(popUp.get(), false);
  popUp = {};
  popUpOn = false;
  stop = false;
  closing_ = false;
}
