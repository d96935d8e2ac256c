/*
 * Ties a draggable item to an anchor with a drawn thread and settles where the item goes on
 * release. OnEnable builds the thread, Start records the resting places, and LateUpdate keeps the
 * thread on the item. InteractedWith runs the drop rule, whose outcomes arrive through sawArea,
 * enterArea and takePoint; when nothing takes the item, ResetAttacherObject sends it home. Lift
 * moves the picture and collider between their resting and raised places, and both takePoint and
 * the reset rely on it.
 */
#include "items/attacher_objects.h"

#include <string>

#include "core/durations.h"
#include "core/names.h"
#include "items/drop_probe.h"
#include "items/drop_rule.h"
#include "items/placing_object_data.h"
#include "items/thread_renderer.h"
#include "platform/component_type.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween.h"

static const tt::Registration<AttacherObjects> kType(
    "AttacherObjects",
    [](tt::ComponentTable<AttacherObjects>& t) {
      t.setting("startingStaticPoint", &AttacherObjects::startingStaticPoint,
                "the fixed end of its string");
      t.setting("endingMovingPoint", &AttacherObjects::endingMovingPoint,
                "where the string ends on the toy");
      t.setting("ThreadPrefab", &AttacherObjects::ThreadPrefab,
                "the template of the string (a ThreadRenderer with a LineRenderer)");
      t.setting("threadMaterial", &AttacherObjects::threadMaterial,
                "kept for scene data; no behaviour reads it");
      t.setting("threadColor", &AttacherObjects::threadColor, "colour of the string",
                "r, g, b, a each 0..1");
      t.setting("threadWidth", &AttacherObjects::threadWidth, "thickness of the string",
                "world units");
      t.state("threadUsing", &AttacherObjects::threadUsing);
      t.state("endPoint", &AttacherObjects::endPoint);
      t.state("initialPosition", &AttacherObjects::initialPosition);
      t.setting("minX", &AttacherObjects::minX, "left edge of where it can be dragged", "world x");
      t.setting("maxX", &AttacherObjects::maxX, "right edge of where it can be dragged", "world x");
      t.setting("minY", &AttacherObjects::minY, "bottom edge of where it can be dragged",
                "world y");
      t.setting("maxY", &AttacherObjects::maxY, "top edge of where it can be dragged", "world y");
      t.state("thread", &AttacherObjects::thread);
      t.setting("picture", &AttacherObjects::picture,
                "the child object that rises up the string while it is held");
      t.setting("heldLift", &AttacherObjects::heldLift,
                "how far up the string the picture rises while held; 0 keeps it still",
                "world units");
      t.state("pictureRest", &AttacherObjects::pictureRest);
      t.state("colliderRest", &AttacherObjects::colliderRest);
      t.state("lifted", &AttacherObjects::lifted);
      t.op("InteractedWith", &AttacherObjects::InteractedWith);
      t.op("ResetAttacherObject", &AttacherObjects::ResetAttacherObject);
    },
    "Interactable");

namespace {
// The turn a tethered item takes when it hangs on a point.
const tt::Vec3 kHangingEuler{0, 0, -160};
// One that flies up its string from a hand leans away from its holder by this much.
constexpr float kHeldLeanDegrees = 25;
}  // namespace

void AttacherObjects::OnEnable() {
  // Every enable makes a fresh thread; an earlier one stays where it is.
  if (!ThreadPrefab) return;
  tt::GameObject* copy = tt::instantiate(*ThreadPrefab);
  if (!copy) return;
  // Switches the copy on even if the template itself is kept inactive.
  copy->setActive(true);
  thread = copy;
  threadUsing = copy->getComponent<ThreadRenderer>();
  if (auto* line = copy->getComponent<tt::LineRenderer>()) {
    // The thread is drawn opaque whatever alpha threadColor carries.
    const tt::Color solid = threadColor.withAlpha(1);
    line->startColor = solid;
    line->endColor = solid;
    line->startWidth = threadWidth;
    line->endWidth = threadWidth;
  }
  // front() and back() below need at least one point; without any, endPoint is left as it was.
  if (!threadUsing || threadUsing->arrayOfThreadPoints.empty()) return;
  // Placed once and not followed afterwards, since the anchor is taken to stand still.
  if (auto& first = threadUsing->arrayOfThreadPoints.front(); first && startingStaticPoint)
    first->transform().setPosition(startingStaticPoint->transform().position());
  endPoint = threadUsing->arrayOfThreadPoints.back();
}

void AttacherObjects::Start() {
  Interactable::Start();
  // Kept in the parent's space, which is why ResetAttacherObject restores the parent before
  // gliding to it.
  initialPosition = transform().localPosition();
  if (picture) pictureRest = picture->transform().localPosition();
  // Lift adds its offset to these recorded rests, not to the current values, so repeated lifts do
  // not drift.
  if (auto* box = gameObject().getComponent<tt::Collider2D>()) colliderRest = box->offset;
}

void AttacherObjects::LateUpdate() {
  if (threadUsing) {
    const auto& points = threadUsing->arrayOfThreadPoints;
    // Moves only the points between the first and the last: of four points, those at 1 and 2; of
    // two points, none. Writing i + 1 < size() avoids the wrap-around that size() - 1 would give
    // on an empty list.
    for (size_t i = 1; i + 1 < points.size(); ++i)
      if (points[i]) points[i]->transform().setPosition(transform().position());
  }
  if (endPoint && endingMovingPoint)
    endPoint->transform().setPosition(endingMovingPoint->transform().position());
  // Drawn last, after the points have moved, so that the line does not trail the item by a frame.
  if (threadUsing) threadUsing->Redraw();
}

