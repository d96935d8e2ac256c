/*
 * Runs bags through an x-ray belt as a chain of moves and waits. A placed bag slides to the
 * scanner, WaitForScan holds it for a second, and its tag then picks GoBack or MoveOn, with
 * DelayDrag as the last step for a cleared bag. The bag and its picture are handed from step to
 * step, while runs_ lists the bags under way so that finishRuns can settle them at once. Dragging
 * is withdrawn when a bag is placed and given back when its run ends.
 */
#include "stage/stations/bag_scanning_handler.h"

#include "core/sound_manager.h"
#include "items/interactable.h"
#include "items/placing_object_data.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "stage/stations/station_picture.h"

static const tt::Registration<BagScanningHandler> kType(
    "BagScanningHandler", [](tt::ComponentTable<BagScanningHandler>& t) {
      t.setting("conveyer", &BagScanningHandler::conveyer,
                "the belt; its animator runs while a bag moves");
      t.setting("point", &BagScanningHandler::point, "the place inside the scanner a bag stops at");
      t.setting("exit", &BagScanningHandler::exit, "the end of the belt a cleared bag goes to");
      t.setting("conveyerSpeed", &BagScanningHandler::conveyerSpeed,
                "how long each move of the belt takes", "s");
      t.setting("conveyerSound", &BagScanningHandler::conveyerSound, "played while the belt moves");
      t.setting(
          "crossMark", &BagScanningHandler::crossMark,
          "the red cross shown over a bag that hides something forbidden (tag ContainsWeapon)");
      t.setting("bagsOnScreen", &BagScanningHandler::bagsOnScreen,
                "the x-ray pictures, named like the bags they show");
      t.setting("bagPoint", &BagScanningHandler::bagPoint,
                "where the x-ray pictures wait off screen");
      t.setting("alarmSound", &BagScanningHandler::alarmSound,
                "played when a bag hides something forbidden");
      t.setting("beepSound", &BagScanningHandler::beepSound, "played as a bag is scanned");
      // Only the latest bag's picture index and scale are state here; runs_ is not in the table,
      // so bags under way have to be settled by finishRuns before a place is kept.
      t.state("index", &BagScanningHandler::index);
      t.state("initScale", &BagScanningHandler::initScale);
    });

namespace {
void setDraggable(tt::GameObject& bag, bool allow) {
  if (auto* item = bag.getComponent<Interactable>()) item->isAllowToDrag = allow;
}
}  // namespace

void BagScanningHandler::OnEnable() {
  if (auto* area = gameObject().getComponent<PlacingObjectData>())
    area->OnObjectPlaced.add(this, &BagScanningHandler::OnObjectPlaced);
}

void BagScanningHandler::OnDisable() {
  if (auto* area = gameObject().getComponent<PlacingObjectData>())
    area->OnObjectPlaced.remove(this, &BagScanningHandler::OnObjectPlaced);
}

void BagScanningHandler::beltRunning(bool on) {
  if (conveyer)
    if (auto* animator = conveyer->getComponent<tt::Animator>()) animator->setEnabled(on);
  if (SoundManager* sound = SoundManager::instance.get()) {
    if (on)
      sound->PlayLoop(conveyerSound);
    else
      sound->StopLoop();
  }
}

// Accepts null, so callers can pass the picture of a bag that had no match. The picture goes back
// under the station's parent, not under the station.
void BagScanningHandler::park(tt::GameObject* picture) {
  if (!picture) return;
  tt::Transform* home = transform().parent();
  stage::parkStationPicture(*picture, home, bagPoint.get());
}

void BagScanningHandler::OnObjectPlaced(tt::Transform* parentX) {
  if (!parentX || parentX->childCount() == 0) return;
  tt::GameObject& bag = parentX->child(0)->gameObject();
  tt::Log::info(bag.name());
  initScale = bag.transform().localScale();

  // Each run keeps its own picture: a second bag placed meanwhile takes over `index`, not
  // the first bag's picture.
  tt::Ref<tt::GameObject> picture;
  index = stage::findStationPicture(bagsOnScreen, bag.name());
  if (index >= 0) {
    picture = bagsOnScreen[index];
    stage::attachStationPicture(*picture, bag.transform());
  }

  beltRunning(true);
  setDraggable(bag, false);
  if (!point) return;
  // Listed before the move starts, so running() answers true from here until ended() or
  // finishRuns() drops the entry.
  runs_.push_back({tt::Ref<tt::GameObject>(&bag), picture, initScale});
  tt::Ref<BagScanningHandler> self(this);
  tt::Ref<tt::GameObject> bagRef(&bag);
  // conveyerSpeed is a duration, so a longer way means a faster ride. With 2 s a cleared bag takes
  // 2 s in, 1 s of scanning, 2 s out and 1 s until it can be dragged, 6 s in all; a forbidden one
  // is back and free after 5 s.
  tt::tween::move(bag.transform(), point->transform().position(), conveyerSpeed)
      .setEase(tt::Ease::InOutSine)
      .onComplete([self, bagRef, picture] {
        if (!self || !bagRef) return;
        self->beltRunning(false);
        SoundManager* sound = SoundManager::instance.get();
        if (bagRef->compareTag("ContainsWeapon")) {
          if (sound) sound->PlayEffect(self->alarmSound);
          if (self->crossMark) self->crossMark->setActive(true);
        } else if (sound) {
          sound->PlayEffect(self->beepSound);
        }
        self->startSequence(self->WaitForScan(bagRef, picture));
      });
}

