#include <cmath>
#include <string>

#include "content/garage/CarPartBuilders.h"
#include "content/garage/Solids.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShapes.h"

// Four tyre sets, told apart at a glance: the street set's silver five-spoke
// rim, the sport set's black ten-spoke rim with a red lip on a low tyre, the
// whitewall set's gold dish with a white band, and the off-road set's steel
// rim with bolts in a chunky tyre with raised blocks on its walls.
//
// Every set is a tyre cylinder turned so its axis runs along X, with the rim
// and its details in the tyre's own units (axis Y, radius 0.5, faces at
// y = ±0.5), turned about that axis only so the tyre's scale never skews them.

namespace content::garage {
namespace {

using engine::Vector3;

constexpr float kTyreWidth = 0.28f;

engine::GameObject& Tyre(engine::World& world, const PoliceCarSpec& spec, engine::Transform& set,
                         std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material, float width) {
    const float d = 2 * spec.size.wheel;
    return Solid(world, "Tyre", std::move(mesh), std::move(material), {{0, 0, 0}, {0, 0, 90}, {d, width, d}}, &set);
}

engine::GameObject& Rim(engine::World& world, const TyreKit& kit, engine::GameObject& tyre,
                        const std::shared_ptr<engine::Material>& material, float diameter) {
    return Solid(world, "Rim", kit.cylinder, material, {{0, 0, 0}, {0, 0, 0}, {diameter, 1.04f, diameter}},
                 &tyre.transform());
}

// `count` bars across both faces of `rim`, in the rim's units.
void Spokes(engine::World& world, const TyreKit& kit, engine::GameObject& rim,
            const std::shared_ptr<engine::Material>& material, int count, const Vector3& size) {
    for (int i = 0; i < count; ++i)
        for (const float face : {-0.53f, 0.53f})
            Solid(world, "Spoke", kit.box, material,
                  {{0, face, 0}, {0, 360.0f / static_cast<float>(count) * static_cast<float>(i), 0}, size},
                  &rim.transform());
}

// Small cylinders standing on both faces of `parent` on a ring of `radius`.
void Dots(engine::World& world, const TyreKit& kit, engine::GameObject& parent,
          const std::shared_ptr<engine::Material>& material, int count, float radius, float size, float face) {
    for (int i = 0; i < count; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        for (const float side : {-face, face})
            Solid(world, "Bolt", kit.cylinder, material,
                  {{radius * std::cos(a), side, radius * std::sin(a)}, {0, 0, 0}, {size, 0.06f, size}},
                  &parent.transform());
    }
}

void StreetSet(engine::World& world, const PoliceCarSpec& spec, const TyreKit& kit, engine::Transform& set) {
    engine::GameObject& tyre = Tyre(world, spec, set, kit.cylinder, kit.streetTyre, kTyreWidth);
    engine::GameObject& rim = Rim(world, kit, tyre, kit.silver, 0.64f);
    Solid(world, "Hub", kit.cylinder, kit.hub, {{0, 0, 0}, {0, 0, 0}, {0.28f, 1.1f, 0.28f}}, &rim.transform());
    Spokes(world, kit, rim, kit.silver, 5, {0.92f, 0.04f, 0.16f});
}

void SportSet(engine::World& world, const PoliceCarSpec& spec, const TyreKit& kit, engine::Transform& set) {
    engine::GameObject& tyre = Tyre(world, spec, set, kit.cylinder, kit.sportTyre, kTyreWidth * 0.95f);
    // A low tyre: the red lip and the rim fill most of the wheel.
    Solid(world, "Lip", kit.cylinder, kit.red, {{0, 0, 0}, {0, 0, 0}, {0.82f, 1.02f, 0.82f}}, &tyre.transform());
    engine::GameObject& rim = Rim(world, kit, tyre, kit.black, 0.76f);
    Solid(world, "Hub", kit.cylinder, kit.red, {{0, 0, 0}, {0, 0, 0}, {0.2f, 1.1f, 0.2f}}, &rim.transform());
    Spokes(world, kit, rim, kit.dark, 10, {0.9f, 0.04f, 0.06f});
}

void WhitewallSet(engine::World& world, const PoliceCarSpec& spec, const TyreKit& kit, engine::Transform& set) {
    engine::GameObject& tyre = Tyre(world, spec, set, kit.cylinder, kit.whitewallTyre, kTyreWidth);
    Solid(world, "Whitewall", kit.cylinder, kit.white, {{0, 0, 0}, {0, 0, 0}, {0.84f, 1.01f, 0.84f}},
          &tyre.transform());
    Solid(world, "Sidewall", kit.cylinder, kit.whitewallTyre, {{0, 0, 0}, {0, 0, 0}, {0.7f, 1.02f, 0.7f}},
          &tyre.transform());
    engine::GameObject& rim = Rim(world, kit, tyre, kit.gold, 0.62f);
    Solid(world, "Cap", kit.cylinder, kit.silver, {{0, 0, 0}, {0, 0, 0}, {0.34f, 1.12f, 0.34f}}, &rim.transform());
    Dots(world, kit, rim, kit.dark, 6, 0.3f, 0.14f, 0.53f);
}

void OffroadSet(engine::World& world, const PoliceCarSpec& spec, const TyreKit& kit, engine::Transform& set) {
    engine::GameObject& tyre = Tyre(world, spec, set, kit.chunky, kit.offroadTyre, kTyreWidth * 1.2f);
    // Raised blocks round the shoulders of both walls.
    constexpr int kBlocks = 14;
    for (int i = 0; i < kBlocks; ++i) {
        const float a = 360.0f / kBlocks * static_cast<float>(i);
        const float r = 0.42f, rad = a * 0.01745329f;
        for (const float face : {-0.51f, 0.51f})
            Solid(world, "Block", kit.box, kit.lug,
                  {{r * std::cos(rad), face, r * std::sin(rad)}, {0, -a, 0}, {0.14f, 0.05f, 0.09f}}, &tyre.transform());
    }
    engine::GameObject& rim = Rim(world, kit, tyre, kit.steel, 0.56f);
    Solid(world, "Hub", kit.cylinder, kit.dark, {{0, 0, 0}, {0, 0, 0}, {0.3f, 1.1f, 0.3f}}, &rim.transform());
    Dots(world, kit, rim, kit.dark, 8, 0.36f, 0.1f, 0.53f);
}

}  // namespace

TyreKit::TyreKit()
    : cylinder(engine::shapes::Cylinder(0.5f, 1, 24)),
      chunky(engine::shapes::Cylinder(0.5f, 1, 12)),
      box(engine::shapes::Box()),
      streetTyre(Textured("Tyre", {0.06f, 0.06f, 0.07f, 1}, "tyre")),
      sportTyre(Textured("Sport tyre", {0.05f, 0.05f, 0.05f, 1}, "tyre sport")),
      whitewallTyre(Textured("Whitewall tyre", {0.07f, 0.07f, 0.08f, 1}, "tyre whitewall")),
      offroadTyre(Textured("Off-road tyre", {0.09f, 0.085f, 0.08f, 1}, "tyre offroad")),
      lug(Paint("Tyre block", {0.16f, 0.15f, 0.14f, 1})),
      silver(Textured("Rim", {0.72f, 0.74f, 0.78f, 1}, "metal")),
      black(Textured("Black rim", {0.1f, 0.1f, 0.11f, 1}, "metal")),
      gold(Textured("Gold rim", {0.86f, 0.68f, 0.25f, 1}, "chrome")),
      steel(Textured("Steel rim", {0.9f, 0.9f, 0.86f, 1}, "steel")),
      hub(Textured("Hub", {0.2f, 0.21f, 0.23f, 1}, "metal")),
      red(Paint("Rim lip", {0.85f, 0.08f, 0.08f, 1})),
      white(Paint("Whitewall", {0.94f, 0.94f, 0.92f, 1})),
      dark(Paint("Rim bolts", {0.12f, 0.12f, 0.13f, 1})) {}

std::vector<engine::GameObject*> BuildTyreSets(engine::World& world, const PoliceCarSpec& spec, const TyreKit& kit,
                                               engine::Transform& wheel) {
    using Builder = void (*)(engine::World&, const PoliceCarSpec&, const TyreKit&, engine::Transform&);
    constexpr Builder kSets[] = {StreetSet, SportSet, WhitewallSet, OffroadSet};
    std::vector<engine::GameObject*> sets;
    for (Builder build : kSets) {
        engine::GameObject& set = world.CreateGameObject("TyreSet" + std::to_string(sets.size()), &wheel);
        build(world, spec, kit, set.transform());
        set.SetActive(sets.empty());
        sets.push_back(&set);
    }
    return sets;
}

}  // namespace content::garage
