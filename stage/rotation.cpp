#include "stage/rotation.h"

#include "platform/component_type.h"
#include "platform/game_object.h"
#include "platform/physics/rigidbody_2d.h"

static const tt::Registration<Rotation> kType("Rotation", [](tt::ComponentTable<Rotation>& t) {
  t.setting("speed", &Rotation::speed, "how fast it turns",
            "degrees per second, counter-clockwise");
});

void Rotation::Update() {
  // Set every frame so that collisions never slow the spin down for good.
  if (auto* body = gameObject().getComponent<tt::Rigidbody2D>()) body->angularVelocity = speed;
}
