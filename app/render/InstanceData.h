#pragma once
// What the scene shader reads per drawn instance. Every surface of the scene
// (meshes, sprites, blob shadows) is an instance of some mesh with one of
// these, so a batch of any mix of colours and looks is one instanced draw.

#include <cstdint>

#include "engine/core/Math.h"

namespace app::render {

// How the fragment shader shades an instance; the values are shared with GLSL.
enum class SurfacePattern : uint8_t {
    Plain = 0,
    Asphalt = 1,  // fine speckle over a faint checker of slabs
    Checker = 2,
    Stripes = 3,
    Grid = 4,              // bricks, walls, buildings
    Ground = 5,            // grass, sand, snow, concrete: soft mottling
    Blob = 6,              // a soft dark ellipse (blob shadows)
    Disc = 7,              // a round sprite: outside the circle is cut away
    RoadMarkings = 8,      // asphalt with a dashed centre line and edge lines; a narrow strip is all paint
    Kerb = 9,              // kerb stones, alternate ones light
    Pavement = 10,         // square slabs
    BuildingWindows = 11,  // a facade of floors and windows, some lit at dusk
    Roof = 12,
    Grass = 13,
    Snow = 14,
    Ice = 15,
    Sand = 16,
    Dune = 17,
    CanyonRock = 18,  // banded strata
    Concrete = 19,    // cast slabs with joints and stains
    Ramp = 20,        // hazard chevrons
    Barrier = 21,     // red and white blocks
    Cone = 22,        // reflective white bands
    Water = 23,
    TreeLeaves = 24,
    Bark = 25,
    LampPost = 26,
    Metal = 27,
    Glass = 28,
    Tyre = 29,      // tread on the rolling face, sidewall on the sides
    Particle = 30,  // a soft round billboard
};

struct InstanceData {
    engine::Matrix4 model{1};
    engine::Vector4 color{1};                      // base colour and alpha
    engine::Vector4 emission{0};                   // added after lighting, unaffected by it
    engine::Vector4 patternTransform{1, 1, 0, 0};  // pattern scale (xy) and offset (zw)
    // x: SurfacePattern, y: 1 when lit, z: the pattern's seed, w: a size the
    // pattern fits itself to (see PatternSizeHint).
    engine::Vector4 params{0, 1, 0, 0};
};
static_assert(sizeof(InstanceData) == 32 * sizeof(float), "the GL attribute layout expects tightly packed floats");

// Which faces an instance keeps. Mirroring transforms turn the winding over,
// so they batch apart; sprites show both sides.
enum class FaceCulling : uint8_t { Back = 0, BackMirrored = 1, None = 2 };

}  // namespace app::render
