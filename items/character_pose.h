// How a character is drawn where it is: standing, sitting on a seat, sitting on the floor or
// lying down (the pose of the Seat it was put on).
// - The figure's parts are the sprites on the direct children of `figure`, all drawn in one
//   frame (the body, the arms, every garment, worn or not), so they fold alike; what the hands
//   hold sits deeper and is left as it is.
// - Sitting folds the thighs (hip to knee) to `thighKept` of their height: the shins hang from
//   the seat's front edge, and the shadow under the soles is left out. Sitting on the floor
//   (on a towel) folds the thighs alike and tucks the shins and feet under, out of sight.
//   Lying turns the figure by the seat's angle. On a seat with a front, `lap` shows that front
//   over the folded thighs (it is not a part of the figure: it neither folds nor turns).
// - The touch box shrinks and turns with the figure, so what the child sees is what she grabs.
// - The pose follows the character's place every frame after the tweens, so every way off a
//   seat (a drag, the character bar, a reset) stands it up again before it is drawn.
// Heights are the figure's local units (+y up from its pivot); the defaults fold nothing, the
// character's template gives its frame's hips, knees and soles.
#pragma once

#include "items/seat.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/render/sprite_renderer.h"

class CharacterPose : public tt::Component {
 public:
  tt::Ref<tt::GameObject> figure;  // "figure": the object whose children are the parts
  float hipY = 0;                  // "hipY": top of the thighs, local units
  float kneeY = 0;                 // "kneeY": bottom of the thighs
  // "soleY": the soles; sitting, the shadow under them is left out.
  float soleY = tt::SpriteRenderer::kNothingCut;
  float thighKept = 0.3f;           // "thighKept": share of the thighs drawn sitting, 0..1
  tt::Ref<tt::SpriteRenderer> lap;  // "lap": draws the seat's front sitting, else nothing
  Pose current = Pose::Stand;       // state: the pose drawn now

  void Start() override;
  void LateUpdate() override;
  // Draws the character in `pose` now (`lieAngle` in degrees for lying).
  void apply(Pose pose, float lieAngle = 90);

 private:
  bool measured_ = false;
  tt::Vec2 boxSize_{0, 0};
  tt::Vec2 boxOffset_{0, 0};
  float lieAngle_ = 0;
};
