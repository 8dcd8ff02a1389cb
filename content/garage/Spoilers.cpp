#include "content/garage/CarPartBuilders.h"
#include "content/garage/CarParts.h"
#include "content/garage/Solids.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShapes.h"

// The spoiler choices stand on the car's rear deck (the back of the roof on a
// van): none, a lip, a ducktail, a wing on two posts and a tall racing wing
// with end plates. They are carbon black, so they read against every paint.

namespace content::garage {
namespace {

using engine::Vector3;

struct SpoilerKit {
    engine::World& world;
    engine::GameObject& root;
    std::shared_ptr<engine::Mesh> box = engine::shapes::Box();
    std::shared_ptr<engine::Material> carbon = Textured("Spoiler carbon", {0.07f, 0.07f, 0.08f, 1}, "metal");
    std::shared_ptr<engine::Material> accent = Paint("Spoiler accent", {0.85f, 0.1f, 0.1f, 1});

    void Part(const char* name, const std::shared_ptr<engine::Material>& material, const Vector3& at,
              const Vector3& size, const Vector3& euler = Vector3(0)) const {
        Solid(world, name, box, material, {at, euler, size}, &root.transform());
    }
};

void Lip(const SpoilerKit& k, float w) {
    k.Part("Lip", k.carbon, {0, 0.03f, -0.08f}, {w * 0.9f, 0.05f, 0.16f}, {-14, 0, 0});
}

void Ducktail(const SpoilerKit& k, float w) {
    k.Part("Ducktail", k.carbon, {0, 0.06f, -0.04f}, {w * 0.94f, 0.08f, 0.34f}, {-12, 0, 0});
    k.Part("Kick", k.carbon, {0, 0.12f, -0.2f}, {w * 0.94f, 0.1f, 0.05f});
}

void Wing(const SpoilerKit& k, float w) {
    for (const float side : {-1.0f, 1.0f}) k.Part("Post", k.carbon, {side * w * 0.3f, 0.12f, 0}, {0.06f, 0.24f, 0.12f});
    k.Part("Blade", k.carbon, {0, 0.25f, -0.02f}, {w * 0.92f, 0.04f, 0.3f}, {-6, 0, 0});
}

void RacingWing(const SpoilerKit& k, float w) {
    for (const float side : {-1.0f, 1.0f}) {
        k.Part("Post", k.carbon, {side * w * 0.26f, 0.2f, 0.02f}, {0.05f, 0.4f, 0.1f});
        k.Part("EndPlate", k.accent, {side * w * 0.51f, 0.42f, -0.04f}, {0.03f, 0.18f, 0.42f});
    }
    k.Part("Blade", k.carbon, {0, 0.42f, -0.04f}, {w * 1.0f, 0.04f, 0.38f}, {-10, 0, 0});
    k.Part("Flap", k.accent, {0, 0.47f, -0.22f}, {w * 1.0f, 0.02f, 0.08f}, {-24, 0, 0});
}

}  // namespace

std::vector<engine::GameObject*> BuildSpoilers(engine::World& world, const PoliceCarSpec& spec, const CarLayout& layout,
                                               engine::Transform& body) {
    using Builder = void (*)(const SpoilerKit&, float);
    constexpr Builder kShapes[] = {nullptr, Lip, Ducktail, Wing, RacingWing};
    engine::GameObject& holder = world.CreateGameObject("Spoilers", &body);
    holder.transform().SetLocalPosition({0, layout.deckTop, layout.deckZ});
    const std::vector<std::string>& names = SpoilerNames();
    // On a roof the spoiler keeps to the roof's width.
    const float width = layout.deckTop == layout.roofTop ? layout.roofWidth : spec.size.width;
    std::vector<engine::GameObject*> spoilers;
    for (size_t i = 0; i < names.size() && i < std::size(kShapes); ++i) {
        engine::GameObject& spoiler = world.CreateGameObject(names[i], &holder.transform());
        // Choice 0 is an empty object: choosing it shows nothing.
        if (kShapes[i]) kShapes[i](SpoilerKit{world, spoiler}, width);
        spoiler.SetActive(false);
        spoilers.push_back(&spoiler);
    }
    return spoilers;
}

}  // namespace content::garage
