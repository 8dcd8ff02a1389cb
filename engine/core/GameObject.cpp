/*
 * Builds game objects and keeps their effective active state in step with the hierarchy. SetActive
 * records the object's own flag; RefreshActive combines it with the parent's state and carries the
 * result down the subtree, while the World delivers the callbacks. Attach hands each new component
 * to the World, which may wake it. The component lookups skip those whose destruction is pending.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

PATROL_REFLECT(GameObject) {
    type.property("name", &GameObject::name, &GameObject::SetName);
    type.property("tag", &GameObject::tag, &GameObject::SetTag);
    type.property("layer", &GameObject::layer, &GameObject::SetLayer);
    type.property("activeSelf", &GameObject::activeSelf, &GameObject::SetActive);
    type.readonly("activeInHierarchy", &GameObject::activeInHierarchy);
    type.method("SetActive", &GameObject::SetActive);
}

// The Transform is wired up by hand, without Attach, so it is the first component and the world
// isn't told of it here.
GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform->gameObject_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    layer_ = layer;
}

Scene& GameObject::scene() const {
    const Scene* s = world_->SceneByHandle(world_->RootSceneHandle(*this));
    return const_cast<Scene&>(s ? *s : world_->activeScene());
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    if (!activated_) return;  // still being constructed: activation comes later
    const Transform* parent = transform_->parent();
    // A root counts as having an active parent.
    RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
}

// Owner and tick flags are set before ComponentAttached, since Awake may run inside that call. The
// reference is taken first because the move empties the pointer.
void GameObject::Attach(std::unique_ptr<Component> component, uint8_t tickFlags) {
    component->gameObject_ = this;
    Component& c = *component;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) b->tickFlags_ = tickFlags;
    components_.push_back(std::move(component));
    world_->ComponentAttached(*this, c);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool wasActive = activeInHierarchy_;
    const bool nowActive = parentActive && activeSelf_ && !IsDestroyPending();
    activated_ = true;
    if (nowActive == wasActive) {
        // Children that were never activated still need their first activation.
        for (size_t i = 0; i < transform_->children().size(); ++i) {
            GameObject& child = transform_->children()[i]->gameObject();
            if (!child.activated_) child.RefreshActive(nowActive);
        }
        return;
    }
    // Set before any callback, since one may re-enter. If an Awake calls SetActive(false), the
    // nested call sees wasActive true, clears this field and does the disabling; the outer loop
    // then stops and passes false to the children.
    activeInHierarchy_ = nowActive;
    if (nowActive) {
        // Parents first: a child's Awake may rely on its parent's.
        for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i)
            if (auto* b = dynamic_cast<Behaviour*>(components_[i].get())) world_->Activate(*b);
        for (size_t i = 0; i < transform_->children().size(); ++i)
            transform_->children()[i]->gameObject().RefreshActive(activeInHierarchy_);
    } else {
        // Children first, as for destruction.
        for (size_t i = 0; i < transform_->children().size(); ++i)
            transform_->children()[i]->gameObject().RefreshActive(false);
        for (size_t i = 0; i < components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(components_[i].get());
            if (!b) continue;
            // Routines can run on a disabled behaviour, so they are stopped whether or not it is
            // enabled; OnDisable goes only to those that had OnEnable.
            world_->scheduler().StopAll(*b);
            if (b->notifiedEnabled_) world_->NotifyDisabled(*b);
        }
    }
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (const auto& c : components_)
        if (!c->IsDestroyPending() && c->GetType().IsA(type)) return c.get();
    return nullptr;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    const TypeInfo* type = TypeRegistry::Find(typeName);
    return type ? GetComponent(*type) : nullptr;
}

std::string GameObject::path() const {
    std::string p = name_;
    // Prepends each ancestor in turn: Wheel, Car/Wheel, Level/Car/Wheel.
    for (const Transform* t = transform_->parent(); t; t = t->parent()) p = t->name() + "/" + p;
    return p;
}

}  // namespace engine
