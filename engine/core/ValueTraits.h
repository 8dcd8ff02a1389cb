/*
 * Maps each supported C++ type to Value and back through specialisations of one template, chosen
 * at compile time. To always yields a Value, while From checks the held kind, converts where that
 * is allowed and returns whether it succeeded. Containers, enums and references build on other
 * conversions, so the accepted input follows from the inner type. A plain mismatch of kind just
 * returns false; the text in error comes from the object conversion and is passed up through
 * lists.
 */
#pragma once
// Conversions between C++ types and Value, used by reflection to read and write
// fields and to pass operation arguments. `From` returns false and sets `error`
// when the value does not fit.

#include <cmath>
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

namespace detail {
// Adapts an object to the type a Ref<T> wants: a game object passed where a
// component is wanted yields its component of that type, and the reverse.
// Defined in GameObject.h.
template <class T>
T* AdaptObject(Object* object);
}  // namespace detail

// The unnamed second parameter is the hook for enable_if, which lets one specialisation cover a
// whole family such as all integers or all enums.
template <class T, class = void>
struct ValueTraits;  // no conversion for this type: reflection of it fails to compile

template <>
struct ValueTraits<bool> {
    static constexpr const char* kName = "bool";
    static Value To(bool v) { return v; }
    static bool From(const Value& v, bool& out, std::string&) {
        if (v.is<bool>()) return out = v.as<bool>(), true;
        // Whole numbers pass as flags, with anything but 0 being true; floats and texts are
        // refused.
        if (v.is<int64_t>()) return out = v.as<int64_t>() != 0, true;
        return false;
    }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr const char* kName = "int";
    static Value To(T v) { return static_cast<int64_t>(v); }
    static bool From(const Value& v, T& out, std::string&) {
        if (v.is<int64_t>()) return out = static_cast<T>(v.as<int64_t>()), true;
        // A float is accepted only when it is whole: 3.0 becomes 3, while 3.5 is refused rather
        // than truncated. NaN fails too, as it never equals itself.
        if (v.is<double>() && std::floor(v.as<double>()) == v.as<double>())
            return out = static_cast<T>(v.as<double>()), true;
        return false;
    }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr const char* kName = "int";
    static Value To(T v) { return static_cast<int64_t>(v); }
    static bool From(const Value& v, T& out, std::string& error) {
        std::underlying_type_t<T> raw{};
        // An enum takes whatever its underlying integer takes, including numbers that match no
        // enumerator.
        if (!ValueTraits<std::underlying_type_t<T>>::From(v, raw, error)) return false;
        out = static_cast<T>(raw);
        return true;
    }
};

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr const char* kName = "float";
    static Value To(T v) { return static_cast<double>(v); }
    static bool From(const Value& v, T& out, std::string&) {
        if (v.is<double>()) return out = static_cast<T>(v.as<double>()), true;
        // Whole numbers are accepted, so a caller may write 2 where 2.0 is meant.
        if (v.is<int64_t>()) return out = static_cast<T>(v.as<int64_t>()), true;
        return false;
    }
};

template <>
struct ValueTraits<std::string> {
    static constexpr const char* kName = "text";
    static Value To(const std::string& v) { return v; }
    static bool From(const Value& v, std::string& out, std::string&) {
        if (!v.is<std::string>()) return false;
        out = v.as<std::string>();
        return true;
    }
};

namespace detail {
// Reads a list of exactly n numbers, in which ints and floats may be mixed: [1, 2.5, 3] passes for
// n = 3 and [1, 2] does not. A bad element leaves out partly filled, so callers pass a local
// buffer and copy it only on success.
inline bool NumberList(const Value& v, size_t n, float* out) {
    if (!v.is<Value::List>() || v.as<Value::List>().size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        const Value& e = v.as<Value::List>()[i];
        if (e.is<double>())
            out[i] = static_cast<float>(e.as<double>());
        else if (e.is<int64_t>())
            out[i] = static_cast<float>(e.as<int64_t>());
        else
            return false;
    }
    return true;
}
}  // namespace detail

