// The project file defines every name the code uses, and a project file that does not is
// refused with one line per fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/names.h"
#include "platform/scene_data/project_settings.h"
#include "tests/common/test_paths.h"

namespace {

// Reads the file afresh on each call, so a caller may alter its copy freely. A failed load is
// recorded with the loader's error but does not stop the test.
tt::ProjectSettings projectFile() {
  tt::ProjectSettings settings;
  std::string error;
  EXPECT_TRUE(
      tt::ProjectSettings::load(tt::testing::sourceRootDir() + "/project.json", settings, error))
      << error;
  return settings;
}

// Matches part of a line, because one alteration may yield several problems and the cases quote
// only the telling fragment.
bool mentions(const std::vector<std::string>& problems, const std::string& text) {
  return std::any_of(problems.begin(), problems.end(),
                     [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

TEST(ProjectNames, TheProjectFileDefinesEveryNameTheCodeUses) {
  const tt::ProjectSettings settings = projectFile();
  // Comparing with an empty list, and not just asking whether it is empty, prints the offending
  // lines when this fails.
  EXPECT_EQ(checkProjectNames(settings), std::vector<std::string>{});
  EXPECT_TRUE(settings.problems().empty());
}

// Each case damages one aspect of an otherwise good project file and names a fragment the problem
// list must contain. Extra problems are accepted: cutting the scenes to five keeps numbers 0 to 4,
// so more than the quoted number 10 may be reported.
TEST(ProjectNames, EachMissingOrMisplacedNameIsReported) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*spoil)(tt::ProjectSettings&);
    const char* reported;
  };
  const Case cases[] = {
      {"a sorting layer left out",
       [](tt::ProjectSettings& s) { std::erase(s.sortingLayers, "Drag_Layer"); },
       "sorting layer \"Drag_Layer\" is missing"},
      {"dragged items below resting ones",
       [](tt::ProjectSettings& s) {
         // Drag_Layer now comes before Default_Layer, so the fault lies in the order and not in a
         // missing Drag_Layer.
         s.sortingLayers = {"Default",         "Drag_Layer",  "Default_Layer",
                            "Character_Layer", "PopUp_Layer", "PopUpDrag_Layer"};
       },
       "out of order"},
      {"a misspelt tag",
       [](tt::ProjectSettings& s) {
         std::replace(s.tags.begin(), s.tags.end(), std::string("Ground"), std::string("Grnd"));
       },
       "tag \"Ground\" is missing"},
      {"a physics layer renamed", [](tt::ProjectSettings& s) { s.physicsLayers[8] = "Items"; },
       "physics layer 8 must be \"InteractableObject\""},
      {"two numbered scenes swapped",
       [](tt::ProjectSettings& s) { std::swap(s.scenes[2], s.scenes[3]); },
       "scene number 2 must be \"1_Bed Chamber\""},
      {"the numbered list cut short", [](tt::ProjectSettings& s) { s.scenes.resize(5); },
       "scene number 10 must be \"Dragon Mini Game\""},
      {"a named scene left out",
       [](tt::ProjectSettings& s) { std::erase(s.namedScenes, "LoadingScene"); },
       "the scene \"LoadingScene\" is missing"},
  };
  for (const Case& c : cases) {
    // Reloading keeps the damage of one case out of the next.
    tt::ProjectSettings settings = projectFile();
    c.spoil(settings);
    const auto problems = settings.problems();
    EXPECT_TRUE(mentions(problems, c.reported)) << c.what;
  }
}

TEST(ProjectNames, SceneNumbersNameTheirScenesAndAnUnknownNumberNoScene) {
  EXPECT_STREQ(sceneName(SceneNumber::MainMenu), "Main Menu");
  EXPECT_STREQ(sceneName(SceneNumber::BedChamber), "1_Bed Chamber");
  EXPECT_STREQ(sceneName(SceneNumber::DragonMiniGame), "Dragon Mini Game");
  // Numbers just outside both ends, -1 and the count itself, give an empty string. A null pointer
  // would fail this comparison.
  EXPECT_STREQ(sceneName(-1), "");
  EXPECT_STREQ(sceneName(kSceneNumberCount), "");
}

}  // namespace
