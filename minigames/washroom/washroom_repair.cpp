// The washroom's repair pop-up, a close-up of the broken heater worked through in a fixed
// order: close the valves, take out the broken joint, fit the new joint, connect the cable,
// plug in the two transmitter wires (each into its own socket), watch the voltage count up,
// open the valves again. Only the valves, the broken joint's collider, `plugWires` and
// `stop` keep the order; the scene keeps the other pieces out of reach until their step.
#include "core/child_progress.h"
#include "core/sound_manager.h"
#include "minigames/washroom/washroom_objects.h"
#include "minigames/washroom/washroom_script.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/transform.h"
#include "platform/tween.h"
#include "platform/ui/text.h"

#include <cstdio>

using namespace washroom;

namespace {

// A number as the voltage display writes it: "20", "12.5".
void writeNumber(tt::GameObject* g, float v) {
  if (!g) return;
  // The text may sit on the object itself or on a child; the child search includes inactive ones,
  // so a hidden label is still written.
  tt::Text* text = g->getComponent<tt::Text>();
  if (!text) text = g->getComponentInChildren<tt::Text>(true);
  if (!text) return;
  char buffer[32];
  // `%g` drops trailing zeros and keeps six significant digits, so 20.0f is written as "20".
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
  text->text = buffer;
}

std::shared_ptr<tt::AudioClip> buttonClick() {
  return SoundManager::instance ? SoundManager::instance->buttonClick : nullptr;
}

}  // namespace

void WashroomScript::BeginInRepairPopUp() {
  // Valves: the first one under the finger.
  if (!valve.empty()) {
    for (const auto& v : valve)
      if (containsPoint(v.get(), location)) {
        TurnValve(v.get());
        break;
      }
  }
  if (brokenJoint && colliderEnabled(brokenJoint.get()) &&
      containsPoint(brokenJoint.get(), location)) {
    PlayEffect(buttonClick());
    ChildProgress::made();
    stop = true;
    setActive(at(repairingIndicators, 0), false);
    tt::Transform& joint = brokenJoint->transform();
    tt::tween::move(joint, {joint.position().x, jointOutY, 0}, 1.0f).onComplete([this] {
      if (!brokenJoint) return;
      tt::tween::move(brokenJoint->transform(), {jointOutX, jointOutY, 0}, 1.0f).onComplete([this] {
        brokenJoint = {};
        if (!newJoint) return;
        tt::tween::move(newJoint->transform(), newJointStart, 1.0f).onComplete([this] {
          setAnimatorEnabled(newJoint.get(), true);
          eraseAt(repairingIndicators, 0);
          stop = false;
        });
      });
    });
  }
  if (newJoint && containsPoint(newJoint.get(), location)) {
    PickUp(newJoint.get(), kPopUpDragLayer);
    setActive(at(repairingIndicators, 0), true);
  }
  if (wire && containsPoint(wire.get(), location)) {
    PickUp(wire.get(), kPopUpDragLayer);
    setActive(at(repairingIndicators, 0), true);
  }
  // A transmitter wire is taken only while its step is open: once plugged in, it stays.
  if (!transmitterWire.empty() && plugWires) {
    for (size_t i = 0; i < transmitterWire.size(); ++i) {
      if (!containsPoint(transmitterWire[i].get(), location)) continue;
      PickUp(transmitterWire[i].get(), kPopUpDragLayer);
      setActive(at(wireIndicators, i), true);
      index = static_cast<int>(i);
      break;
    }
  }
}

// The steps in their order: the valves closed, the broken joint out, the new joint in, the
// cable up to its socket, each transmitter wire's plug into its socket, the valves opened.
bool WashroomScript::repairMove(tt::GameObject*& from, tt::GameObject*& to) const {
  auto tap = [&](tt::GameObject* g) {
    from = to = g;
    return g != nullptr;
  };
  if (!openValve && brokenJoint && !valve.empty()) return tap(valve.front().get());
  if (brokenJoint) return colliderEnabled(brokenJoint.get()) && tap(brokenJoint.get());
  if (newJoint) {
    from = newJoint.get();
    to = newJointArea.get();
    return to != nullptr;
  }
  if (wire) {
    from = wireCollider ? wireCollider.get() : wire.get();
    to = wireJoint.get();
    return to != nullptr;
  }
  if (plugWires) {
    if (transmitterWireCollider.empty() || wireArea.empty()) return false;
    from = transmitterWireCollider.front().get();
    to = wireArea.front().get();
    return from && to;
  }
  return openValve && !valve.empty() && tap(valve.front().get());
}

void WashroomScript::TurnValve(tt::GameObject* v) {
  ChildProgress::made();
  setAllActive(valveIndicators, false);
  PlayEffect(valveSound);
  stop = true;
  const float from = v->transform().localEulerAngles().z;
  const float turn = openValve ? -360.0f : 360.0f;
  tt::Ref<tt::GameObject> turned(v);
  tt::tween::value(*v, 0, 1, 1.0f, [turned, from, turn](float k) {
    if (turned) turned->transform().setLocalEulerAngles({0, 0, from + turn * k});
  }).onComplete([this, turned] {
    const int i = indexOf(valve, turned.get());
    if (i >= 0) {
      eraseAt(valve, static_cast<size_t>(i));
      eraseAt(valveIndicators, static_cast<size_t>(i));
    }
    if (!valve.empty()) {
      setAllActive(valveIndicators, true);
      stop = false;
    } else if (!openValve) {
      if (waterPS) waterPS->Stop();
      startSequence(halt1());
    } else {
      closing_ = true;
      startSequence(ExitPopUp());
    }
  });
}