template <>
struct ValueTraits<Vector3> {
    static constexpr const char* kName = "vector";
    static Value To(const Vector3& v) { return v; }
    static bool From(const Value& v, Vector3& out, std::string&) {
        if (v.is<Vector3>()) return out = v.as<Vector3>(), true;
        float f[3];
        if (!detail::NumberList(v, 3, f)) return false;
        out = {f[0], f[1], f[2]};
        return true;
    }
};

template <>
struct ValueTraits<Quaternion> {
    static constexpr const char* kName = "rotation";
    static Value To(const Quaternion& v) { return v; }
    static bool From(const Value& v, Quaternion& out, std::string&) {
        if (v.is<Quaternion>()) return out = v.as<Quaternion>(), true;
        float f[3];
        if (!detail::NumberList(v, 3, f)) return false;
        // Three numbers are read as Euler angles. A list of four, such as raw quaternion
        // components, is refused by the length check.
        out = math::Euler(f[0], f[1], f[2]);
        return true;
    }
};

template <>
struct ValueTraits<Color> {
    static constexpr const char* kName = "colour";
    static Value To(const Color& v) { return v; }
    static bool From(const Value& v, Color& out, std::string&) {
        if (v.is<Color>()) return out = v.as<Color>(), true;
        float f[4];
        // All four channels are required; a list of three is not completed with a default alpha.
        if (!detail::NumberList(v, 4, f)) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
};

template <class T>
struct ValueTraits<Ref<T>> {
    static constexpr const char* kName = "object";
    // The static type is dropped here, and From recovers it through AdaptObject.
    static Value To(const Ref<T>& v) { return Ref<Object>(v.get()); }
    static bool From(const Value& v, Ref<T>& out, std::string& error) {
        if (v.isNull()) return out = nullptr, true;
        if (!v.is<Ref<Object>>()) return false;
        Object* object = v.as<Ref<Object>>().get();
        // A reference whose object is gone reads as null and succeeds, just like an explicit null.
        if (!object) return out = nullptr, true;
        T* adapted = detail::AdaptObject<T>(object);
        if (!adapted) {
            error = "the object has no part of the wanted type";
            return false;
        }
        out = adapted;
        return true;
    }
};

template <class T>
struct ValueTraits<std::vector<T>> {
    static constexpr const char* kName = "list";
    static Value To(const std::vector<T>& v) {
        Value::List list;
        list.reserve(v.size());
        for (const auto& e : v) list.push_back(ValueTraits<T>::To(e));
        return list;
    }
    static bool From(const Value& v, std::vector<T>& out, std::string& error) {
        if (!v.is<Value::List>()) return false;
        // Elements are gathered in a local list, so a failure halfway leaves out unchanged.
        std::vector<T> result;
        for (const Value& e : v.as<Value::List>()) {
            T item{};
            if (!ValueTraits<T>::From(e, item, error)) return false;
            result.push_back(std::move(item));
        }
        out = std::move(result);
        return true;
    }
};

// Any callback type takes a parameterless callback (or null) and calls it,
// ignoring the arguments; the driver's "log" callback relies on this.
template <class R, class... A>
struct ValueTraits<std::function<R(A...)>> {
    static constexpr const char* kName = "callback";
    static Value To(const std::function<R(A...)>& v) {
        if (!v) return Value();
        // Only a callback without arguments or result survives as a Callback. Any other signature
        // yields the text "callback", which shows that one is set but is not accepted back by
        // From.
        if constexpr (sizeof...(A) == 0 && std::is_void_v<R>)
            return Callback(v);
        else
            return Value("callback");
    }
    static bool From(const Value& v, std::function<R(A...)>& out, std::string&) {
        if (v.isNull()) return out = nullptr, true;
        if (!v.is<Callback>()) return false;
        Callback cb = v.as<Callback>();
        // An empty callback becomes null here; wrapped in the lambda it would look set and throw
        // when called.
        if (!cb) return out = nullptr, true;
        // The lambda keeps its own copy of the callback, so it does not depend on the Value. For
        // function<int(float)> it runs the callback and returns 0, which requires R to be default
        // constructible.
        out = [cb](A...) -> R {
            cb();
            if constexpr (!std::is_void_v<R>) return R{};
        };
        return true;
    }
};

}  // namespace engine
