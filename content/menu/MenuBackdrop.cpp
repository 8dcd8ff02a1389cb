/*
 * Sets up the scenery behind the menu: a directional light, then ground, road, stripes and two
 * rows of box buildings. Everything is placed once from fixed numbers, and nothing is handed back
 * to the caller. Stripes and buildings each hang under a parent object of their own, so a group
 * can be moved as one.
 */
#include "content/menu/MenuBackdrop.h"

#include <array>
#include <string>

#include "content/garage/Solids.h"
#include "engine/render/Light.h"
#include "engine/render/MeshShapes.h"

namespace content::menu {
namespace {

using engine::Color;
using garage::Paint;
using garage::Solid;

void BuildStreet(engine::World& world) {
    auto box = engine::shapes::Box();
    Solid(world, "Ground", engine::shapes::Plane(240, 240, 12), Paint("Verge", {0.30f, 0.40f, 0.27f, 1}), {{0, 0, 40}});
    Solid(world, "Road", box, Paint("Asphalt", {0.20f, 0.20f, 0.22f, 1}), {{2, 0.01f, 40}, {0, 0, 0}, {9, 0.02f, 240}});
    auto stripe = Paint("Road marking", {0.95f, 0.92f, 0.80f, 1});
    engine::GameObject& markings = world.CreateGameObject("RoadMarkings");
    // Stripe centres run from z -30 to z 154 in steps of 8; at 3.5 long they leave gaps of 4.5.
    for (int i = 0; i < 24; ++i)
        Solid(world, "Stripe", box, stripe,
              {{2, 0.025f, -30 + static_cast<float>(i) * 8}, {0, 0, 0}, {0.18f, 0.01f, 3.5f}}, &markings.transform());

    const std::array<Color, 4> facades = {
        {{0.55f, 0.58f, 0.66f, 1}, {0.72f, 0.64f, 0.52f, 1}, {0.40f, 0.47f, 0.60f, 1}, {0.62f, 0.42f, 0.38f, 1}}};
    engine::GameObject& blocks = world.CreateGameObject("Blocks");
    for (int i = 0; i < 8; ++i) {
        // The remainder runs 0, 1, 2, 3 and repeats, so heights cycle through 8, 13, 18 and 23.
        const float height = 8 + static_cast<float>((i * 5) % 4) * 5;
        const float z = 14 + static_cast<float>(i) * 14;
        // Even blocks go left and odd ones right, both 14 from the road's centre at x 2.
        const float x = (i % 2 == 0) ? -12.0f : 16.0f;
        // Half the height as y stands each block on the ground.
        Solid(world, "Block " + std::to_string(i), box,
              Paint("Facade " + std::to_string(i), facades[static_cast<size_t>(i) % facades.size()]),
              {{x, height / 2, z}, {0, 0, 0}, {10, height, 10}}, &blocks.transform());
    }
}

void BuildSun(engine::World& world) {
    auto& sun = world.Create<engine::Light>("Sun");
    sun.SetType(engine::LightType::Directional);
    sun.SetColor({1, 0.95f, 0.86f, 1});
    sun.SetIntensity(1.1f);
    sun.transform().SetEulerAngles({45, -35, 0});
}

}  // namespace

void BuildMenuBackdrop(engine::World& world) {
    BuildSun(world);
    BuildStreet(world);
}

}  // namespace content::menu
