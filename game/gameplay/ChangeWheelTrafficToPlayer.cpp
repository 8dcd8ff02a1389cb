/*
 * Flips one car between two sets of components and child objects. ChangeToAI and ChangeToPlayer
 * both go through SetPlayerHandling, which gives one set `player` and the other `!player`, so a
 * part added there must be placed in one of the two modes.
 */
#include "game/gameplay/ChangeWheelTrafficToPlayer.h"

#include "game/boot/SceneRefs.h"
#include "platform/traffic/TrafficAI.h"
#include "platform/traffic/TrafficCar.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

PATROL_REFLECT(ChangeWheelTrafficToPlayer) {
    type.field("TrafficCarCollider", &ChangeWheelTrafficToPlayer::TrafficCarCollider);
    type.field("PlayerCarCollider", &ChangeWheelTrafficToPlayer::PlayerCarCollider);
    type.field("PlayerCarWheel", &ChangeWheelTrafficToPlayer::PlayerCarWheel);
    type.field("TrafficCarBody", &ChangeWheelTrafficToPlayer::TrafficCarBody);
    type.field("PlayerCarBody", &ChangeWheelTrafficToPlayer::PlayerCarBody);
    type.method("ChangeToAI", &ChangeWheelTrafficToPlayer::ChangeToAI);
    type.method("ChangeToPlayer", &ChangeWheelTrafficToPlayer::ChangeToPlayer);
}

namespace {

// Compared as text with the registered type name, so the two must match exactly; a mismatch
// switches nothing and reports nothing.
constexpr std::string_view kAiDamage = "DamgeForAi";

// A car that lacks the component is passed over, so cars with different parts can share the same
// switch.
template <class T>
void Enable(const engine::GameObject& car, bool enabled) {
    if (T* component = car.GetComponent<T>()) component->SetEnabled(enabled);
}

// The AI damage behaviour belongs to the damage system above this one; it is
// found by its registered name.
void EnableNamed(const engine::GameObject& car, std::string_view typeName, bool enabled) {
    // There is no early exit, so several behaviours of that type are all switched.
    for (engine::Behaviour* behaviour : car.GetComponents<engine::Behaviour>())
        if (behaviour->GetType().name() == typeName) behaviour->SetEnabled(enabled);
}

}  // namespace

void ChangeWheelTrafficToPlayer::ChangeToAI() {
    SetPlayerHandling(false);
}

void ChangeWheelTrafficToPlayer::ChangeToPlayer() {
    SetPlayerHandling(true);
}

void ChangeWheelTrafficToPlayer::SetPlayerHandling(bool player) {
    const engine::GameObject& car = gameObject();
    Enable<traffic::TrafficCar>(car, !player);
    Enable<traffic::TrafficAI>(car, !player);
    Enable<traffic::TrafficAntiRoll>(car, !player);
    // The wheels are reached through the controller, so a car without one keeps its wheel
    // colliders as they were.
    if (auto* controller = car.GetComponent<vehicle::VehicleController>()) {
        controller->SetEnabled(player);
        controller->ToggleEngine();
        for (vehicle::WheelCollider* wheel : controller->wheels())
            if (wheel) wheel->SetEnabled(player);
    }
    // Follows `player`, not its opposite: this controller is on together with the vehicle
    // controller and off while the traffic components drive.
    Enable<vehicle::AiCarController>(car, player);
    EnableNamed(car, kAiDamage, player);
    boot::SetActive(TrafficCarCollider, !player);
    boot::SetActive(TrafficCarBody, !player);
    boot::SetActive(PlayerCarBody, player);
    boot::SetActive(PlayerCarCollider, player);
    boot::SetActive(PlayerCarWheel, player);
}
