/*
 * Checks calls that a component schedules by operation name: when they run, how they are cancelled
 * and what happens to them when the component is disabled or destroyed. Bell records each call it
 * receives, and stepping the engine makes the calls fall due.
 */
#include <gtest/gtest.h>

#include "platform/component_type.h"
#include "platform/engine.h"

using namespace tt;

namespace {
struct Bell : Component {
  std::vector<std::string> rings;
  void Ring() { rings.push_back("ring " + std::to_string(Time::frameCount())); }
  void Chime() {
    rings.push_back("chime");
    CancelInvoke("Ring");
  }
};
// Invoke and CancelInvoke work with these registered names, so a method left out here could not be
// scheduled.
const Registration<Bell> kBell("TestBell", [](ComponentTable<Bell>& t) {
  t.op("Ring", &Bell::Ring);
  t.op("Chime", &Bell::Chime);
});
}  // namespace

TEST(DelayedCalls, CallByNameAfterTheDelay) {
  Engine engine;
  Bell* b = engine.createObject("B")->addComponent<Bell>();
  b->Invoke("Ring", 0.05f);
  b->Invoke("Ring", 0);
  EXPECT_TRUE(b->IsInvoking("Ring"));
  engine.runFrames(5);
  // A delay of 0 rings in the first frame, and 0.05 s is three frames of 1/60 s.
  EXPECT_EQ(b->rings, (std::vector<std::string>{"ring 1", "ring 3"}));
  EXPECT_FALSE(b->IsInvoking("Ring"));
}

TEST(DelayedCalls, CancelAllOrByNameAndUnknownNames) {
  Engine engine;
  Bell* b = engine.createObject("B")->addComponent<Bell>();
  b->Invoke("Ring", 0.1f);
  b->Invoke("Chime", 0.1f);
  b->CancelInvoke();
  b->Invoke("NoSuchOperation", 0.0f);  // logged, ignored
  engine.runFrames(10);
  EXPECT_TRUE(b->rings.empty());

  // A call that falls due cancels another one due in the same frame.
  b->Invoke("Chime", 0.05f);
  b->Invoke("Ring", 0.05f);
  engine.runFrames(5);
  EXPECT_EQ(b->rings, std::vector<std::string>{"chime"});
}

TEST(DelayedCalls, DroppedWhenTheComponentIsDestroyedButNotWhenDisabled) {
  Engine engine;
  Bell* b = engine.createObject("B")->addComponent<Bell>();
  b->setEnabled(false);
  b->Invoke("Ring", 0.02f);
  engine.runFrames(3);
  EXPECT_EQ(b->rings.size(), 1u);
  b->Invoke("Ring", 0.05f);
  engine.destroy(&b->gameObject());
  engine.runFrames(10);
  // The pending call goes away with its component.
  EXPECT_EQ(engine.delayedCalls().pendingCount(), 0u);
}
