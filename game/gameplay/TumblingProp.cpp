/*
 * Gives a prop a temporary physics body when a car touches it, then returns the prop to its
 * starting pose once it is out of view. Start saves that pose, and ResetProps keeps restarting
 * itself until the renderer is no longer visible.
 */
#include "game/gameplay/TumblingProp.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/IncidentTargets.h"

PATROL_REFLECT(TumblingProp) {
    type.field("pos", &TumblingProp::pos);
    type.field("rot", &TumblingProp::rot);
    type.field("rend", &TumblingProp::rend);
    type.field("trig", &TumblingProp::trig);
    type.method("ResetProps", &TumblingProp::ResetPropsNow);
}

void TumblingProp::Start() {
    pos = transform().position();
    rot = transform().rotation();
    rend = GetComponentInChildren<engine::Renderer>();
}

void TumblingProp::OnTriggerEnter(engine::Collider& other) {
    using gameplay::EnteredTagged;
    if (!EnteredTagged(other, "Player") && !EnteredTagged(other, "Vehicle") && !EnteredTagged(other, "AiCar")) return;
    engine::Rigidbody* current = GetComponent<engine::Rigidbody>();
    // A live body means the prop is already tumbling, so the touch is ignored; one already marked
    // for destruction does not count.
    if (current && !current->IsDestroyPending()) return;
    auto* body = gameObject().AddComponent<engine::Rigidbody>();
    body->SetMass(kMass);
    world().Destroy(body, kBodySeconds);
    ResetPropsNow();
    trig = true;
}

engine::Routine TumblingProp::ResetProps() {
    co_await engine::WaitForSeconds{kCheckSeconds};
    if (rend && rend->isVisible()) {
        ResetPropsNow();
        co_return;
    }
    // At the first check, 3 s after the hit, the 5 s body can still be there, so it is removed
    // before the pose is restored.
    if (auto* body = GetComponent<engine::Rigidbody>()) world().Destroy(body);
    transform().SetPositionAndRotation(pos, rot);
    trig = false;
}
