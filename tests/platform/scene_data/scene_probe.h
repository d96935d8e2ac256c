// A test component with a setting of every common kind, that also notes its lifecycle, so
// scene tests can see what the loader set and when.
#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace tt::testing {

class SceneProbe : public Component {
 public:
  // Settings.
  int count = 0;
  float speed = 1;
  std::string label;
  Vec2 offset;
  Color tint = Color::white();
  Ref<GameObject> target;
  Ref<SceneProbe> partner;
  std::vector<int> steps;
  // State: the count seen in Awake (settings must be in before it).
  int countAtAwake = -1;

  // Over the whole test program; tests reset them.
  static inline int awakened = 0;
  static inline int destroyed = 0;

  void Awake() override {
    countAtAwake = count;
    ++awakened;
  }
  void OnDestroy() override { ++destroyed; }
};

}  // namespace tt::testing