tt::Sequence BagScanningHandler::WaitForScan(tt::Ref<tt::GameObject> bag,
                                             tt::Ref<tt::GameObject> picture) {
  co_await tt::Wait(1.0f);
  if (!bag) co_return;
  if (bag->compareTag("ContainsWeapon")) {
    if (crossMark) crossMark->setActive(false);
    GoBack(bag, picture);
  } else {
    MoveOn(bag, picture);
  }
}

void BagScanningHandler::GoBack(tt::Ref<tt::GameObject> bag, tt::Ref<tt::GameObject> picture) {
  if (!bag) return;
  tt::Transform* start = transform().child(0);
  beltRunning(true);
  // Without a start point the bag moves to where it already is, so the completion below still runs
  // and frees it.
  const tt::Vec3 to = start ? start->position() : bag->transform().position();
  tt::Ref<BagScanningHandler> self(this);
  tt::tween::move(bag->transform(), to, conveyerSpeed)
      .setEase(tt::Ease::InOutSine)
      .onComplete([self, bag, picture] {
        if (!self) return;
        self->beltRunning(false);
        self->park(picture.get());
        // Still on the placing point: placed again, it is scanned again.
        if (bag) setDraggable(*bag, true);
        self->ended(bag.get());
      });
}

void BagScanningHandler::MoveOn(tt::Ref<tt::GameObject> bag, tt::Ref<tt::GameObject> picture) {
  if (!bag) return;
  beltRunning(true);
  const tt::Vec3 to = exit ? exit->transform().position() : bag->transform().position();
  tt::Ref<BagScanningHandler> self(this);
  tt::tween::move(bag->transform(), to, conveyerSpeed)
      .setEase(tt::Ease::InOutSine)
      .onComplete([self, bag, picture] {
        if (!self) return;
        self->beltRunning(false);
        if (bag) {
          // Detach first, then set the scale: keeping the world placement while changing parents
          // may rewrite the local scale.
          bag->transform().setParent(nullptr, true);
          bag->transform().setLocalScale(self->initScale);
          // The run stays listed during this last second, so finishRuns can still complete it.
          self->startSequence(self->DelayDrag(bag));
        }
        self->park(picture.get());
      });
}

tt::Sequence BagScanningHandler::DelayDrag(tt::Ref<tt::GameObject> bag) {
  co_await tt::Wait(1.0f);
  if (bag) setDraggable(*bag, true);
  ended(bag.get());
}

// Drops the entries of this bag and those whose bag no longer exists; with null only the latter
// go.
void BagScanningHandler::ended(const tt::GameObject* bag) {
  std::erase_if(runs_, [bag](const Run& r) { return !r.bag || r.bag.get() == bag; });
}

bool BagScanningHandler::running() {
  // Entries of destroyed bags go first, otherwise they would count as a bag on its way.
  std::erase_if(runs_, [](const Run& r) { return !r.bag; });
  return !runs_.empty();
}

void BagScanningHandler::finishRuns() {
  if (runs_.empty()) return;
  // Stops the pending waits before bags are moved, otherwise WaitForScan could resume and send a
  // bag off again from its final place.
  stopAllSequences();
  if (crossMark) crossMark->setActive(false);
  if (conveyer)
    if (auto* animator = conveyer->getComponent<tt::Animator>()) animator->setEnabled(false);
  SoundManager* sound = SoundManager::instance.get();
  // The loop player is shared, so it is stopped only when it holds this belt's sound.
  if (sound && sound->loopSource && sound->loopSource->clip == conveyerSound) sound->StopLoop();
  const tt::Transform* start = transform().child(0);
  for (const Run& run : runs_) {
    if (tt::GameObject* bag = run.bag.get()) {
      // The move must end before the position is set, or its next step would pull the bag back
      // onto the belt.
      tt::Engine::current().tweens().killAll(*bag, false);
      // A forbidden bag keeps its parent and so still lies on the placing point; a cleared one is
      // released, with the scale from its own run.
      if (bag->compareTag("ContainsWeapon")) {
        if (start) bag->transform().setPosition(start->position());
      } else {
        if (exit) bag->transform().setPosition(exit->transform().position());
        bag->transform().setParent(nullptr, true);
        bag->transform().setLocalScale(run.scale);
      }
      setDraggable(*bag, true);
    }
    park(run.picture.get());
  }
  runs_.clear();
}
