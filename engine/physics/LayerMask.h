#pragma once
// Layer masks: bit n stands for layer n (0..31), the layer of a GameObject.

#include <cstdint>

namespace engine {

using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}

}  // namespace engine
