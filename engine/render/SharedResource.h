#pragma once
// Meshes and materials are shared resources (shared_ptr, created by a factory)
// that game behaviours hold as fields: through reflection they travel as
// object references.

#include <memory>
#include <string>

#include "engine/core/ValueTraits.h"

namespace engine {

namespace detail {
// Shared render resources travel through reflection as object references.
template <class T>
struct SharedResourceTraits {
    static constexpr const char* kName = "object";
    static Value To(const std::shared_ptr<T>& v) { return Ref<Object>(v.get()); }
    static bool From(const Value& v, std::shared_ptr<T>& out, std::string& error) {
        if (v.isNull()) return out = nullptr, true;
        if (!v.is<Ref<Object>>()) return false;
        Object* object = v.as<Ref<Object>>().get();
        if (!object) return out = nullptr, true;
        auto* resource = dynamic_cast<T*>(object);
        if (!resource) {
            error = "the object is not a " + std::string(T::kTypeName);
            return false;
        }
        out = resource->shared_from_this();
        return true;
    }
};
}  // namespace detail

}  // namespace engine
