#pragma once
// Components and behaviours.
//
// Lifecycle of a behaviour (each callback is opt-in: override it, public):
//   Awake        once, when its object is first active in the hierarchy (even if
//                the behaviour itself is disabled)
//   OnEnable     each time it becomes active and enabled
//   Start        once, before its first FixedUpdate or Update, if enabled then
//   FixedUpdate  each fixed step (0.02 s of scaled time), before the physics step
//   Update       each frame
//   LateUpdate   each frame, after Update and the routine phase
//   OnTrigger*/OnCollision*  after each physics step, on both objects
//   OnApplicationPause(bool) when the application is paused or resumed
//   OnDisable    each time it stops being active and enabled (also before destroy)
//   OnDestroy    once, at the end of the frame of its destruction, if it woke
//
// A behaviour wakes the same way whether its object is activated, it is built in
// a construction or added to a live object (World::Activate): Awake, then
// OnEnable unless Awake disabled it, hid its object or destroyed it (a behaviour
// destroyed in Awake gets Awake, OnDestroy). A behaviour whose object never was
// active gets no callback at all, not even OnDestroy.
//
// Per object, components get Awake and OnEnable in the order they were added;
// parents before children. Destruction runs OnDisable then OnDestroy, children
// first. A behaviour enabled, or re-enabled, during a frame's Update loop is not
// updated by that loop: a new one gets Start and its first Update in the next
// frame. Only behaviours that override Update, FixedUpdate or LateUpdate are
// ticked: the others cost nothing per frame.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
    PATROL_OBJECT(Component, Object);

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;  // the owner; set before any callback
};

namespace detail {
enum TickFlags : uint8_t { kTickUpdate = 1, kTickFixed = 2, kTickLate = 4 };
}

class Behaviour : public Component {
    PATROL_OBJECT(Behaviour, Component);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not being destroyed.
    bool isActiveAndEnabled() const;

    // Calls the registered parameterless operation `name` after `seconds` of
    // scaled time; dropped when this behaviour is destroyed. Several pending
    // invokes of one name are independent.
    void Invoke(std::string_view name, float seconds);
    void InvokeRepeating(std::string_view name, float seconds, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

protected:
    Behaviour() = default;

private:
    friend class World;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool notifiedEnabled_ = false;  // OnEnable delivered, OnDisable not yet
    bool destroyedNotified_ = false;
    bool queuedStart_ = false;
    uint8_t tickFlags_ = 0;
    int32_t slots_[3] = {-1, -1, -1};  // positions in the world's tick lists
};

}  // namespace engine
