/*
 * Checks calls queued on a component by operation name and run by the engine once their delay has
 * passed. The names are those registered in the component's table, so invoke can only reach
 * operations listed there.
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
    // Cancelling from inside a running call lets a test change the queue while due calls are being
    // worked through.
    cancelInvoke("Ring");
  }
};
const Registration<Bell> kBell("TestBell", [](ComponentTable<Bell>& t) {
  t.op("Ring", &Bell::Ring);
  t.op("Chime", &Bell::Chime);
});
}  // namespace

TEST(DelayedCalls, CallByNameAfterTheDelay) {
  Engine engine;
  Bell* b = engine.createObject("B")->addComponent<Bell>();
  b->invoke("Ring", 0.05f);
  b->invoke("Ring", 0);
  EXPECT_TRUE(b->isInvoking("Ring"));
  engine.runFrames(5);
  // The zero delay runs on the first frame; 0.05 s is three frames of 1/60 s.
  EXPECT_EQ(b->rings, (std::vector<std::string>{"ring 1", "ring 3"}));
  EXPECT_FALSE(b->isInvoking("Ring"));
}

TEST(DelayedCalls, CancelAllOrByNameAndUnknownNames) {
  Engine engine;
  Bell* b = engine.createObject("B")->addComponent<Bell>();
  b->invoke("Ring", 0.1f);
  b->invoke("Chime", 0.1f);
  b->cancelInvoke();
  b->invoke("NoSuchOperation", 0.0f);  // logged, ignored
  engine.runFrames(10);
  EXPECT_TRUE(b->rings.empty());

  // A call that falls due cancels another one due in the same frame.
  b->invoke("Chime", 0.05f);
  b->invoke("Ring", 0.05f);
  engine.runFrames(5);
  EXPECT_EQ(b->rings, std::vector<std::string>{"chime"});
}

TEST(DelayedCalls, DroppedWhenTheComponentIsDestroyedButNotWhenDisabled) {
  Engine engine;
  Bell* b = engine.createObject("B")->addComponent<Bell>();
  b->setEnabled(false);
  b->invoke("Ring", 0.02f);
  engine.runFrames(3);
  EXPECT_EQ(b->rings.size(), 1u);
  b->invoke("Ring", 0.05f);
  // The call is still pending here, so only the destruction can drop it.
  engine.destroy(&b->gameObject());
  engine.runFrames(10);
  EXPECT_EQ(engine.delayedCalls().pendingCount(), 0u);
}
