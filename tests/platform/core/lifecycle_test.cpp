/*
 * Checks when components are woken, enabled, started, updated, disabled and destroyed, and how
 * objects find components in their tree. Counting components write each call they get into a
 * journal, and the tests compare its lines with the order expected. Between beginBuild and
 * endBuild nothing wakes; outside a build, a component added to an active object wakes at once.
 * Starts and deferred destruction need a frame to run, so tests step the engine before checking
 * them.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "tests/common/counting_component.h"

using namespace tt;
using tt::testing::addCounter;
using tt::testing::Journal;

using Lines = std::vector<std::string>;

// A scene built in one go: every component is woken and enabled before any Start, Starts
// come before the first FixedUpdate/Update, and the per-frame calls come in frame order.
TEST(Lifecycle, SceneBuildThenFirstFrameOrder) {
  Journal j;  // outlives the engine, whose teardown still journals
  Engine engine;
  engine.beginBuild("Test");
  GameObject* a = engine.createObject("A");
  GameObject* b = engine.createObject("B", &a->transform());
  // The true makes the counter journal its per-frame calls as well; without it, tests see only the
  // lines for waking, starting, enabling and destruction.
  addCounter(a, j, true);
  addCounter(b, j, true);
  EXPECT_TRUE(j.lines.empty()) << "nothing wakes while a scene is being built";
  engine.endBuild();
  EXPECT_EQ(j.lines, (Lines{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
  j.clear();
  engine.step(0.02f);  // exactly one physics step
  EXPECT_EQ(j.lines, (Lines{"A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update",
                            "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectsWakeWhenFirstActivated) {
  Journal j;  // outlives the engine, whose teardown still journals
  Engine engine;
  engine.beginBuild("Test");
  GameObject* parent = engine.createObject("P");
  GameObject* child = engine.createObject("C", &parent->transform());
  addCounter(child, j);
  // Switched off before the build ends, so endBuild finds the child inactive through its parent
  // and leaves it unwoken.
  parent->setActive(false);
  engine.endBuild();
  engine.runFrames(2);
  EXPECT_TRUE(j.lines.empty());
  parent->setActive(true);
  EXPECT_EQ(j.lines, (Lines{"C.Awake", "C.OnEnable"}));
  engine.runFrames(1);
  EXPECT_EQ(j.count("C.Start"), 1);
  // The child's own active flag never changes in this test; it follows its parent.
  parent->setActive(false);
  EXPECT_EQ(j.lines.back(), "C.OnDisable");
  parent->setActive(true);
  EXPECT_EQ(j.lines.back(), "C.OnEnable");
  EXPECT_EQ(j.count("C.Awake"), 1) << "Awake runs once";
  engine.runFrames(1);
  EXPECT_EQ(j.count("C.Start"), 1) << "Start runs once";
}

TEST(Lifecycle, EnableFlagAndActiveStateTogether) {
  Journal j;  // outlives the engine, whose teardown still journals
  Engine engine;
  GameObject* g = engine.createObject("G");
  auto* c = addCounter(g, j);
  EXPECT_EQ(j.lines, (Lines{"G.Awake", "G.OnEnable"})) << "run-time components wake at once";
  j.clear();
  c->setEnabled(false);
  // The second call changes nothing and must not journal another OnDisable. Neither may the
  // setActive after it, as the component is already disabled.
  c->setEnabled(false);
  g->setActive(false);
  c->setEnabled(true);  // object inactive: no OnEnable yet
  EXPECT_EQ(j.lines, (Lines{"G.OnDisable"}));
  // Both conditions hold only now, with the flag on and the object active, so this is where
  // OnEnable comes.
  g->setActive(true);
  EXPECT_EQ(j.lines, (Lines{"G.OnDisable", "G.OnEnable"}));
  EXPECT_TRUE(c->isActiveAndEnabled());
}

TEST(Lifecycle, DisabledComponentGetsNoUpdatesAndStartsLater) {
  Journal j;  // outlives the engine, whose teardown still journals
  Engine engine;
  GameObject* g = engine.createObject("G");
  auto* c = addCounter(g, j, true);
  // Disabled before any frame has run, so it has been woken but not started.
  c->setEnabled(false);
  engine.runFrames(2);
  EXPECT_EQ(j.count("G.Update"), 0);
  EXPECT_EQ(j.count("G.Start"), 0) << "Start waits for the first enabled frame";
  c->setEnabled(true);
  engine.runFrames(1);
  EXPECT_EQ(j.count("G.Start"), 1);
  EXPECT_EQ(j.count("G.Update"), 1);
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
  Journal j;  // outlives the engine, whose teardown still journals
  Engine engine;
  GameObject* parent = engine.createObject("P");
  GameObject* child = engine.createObject("C", &parent->transform());
  addCounter(parent, j);
  addCounter(child, j);
  // A Ref reads as empty once its object is gone, where a raw pointer would dangle. That makes it
  // the way to watch the destruction.
  Ref<GameObject> ref = child;
  j.clear();
  engine.destroy(parent);
  EXPECT_TRUE(ref) << "still there until the end of the frame";
  EXPECT_TRUE(j.lines.empty());
  engine.runFrames(1);
  EXPECT_FALSE(ref);
  // Both components still get their Start, since the objects live until the frame ends. Then the
  // whole tree is disabled, parent first, before any OnDestroy runs, so no component is destroyed
  // while another in the tree is still enabled.
  EXPECT_EQ(j.lines, (Lines{"P.Start", "C.Start", "P.OnDisable", "C.OnDisable", "P.OnDestroy",
                            "C.OnDestroy"}));
  EXPECT_EQ(engine.objectCount(), 0u);
  EXPECT_TRUE(engine.activeScene().roots().empty());
}

TEST(Lifecycle, ComponentAddedDuringAwakeIsWokenToo) {
  struct Adder : Component {
    Journal* j = nullptr;
    void Awake() override {
      // This grows the object's component list while a component on that object is being woken, so
      // the engine must not rely on iterators or references into the list across Awake.
      auto* c = gameObject().addComponent<tt::testing::CountingComponent>();
      (void)c;
      j->lines.push_back("Adder.Awake");
    }
  };
  Journal j;  // outlives the engine, whose teardown still journals
  Engine engine;
  GameObject* g = engine.createObject("G");
  auto a = std::make_unique<Adder>();
  a->j = &j;
  g->addComponent(std::move(a));
  // The adder itself and the counter it added, which is already awake and enabled without a frame
  // having run.
  EXPECT_EQ(g->components().size(), 2u);
  EXPECT_TRUE(g->components()[1]->isActiveAndEnabled());
}

// Service instances: the last one created wins, and a destroyed one reads as empty.
class FakeService : public Component {
 public:
  // Shared by all tests in the process. Being a Ref, it empties itself when the component dies, so
  // no OnDestroy is needed to clear it.
  static inline Ref<FakeService> instance;
  void Awake() override { instance = this; }
};

TEST(Lifecycle, InstanceFieldIsClearedWhenItsComponentIsDestroyed) {
  Engine engine;
  GameObject* first = engine.createObject("First");
  auto* a = first->addComponent<FakeService>();
  GameObject* second = engine.createObject("Second");
  auto* b = second->addComponent<FakeService>();
  EXPECT_EQ(FakeService::instance.get(), b) << "the last one created wins";
  engine.destroy(second);
  engine.runFrames(1);
  // It does not fall back to the first service, although that one is still alive.
  EXPECT_EQ(FakeService::instance.get(), nullptr) << "no way to reach a destroyed service";
  (void)a;
}

TEST(Lifecycle, LookUpsByTypeInChildrenAndParents) {
  struct Marker : Component {};
  Engine engine;
  GameObject* root = engine.createObject("Root");
  GameObject* a = engine.createObject("A", &root->transform());
  GameObject* a1 = engine.createObject("A1", &a->transform());
  GameObject* b = engine.createObject("B", &root->transform());
  auto* mA1 = a1->addComponent<Marker>();
  auto* mB = b->addComponent<Marker>();
  EXPECT_EQ(root->getComponentInChildren<Marker>(), mA1) << "depth first, in child order";
  a->setActive(false);
  EXPECT_EQ(root->getComponentInChildren<Marker>(), mB) << "inactive subtrees are skipped";
  EXPECT_EQ(root->getComponentInChildren<Marker>(true), mA1);
  EXPECT_EQ(root->getComponentsInChildren<Marker>(true).size(), 2u);
  // The search upwards begins with the object itself, so a marker on a1 is found there. The root
  // has none and no parent, hence null at the end; markers on its children do not count.
  EXPECT_EQ(a1->getComponentInParent<Marker>(), mA1);
  EXPECT_EQ(b->getComponentInParent<Marker>(), mB);
  EXPECT_EQ(root->getComponentInParent<Marker>(), nullptr);
}
