#pragma once
// One car's body mesh renderers, held by the customisation manager per
// vehicle number. A car that lists none is never repainted.
//
// Reflection has no records inside fields, so a playerStats travels as its
// `playerMat` list.

#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/render/Renderer.h"

struct playerStats {
    PATROL_STATIC_CLASS(playerStats);

    std::vector<engine::Ref<engine::Renderer>> playerMat;
};

namespace engine {

template <>
struct ValueTraits<playerStats> {
    static constexpr const char* kName = "playerStats";
    static Value To(const playerStats& v) { return ValueTraits<decltype(v.playerMat)>::To(v.playerMat); }
    static bool From(const Value& v, playerStats& out, std::string& error) {
        if (ValueTraits<decltype(out.playerMat)>::From(v, out.playerMat, error)) return true;
        error = "playerMat: " + (error.empty() ? std::string("expected a list of renderers") : error);
        return false;
    }
};

}  // namespace engine
