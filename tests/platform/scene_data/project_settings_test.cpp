// project.json: the shipped file is complete and applies; broken files name the key.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/layers.h"
#include "platform/render/sorting_layers.h"
#include "platform/scene_data/project_settings.h"
#include "platform/services/device.h"
#include "tests/platform/services/temp_directory.h"

namespace tt {
namespace {

// Loads project settings from both sides: the shipped project.json must parse, hold the names
// listed here and take effect through apply(), while each broken text must be refused and leave
// the settings object as it was. Since apply() writes into process-wide tables (layers, sorting
// layers, allowed links), the test that calls it resets them at its end. The refusal test only
// parses files in a temporary directory and never applies them.
TEST(ProjectSettingsTest, ShippedFileHasTheSceneListTagsAndLayers) {
  ProjectSettings s;
  std::string error;
  ASSERT_TRUE(ProjectSettings::load(projectRoot() + "/project.json", s, error)) << error;
  const std::vector<std::string> scenes = {
      "Main Menu",          "Selection",        "1_Bed Chamber",   "1_kitchen & lounge",
      "2_terminal",         "3_island",         "4_beach",         "5-Sea port",
      "Basement Mini Game", "DartGameMiniGame", "Dragon Mini Game"};
  EXPECT_EQ(s.scenes, scenes);
  // Only membership is checked here, so more named scenes may be added freely; the scene list
  // above is compared whole, order included.
  for (const char* n : {"LoadingScene", "10. Memory Matching Game", "14. Hangman Scene",
                        "8. Minigame Selection Scene", "11. Minigame Selection Scene"})
    EXPECT_NE(std::find(s.namedScenes.begin(), s.namedScenes.end(), n), s.namedScenes.end()) << n;
  for (const char* t : {"Untagged", "MainCamera", "Ground", "handObject", "trash", "Character",
                        "MaleDress", "FemaleDress", "Thread", "ContainsWeapon", "lock",
                        "DropDownButton", "water", "web", "dirt", "transWire", "BackgroundMusic"})
    EXPECT_TRUE(s.hasTag(t)) << t;
  // Order counts as well as content: a sorting layer's index is its place in this list, which is
  // why "Drag_Layer", the fourth name, has index 3 below.
  EXPECT_EQ(s.sortingLayers,
            (std::vector<std::string>{"Default", "Default_Layer", "Character_Layer", "Drag_Layer",
                                      "PopUp_Layer", "PopUpDrag_Layer"}));

  s.apply();
  EXPECT_EQ(Layers::nameToLayer("InteractableObject"), 8);
  EXPECT_EQ(Layers::nameToLayer("TappableObject"), 9);
  EXPECT_EQ(Layers::nameToLayer("UI"), 5);
  EXPECT_EQ(SortingLayers::index("Drag_Layer"), 3);
  // The store page and the privacy page are the links the game may open.
  ASSERT_EQ(s.links.size(), 2u);
  EXPECT_TRUE(Device::isAllowedURL(s.links.at("store")));
  EXPECT_TRUE(Device::isAllowedURL(s.links.at("privacy")));
  // The applied links and layer names outlive this test, so they are put back for the tests that
  // run after it in the same process.
  Device::setConfiguredLinks({});
  Layers::resetToDefaults();
  SortingLayers::resetToDefaults();
}

TEST(ProjectSettingsTest, BrokenFilesAreRefusedNamingTheKey) {
  test::TempDirectory dir;
  const std::string path = dir.file("project.json");
  // Each pair is a file's text and a fragment its error must contain. Columns count from 1: in the
  // last text the stray } is the eleventh character, hence column 11.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"tags": "Untagged"})", "\"tags\": expected a list of names"},
      {R"({"physicsLayers": {"40": "Far"}})", "\"physicsLayers\": \"40\" is not a layer 0..31"},
      {R"({"inputAxes": {"Jump": {"keys": ["hyperspace"]}}})", "unknown key name \"hyperspace\""},
      {R"({"scenes": ["A", 3]})", "\"scenes\"[1]: expected text, got 3"},
      {R"({"scnes": []})", "unknown key \"scnes\""},
      {R"({"links": ["https://a.example"]})", "\"links\": expected {\"name\": address}"},
      {R"({"links": {"store": 7}})", "\"links\".\"store\": expected text"},
      {R"({"links": {"store": "http://a.example"}})", "is not a safe https:// or store address"},
      {R"({"links": {"help": "https://a.example/a b"}})",
       "\"links\".\"help\": \"https://a.example/a b\" is not a safe"},
      {R"({"game": true})", "\"game\": expected an object"},
      {"{\"tags\": [}", "line 1, column 11: malformed JSON"},
  };
  for (auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // load() reads it; opening it again truncates the previous case's text.
    std::ofstream(path) << text;
    ProjectSettings s;
    // A marker value that shows a failed load writes nothing into its output, even when part of
    // the list was good, as with "A" in ["A", 3].
    s.scenes = {"kept"};
    std::string error;
    EXPECT_FALSE(ProjectSettings::load(path, s, error));
    EXPECT_NE(error.find(message), std::string::npos) << error;
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(s.scenes, std::vector<std::string>{"kept"});
  }
}

}  // namespace
}  // namespace tt
