/*
 * Keeps the drawn figure and the touch box in step with the seat that holds the character.
 * LateUpdate asks for the seat each frame and calls apply only when the pose or the lying angle
 * has changed. apply works out one fold for all the figure's parts, then rebuilds the box from the
 * size measured in Start. Until Start has measured a box, apply changes the pictures alone.
 */
#include "items/character_pose.h"

#include <algorithm>
#include <cmath>

#include "platform/component_type.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/transform.h"

namespace {
using Table = tt::ComponentTable<CharacterPose>;
const tt::Registration<CharacterPose> kType("CharacterPose", [](Table& t) {
  t.setting("figure", &CharacterPose::figure, "the object whose children are her body's pictures");
  t.setting("hipY", &CharacterPose::hipY, "top of her thighs", "local units");
  t.setting("kneeY", &CharacterPose::kneeY, "bottom of her thighs", "local units");
  t.setting("soleY", &CharacterPose::soleY, "her soles; sitting, the shadow under them is left out",
            "local units");
  t.setting("thighKept", &CharacterPose::thighKept,
            "share of her thighs still drawn when she sits (seen from the front)", "0..1");
  t.setting("lap", &CharacterPose::lap, "draws the seat's front over her lap while she sits");
  t.state("current", &CharacterPose::current);
});
}  // namespace

void CharacterPose::Start() {
  if (!figure)
    if (tt::Transform* f = transform().find("Figure")) figure = &f->gameObject();
  // The untouched box is kept, and apply starts from it each time, so repeated poses do not shrink
  // it further.
  if (auto* box = gameObject().getComponent<tt::BoxCollider2D>()) {
    boxSize_ = box->size;
    boxOffset_ = box->offset;
    measured_ = true;
  }
}

void CharacterPose::LateUpdate() {
  const Seat* seat = Seat::holding(transform());
  const Pose wanted = seat ? seat->pose : Pose::Stand;
  const float angle = seat ? seat->lieAngle : 0;
  // The angle is compared only for lying, because apply stores 0 for the other poses.
  if (wanted != current || (wanted == Pose::Lie && angle != lieAngle_)) apply(wanted, angle);
  if (lap) {
    // Runs every frame, so a lap picture is also cleared once she leaves the seat.
    const std::shared_ptr<tt::Sprite> front = seat && current == Pose::Sit ? seat->front : nullptr;
    if (lap->sprite != front) lap->sprite = front;
  }
}

void CharacterPose::apply(Pose pose, float lieAngle) {
  current = pose;
  lieAngle_ = pose == Pose::Lie ? lieAngle : 0;
  // The band folded and what is left of it.
  float top = hipY, bottom = hipY, kept = 1, cut = tt::SpriteRenderer::kNothingCut;
  if (pose == Pose::Sit || pose == Pose::SitOnFloor) {
    bottom = kneeY;
    kept = thighKept;
    // On a seat the shadow under the dangling soles goes; on the floor the shins and feet are
    // tucked under, out of sight.
    cut = pose == Pose::Sit ? soleY : kneeY;
  }
  kept = std::clamp(kept, 0.0f, 1.0f);
  // Height the fold takes away: hips at -1.0, knees at -1.5 and 0.3 kept give 0.35. Zero means
  // unfold, as when the knees are not below the hips.
  const float lift = bottom < top ? (1 - kept) * (top - bottom) : 0;

  if (figure) {
    tt::Transform& f = figure->transform();
    for (int i = 0; i < f.childCount(); ++i)
      for (auto* part : f.child(i)->gameObject().getComponents<tt::SpriteRenderer>())
        lift > 0 ? part->fold(top, bottom, kept, cut) : part->unfold();
    f.setLocalEulerAngles({0, 0, lieAngle_});
  }

  auto* box = gameObject().getComponent<tt::BoxCollider2D>();
  if (!box || !measured_) return;
  tt::Vec2 size = boxSize_, offset = boxOffset_;
  if (lift > 0) {
    // The box loses what was folded away under the band, from its bottom.
    const float boxBottom = offset.y - size.y * 0.5f;
    // Leaves the box at least 0.1 high if it was that high before.
    const float lost = std::clamp(lift, 0.0f, std::max(0.0f, size.y - 0.1f));
    if (boxBottom < top) {
      size.y -= lost;
      // Half the loss moves the centre up, so the top edge stays and only the bottom rises.
      offset.y += lost * 0.5f;
    }
  }
  if (pose == Pose::Lie) {
    const float a = lieAngle_ * 3.14159265f / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    offset = {offset.x * c - offset.y * s, offset.x * s + offset.y * c};
    // The upright box around the turned one: 1 by 3 at 90 degrees becomes 3 by 1.
    size = {std::fabs(size.x * c) + std::fabs(size.y * s),
            std::fabs(size.x * s) + std::fabs(size.y * c)};
  }
  box->offset = offset;
  box->setSize(size);
}
