// Two pop-ups on the screen at once, played by touch through the runner: the pause (the
// settings panel, opened from outside as a pause the device asks for would be) and the walk
// into the island's hut each switch the room's interactive things off. While
// one of them is still open the room stays dead (no button looks alive), and once both are
// gone every interactive thing is exactly as before the first: the coconuts still on the
// palms, the things in the closed chest and the children in the closed bar stay where they
// cannot be taken.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/json.h"
#include "platform/scene_data/text_file.h"
#include "shell/app.h"
#include "tests/platform/services/temp_directory.h"

namespace {

using Timeline = std::vector<tt::Json>;

Timeline tap(int frame, const std::string& path) {
  return {{{"frame", frame}, {"touch", "down"}, {"at", path}},
          {{"frame", frame + 3}, {"touch", "up"}, {"at", path}}};
}
Timeline backKey(int frame) {
  return {{{"frame", frame}, {"key", "back"}},
          {{"frame", frame + 2}, {"key", "back"}, {"down", false}}};
}
Timeline operator+(Timeline a, const Timeline& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The registry's entries after a run, each as one word: "tap Lamp on", "button X off 0", ...
struct Registry {
  std::map<std::string, std::string> entries;
  size_t switchOffs = 0;
};

const tt::Json* component(const std::map<std::string, const tt::Json*>& objects,
                          const std::string& path, const std::string& type) {
  auto it = objects.find(path);
  if (it == objects.end()) return nullptr;
  for (const tt::Json& c : (*it->second)["components"])
    if (c["type"].get<std::string>().find(type) != std::string::npos) return &c;
  return nullptr;
}
const tt::Json* withField(const std::map<std::string, const tt::Json*>& objects,
                          const std::string& path, const std::string& field) {
  auto it = objects.find(path);
  if (it == objects.end()) return nullptr;
  for (const tt::Json& c : (*it->second)["components"])
    if (c.contains(field)) return &c;
  return nullptr;
}

Registry run(const std::string& scene, const Timeline& timeline, int frames) {
  tt::Json t =
      tt::Json::array({{{"frame", 1}, {"network", "online"}},
                       {{"frame", 1}, {"set", "GameManager.stopEscacpe"}, {"value", true}}});
  for (const tt::Json& e : timeline) t.push_back(e);
  tt::test::TempDirectory dir;
  tt::AppOptions o;
  o.headless = true;
  o.scene = scene;
  o.frames = frames;
  o.width = 640;  // a small screen draws fast; the taps find their buttons on any
  o.height = 360;
  o.inputFile = dir.file("input.json");
  o.dump = dir.file("dump.json");
  std::string error, text;
  EXPECT_TRUE(tt::writeTextFile(o.inputFile, t.dump(), error)) << error;
  EXPECT_EQ(tt::runApp(o), 0) << "every tap found its object";
  EXPECT_TRUE(tt::readTextFile(o.dump, tt::FileKind::RunOutput, text, error)) << error;
  const tt::Json dump = tt::Json::parse(text);

  std::map<std::string, const tt::Json*> objects;
  const tt::Json* items = nullptr;
  for (const tt::Json& obj : dump["objects"]) {
    objects[obj["path"]] = &obj;
    for (const tt::Json& c : obj["components"])
      if (c["type"] == "EnableDisableItems") items = &c;
  }
  Registry r;
  if (!items) {
    ADD_FAILURE() << "no EnableDisableItems in " << scene;
    return r;
  }
  r.switchOffs = (*items)["switchOffs"].size();
  auto on = [](const tt::Json* c, const char* field) {
    return c && (*c)[field].get<bool>() ? std::string(" on") : std::string(" off");
  };
  for (const std::string p : (*items)["tapObject"])
    r.entries["tap " + p] = on(component(objects, p, "Collider2D"), "enabled");
  for (const char* group : {"dragObject", "characterObject"})
    for (const std::string p : (*items)[group])
      r.entries[std::string(group) + " " + p] =
          on(withField(objects, p, "isAllowToDrag"), "isAllowToDrag");
  for (const std::string p : (*items)["lockers"])
    r.entries["locker " + p] = on(component(objects, p, "LockerObject"), "enabled");
  for (const std::string p : (*items)["buttons"]) {
    const tt::Json* image = component(objects, p, "Image");
    r.entries["button " + p] = on(component(objects, p, "Button"), "interactable") + " alpha " +
                               (image ? (*image)["color"][3].dump() : "-");
  }
  for (const std::string p : (*items)["uiImages"])
    r.entries["ui " + p] =
        objects.count(p) && (*objects[p])["activeSelf"].get<bool>() ? " on" : " off";
  return r;
}

// Everything the child could touch is dead.
void expectAllDead(const Registry& r) {
  for (const auto& [entry, state] : r.entries) {
    if (entry.rfind("button ", 0) == 0)
      EXPECT_EQ(state, " off alpha 0.0") << entry << ": looks alive or is";
    else
      EXPECT_EQ(state, " off") << entry;
  }
}

struct Meeting {
  const char* name;
  const char* scene;
  int reference;     // a frame of the run without them, the room settled, to end as
  Timeline both;     // with the second as well, up to the close of one of them
  int oneStillOpen;  // a frame after that close, the other pop-up still open
  Timeline rest;     // the rest of the run (the other's close)
  int frames;
};

class PopUpsMeeting : public ::testing::TestWithParam<Meeting> {};

TEST_P(PopUpsMeeting, TheRoomStaysDeadUntilBothAreGoneAndThenIsAsBeforeTheFirst) {
  const Meeting& m = GetParam();
  const Registry before = run(m.scene, {}, m.reference);
  EXPECT_EQ(before.switchOffs, 0u);
  const Registry middle = run(m.scene, m.both, m.oneStillOpen);
  EXPECT_EQ(middle.switchOffs, 1u) << "one pop-up is still open";
  expectAllDead(middle);
  const Registry after = run(m.scene, m.both + m.rest, m.frames);
  EXPECT_EQ(after.switchOffs, 0u);
  ASSERT_EQ(after.entries.size(), before.entries.size());
  for (const auto& [entry, state] : before.entries)
    EXPECT_EQ(after.entries.at(entry), state) << entry;
}

// The pause opens while the walk into the hut (about 3.5 s: a wait, the fade, 2 s inside
// before the room comes alive) is still under way, and ends only once the walk is over (by
// its resume button, or by the back key, which closes the topmost pop-up). Tapped in the
// first moment, the walk starts while the character bar still settles: its button, which
// comes back by itself after the bar's move, waits for the room.
const Timeline kPauseSoon = {
    {{"frame", 120}, {"call", "ShellCanvas/SettingsPanel#SettingScript.SettingButtonPressed"}}};
const Timeline kPauseAtOnce = {
    {{"frame", 40}, {"call", "ShellCanvas/SettingsPanel#SettingScript.SettingButtonPressed"}}};
const char* const kResume = "ShellCanvas/SettingsPanel/Card/Resume";

INSTANTIATE_TEST_SUITE_P(
    TwoAtOnce, PopUpsMeeting,
    ::testing::Values(Meeting{"TheHutWalkAndThePauseClosedByResume",
                              "3_island",
                              60,
                              tap(60, "Hut") + kPauseSoon + tap(320, kResume),
                              360,
                              {},
                              520},
                      Meeting{"TheHutWalkAndThePauseClosedByTheBackKey",
                              "3_island",
                              60,
                              tap(60, "Hut") + kPauseSoon + backKey(320),
                              360,
                              {},
                              520},
                      Meeting{"TheHutWalkTappedAtOnceAndThePause",
                              "3_island",
                              60,
                              tap(10, "Hut") + kPauseAtOnce + tap(320, kResume),
                              360,
                              {},
                              520}),
    [](const ::testing::TestParamInfo<Meeting>& i) { return std::string(i.param.name); });

}  // namespace