// `stop` is still set from TurnValve() during the wait, and is released only once the broken joint
// can be pressed.
tt::Sequence WashroomScript::halt1() {
  co_await tt::Wait(1.0f);
  if (brokenJoint)
    if (tt::Collider2D* c = brokenJoint->getComponent<tt::Collider2D>()) c->setEnabled(true);
  setActive(at(repairingIndicators, 0), true);
  stop = false;
}

bool WashroomScript::FitNewJoint() {
  if (!newJoint || !touching(newJoint.get(), newJointArea.get())) return false;
  selectedItem = {};
  ChildProgress::made();
  setActive(at(repairingIndicators, 0), false);
  tt::Ref<tt::GameObject> joint = newJoint;
  newJoint = {};
  tt::tween::move(joint->transform(), newJointArea->transform().position(), 1.0f)
      .onComplete([this, joint] {
        if (newJointArea) playAt(completePS.get(), newJointArea->transform().position());
        PlayEffect(completeSound);
        eraseAt(repairingIndicators, 0);
        setSortingLayer(joint.get(), kPopUpLayer);
        setAnimatorEnabled(wire.get(), true);
        stop = false;
      });
  return true;
}

bool WashroomScript::ConnectCable() {
  if (!touching(wireCollider.get(), wireJoint.get())) return false;
  ChildProgress::made();
  setActive(wire.get(), false);
  setActive(leftWire.get(), false);
  wire = {};
  selectedItem = {};
  setActive(connectedWire.get(), true);
  setActive(at(repairingIndicators, 0), false);
  eraseAt(repairingIndicators, 0);
  if (wireJoint) playAt(completePS.get(), wireJoint->transform().position());
  PlayEffect(completeSound);
  if (transmitterWire.size() < 2) {
    stop = false;  // said at start; nothing to plug in
    return true;
  }
  const tt::Vec3 first =
      transmitterWireStart.size() > 0 ? transmitterWireStart[0] : tt::Vec3{-1.82f, -2.25f, 0};
  const tt::Vec3 second =
      transmitterWireStart.size() > 1 ? transmitterWireStart[1] : tt::Vec3{-1.53f, -2.25f, 0};
  tt::tween::move(transmitterWire[0]->transform(), first, 1.0f);
  tt::tween::move(transmitterWire[1]->transform(), second, 1.0f).onComplete([this] {
    for (const auto& w : transmitterWire) setAnimatorEnabled(w.get(), true);
    plugWires = true;
    stop = false;
  });
  return true;
}

bool WashroomScript::PlugTransmitterWire(tt::GameObject* item) {
  const size_t i = static_cast<size_t>(index);
  tt::GameObject* socket = at(wireArea, i);
  if (!touching(at(transmitterWireCollider, i), socket)) return false;
  selectedItem = {};
  ChildProgress::made();
  setActive(at(wireIndicators, i), false);
  const tt::Vec3 s = socket->transform().position();
  tt::tween::move(item->transform(), {s.x, s.y - 0.8f, 0}, 1.0f)
      .onComplete([this, i, plugged = tt::Ref<tt::GameObject>(item)] {
        const int w = indexOf(transmitterWire, plugged.get());
        if (w >= 0) eraseAt(transmitterWire, static_cast<size_t>(w));
        eraseAt(wireArea, i);
        eraseAt(wireIndicators, i);
        eraseAt(transmitterWireCollider, i);
        if (plugged) playAt(completePS.get(), plugged->transform().position());
        PlayEffect(completeSound);
        setSortingLayer(plugged.get(), kPopUpLayer);
        if (!transmitterWire.empty()) {
          for (const auto& left : transmitterWire) setAnimatorEnabled(left.get(), true);
          stop = false;
          return;
        }
        plugWires = false;
        resetValue();
        sum += differenceToAdd;
        writeNumber(numText.get(), sum);
        startSequence(addition());
      });
  return true;
}

// Turning and plugging emptied these lists; the valves are needed again for reopening, and the
// wires for their move at the end of addition().
void WashroomScript::resetValue() {
  valve = valveR;
  valveIndicators = valveIndicatorsR;
  transmitterWire = transmitterWireR;
}

tt::Sequence WashroomScript::addition() {
  // Up by one step every delayTime until the top is reached; a first step already at the top
  // ends the count there, and a count with no step could never end, so it stops at once.
  while (sum < maxVoltage && differenceToAdd > 0) {
    co_await tt::Wait(delayTime);
    sum += differenceToAdd;
    writeNumber(numText.get(), sum);
  }
  playAt(completePS.get(), voltagePSPosition);
  PlayEffect(completeSound);
  if (transmitterWire.size() < 2) co_return;
  const float x0 = transmitterWireStart.size() > 0 ? transmitterWireStart[0].x : -1.82f;
  const float x1 = transmitterWireStart.size() > 1 ? transmitterWireStart[1].x : -1.53f;
  tt::tween::move(transmitterWire[0]->transform(), {x0, transmitterWireRestY, 0}, 1.0f);
  tt::tween::move(transmitterWire[1]->transform(), {x1, transmitterWireRestY, 0}, 1.0f)
      .onComplete([this] {
        setAllActive(valveIndicators, true);
        stop = false;
        // From here TurnValve() turns the other way, and its last valve leads to ExitPopUp()
        // instead of halt1().
        openValve = true;
      });
}

// Needs a selected item, which it dereferences untested; a successful fit empties `selectedItem`.
// Puts the item back and undoes the marks and the drag layer set at pick-up.
void WashroomScript::ReleaseInRepairPopUp() {
  tt::GameObject* item = selectedItem.get();
  item->transform().setPosition(previousPosition);
  setAllActive(repairingIndicators, false);
  setAllActive(wireIndicators, false);
  setSortingLayer(item, kPopUpLayer);
}
