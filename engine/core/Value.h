#pragma once
// A dynamically typed value: what reflection reads from fields, passes to
// operations and hands to the driver and the inspector.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

using Callback = std::function<void()>;

class Value {
public:
    using List = std::vector<Value>;
    using Storage = std::variant<std::monostate, bool, int64_t, double, std::string, Vector3, Quaternion, Color,
                                 Ref<Object>, List, Callback>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : data_(v) {}
    Value(int v) : data_(int64_t{v}) {}
    Value(int64_t v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(float v) : data_(double{v}) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(Vector3 v) : data_(v) {}
    Value(Quaternion v) : data_(v) {}
    Value(Color v) : data_(v) {}
    Value(Ref<Object> v) : data_(std::move(v)) {}
    Value(List v) : data_(std::move(v)) {}
    Value(Callback v) : data_(std::move(v)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }
    template <class T>
    bool is() const {
        return std::holds_alternative<T>(data_);
    }
    template <class T>
    const T& as() const {
        return std::get<T>(data_);
    }
    const Storage& storage() const { return data_; }

    // A word for the kind of value held, for error texts ("int", "text", ...).
    const char* kindName() const;

private:
    Storage data_;
};

}  // namespace engine
