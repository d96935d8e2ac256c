/*
 * Checks the order in which an event calls its subscribers, how they are removed, and what happens
 * when the list changes during a raise or a subscriber is destroyed. Listeners write into a shared
 * vector, and id * 100 + value shows who was called with what.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/event.h"

using namespace tt;

namespace {
struct Listener : Component {
  std::vector<int>* out = nullptr;
  int id = 0;
  Event<int>* ev = nullptr;
  void OnValue(int v) { out->push_back(id * 100 + v); }
  void RemoveSelf(int v) {
    out->push_back(id * 100 + v);
    // Removes the entry that is being called at this moment, so raise must cope with its list
    // changing underneath it.
    ev->remove(this, &Listener::RemoveSelf);
  }
};
}  // namespace

TEST(Events, SubscriptionOrderAndRemovalBySameTargetAndOperation) {
  Engine engine;
  std::vector<int> out;
  Event<int> ev;
  ev.raise(1);  // no subscribers: nothing happens
  auto* a = engine.createObject("A")->addComponent<Listener>();
  auto* b = engine.createObject("B")->addComponent<Listener>();
  a->out = b->out = &out;
  a->id = 1;
  b->id = 2;
  ev.add(b, &Listener::OnValue);
  ev.add(a, &Listener::OnValue);
  ev.raise(5);
  EXPECT_EQ(out, (std::vector<int>{205, 105}));
  ev.remove(b, &Listener::RemoveSelf);  // another operation: nothing removed
  EXPECT_EQ(ev.subscriberCount(), 2);
  ev.remove(b, &Listener::OnValue);
  out.clear();
  ev.raise(6);
  EXPECT_EQ(out, (std::vector<int>{106}));
}

TEST(Events, ChangesDuringARaise) {
  Engine engine;
  std::vector<int> out;
  Event<int> ev;
  auto* a = engine.createObject("A")->addComponent<Listener>();
  auto* b = engine.createObject("B")->addComponent<Listener>();
  a->out = b->out = &out;
  a->id = 1;
  b->id = 2;
  a->ev = &ev;
  ev.add(a, &Listener::RemoveSelf);
  // Subscribers without a component are known by their name, which is how the remover below finds
  // "late".
  ev.add(nullptr, "adder", [&](int) { ev.add(b, &Listener::OnValue); });
  ev.add(nullptr, "remover", [&](int) { ev.remove(nullptr, "late"); });
  ev.add(nullptr, "late", [&](int v) { out.push_back(-v); });
  ev.raise(1);
  EXPECT_EQ(out, (std::vector<int>{101})) << "added: next raise; removed: not called";
  out.clear();
  ev.raise(2);
  // Only b is left to write: 2 * 100 + 2. The adder adds b again here, but that does not show in
  // this raise.
  EXPECT_EQ(out, (std::vector<int>{202}));
}

TEST(Events, DestroyedSubscribersAreSkipped) {
  Engine engine;
  std::vector<int> out;
  Event<int> ev;
  auto* a = engine.createObject("A")->addComponent<Listener>();
  a->out = &out;
  ev.add(a, &Listener::OnValue);
  engine.destroy(&a->gameObject());
  engine.runFrames(1);
  ev.raise(3);
  EXPECT_TRUE(out.empty());
  // The entry of a destroyed component no longer counts, although nobody called remove.
  EXPECT_EQ(ev.subscriberCount(), 0);
}
