// Scene files: the round trip through a dump, error messages, templates, persistence and
// keeping the old scene when a new one is broken.
#include <gtest/gtest.h>

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/scene_data/state_dump.h"
#include "platform/scene_data/template.h"
#include "platform/scene_data/text_file.h"
#include "tests/platform/scene_data/scene_fixture.h"

namespace tt::testing {
namespace {

using SceneLoaderTest = SceneFixture;

// Feeds scene files, scene text and templates through the loader into a live engine, then checks
// the outcome through object lookups, the error text or a state dump. The static counters of
// SceneProbe, zeroed by the fixture before each test, show which objects woke or were destroyed,
// and countAtAwake shows whether settings arrived before Awake. Failed loads are checked for
// leftovers as well as for their message. The lookup helper here returns a pointer into the dump
// passed to it, so that dump must outlive the result.
const Json* dumpedObject(const Json& dump, const std::string& path) {
  for (const Json& o : dump["objects"])
    if (o["path"] == path) return &o;
  return nullptr;
}

// Every object, transform value and component setting written in the file reads back the
// same from the state dump (the file uses the canonical forms the dump writes).
TEST_F(SceneLoaderTest, DumpOfALoadedSceneMatchesEverySettingOfTheFile) {
  std::string error;
  ASSERT_TRUE(engine.loadSceneNow("roundtrip", &error)) << error;
  EXPECT_EQ(engine.activeScene().name(), "roundtrip");
  std::string text;
  ASSERT_TRUE(
      readTextFile(fixtureDir() + "/scenes/roundtrip.scene.json", FileKind::Scene, text, error));
  const Json file = Json::parse(text);
  const Json dump = StateDump::capture(engine);

  // Walks the file's object tree, building paths as the dump writes them: "Room", then
  // "Room/Shelf" for its child. Only keys present in the file are compared, so defaults that the
  // dump adds are not checked. A failed ASSERT inside the lambda leaves just the current call, so
  // the object's siblings are still checked. It is a std::function because the lambda has to call
  // itself.
  std::function<void(const Json&, const std::string&)> check = [&](const Json& o,
                                                                   const std::string& parent) {
    const std::string path =
        parent.empty() ? o["name"].get<std::string>() : parent + "/" + o["name"].get<std::string>();
    SCOPED_TRACE(path);
    const Json* d = dumpedObject(dump, path);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ((*d)["parent"], parent.empty() ? Json(nullptr) : Json(parent));
    if (o.contains("tag")) {
      EXPECT_EQ((*d)["tag"], o["tag"]);
    }
    if (o.contains("active")) {
      EXPECT_EQ((*d)["activeSelf"], o["active"]);
    }
    if (o.contains("position")) {
      EXPECT_EQ((*d)["localPosition"], o["position"]);
    }
    if (o.contains("scale")) {
      EXPECT_EQ((*d)["scale"], o["scale"]);
    }
    if (o.contains("rotation")) {
      EXPECT_NEAR((*d)["rotationZ"].get<double>(), o["rotation"].get<double>(), 1e-4);
    }
    if (o.contains("layer")) {
      // The file may give a layer as a name or a number while the dump writes names, so a number
      // is translated first; with the project settings applied, 9 becomes "TappableObject".
      Json layer = o["layer"].is_string() ? o["layer"] : Json(Layers::layerToName(o["layer"]));
      EXPECT_EQ((*d)["layer"], layer);
    }
    const Json& comps = (*d)["components"];
    size_t n = o.contains("components") ? o["components"].size() : 0;
    // The sizes must agree before the loop indexes both lists side by side. This also requires the
    // dump to keep the file's component order, and to list no components for an object that has
    // none in the file.
    ASSERT_EQ(comps.size(), n);
    for (size_t i = 0; i < n; ++i) {
      const Json& c = o["components"][i];
      EXPECT_EQ(comps[i]["type"], c["type"]);
      for (auto& [key, value] : c.items()) {
        if (key == "type") continue;
        EXPECT_EQ(comps[i][key], value) << c["type"] << "." << key;
      }
    }
    if (o.contains("children"))
      for (const Json& k : o["children"]) check(k, path);
  };
  for (const Json& o : file["objects"]) check(o, "");

  // References resolved to a later object and to a component; world position via the parent.
  auto* probe = object("Room/Shelf")->getComponent<SceneProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->target.get(), object("Later"));
  EXPECT_EQ(probe->partner.get(), probe);
  const Json* sr = dumpedObject(dump, "Room");
  EXPECT_EQ((*sr)["spriteRenderers"][0]["sprite"], "sprites/dot.svg");
  EXPECT_EQ((*sr)["spriteRenderers"][0]["sortingLayer"], "Character_Layer");
  EXPECT_EQ((*sr)["spriteRenderers"][0]["order"], 3);
  // The inactive Shelf was never woken; Later (layer 9) is named by the project settings.
  EXPECT_EQ(SceneProbe::awakened, 0);
  EXPECT_EQ((*dumpedObject(dump, "Later"))["layer"], "TappableObject");
}

// Each broken file gives one message naming the file, the object and the setting.
TEST_F(SceneLoaderTest, BrokenScenesAreRefusedWithAMessageNamingWhere) {
  // Cases ending in false match only a fragment, for messages that go on after it, such as the
  // list of known settings that follows an unknown one.
  struct Case {
    const char* what;
    std::string text;
    std::string message;  // the whole message, or a part of it when `exact` is false
    bool exact = true;
  };
  // The default label of buildText(), which the loader puts in front of its messages.
  const std::string F = "scenes/x.scene.json: ";
  const std::vector<Case> cases = {
      {"wrong value type",
       R"({"objects": [{"name": "Room", "children": [{"name": "Shelf", "components": [
           {"type": "SceneProbe", "count": "three"}]}]}]})",
       F + R"(object "Room/Shelf": component SceneProbe: setting "count": expected int, got "three")"},
      {"malformed JSON", "{\"objects\": [\n  {\"name\": \"Room\",,}\n]}",
       F + "line 2, column 19: malformed JSON: syntax error", false},
      {"number too large", R"({"objects": [{"name": "Room", "position": [1e400, 0]}]})",
       F + "malformed JSON: [json.exception.out_of_range.406] number overflow", false},
      {"unknown component type",
       R"({"objects": [{"name": "Room", "components": [{"type": "Nope"}]}]})",
       F + R"(object "Room": unknown component type "Nope")"},
      {"unknown setting",
       R"({"objects": [{"name": "Room", "components": [{"type": "SceneProbe", "cuont": 1}]}]})",
       F + R"(object "Room": component SceneProbe: unknown setting "cuont" (settings: count,)",
       false},
      {"state is not a setting",
       R"({"objects": [{"name": "Room", "components": [{"type": "SceneProbe", "countAtAwake": 1}]}]})",
       F + R"(object "Room": component SceneProbe: setting "countAtAwake": this is state, not a setting)"},
      {"missing object",
       R"({"objects": [{"name": "Room", "components": [{"type": "SceneProbe", "target": "Room/Nope"}]}]})",
       F + R"(object "Room": component SceneProbe: setting "target": no object "Room/Nope" in the scene)"},
      {"missing asset",
       R"({"objects": [{"name": "Room", "components": [{"type": "SpriteRenderer", "sprite": "sprites/none.svg"}]}]})",
       F + R"(object "Room": component SpriteRenderer: setting "sprite": cannot load sprite "sprites/none.svg")",
       false},
      {"unknown top-level key", R"({"objects": [], "objcts": []})",
       F + R"(unknown top-level key "objcts")", false},
      {"unknown object key", R"({"objects": [{"name": "Room", "postion": [0, 0]}]})",
       F + R"(object "Room": unknown key "postion")"},
      {"unknown tag", R"({"objects": [{"name": "Room", "tag": "Bogus"}]})",
       F + R"(object "Room": "tag": unknown tag "Bogus")", false},
      {"unknown layer", R"({"objects": [{"name": "Room", "layer": "Bogus"}]})",
       F + R"(object "Room": "layer": unknown layer "Bogus")"},
      {"bad position", R"({"objects": [{"name": "Room", "position": [1, "x"]}]})",
       F + R"(object "Room": "position": expected a number, got "x")"},
      {"position beyond a float", R"({"objects": [{"name": "Room", "position": [1e39, 0]}]})",
       F + R"(object "Room": "position": number 1e+39 is beyond a float's range)"},
      {"setting beyond a float",
       R"({"objects": [{"name": "Room", "components": [{"type": "SpriteRenderer", "size": [1, -1e39]}]}]})",
       F + R"(object "Room": component SpriteRenderer: setting "size": number -1e+39 is beyond a float's range)"},
      {"parent cycle",
       R"({"objects": [{"name": "A", "parent": "B"}, {"name": "B", "parent": "A"}]})",
       F + R"(object "A": parent cycle: "A" -> "B" -> "A")"},
      {"missing parent", R"({"objects": [{"name": "A", "parent": "Nowhere"}]})",
       F + R"(object "A": "parent": no object "Nowhere")"},
      {"template including itself", R"({"objects": [{"template": "templates/self.json"}]})",
       "templates/self.json -> templates/loop_b.json -> templates/self.json", false},
      {"missing template", R"({"objects": [{"template": "templates/none.json"}]})",
       F + R"(cannot load template "templates/none.json")", false},
      {"deep JSON", std::string(300, '[') + std::string(300, ']'),
       F + "values nest deeper than 256 levels"},
      {"not an object at the top", "[]", F + "expected an object with \"objects\" at the top"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(buildText(c.text, error));
    if (c.exact)
      EXPECT_EQ(error, c.message);
    else
      EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // All cases share one engine, so a root left behind by one failed build would show here and
    // also disturb the cases after it.
    EXPECT_EQ(engine.activeScene().roots().size(), 0u);
  }
}

