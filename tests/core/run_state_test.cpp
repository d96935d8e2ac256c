// One reset puts the whole per-run state back: the game state's class-level fields, the
// services' instances, the touch events, the drag state, the pan lock and the engine's
// static services.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_manager.h"
#include "core/main_script.h"
#include "core/pan_lock.h"
#include "items/item_mover.h"
#include "platform/engine.h"
#include "platform/layers.h"
#include "platform/run_state.h"
#include "platform/services/device.h"
#include "platform/time.h"
#include "stage/camera_controller.h"
#include "stage/character_bar_controller.h"

namespace {

// Every value assigned before the reset differs from its start value; otherwise a reset that did
// nothing would pass. A new class-level field needs both a changed value above the reset and a
// check below it.
TEST(PerRunState, OneResetPutsEveryClassLevelFieldBackToItsStartValue) {
  tt::Engine engine;
  GameManager* manager = engine.createObject("GameManager")->addComponent<GameManager>();
  // Confirms that the instance is set to begin with, without which the check for a cleared
  // instance would prove nothing.
  ASSERT_EQ(GameManager::instance.get(), manager);
  GameManager::coins = 7;
  GameManager::showPopUp = false;
  GameManager::gameSpeed = 2;
  GameManager::sceneArray = {true, false};
  GameManager::currentSceneToReturnTo = "1_Bed Chamber";
  GameManager::cameraPreviousPosition = {1, 2, 3};
  // The manager's object outlives the reset, since the engine is still in scope. An empty
  // selection afterwards is therefore the work of the reset and not of a destroyed object.
  ItemMover::selectedItem = &manager->gameObject();
  ItemMover::previousPosition = {4, 5, 6};
  CameraController::stop = true;
  engine.createObject("Bar")->addComponent<CharacterBarController>();
  int raised = 0;
  MainScript::OnMouseDown.add(&raised, "count", [&](int, tt::Vec3) { ++raised; });
  tt::Time::setTimeScale(0);
  tt::Layers::setName(8, "InteractableObject");
  tt::Device::quit();

  tt::RunState::reset();

  EXPECT_FALSE(GameManager::instance);
  EXPECT_EQ(GameManager::coins, 0);
  // Some start values are not zero: this flag is true, the game speed 0.5 and the time scale 1.
  // Blanking the fields would not be enough.
  EXPECT_TRUE(GameManager::showPopUp);
  EXPECT_FLOAT_EQ(GameManager::gameSpeed, 0.5f);
  EXPECT_TRUE(GameManager::sceneArray.empty());
  EXPECT_TRUE(GameManager::currentSceneToReturnTo.empty());
  EXPECT_EQ(GameManager::cameraPreviousPosition, tt::Vec3(0, 0, 0));
  EXPECT_FALSE(ItemMover::selectedItem);
  EXPECT_EQ(ItemMover::previousPosition, tt::Vec3(0, 0, 0));
  EXPECT_FALSE(CameraController::stop);
  EXPECT_FALSE(panLock);
  EXPECT_FALSE(CharacterBarController::instance);
  EXPECT_FALSE(CharacterBar::current);
  // Raises the event by hand: the counter staying at 0 shows that the subscriber was dropped.
  MainScript::OnMouseDown.raise(0, {0, 0, 0});
  EXPECT_EQ(raised, 0);
  EXPECT_FLOAT_EQ(tt::Time::timeScale(), 1);
  EXPECT_EQ(tt::Layers::nameToLayer("InteractableObject"), -1);
  EXPECT_FALSE(tt::Device::quitRequested());
}

TEST(PerRunState, EveryClassLevelFieldOfAComponentTableIsInTheReset) {
  // Held in a local so that begin() and end() below belong to the same list.
  const auto names = tt::RunState::names();
  for (const char* name : {"GameManager.coins", "GameManager.instance", "MainScript.OnMouseEnded",
                           "ItemMover.selectedItem", "CameraController.stop", "Input"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

}  // namespace
