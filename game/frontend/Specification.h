#pragma once
// One vehicle's stats for the garage's stat bars: `Values` holds one value
// (0 to 100) per bar, in the order of the bars.
//
// Reflection has no records inside fields, so a Specification travels as its
// `Values` list: a list of these is a list of lists of whole numbers.

#include <string>
#include <vector>

#include "engine/core/Reflection.h"

struct Specification {
    PATROL_STATIC_CLASS(Specification);

    std::vector<int> Values;

    bool operator==(const Specification&) const = default;
};

namespace engine {

template <>
struct ValueTraits<Specification> {
    static constexpr const char* kName = "Specification";
    static Value To(const Specification& v) { return ValueTraits<std::vector<int>>::To(v.Values); }
    static bool From(const Value& v, Specification& out, std::string& error) {
        if (ValueTraits<std::vector<int>>::From(v, out.Values, error)) return true;
        if (error.empty()) error = "Values: expected a list of whole numbers";
        return false;
    }
};

}  // namespace engine
