/*
 * Fails the level through the HUD when the player's car enters the trigger; other colliders are
 * ignored, and without a HUD nothing happens.
 */
#include "game/gameplay/ontrigger.h"

#include "game/gameplay/GameplayServices.h"
#include "game/gameplay/UiManagerObject_CV.h"

PATROL_REFLECT(ontrigger) {
    type.field("isfailfor", &ontrigger::isfailfor);
    type.field("forcoolision", &ontrigger::forcoolision);
    type.field("fortriger", &ontrigger::fortriger);
}

void ontrigger::OnTriggerEnter(engine::Collider& other) {
    if (!gameplay::IsPlayerCar(other)) return;
    if (UiManagerObject_CV* hud = UiManagerObject_CV::instance.get()) hud->ShowFail();
}
