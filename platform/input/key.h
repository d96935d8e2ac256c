// Keyboard keys as the game names them, independent of SDL's key codes.
#pragma once

#include <string_view>

namespace tt {

// Back is the Android back button. Escape and Back read as one key (either name sees either
// press), so the game reads the back key under either name on a phone and on a desktop.
enum class Key {
  None,
  Escape,
  Back,
  Left,
  Right,
  Up,
  Down,
  Space,
  Enter,
  Backspace,
  Tab,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count  // number of keys, not a key
};

// The key of a lower-case name: "escape", "back", "left", "right", "up", "down", "space",
// "enter" (also "return"), "backspace", "tab", "left shift", "right shift", "left ctrl",
// "right ctrl", "a".."z", "0".."9", "f1".."f12". Letter case is ignored. Unknown names give
// Key::None.
Key keyFromName(std::string_view name);
// The name keyFromName reads ("f11"); "" for None and Count.
std::string_view keyName(Key key);

}  // namespace tt
