#pragma once
// Finding and calling event handlers on game objects.

#include "engine/core/GameObject.h"

namespace engine {

// Components receive events only while active: enabled behaviours on active
// objects, not being destroyed.
inline bool ReceivesEvents(const Component& component) {
    if (component.IsDestroyPending() || !component.gameObject().activeInHierarchy()) return false;
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !behaviour || behaviour->enabled();
}

// The first component of `object` implementing Handler that receives events.
template <class Handler>
Handler* FirstLive(const GameObject& object) {
    for (const auto& component : object.components())
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && ReceivesEvents(*component))
            return handler;
    return nullptr;
}

// The nearest object from `from` upwards with a live Handler; null when none.
template <class Handler>
GameObject* FindHandlerObject(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        if (FirstLive<Handler>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls `fn(handler)` on each live Handler of `object`; true when there was one.
// Indexing keeps it safe when a handler adds components.
template <class Handler, class Fn>
bool ExecuteOn(GameObject& object, Fn&& fn) {
    bool handled = false;
    const auto& components = object.components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        auto* handler = dynamic_cast<Handler*>(component);
        if (!handler || !ReceivesEvents(*component)) continue;
        fn(*handler);
        handled = true;
    }
    return handled;
}

}  // namespace engine
