// The input step of the frame (a Subsystem; beginFrame).
//
// Rules:
// - With a window, SDL's event queue is emptied here (SDL_PollEvent): mouse, touch and key
//   events go to Input; mouse events that SDL made up from touches (SDL_TOUCH_MOUSEID) are
//   dropped, the touches themselves count. The system's quit and the window's close call
//   Device::quit(); F11 calls onToggleFullscreen when the app set it (the Window toggles
//   fullscreen on its own watch otherwise); a resize sets Screen's size to the drawable
//   size; the window losing the focus and the app going to the background cancel every
//   finger (Input::injectFocusLost). Headless, SDL is not touched.
// - Then Input samples the frame (input.h), and then the UI event system takes its turn
//   (EventSystem::current(), event_system.h): presses reach UI controls before any Start,
//   Update or FixedUpdate of the frame sees them.
// - UI components (Canvas, EventSystem) and Input::inject* add an InputSystem to the current
//   engine when it has none, so tests and scenes need not add it by hand; the app may add it
//   first with addTo to fix its place among the subsystems.
#pragma once

#include <functional>
#include <memory>

#include "platform/engine.h"

namespace tt {

class EventSystem;

class InputSystem : public Subsystem {
 public:
  InputSystem();
  ~InputSystem() override;

  // The engine's input system, added when missing.
  static InputSystem* addTo(Engine& engine);
  // The current engine's input system (added when missing), or nullptr without an engine.
  static InputSystem* current();

  // Called on F11 in window mode; empty: nothing is done here.
  static inline std::function<void()> onToggleFullscreen;
  // A scripted window run (an input timeline with fixed steps): the window losing the focus
  // to another window on the desktop cancels no finger, so the run ends as a headless one
  // does; the timeline's own "focus-lost" entries still do. Going to the background still
  // does. Back to false at every per-run reset.
  static inline bool timelineOwnsFocus = false;

  void beginFrame() override;
  void sceneUnloading() override;

  // The event system used while no EventSystem component is active (event_system.h).
  EventSystem& defaultEventSystem() { return *defaultEvents_; }

 private:
  void pollSdl();
  std::unique_ptr<EventSystem> defaultEvents_;
};

}  // namespace tt