TEST_F(SceneLoaderTest, ChildrenNestedTooDeepAreRefused) {
  Json o = {{"name", "leaf"}};
  // Eighty wrappers around the leaf make 81 object levels, over the limit of 64. Each wrapper adds
  // an object and an array, so the JSON itself is about 163 levels deep. That stays under the
  // 256-level limit on JSON values, so the object limit is the one that is hit.
  for (int i = 0; i < 80; ++i) o = {{"name", "n"}, {"children", Json::array({o})}};
  Json scene = {{"objects", Json::array({o})}};
  std::string error;
  EXPECT_FALSE(buildText(scene.dump(), error));
  EXPECT_NE(error.find("objects nest deeper than 64 levels"), std::string::npos) << error;
  // Counts objects in the whole engine, not just the roots of the active scene, so a stray nested
  // object would be noticed too.
  EXPECT_EQ(engine.objectCount(), 0u);
}

// The engine abandons a broken build: the old scene stays and nothing of the new one woke.
TEST_F(SceneLoaderTest, ABrokenOrMissingSceneKeepsTheCurrentOne) {
  ASSERT_TRUE(engine.loadSceneNow("persistent"));
  // The first load has already woken its own probes, so the later check compares with this count
  // and not with zero.
  const int awake = SceneProbe::awakened;
  std::string error;
  EXPECT_FALSE(engine.loadSceneNow("broken", &error));
  EXPECT_EQ(error,
            "scenes/broken.scene.json: object \"Bad\": component SceneProbe: setting "
            "\"count\": expected int, got \"three\"");
  EXPECT_EQ(engine.activeScene().name(), "persistent");
  EXPECT_NE(object("Room/Chair"), nullptr);
  EXPECT_EQ(SceneProbe::awakened, awake);
  EXPECT_EQ(SceneProbe::destroyed, 0);

  // A listed scene without a file is "not built"; loading it by number logs and stays.
  engine.setSceneIndex({"persistent", "Not Yet Made"});
  engine.loadScene(1);
  // Runs a frame so that the load requested by number is dealt with before the checks; otherwise
  // an unchanged scene name would prove nothing.
  engine.runFrames(1);
  EXPECT_EQ(engine.activeScene().name(), "persistent");
  bool logged = false;
  for (auto& l : Log::captured())
    logged |= l.text.find("\"Not Yet Made\" is not built yet") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(SceneLoaderTest, SingleModeLoadReplacesTheSceneButKeepsPersistentObjects) {
  ASSERT_TRUE(engine.loadSceneNow("persistent"));
  // The three probes are on Room, Room/Chair and Music.
  EXPECT_EQ(SceneProbe::awakened, 3);
  GameObject* music = object("Music");
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->scene(), &engine.persistentScene());

  std::string names;
  // Added after the first load, so only the second one is recorded. The separator makes a repeated
  // notification visible: two calls would give "roundtrip;roundtrip;".
  engine.sceneLoaded.add(this, "test", [&](const std::string& n) { names += n + ";"; });
  engine.setSceneIndex({"persistent", "roundtrip"});
  engine.loadScene(1);
  engine.runFrames(1);
  EXPECT_EQ(engine.activeScene().name(), "roundtrip");
  EXPECT_EQ(engine.activeScene().buildIndex(), 1);
  EXPECT_EQ(names, "roundtrip;");
  EXPECT_EQ(SceneProbe::destroyed, 2);  // Room and Chair, not Music
  // Compares pointers, so the object must have survived the load itself; a new object with the
  // same name would fail.
  EXPECT_EQ(object("Music"), music);
  // Both scenes have a root called Room, so its children tell which one is loaded: Chair belongs
  // to the old scene and Shelf to the new one.
  EXPECT_EQ(object("Room/Chair"), nullptr);
  EXPECT_NE(object("Room/Shelf"), nullptr);
}

