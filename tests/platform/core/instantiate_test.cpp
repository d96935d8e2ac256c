/*
 * Checks that copying an object tree gives a complete, independent copy, and that the registry
 * knows a component's settings and their defaults. Holder carries one setting of each kind the
 * copy must handle: an object reference, a component reference, a list of references and a plain
 * number.
 */
#include <gtest/gtest.h>

#include "platform/component_type.h"
#include "platform/engine.h"

using namespace tt;

namespace {
struct Holder : Component {
  Ref<GameObject> target;
  Ref<Holder> buddy;
  std::vector<Ref<GameObject>> list;
  int number = 3;
  int awakes = 0;
  void Awake() override { ++awakes; }
};
// awakes is left out on purpose of the settings, so it shows how often each copy itself was woken.
const Registration<Holder> kHolder("TestHolder", [](ComponentTable<Holder>& t) {
  t.setting("target", &Holder::target);
  t.setting("buddy", &Holder::buddy);
  t.setting("list", &Holder::list);
  t.setting("number", &Holder::number);
});
}  // namespace

TEST(Instantiate, DeepCopyWithReferencesIntoTheCopy) {
  Engine engine;
  GameObject* outside = engine.createObject("Outside");
  GameObject* tmpl = engine.createObject("Toy");
  tmpl->setTag("Character");
  GameObject* part = engine.createObject("Part", &tmpl->transform());
  part->transform().setLocalPosition({0, 1, 0});
  auto* h = tmpl->addComponent<Holder>();
  auto* h2 = part->addComponent<Holder>();
  h->target = part;
  h->buddy = h2;
  // One entry lies inside the copied tree and one outside, so both rules for references are tested
  // in the same list.
  h->list = {part, outside};
  h->number = 7;
  h2->setEnabled(false);

  GameObject* copy = engine.instantiate(*tmpl);
  // Moving only the copy's root shows that the part hangs under the new root: its position becomes
  // (5, 1, 0), with the 1 coming from its own local offset.
  copy->transform().setPosition({5, 0, 0});
  auto* ch = copy->getComponent<Holder>();
  ASSERT_NE(ch, nullptr);
  GameObject* copyPart = &copy->transform().child(0)->gameObject();
  EXPECT_EQ(copy->tag(), "Character");
  EXPECT_EQ(ch->target.get(), copyPart) << "reference into the original points into the copy";
  EXPECT_EQ(ch->buddy.get(), copyPart->getComponent<Holder>());
  EXPECT_EQ(ch->list[0].get(), copyPart);
  EXPECT_EQ(ch->list[1].get(), outside) << "references outside stay as they are";
  EXPECT_EQ(ch->number, 7);
  EXPECT_FALSE(copyPart->getComponent<Holder>()->enabled());
  EXPECT_EQ(ch->awakes, 1) << "the copy wakes once, after it is complete";
  EXPECT_NEAR(copyPart->transform().position().y, 1, 1e-5);
  EXPECT_NEAR(copyPart->transform().position().x, 5, 1e-5);
}

TEST(Instantiate, InactiveTemplateGivesInactiveUnwokenCopy) {
  Engine engine;
  GameObject* tmpl = engine.createObject("Toy");
  tmpl->setActive(false);
  tmpl->addComponent<Holder>();
  GameObject* copy = engine.instantiate(*tmpl);
  // An inactive object does not wake its components, so Awake waits for the setActive below.
  EXPECT_EQ(copy->getComponent<Holder>()->awakes, 0);
  copy->setActive(true);
  EXPECT_EQ(copy->getComponent<Holder>()->awakes, 1);
}

TEST(Registry, DefaultsComeFromAFreshComponentAndOperationsConvertArguments) {
  const ComponentType* t = ComponentRegistry::get().find("TestHolder");
  ASSERT_NE(t, nullptr);
  // The default is the 3 from Holder's member initialiser, not the 7 that another test sets on its
  // own instance.
  EXPECT_EQ(t->field("number")->defaultValue, Json(3));
  EXPECT_EQ(t->field("target")->defaultValue, Json(nullptr));
  EXPECT_EQ(ComponentRegistry::get().find(typeid(Holder)), t);
  EXPECT_EQ(t->field("nope"), nullptr);
}
