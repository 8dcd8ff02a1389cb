#include "content/gameplay/DamagePlayerCars.h"

#include "content/gameplay/DamageEffects.h"
#include "content/gameplay/DamageSounds.h"
#include "content/garage/Solids.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShapes.h"
#include "game/gameplay/CarCollisionStep.h"
#include "game/gameplay/Playerhitcar.h"
#include "platform/vehicle/VehicleChassis.h"
#include "platform/vehicle/VehicleController.h"

namespace content::gameplay {
namespace {

using engine::Vector3;

constexpr engine::Color kSoot{0.05f, 0.045f, 0.04f, 0};
constexpr int kTransparentQueue = 3000;
constexpr float kDriverSmoke = 0.5f;

// Soot over the doors and bonnet, drawn with the damage tint: clear on a
// healthy car, black on a wreck.
void AddSoot(engine::World& world, engine::Transform& body, const engine::BoxCollider& box,
             const std::shared_ptr<engine::Material>& tint) {
    const Vector3 size = box.size();
    const Vector3 centre = box.center();
    const float low = centre.y - size.y * 0.2f;
    auto plate = engine::shapes::Box();
    for (float side : {-1.0f, 1.0f})
        garage::Solid(world, "Soot", plate, tint,
                      {{side * (size.x / 2 + 0.015f), low, 0}, {}, {0.02f, size.y * 0.45f, size.z * 0.85f}}, &body);
    garage::Solid(world, "Soot", plate, tint,
                  {{0, centre.y + size.y / 2 + 0.01f, size.z * 0.1f}, {}, {size.x * 0.8f, 0.02f, size.z * 0.5f}},
                  &body);
}

void AddDamage(engine::World& world, vehicle::VehicleController& car) {
    engine::Transform& root = car.transform();
    const auto* box = car.GetComponent<engine::BoxCollider>();
    const Vector3 size = box ? box->size() : Vector3{1.8f, 1.2f, 4.4f};
    const Vector3 centre = box ? box->center() : Vector3{0, 1, 0};
    const float top = centre.y + size.y / 2;
    const float bonnet = size.z * 0.36f;

    auto* health = root.gameObject().AddComponent<Playerhitcar>();
    // Small puffs: the driver has to see the road through them.
    health->smokke = &BuildDamageSmoke(world, root, {0, top - 0.25f, bonnet}, false, kDriverSmoke);
    engine::GameObject& wreck = world.CreateGameObject("WreckFire", &root);
    wreck.SetActive(false);
    BuildDamageFire(world, wreck.transform(), {0, top - 0.3f, bonnet}).SetActive(true);
    BuildDamageSmoke(world, wreck.transform(), {0, top, bonnet * 0.5f}, true, kDriverSmoke * 1.5f).SetActive(true);
    health->Expoled = &wreck;

    auto tint = garage::Paint("Damage tint " + root.gameObject().name(), kSoot);
    tint->SetRenderQueue(kTransparentQueue);
    health->bodyMaterial = tint;
    if (box) {
        auto* chassis = root.gameObject().GetComponentInChildren<vehicle::VehicleChassis>();
        AddSoot(world, chassis ? chassis->transform() : root, *box, tint);
    }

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
