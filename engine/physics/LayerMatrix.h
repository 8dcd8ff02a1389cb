#pragma once
// Which layers collide with which: a symmetric 32 x 32 matrix, every pair on
// at first.

#include <array>

#include "engine/physics/LayerMask.h"

namespace engine::physics_detail {

class LayerMatrix {
public:
    LayerMatrix() { rows_.fill(kAllLayers); }

    bool Collides(int a, int b) const { return (rows_[a] & LayerBit(b)) != 0; }
    // The layers that collide with `layer`.
    LayerMask row(int layer) const { return rows_[layer]; }
    void Set(int a, int b, bool collide) {
        if (collide) {
            rows_[a] |= LayerBit(b);
            rows_[b] |= LayerBit(a);
        } else {
            rows_[a] &= ~LayerBit(b);
            rows_[b] &= ~LayerBit(a);
        }
    }

private:
    std::array<LayerMask, kLayerCount> rows_;
};

}  // namespace engine::physics_detail
