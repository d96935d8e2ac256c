// The touch dispatcher of a play scene: turns the first finger into begin / move / end
// events for the drag controller and the character bar. Sits on the main camera.
#pragma once

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"

// Callback signatures of the three touch events.
using TouchBegin = std::function<void(tt::Vec3 mousePosition)>;
using TouchMoved = std::function<void()>;
using TouchEnded = std::function<void()>;

class MainScript : public tt::Component {
 public:
  static inline tt::Ref<MainScript> instance;

  // A touch began at this screen position (pixels, y up, z = 0).
  static inline tt::Event<tt::Vec3> OnMouseDown;
  // The touch moved; subscribers read the pointer themselves.
  static inline tt::Event<> OnMouseMoved;
  static inline tt::Event<> OnMouseEnded;

  // Half the background's height / width in world units, measured on enable.
  static inline float maxHeightFromCenter = 0;
  static inline float maxWidthFromCenter = 0;
  static inline tt::Rect bgBounds;

  tt::Ref<tt::GameObject> bgTransform;   // the current background (carries a sprite renderer)
  tt::Ref<tt::GameObject> bg1Transform;  // inside / outside views of a hut scene
  tt::Ref<tt::GameObject> bg2Transform;
  bool isTouchEnabled = true;  // true: touches; false: the primary mouse button

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void dispatchTouch();
  void dispatchMouse();
  void measureBackground();
  void onSceneLoaded(const std::string& sceneName);
};
