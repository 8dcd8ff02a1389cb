/*
 * Tests the tag of the entering collider, then that of the rigidbody it is attached to; a match on
 * either enables the animator and destroys the trigger's object.
 */
#include "game/effects/ParkingTrigger.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"

PATROL_REFLECT(ParkingTrigger) {
    type.field("animator", &ParkingTrigger::animator);
}

namespace {

bool Fires(const std::string& tag) {
    return tag == "Target" || tag == "Vehicle" || tag == "Player";
}

}  // namespace

void ParkingTrigger::OnTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.tag();
    engine::Debug::Log(tag);
    // A car's colliders sit on its parts; the car itself carries the tag.
    const engine::Rigidbody* body = other.attachedRigidbody();
    if (!Fires(tag) && !(body && Fires(body->tag()))) return;
    if (animator) animator->SetEnabled(true);
    // The trigger is used up by the first match even when no animator is set.
    world().Destroy(&gameObject());
}
