#pragma once
// A game object: a name, tag, layer, active flag, a Transform and components.
// Created and destroyed through its World.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

namespace detail {

// Which per-frame callbacks T overrides, known at compile time.
template <class T>
constexpr uint8_t TickFlagsOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        uint8_t flags = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) flags |= kTickUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) flags |= kTickFixed;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) flags |= kTickLate;
        return flags;
    }
}

}  // namespace detail

class GameObject final : public Object {
    PATROL_OBJECT(GameObject, Object);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);  // 0..31

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }
    // The scene this object belongs to (its root's).
    Scene& scene() const;

    // Adds a component. On an active object outside a construction scope, Awake
    // and OnEnable run before this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(!std::is_same_v<T, Transform>, "every object has one Transform");
        static_assert(std::is_same_v<decltype(&T::Reflect), void (*)(TypeBuilder<T>&)>,
                      "a component class declares PATROL_OBJECT and defines PATROL_REFLECT");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        uint8_t flags = detail::TickFlagsOf<T>();
        Attach(std::move(component), flags);
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
        return out;
    }
    // This object first, then descendants depth-first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    // The first component whose reflected type is, or derives from, `type`.
    Component* GetComponent(const TypeInfo& type) const;
    Component* GetComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Slash-separated names from a scene root to this object.
    std::string path() const;

private:
    friend class World;
    friend class Transform;
    GameObject(World& world, std::string name);
    void Attach(std::unique_ptr<Component> component, uint8_t tickFlags);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
        for (Transform* child : transform_->children()) child->gameObject().CollectInChildren(out, includeInactive);
    }
    // Recomputes activeInHierarchy for this subtree and delivers the callbacks.
    void RefreshActive(bool parentActive);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool activated_ = false;  // has had its first activation (held back while constructing)
    bool swept_ = false;      // its destruction callbacks ran; freed at the end of the sweep
    int sceneHandle_ = 0;     // meaningful on roots
    uint64_t serial_ = 0;     // creation order
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

namespace detail {
template <class T>
T* AdaptObject(Object* object) {
    if (auto* direct = dynamic_cast<T*>(object)) return direct;
    if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* go = dynamic_cast<GameObject*>(object)) return go->GetComponent<T>();
    } else if constexpr (std::is_same_v<T, GameObject>) {
        if (auto* c = dynamic_cast<Component*>(object)) return &c->gameObject();
    }
    return nullptr;
}
}  // namespace detail

}  // namespace engine