// One template in two scenes (and twice in one): each copy's references point into itself,
// overrides change only their copy, and a flat "parent" may name a path inside a copy.
TEST_F(SceneLoaderTest, TemplateCopiesReferToThemselves) {
  std::string error;
  ASSERT_TRUE(
      buildText(R"({"objects": [{"template": "templates/lamp.json", "name": "Lamp A"}]})", error))
      << error;
  GameObject* a = object("Lamp A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->tag(), "handObject");
  EXPECT_EQ(a->getComponent<SceneProbe>()->target.get(), object("Lamp A/Bulb"));

  ASSERT_TRUE(engine.loadSceneNow("second", &error)) << error;
  GameObject* desk = object("Desk Lamp");
  GameObject* plain = object("Lamp");
  ASSERT_NE(desk, nullptr);
  ASSERT_NE(plain, nullptr);
  // Both copies hold the same names, so each reference is compared with the Bulb under its own
  // root. If names were looked up across the whole scene, both copies could end up pointing at the
  // same Bulb.
  for (GameObject* copy : {desk, plain}) {
    auto* root = copy->getComponent<SceneProbe>();
    auto* bulb = copy->transform().find("Bulb")->gameObject().getComponent<SceneProbe>();
    EXPECT_EQ(root->target.get(), &bulb->gameObject());
    EXPECT_EQ(root->partner.get(), bulb);
    EXPECT_EQ(bulb->target.get(), copy);  // "." is the copy's root
    EXPECT_EQ(root->countAtAwake, 1);
  }
  EXPECT_EQ(desk->transform().localPosition(), Vec3(-3, 0, 0));
  EXPECT_EQ(plain->transform().localPosition(), Vec3(1, 2, 0));
  // The desk copy's Bulb has its count overridden to 20 while the other copy's stays at 2. Reading
  // countAtAwake here also shows that the override was in place before Awake ran.
  EXPECT_EQ(object("Desk Lamp/Bulb")->getComponent<SceneProbe>()->countAtAwake, 20);
  EXPECT_EQ(object("Lamp/Bulb")->getComponent<SceneProbe>()->count, 2);
  // The object whose flat "parent" names a path inside a template copy.
  EXPECT_NE(object("Desk Lamp/Bulb/Shelf"), nullptr);
}

// Code copies a template at run time: the copy wakes once, after its settings are in.
TEST_F(SceneLoaderTest, TemplateAssetCopiesWakeWithTheirSettings) {
  std::string error;
  auto lamp = Assets::get<Template>("templates/lamp.json", error);
  ASSERT_NE(lamp, nullptr) << error;
  GameObject* holder = engine.createObject("Holder");
  GameObject* one = lamp->instantiate(&holder->transform());
  GameObject* two = lamp->instantiate(Vec3(5, 5, 0));
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  // Each copy has two probes, on its root and its Bulb, so two copies give 2 x 2 = 4. No frame has
  // run yet, so the copies woke within instantiate().
  EXPECT_EQ(SceneProbe::awakened, 4);
  EXPECT_EQ(one->getComponent<SceneProbe>()->countAtAwake, 1);
  EXPECT_EQ(one->getComponent<SceneProbe>()->target.get(),
            &one->transform().find("Bulb")->gameObject());
  EXPECT_EQ(two->getComponent<SceneProbe>()->target.get(),
            &two->transform().find("Bulb")->gameObject());
  EXPECT_EQ(one->transform().parent(), &holder->transform());
  // A copy made from a position alone ends up at that world position.
  EXPECT_EQ(two->transform().position(), Vec3(5, 5, 0));

  // A broken template is logged, leaves nothing behind and wakes nothing.
  auto loop = Assets::get<Template>("templates/self.json", error);
  // Getting the asset succeeds even though the template includes itself; the loop only makes
  // instantiate() fail, by returning null.
  ASSERT_NE(loop, nullptr);
  const size_t before = engine.objectCount();
  EXPECT_EQ(loop->instantiate(), nullptr);
  // A frame passes before counting, so that any removal or waking put off until then would have
  // happened.
  engine.runFrames(1);
  EXPECT_EQ(engine.objectCount(), before);
  EXPECT_EQ(SceneProbe::awakened, 4);
}

}  // namespace
}  // namespace tt::testing