void AttacherObjects::InteractedWith() {
  auto* sprite = gameObject().getComponent<tt::SpriteRenderer>();
  // The search radius follows the sprite's width; an item without a sprite uses boundsArea
  // instead.
  const float width = sprite ? sprite->bounds().size().x : boundsArea;
  const auto colliders =
      drop::underReleasePoint(transform().position().xy(), drop::releaseRadius(width));
  // Tethered to its string, it never looks below.
  if (!drop::walk(colliders, *this, drop::Look::AtReleasePoint).taken) ResetAttacherObject();
}

void AttacherObjects::sawArea(PlacingObjectData&, bool listed, size_t index, drop::Look) {
  if (listed) tt::Log::info("Attacher Object is dragged inside an area " + std::to_string(index));
}

void AttacherObjects::enterArea(PlacingObjectData& area, drop::Look) {
  transform().setParent(&area.transform(), true);
  // Set after the change of parent, so the item keeps its original local scale whatever that
  // change did to it.
  transform().setLocalScale(originalScale);
  PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType,
                              area.myAudioSource.get());
  ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), sortingLayer::kDefaultLayer);
}

bool AttacherObjects::takePoint(PlacingObjectData& area, int pointIndex, drop::Look) {
  tt::Transform* point = area.pointAt(pointIndex);
  // Refuses before anything has changed, so the item has not been moved, reparented or heard when
  // the point is missing.
  if (!point) return false;
  PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType,
                              area.myAudioSource.get());
  transform().setParent(point, true);
  transform().setLocalScale(originalScale);
  ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), sortingLayer::kDefaultLayer);
  tt::Vec3 turn = kHangingEuler;
  if (heldLift > 0 && area.character) {
    // Upside down, turned towards the hand's side: its string leans out, clear of the face.
    const bool right = point->position().x >= area.character->transform().position().x;
    // With the point at x 3 and the character at x 1, the turn is 155 degrees; with the point on
    // the other side it is 205. A point exactly level with the character counts as right.
    turn = {0, 0, 180 + (right ? -kHeldLeanDegrees : kHeldLeanDegrees)};
  }
  // The turn and the move below share one duration, so they finish together.
  tt::tween::rotate(transform(), turn, duration::kTravelToPoint);
  Lift(true);
  // The move ends later, when the area or the point may already be gone. The callback holds refs
  // and tests both before using them, where raw pointers could dangle.
  tt::Ref<PlacingObjectData> areaRef(&area);
  tt::Ref<tt::GameObject> pointRef(&point->gameObject());
  tt::tween::move(transform(), point->position(), duration::kTravelToPoint)
      .onComplete([areaRef, pointRef] {
        if (areaRef && pointRef) areaRef->PlayObjectPlacedEvent(&pointRef->transform());
      });
  return true;
}

void AttacherObjects::ResetAttacherObject() {
  // Does nothing if the item was not raised, so a reset is fine after a drop that reached no
  // point.
  Lift(false);
  ChangeMySortingOrderAccordingToPlace(initSortingOrder, sortingLayer::kDefaultLayer);
  // Has to come before moveLocal, because initialPosition is measured in this parent's space.
  transform().setParent(initParent ? &initParent->transform() : nullptr, true);
  transform().setLocalScale(originalScale);
  // The rotation snaps back at once; only the position glides.
  transform().setLocalRotation(originalRotation);
  tt::tween::moveLocal(transform(), initialPosition, duration::kTravelToPoint).onComplete([] {
    // Covers every object with the thread tag, not just this item's thread. The callback captures
    // nothing, so it does not depend on the item still existing when the glide ends.
    for (tt::GameObject* g : tt::Engine::current().findGameObjectsWithTag(tag::kThread))
      if (auto* line = g->getComponent<tt::LineRenderer>())
        line->sortingLayerName = sortingLayer::kDefaultLayer;
  });
}

void AttacherObjects::Lift(bool up) {
  // Repeating the current state returns here, so a tween already under way is not cut off and
  // started again. A heldLift of 0 or less turns the whole effect off.
  if (heldLift <= 0 || up == lifted) return;
  lifted = up;
  // Hanging, the item is turned about upside down: up its string is down in its own frame.
  const float rise = up ? -heldLift : 0.0f;
  if (picture) {
    tt::Transform& t = picture->transform();
    // Ends an earlier rise or fall first; two tweens would otherwise pull the picture towards
    // different places.
    tt::Engine::current().tweens().killAll(*picture, false);
    // With a heldLift of 2 and a resting y of 0.5, the picture goes to -1.5 when raised and back
    // to 0.5 when lowered.
    tt::tween::moveLocal(t, pictureRest + tt::Vec3(0, rise, 0), duration::kTravelToPoint);
  }
  if (auto* box = gameObject().getComponent<tt::Collider2D>()) {
    // The collider jumps to its new place at once, while the picture takes the length of the tween
    // to get there.
    box->offset = colliderRest + tt::Vec2(0, rise);
    box->refresh();
  }
}
