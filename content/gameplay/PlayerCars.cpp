/*
 * Turns each entry of the garage catalogue into a drivable car and returns the controllers in
 * catalogue order. For every spec, DesignOf derives the chassis measurements, and the callback
 * given to BuildCar adds the body, the wheels and the garage parts. The siren is attached once the
 * car is complete, because its lamps are looked up by name in the finished hierarchy. One siren
 * clip is synthesised up front and shared by all the cars.
 */
#include "content/gameplay/PlayerCars.h"

#include <string>

#include "content/gameplay/SynthRate.h"
#include "content/garage/CarParts.h"
#include "content/garage/PoliceCarData.h"
#include "content/garage/PoliceCarModels.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Transform.h"
#include "game/gameplay/SirenLights.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace content::gameplay {
namespace {

constexpr float kSuspensionRise = 0.16f;  // mount above the wheel centre at rest

// A two-tone wail, looped by the siren.
std::shared_ptr<engine::AudioClip> SirenClip() {
    namespace synth = engine::synth;
    // Four notes of 0.45 s make a 1.8 s clip going 720, 960, 720, 960 Hz; the even count keeps the
    // two tones alternating across the loop point.
    std::vector<synth::Note> notes;
    for (int i = 0; i < 4; ++i) {
        const float t = static_cast<float>(i) * 0.45f;
        notes.push_back({t, 0.45f, i % 2 ? 960.0f : 720.0f, 0.22f, synth::Waveform::Triangle});
    }
    return synth::ToClip("Siren", kSynthSampleRate, synth::Sequence(notes, kSynthSampleRate, {0.02f, 0, 1, 0.02f}));
}

// Searches depth first, testing a child before its descendants; the parent itself is not tested,
// and null means no match.
engine::GameObject* FindDeep(engine::Transform& parent, std::string_view name) {
    for (engine::Transform* child : parent.children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
        if (engine::GameObject* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
}

vehicle::CarDesign DesignOf(const garage::PoliceCarSpec& spec) {
    const auto centres = garage::PoliceCarWheelCentres(spec);
    const garage::CarSize& s = spec.size;
    vehicle::CarDesign design;
    // Each metre of length beyond 4.2 adds 120 to the mass: a 4.7 m car comes to 1250 + 60 = 1310.
    design.mass = 1250 + 120 * (s.length - 4.2f);
    design.bodySize = {s.width, s.height + s.cabin * 0.6f, s.length};
    design.bodyBottom = s.wheel * 1.1f;
    // Relies on the order of the wheel centres: 0 and 1 share an axle, and 2 lies behind 0.
    design.wheelTrack = centres[1].x - centres[0].x;
    design.wheelBase = centres[0].z - centres[2].z;
    design.wheelRadius = s.wheel;
    design.mountHeight = s.wheel + kSuspensionRise;
    design.centerOfMassHeight = s.wheel + 0.1f;
    return design;
}

void AddSiren(vehicle::BuiltCar& car, const std::shared_ptr<engine::AudioClip>& clip) {
    auto* siren = car.root->AddComponent<SirenLights>();
    siren->redLamp = FindDeep(car.root->transform(), "LightBarRed");
    siren->blueLamp = FindDeep(car.root->transform(), "LightBarBlue");
    auto* source = car.root->AddComponent<engine::AudioSource>();
    source->SetVolume(0.35f);
    siren->sirenSource = source;
    siren->sirenClip = clip;
}

}  // namespace

PlayerCars BuildPlayerCars(engine::World& world, float grip) {
    const garage::PoliceCarCatalogue catalogue = garage::LoadPoliceCars();
    const auto siren = SirenClip();
    PlayerCars built;
    for (const garage::PoliceCarSpec& spec : catalogue.cars) {
        // Read before the car is appended, so the first car gets 0 and the number always equals
        // its index in the result.
        const int number = static_cast<int>(built.cars.size());
        auto car = vehicle::BuildCar(
            world, spec.key, {0, 0, 0}, engine::Quaternion{1, 0, 0, 0}, DesignOf(spec), [&](vehicle::BuiltCar& c) {
                c.root->SetTag("Player");
                c.root->SetActive(false);
                c.controller->engineRunning = true;
                c.controller->maxSpeed = 150 + static_cast<float>(spec.stats[0]);
                auto paint = garage::BuildPoliceCarBody(world, spec, c.chassis->transform());
                std::array<std::vector<engine::GameObject*>, 4> sets;
                // Bounded by both containers, so a design with more than four wheels cannot write
                // past the array.
                for (size_t i = 0; i < c.wheels.size() && i < sets.size(); ++i) {
                    // Scales the friction the wheel already has, so a grip of 1 leaves it
                    // unchanged.
                    c.wheels[i]->friction *= grip;
                    sets[i] = garage::BuildPoliceCarWheel(world, spec, *c.wheels[i]->transform().GetChild(0));
                }
                // The parts saved in the garage show whenever the car is enabled.
                garage::FitCarParts(world, spec, {*c.root, c.chassis->transform(), paint, sets}, number);
            });
        AddSiren(car, siren);
        built.cars.push_back(car.controller);
    }
    return built;
}

}  // namespace content::gameplay
