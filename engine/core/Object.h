#pragma once
// Base of everything that lives in a world (game objects and components) and the
// weak handle `Ref<T>` that the game uses to refer to them. A Ref reads as null
// once its target has been destroyed; nothing dangles.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class World;
class TypeInfo;
template <class T>
class TypeBuilder;

namespace detail {
// Shared between an object and every Ref to it; cleared when the object dies.
struct LifeToken {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static constexpr std::string_view kTypeName = "Object";
    static void Reflect(TypeBuilder<Object>& type);
    // The reflected type of this object (its most derived registered class).
    virtual const TypeInfo& GetType() const = 0;

    // Marked by Destroy; the object goes away at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

    const std::shared_ptr<detail::LifeToken>& lifeToken() const { return life_; }

protected:
    friend class World;
    bool destroyPending_ = false;

private:
    std::shared_ptr<detail::LifeToken> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target), life_(target ? target->lifeToken() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Equality follows what the handles read: two dead handles are equal (null).
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    template <class U>
    friend class Ref;
    T* ptr_ = nullptr;
    std::shared_ptr<detail::LifeToken> life_;
};

// Casts a handle to a derived type; null when the target is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.get()));
}

}  // namespace engine
