// Brings every thread of the scene to the front when its object is pressed.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

class ThreadHandler : public tt::Component {
 public:
  // A touch began at this screen position: when it lands on this object's collider, the
  // line of every object tagged "Thread" goes to "Drag_Layer".
  void OnTouchBegin(int finger, tt::Vec3 mosPos);

  void OnEnable() override;
  void OnDisable() override;
};
