/*
 * Gives level play a few free functions over the scene's sound manager, the player tag and the
 * analytics. The sound functions share one lookup by name and then work through reflection, so
 * this code needs no header of the sound manager's class. No state is kept between calls, and a
 * missing sound manager or world turns the call into nothing.
 */
#include "game/gameplay/GameplayServices.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneRefs.h"
#include "game/boot/SceneTargets.h"
#include "platform/analytics/AnalyticsServices.h"

namespace gameplay {
namespace {

constexpr std::string_view kSoundManager = "SoundManagerCV";

engine::Component* SoundManager() {
    return boot::FindSceneComponent(kSoundManager, true);
}

}  // namespace

bool IsPlayerCar(const engine::Collider& collider) {
    if (collider.gameObject().CompareTag("Player")) return true;
    const engine::Rigidbody* body = collider.attachedRigidbody();
    // Covers an untagged part, such as a wheel's collider, whose body sits on the tagged car.
    return body && body->gameObject().CompareTag("Player");
}

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects) boot::SetActive(object, active);
}

// Reads the clip from the manager's field as a generic value and passes it on as the only argument
// of the named operation. An unregistered field name ends the call silently, so a misspelt name
// shows up only as a missing sound.
void PlayManagerClip(std::string_view clipField, std::string_view operation) {
    engine::Component* manager = SoundManager();
    if (!manager) return;
    const engine::TypeInfo& type = manager->GetType();
    const auto* field = type.FindField(clipField);
    if (!field) return;
    const std::array<engine::Value, 1> args{field->get(*manager)};
    type.Call(*manager, operation, args);
}

void PlayClick() {
    PlayManagerClip("click");
}

void StopTimerSound() {
    if (engine::Component* manager = SoundManager()) manager->GetType().Call(*manager, "OffPlayTimmerSound", {});
}

void SetMusicChannelEnabled(bool enabled) {
    if (engine::Component* manager = SoundManager())
        if (auto* music = manager->GetComponent<engine::AudioSource>()) music->SetEnabled(enabled);
}

void SendProgression(analytics::ProgressionStatus status) {
    engine::World* world = engine::World::Current();
    if (!world) return;
    analytics::AnalyticsServices::Of(*world).playerStats().AddProgressionEvent(status, PrefsManager::GetGameMode(),
                                                                               PrefsManager::GetCurrentLevel());
}

}  // namespace gameplay
