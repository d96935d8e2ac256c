/*
 * Feeds the window system's events into Input and runs the frame's input step. pollSdl translates
 * SDL keys, buttons, positions and finger ids into the game's own and queues them with the inject
 * functions; beginFrame then has Input sample that queue before the event system handles its
 * pointers. The map from SDL fingers to small ids is shared static state, outlives any one
 * InputSystem, and is cleared whenever the touches it describes are dropped.
 */
#include "platform/input/input_system.h"

#include <SDL.h>

#include <map>

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/run_state.h"
#include "platform/services/device.h"
#include "platform/ui/event_system.h"

namespace tt {

static const RunStateReset kFocusReset("InputSystem.timelineOwnsFocus",
                                       [] { InputSystem::timelineOwnsFocus = false; });

namespace {

// The ranges rely on letters, digits and function keys being consecutive in both SDL's codes and
// Key: SDLK_d is 3 after SDLK_a, so it becomes Key::A + 3. Unmapped keys give Key::None, which
// pollSdl drops.
Key keyOf(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftControl;
    case SDLK_RCTRL:
      return Key::RightControl;
    default:
      return Key::None;
  }
}

int mouseButtonOf(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

// Window points (y down) to screen pixels (y up): the drawable may be larger (high DPI).
Vec2 pixelsOf(Uint32 windowId, int x, int y) {
  float sx = 1, sy = 1;
  if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    if (ww > 0 && wh > 0) {
      sx = static_cast<float>(Screen::width()) / ww;
      sy = static_cast<float>(Screen::height()) / wh;
    }
  }
  // With an 800x600 window and a 1600x1200 screen, the point (100, 50) is scaled by 2 to (200,
  // 100) and flipped to (200, 1100). For an unknown or zero-sized window the scale stays 1.
  return {x * sx, Screen::height() - y * sy};
}

// SDL's finger ids are large and arbitrary; the game gets the smallest free small number.
std::map<SDL_FingerID, int>& fingerIds() {
  static std::map<SDL_FingerID, int> ids;
  return ids;
}

// Returns the known id of a finger. For a new one it gives -1, or with allocate the smallest id
// that neither another SDL finger nor a live touch uses. While the mouse holds finger 0, the first
// real finger gets 1.
int fingerIdFor(SDL_FingerID f, bool allocate) {
  auto& ids = fingerIds();
  if (auto it = ids.find(f); it != ids.end()) return it->second;
  if (!allocate) return -1;
  for (int id = 0;; ++id) {
    bool used = false;
    for (auto& [k, v] : ids) used = used || v == id;
    Touch t;
    if (!used && Input::findTouch(id, t) && t.phase != TouchPhase::Ended &&
        t.phase != TouchPhase::Canceled)
      used = true;
    if (!used) {
      ids[f] = id;
      return id;
    }
  }
}

}  // namespace

// Input's state is static and would otherwise carry over from an earlier engine. The finger map is
// cleared with it, so no id refers to a forgotten touch.
InputSystem::InputSystem() : defaultEvents_(std::make_unique<EventSystem>()) {
  Input::clearFrameState();
  fingerIds().clear();
}

// Defined here because the header only declares EventSystem, and destroying the unique_ptr needs
// the complete type.
InputSystem::~InputSystem() = default;

InputSystem* InputSystem::addTo(Engine& engine) {
  if (auto* s = engine.subsystem<InputSystem>()) return s;
  return engine.addSubsystem(std::make_unique<InputSystem>());
}

InputSystem* InputSystem::current() {
  Engine* e = Engine::currentOrNull();
  return e ? addTo(*e) : nullptr;
}

void InputSystem::beginFrame() {
  Engine* e = Engine::currentOrNull();
  // Without a windowed engine and SDL's video system the poll is skipped, and the sample below
  // uses injected events alone.
  if (e && !e->config().headless && SDL_WasInit(SDL_INIT_VIDEO)) pollSdl();
  Input::sampleFrame();
  if (EventSystem* es = EventSystem::current()) es->processPointers();
}

void InputSystem::sceneUnloading() {
  if (EventSystem* es = EventSystem::current()) es->cancelAll();
}

void InputSystem::pollSdl() {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        // Closing the last window can produce both a close event and SDL_QUIT; the test keeps the
        // second from asking again.
        if (!Device::quitRequested()) Device::quit();
        break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
          if (!Device::quitRequested()) Device::quit();
        } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !timelineOwnsFocus) {
          Input::injectFocusLost();
          // A finger still on the glass is now unknown: its further motion and lift get id -1 and
          // are dropped until it touches down anew.
          fingerIds().clear();
        } else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          if (SDL_Window* w = SDL_GetWindowFromID(ev.window.windowID)) {
            int pw = 0, ph = 0;
            SDL_GetWindowSizeInPixels(w, &pw, &ph);
            // Zero sizes are skipped, so Screen keeps its last usable size, by which mouse and
            // finger positions are scaled.
            if (pw > 0 && ph > 0) Screen::setSize(pw, ph);
          }
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        Input::injectFocusLost();
        fingerIds().clear();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Repeats carry no new press, and a held F11 would otherwise toggle fullscreen again and
        // again.
        if (ev.key.repeat) break;
        const bool down = ev.type == SDL_KEYDOWN;
        Key k = keyOf(ev.key.keysym.sym);
        if (k == Key::None) break;
        Input::injectKey(k, down);
        if (k == Key::F11 && down && onToggleFullscreen) onToggleFullscreen();
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (ev.button.which == SDL_TOUCH_MOUSEID) break;  // the touch itself is reported
        int b = mouseButtonOf(ev.button.button);
        if (b < 0) break;
        Input::injectMouse(b, ev.type == SDL_MOUSEBUTTONDOWN,
                           pixelsOf(ev.button.windowID, ev.button.x, ev.button.y));
        break;
      }
      case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
        Input::injectMouseMove(pixelsOf(ev.motion.windowID, ev.motion.x, ev.motion.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window with y down. On a screen 1000
        // pixels high, y 0.25 becomes 750 from the bottom.
        Vec2 p{ev.tfinger.x * Screen::width(), (1 - ev.tfinger.y) * Screen::height()};
        // Only a touch-down may allocate an id, so motion or a lift from an unknown finger starts
        // nothing.
        int id = fingerIdFor(ev.tfinger.fingerId, ev.type == SDL_FINGERDOWN);
        if (id < 0) break;
        TouchPhase phase = ev.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : ev.type == SDL_FINGERUP ? TouchPhase::Ended
                                                     : TouchPhase::Moved;
        Input::injectTouch(id, phase, p);
        // Freed only after the lift is queued under this id. A new finger may take the id in the
        // same poll; its Began then waits in the queue until the frame after the Ended.
        if (ev.type == SDL_FINGERUP) fingerIds().erase(ev.tfinger.fingerId);
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace tt
