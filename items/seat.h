// A place that changes how a character put on it is drawn: a chair or a bed edge to sit on, a
// towel to sit on the floor, a hammock to lie in. The seat's object is the placing area whose
// points the character goes to; the character's own CharacterPose reads the pose from here.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/component.h"
#include "platform/field_codec.h"

namespace tt {
class Sprite;
class Transform;
}  // namespace tt

enum class Pose : int32_t { Stand = 0, Sit = 1, SitOnFloor = 2, Lie = 3 };

template <>
struct tt::EnumNames<Pose> {
  static constexpr std::array<const char*, 4> names{"Stand", "Sit", "SitOnFloor", "Lie"};
};

class Seat : public tt::Component {
 public:
  Pose pose = Pose::Sit;  // "pose"
  float lieAngle = 90;    // "lieAngle": degrees the figure turns lying down; +90 = head left
  std::shared_ptr<tt::Sprite> front;  // "front": over a seated child's lap, or none

  // The seat whose point `character` is on (the point's parent holds the seat), or nullptr.
  static Seat* holding(const tt::Transform& character);
};
