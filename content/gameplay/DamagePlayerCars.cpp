/*
 * Gives each listed car its health component and wires up what that component drives: bonnet
 * smoke, a hidden wreck fire and a soot tint shared by shells over the painted panels. The
 * positions come from the car's box collider, and the shells are fitted to the panel meshes, so
 * body and collider must already be built. The crash sounds and the collision hook come last, once
 * the health they belong with is in place.
 */
#include "content/gameplay/DamagePlayerCars.h"

#include <string>
#include <string_view>

#include "content/gameplay/DamageEffects.h"
#include "content/gameplay/DamageSounds.h"
#include "content/gameplay/GlowMaterial.h"
#include "content/garage/Solids.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/CarCollisionStep.h"
#include "game/gameplay/Playerhitcar.h"
#include "platform/vehicle/VehicleChassis.h"
#include "platform/vehicle/VehicleController.h"

namespace content::gameplay {
namespace {

using engine::Vector3;

constexpr engine::Color kSoot{0.05f, 0.045f, 0.04f, 0};
constexpr float kDriverSmoke = 0.5f;
constexpr float kSootLift = 0.006f;  // metres off the paint

// The panels of the body are painted with materials named "<car> body",
// "<car> livery" and "<car> stripe".
bool IsPaintedPanel(const engine::MeshRenderer& renderer) {
    const std::shared_ptr<engine::Material>& material = renderer.sharedMaterial();
    if (!material) return false;
    const std::string& name = material->name();
    for (std::string_view suffix : {" body", " livery", " stripe"})
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            return true;
    return false;
}

// A shell of soot over every painted panel, a few millimetres proud of it,
// drawn with the damage tint: clear on a healthy car, black on a wreck.
void AddSoot(engine::World& world, engine::Transform& body, const std::shared_ptr<engine::Material>& tint) {
    // Panels are gathered before any shell is added, so the hierarchy isn't changed while it is
    // being searched.
    std::vector<engine::MeshRenderer*> panels;
    for (engine::MeshRenderer* renderer : body.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        if (IsPaintedPanel(*renderer)) panels.push_back(renderer);
    for (engine::MeshRenderer* panel : panels) {
        const auto* filter = panel->gameObject().GetComponent<engine::MeshFilter>();
        if (!filter || !filter->sharedMesh()) continue;
        // Growing a mesh about its origin would shift one whose bounds are off centre; the offset
        // (1 - grow) * centre cancels that. A panel 2 m long grows by 1 + 0.012 / 2 = 1.006, which
        // is 6 mm at each end.
        const engine::Bounds& bounds = filter->sharedMesh()->bounds();
        const Vector3 scale = panel->transform().localScale();
        Vector3 grow{1};
        for (int axis = 0; axis < 3; ++axis) {
            const float size = bounds.size()[axis] * scale[axis];
            // A flat axis has no size to divide by and keeps a factor of 1.
            if (size > 0) grow[axis] = 1 + 2 * kSootLift / size;
        }
        // A child of the panel, so it shows whenever the panel does (a fitted spoiler too).
        garage::Solid(world, "Soot", filter->sharedMesh(), tint, {(Vector3{1} - grow) * bounds.center, {}, grow},
                      &panel->transform());
    }
}

void AddDamage(engine::World& world, vehicle::VehicleController& car) {
    engine::Transform& root = car.transform();
    // Without a collider the fallback box puts the top at 1 + 0.6 = 1.6 m and the bonnet 4.4 *
    // 0.36 = 1.58 m ahead of the root.
    const auto* box = car.GetComponent<engine::BoxCollider>();
    const Vector3 size = box ? box->size() : Vector3{1.8f, 1.2f, 4.4f};
    const Vector3 centre = box ? box->center() : Vector3{0, 1, 0};
    const float top = centre.y + size.y / 2;
    const float bonnet = size.z * 0.36f;

    auto* health = root.gameObject().AddComponent<Playerhitcar>();
    // Small puffs: the driver has to see the road through them.
    health->smokke = &BuildDamageSmoke(world, root, {0, top - 0.25f, bonnet}, false, kDriverSmoke);
    // Fire and smoke are switched on themselves under a switched-off parent, so activating this
    // one object shows both.
    engine::GameObject& wreck = world.CreateGameObject("WreckFire", &root);
    wreck.SetActive(false);
    BuildDamageFire(world, wreck.transform(), {0, top - 0.3f, bonnet}).SetActive(true);
    BuildDamageSmoke(world, wreck.transform(), {0, top, bonnet * 0.5f}, true, kDriverSmoke * 1.5f).SetActive(true);
    health->Expoled = &wreck;

    // One tint per car: changing it darkens all of that car's shells together and leaves other
    // cars alone.
    auto tint = garage::Paint("Damage tint " + root.gameObject().name(), kSoot);
    tint->SetRenderQueue(kTransparentRenderQueue);
    health->bodyMaterial = tint;
    auto* chassis = root.gameObject().GetComponentInChildren<vehicle::VehicleChassis>();
    AddSoot(world, chassis ? chassis->transform() : root, tint);

    car.takedamege = true;
    car.crashClips = DamageSounds::Get().crashes;
    auto* crash = root.gameObject().AddComponent<engine::AudioSource>();
    crash->SetVolume(0.8f);
    car.crashSound = crash;
    ::gameplay::HookCollisionStep(car);
}

}  // namespace

void BuildCarDamage(engine::World& world, const std::vector<vehicle::VehicleController*>& cars) {
    for (vehicle::VehicleController* car : cars)
        if (car) AddDamage(world, *car);
}

}  // namespace content::gameplay
