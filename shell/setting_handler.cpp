/*
 * Pauses by stopping time and muting the listener, and resumes by undoing both. SettingPanel and
 * CrossBtn form a pair; HomeButton resumes too, but leaves the panel's visibility alone and raises
 * GameManager::homeBtn. The flag isDrag is static, so it speaks for the class and not for one
 * panel.
 */
#include "shell/setting_handler.h"

#include "core/game_manager.h"
#include "core/scene_flow.h"
#include "platform/audio/audio_listener.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"

namespace {
// A scene change ends any pause of this panel with the scene.
const bool kClosedAtSceneStart = [] {
  // Registered once, during static initialization, so no object of this class has to exist for the
  // flag to be cleared.
  tt::Engine::addSceneStartHook([] { SettingHandler::isDrag = false; });
  return true;
}();
}  // namespace

void SettingHandler::SettingPanel() {
  (void)kClosedAtSceneStart;
  if (SceneFlow::leaving()) return;
  GameManager::stopEscacpe = false;
  isDrag = true;
  tt::Time::setTimeScale(0);
  if (Setpanel) Setpanel->setActive(true);
  // Muting the listener leaves each source's own volume as it was, so CrossBtn has one value to
  // restore.
  tt::AudioListener::setVolume(0);
}

void SettingHandler::CrossBtn() {
  GameManager::stopEscacpe = true;
  isDrag = false;
  tt::Time::setTimeScale(1);
  if (Setpanel) Setpanel->setActive(false);
  tt::AudioListener::setVolume(1);
}

// GameManager::stopEscacpe keeps the false that SettingPanel gave it, while CrossBtn sets it to
// true.
void SettingHandler::HomeButton() {
  GameManager::homeBtn = true;
  isDrag = false;
  tt::Time::setTimeScale(1);
  tt::AudioListener::setVolume(1);
}

static const tt::Registration<SettingHandler> kType(
    "SettingHandler", [](tt::ComponentTable<SettingHandler>& t) {
      t.setting("Setpanel", &SettingHandler::Setpanel, "the settings panel it opens");
      t.staticState("isDrag", &SettingHandler::isDrag);
      t.op("SettingPanel", &SettingHandler::SettingPanel);
      t.op("CrossBtn", &SettingHandler::CrossBtn);
      t.op("HomeButton", &SettingHandler::HomeButton);
    });
