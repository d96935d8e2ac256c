// The names that scene data and code share: sorting layers, tags, physics layers and scenes.
// Code uses these constants, never the text, so a misspelt name is a compile error rather than
// a sprite drawn on the wrong layer or a tag that never matches.
//
// project.json must define every name here (sorting layers in this order, the numbered
// scenes at their numbers); the app checks it at start-up and refuses to run otherwise
// (checkProjectNames below). A new name goes here, in its list, and into project.json.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tt {
struct ProjectSettings;
}

// Sorting layers, bottom to top: a dragged item draws above resting items and characters,
// pop-ups above the whole scene.
namespace sortingLayer {
inline constexpr const char* kDefault = "Default";  // built in
inline constexpr const char* kDefaultLayer = "Default_Layer";
inline constexpr const char* kCharacterLayer = "Character_Layer";
inline constexpr const char* kDragLayer = "Drag_Layer";
inline constexpr const char* kPopUpLayer = "PopUp_Layer";
inline constexpr const char* kPopUpDragLayer = "PopUpDrag_Layer";
inline constexpr std::array kBottomToTop = {kDefault,   kDefaultLayer, kCharacterLayer,
                                            kDragLayer, kPopUpLayer,   kPopUpDragLayer};
}  // namespace sortingLayer

// Tags of scene objects.
namespace tag {
inline constexpr const char* kMainCamera = "MainCamera";  // built in
inline constexpr const char* kGround = "Ground";          // a floor strip items rest on
inline constexpr const char* kHandObject = "handObject";  // a character's hand
inline constexpr const char* kTrash = "trash";
inline constexpr const char* kCharacter = "Character";
inline constexpr const char* kMaleDress = "MaleDress";
inline constexpr const char* kFemaleDress = "FemaleDress";
inline constexpr const char* kThread = "Thread";
inline constexpr const char* kContainsWeapon = "ContainsWeapon";
inline constexpr const char* kLock = "lock";
inline constexpr const char* kDropDownButton = "DropDownButton";
inline constexpr const char* kWater = "water";
inline constexpr const char* kWeb = "web";
inline constexpr const char* kDirt = "dirt";
inline constexpr const char* kTransWire = "transWire";
inline constexpr const char* kBackgroundMusic = "BackgroundMusic";
inline constexpr std::array kAll = {
    kMainCamera,  kGround, kHandObject,     kTrash,          kCharacter,      kMaleDress,
    kFemaleDress, kThread, kContainsWeapon, kLock,           kDropDownButton, kWater,
    kWeb,         kDirt,   kTransWire,      kBackgroundMusic};
}  // namespace tag

// Physics layers, with the numbers project.json gives them.
namespace physicsLayer {
inline constexpr const char* kInteractableObject = "InteractableObject";  // every item
inline constexpr const char* kTappableObject = "TappableObject";
inline constexpr int kInteractableObjectNumber = 8;
inline constexpr int kTappableObjectNumber = 9;
}  // namespace physicsLayer

// Scenes. The numbered ones are opened through the loading screen by number; the others by
// name.
namespace scene {
inline constexpr const char* kMainMenu = "Main Menu";
inline constexpr const char* kSelection = "Selection";
inline constexpr const char* kBedChamber = "1_Bed Chamber";
inline constexpr const char* kKitchenAndLounge = "1_kitchen & lounge";
inline constexpr const char* kTerminal = "2_terminal";
inline constexpr const char* kIsland = "3_island";
inline constexpr const char* kBeach = "4_beach";
inline constexpr const char* kSeaPort = "5-Sea port";
inline constexpr const char* kBasementMiniGame = "Basement Mini Game";
inline constexpr const char* kDartGameMiniGame = "DartGameMiniGame";
inline constexpr const char* kDragonMiniGame = "Dragon Mini Game";
inline constexpr const char* kLoadingScene = "LoadingScene";
inline constexpr const char* kMemoryMatchingGame = "10. Memory Matching Game";
inline constexpr const char* kHangmanScene = "14. Hangman Scene";
inline constexpr const char* kMinigameSelection8 = "8. Minigame Selection Scene";
inline constexpr const char* kMinigameSelection11 = "11. Minigame Selection Scene";
inline constexpr const char* kRest = "Rest";  // the day's play time is used up

// Scene numbers of the loading screen: index = number.
inline constexpr std::array kByNumber = {
    kMainMenu, kSelection, kBedChamber,       kKitchenAndLounge, kTerminal,      kIsland,
    kBeach,    kSeaPort,   kBasementMiniGame, kDartGameMiniGame, kDragonMiniGame};
// Scenes opened by name only.
inline constexpr std::array kNamedOnly = {kLoadingScene,       kMemoryMatchingGame,  kHangmanScene,
                                          kMinigameSelection8, kMinigameSelection11, kRest};
}  // namespace scene

// The scene numbers by their role.
enum class SceneNumber {
  MainMenu = 0,
  Selection = 1,
  BedChamber = 2,
  KitchenAndLounge = 3,
  Terminal = 4,
  Island = 5,
  Beach = 6,
  SeaPort = 7,
  BasementMiniGame = 8,
  DartGameMiniGame = 9,
  DragonMiniGame = 10,
};
inline constexpr int kSceneNumberCount = static_cast<int>(scene::kByNumber.size());
// The name of a numbered scene; "" for a number outside 0..10.
const char* sceneName(int number);
inline const char* sceneName(SceneNumber n) {
  return sceneName(static_cast<int>(n));
}

// What project.json gets wrong against the names above: one line per missing or misplaced
// name, none when it agrees.
std::vector<std::string> checkProjectNames(const tt::ProjectSettings& settings);
