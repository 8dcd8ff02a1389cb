/*
 * Forwards a component's calls to whatever holds the state: identity queries go to the owning
 * GameObject, enabling to the World, invokes and routines to the World's scheduler. Little is kept
 * here beyond the enabled flag. gameObject_ must be set before these calls are made, so a
 * component's constructor can't use them.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

PATROL_REFLECT(Component) {}

PATROL_REFLECT(Behaviour) {
    type.property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled);
    type.readonly("isActiveAndEnabled", &Behaviour::isActiveAndEnabled);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}
World& Component::world() const {
    return gameObject_->world();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

void Behaviour::SetEnabled(bool enabled) {
    // Only a real change reaches the world, and the flag is written first so that
    // isActiveAndEnabled already gives the new answer there.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    world().BehaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy() && !IsDestroyPending();
}

void Behaviour::Invoke(std::string_view name, float seconds) {
    InvokeRepeating(name, seconds, 0);
}

// Invoke comes here with a repeat rate of 0. The name is checked at once, so an unregistered one
// is logged now and schedules nothing.
void Behaviour::InvokeRepeating(std::string_view name, float seconds, float repeatRate) {
    const TypeInfo::Operation* op = GetType().FindOperation(name, 0);
    if (!op || op->arity != 0) {
        Debug::LogError("Trying to Invoke method: " + GetType().name() + "." + std::string(name) +
                        " couldn't be called.");
        return;
    }
    if (IsDestroyPending()) return;
    world().scheduler().Invoke(*this, std::string(name), seconds, repeatRate);
}

void Behaviour::CancelInvoke() {
    world().scheduler().CancelInvoke(*this, std::nullopt);
}
void Behaviour::CancelInvoke(std::string_view name) {
    world().scheduler().CancelInvoke(*this, name);
}
bool Behaviour::IsInvoking() const {
    return world().scheduler().IsInvoking(*this, std::nullopt);
}
bool Behaviour::IsInvoking(std::string_view name) const {
    return world().scheduler().IsInvoking(*this, name);
}

RoutineId Behaviour::StartCoroutine(Routine routine) {
    // Tests the object, not the enabled flag: a disabled behaviour on an active object may start
    // routines. Id 0 means that none was started.
    if (!gameObject().activeInHierarchy() || IsDestroyPending()) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" + name() + "' is inactive!");
        return 0;
    }
    return world().scheduler().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineId id) {
    world().scheduler().Stop(id);
}
void Behaviour::StopAllCoroutines() {
    world().scheduler().StopAll(*this);
}

}  // namespace engine
