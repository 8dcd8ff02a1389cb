#include "content/garage/PoliceCarModels.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "content/garage/Solids.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShapes.h"

namespace content::garage {
namespace {

using engine::Color;
using engine::Vector3;

// Where the glasshouse sits along the car, as fractions of its length.
struct CabinLayout {
    float length;
    float offset;  // of its centre, + toward the front
};

CabinLayout CabinOf(BodyStyle style) {
    switch (style) {
        case BodyStyle::Saloon:
            return {0.44f, -0.06f};
        case BodyStyle::Hatchback:
            return {0.52f, -0.14f};
        case BodyStyle::Suv:
            return {0.62f, -0.12f};
        case BodyStyle::Pickup:
            return {0.28f, 0.10f};
        case BodyStyle::Muscle:
            return {0.36f, -0.10f};
        case BodyStyle::Van:
            return {0.78f, -0.08f};
        case BodyStyle::Interceptor:
            return {0.34f, -0.02f};
    }
    return {0.44f, 0};
}

// The shared meshes and materials of one car, made once per model.
struct Kit {
    engine::World& world;
    engine::Transform& parent;
    const PoliceCarSpec& spec;
    std::shared_ptr<engine::Mesh> box = engine::shapes::Box();
    std::shared_ptr<engine::Material> body = Paint(spec.key + " body", spec.colours.body);
    std::shared_ptr<engine::Material> livery = Paint(spec.key + " livery", spec.colours.livery);
    std::shared_ptr<engine::Material> stripe = Paint(spec.key + " stripe", spec.colours.stripe);
    std::shared_ptr<engine::Material> glass = Paint("Car glass", {0.09f, 0.13f, 0.19f, 1});
    std::shared_ptr<engine::Material> trim = Paint("Car trim", {0.05f, 0.05f, 0.06f, 1});

    void Part(const char* name, const std::shared_ptr<engine::Material>& material, const Vector3& centre,
              const Vector3& size, const Vector3& euler = Vector3(0)) const {
        Solid(world, name, box, material, {centre, euler, size}, &parent);
    }
};

float Clearance(const CarSize& s) {
    return s.wheel * 0.55f;
}

void BuildLightBar(const Kit& kit, float roofTop, float z) {
    const CarSize& s = kit.spec.size;
    const float half = s.width * 0.2f;
    kit.Part("LightBarBase", kit.trim, {0, roofTop + 0.03f, z}, {s.width * 0.78f, 0.06f, 0.30f});
    kit.Part("LightBarRed", Paint("Red lamp", {1, 0.1f, 0.1f, 1}, true), {-half, roofTop + 0.12f, z},
             {s.width * 0.36f, 0.13f, 0.26f});
    kit.Part("LightBarBlue", Paint("Blue lamp", {0.15f, 0.35f, 1, 1}, true), {half, roofTop + 0.12f, z},
             {s.width * 0.36f, 0.13f, 0.26f});
}

void BuildLamps(const Kit& kit, float bodyTop) {
    const CarSize& s = kit.spec.size;
    auto head = Paint("Headlight", {1, 0.95f, 0.78f, 1}, true);
    auto tail = Paint("Tail light", {0.85f, 0.05f, 0.05f, 1}, true);
    const float y = bodyTop - 0.16f;
    for (const float side : {-1.0f, 1.0f}) {
        kit.Part("Headlight", head, {side * s.width * 0.32f, y, s.length / 2 + 0.01f}, {s.width * 0.22f, 0.12f, 0.04f});
        kit.Part("TailLight", tail, {side * s.width * 0.34f, y, -s.length / 2 - 0.01f}, {s.width * 0.2f, 0.12f, 0.04f});
    }
    const float bumperY = Clearance(s) + 0.1f;
    kit.Part("FrontBumper", kit.trim, {0, bumperY, s.length / 2 + 0.04f}, {s.width, 0.2f, 0.12f});
    kit.Part("RearBumper", kit.trim, {0, bumperY, -s.length / 2 - 0.04f}, {s.width, 0.2f, 0.12f});
}

// The door band in the livery colour and the stripe along the flanks mark a
// police car from any side.
void BuildLivery(const Kit& kit, const CabinLayout& cabin, float bodyBottom, float bodyTop) {
    const CarSize& s = kit.spec.size;
    const float h = bodyTop - bodyBottom;
    kit.Part("DoorPanels", kit.livery, {0, bodyBottom + h * 0.58f, cabin.offset * s.length},
             {s.width + 0.02f, h * 0.5f, std::max(cabin.length, 0.34f) * s.length});
    kit.Part("Stripe", kit.stripe, {0, bodyBottom + h * 0.28f, 0}, {s.width + 0.04f, 0.08f, s.length * 0.92f});
}

void BuildStyleDetails(const Kit& kit, const CabinLayout& cabin, float bodyTop, float roofTop) {
    const CarSize& s = kit.spec.size;
    const float cabinRear = (cabin.offset - cabin.length / 2) * s.length;
    const float cabinFront = (cabin.offset + cabin.length / 2) * s.length;
    switch (kit.spec.style) {
        case BodyStyle::Saloon:
            kit.Part("Bonnet", kit.livery, {0, bodyTop + 0.01f, (cabinFront + s.length / 2) / 2},
                     {s.width * 0.94f, 0.03f, s.length / 2 - cabinFront});
            break;
        case BodyStyle::Hatchback:
            kit.Part("RoofSpoiler", kit.body, {0, roofTop - 0.02f, cabinRear - 0.05f}, {s.width * 0.84f, 0.05f, 0.22f});
            break;
        case BodyStyle::Suv:
            for (const float side : {-1.0f, 1.0f})
                kit.Part("RoofRail", kit.trim, {side * s.width * 0.4f, roofTop + 0.05f, cabin.offset * s.length},
                         {0.05f, 0.05f, cabin.length * s.length * 0.85f});
            kit.Part("PushBar", kit.trim, {0, Clearance(s) + 0.35f, s.length / 2 + 0.14f},
                     {s.width * 0.7f, 0.5f, 0.08f});
            break;
        case BodyStyle::Pickup: {
            // The load bed behind the cab: a dark liner walled by the body colour.
            const float bedLength = cabinRear + s.length / 2 - 0.1f;
            const float bedZ = (cabinRear - s.length / 2) / 2;
            kit.Part("BedLiner", kit.trim, {0, bodyTop + 0.01f, bedZ}, {s.width * 0.86f, 0.02f, bedLength});
            for (const float side : {-1.0f, 1.0f})
                kit.Part("BedSide", kit.body, {side * (s.width / 2 - 0.05f), bodyTop + 0.16f, bedZ},
                         {0.1f, 0.32f, bedLength});
            kit.Part("Tailgate", kit.body, {0, bodyTop + 0.16f, -s.length / 2 + 0.05f}, {s.width, 0.32f, 0.1f});
            break;
        }
        case BodyStyle::Muscle:
            kit.Part("BonnetScoop", kit.trim, {0, bodyTop + 0.07f, cabinFront + 0.5f}, {s.width * 0.3f, 0.12f, 0.6f});
            for (const float side : {-1.0f, 1.0f})
                kit.Part("BonnetStripe", kit.stripe, {side * 0.18f, bodyTop + 0.01f, (cabinFront + s.length / 2) / 2},
                         {0.14f, 0.02f, s.length / 2 - cabinFront});
            kit.Part("Ducktail", kit.body, {0, bodyTop + 0.05f, -s.length / 2 + 0.12f}, {s.width * 0.9f, 0.08f, 0.22f});
            break;
        case BodyStyle::Van:
            // A van's glass is its windscreen; the box behind is panelled.
            kit.Part("SidePanel", kit.livery, {0, bodyTop + (roofTop - bodyTop) * 0.5f, cabin.offset * s.length - 0.3f},
                     {s.width + 0.01f, (roofTop - bodyTop) * 0.7f, cabin.length * s.length * 0.7f});
            break;
        case BodyStyle::Interceptor:
            kit.Part("Splitter", kit.trim, {0, Clearance(s) + 0.03f, s.length / 2 + 0.1f},
                     {s.width * 1.02f, 0.04f, 0.3f});
            for (const float side : {-1.0f, 1.0f}) {
                kit.Part("WingPost", kit.trim, {side * s.width * 0.3f, bodyTop + 0.15f, -s.length / 2 + 0.3f},
                         {0.06f, 0.3f, 0.12f});
                kit.Part("SideIntake", kit.stripe, {side * (s.width / 2 + 0.01f), bodyTop - 0.15f, cabinRear - 0.2f},
                         {0.02f, 0.16f, 0.5f});
            }
            kit.Part("RearWing", kit.body, {0, bodyTop + 0.32f, -s.length / 2 + 0.3f}, {s.width * 0.96f, 0.04f, 0.34f});
            break;
    }
}

struct WheelKit {
    std::shared_ptr<engine::Mesh> cylinder = engine::shapes::Cylinder(0.5f, 1, 20);
    std::shared_ptr<engine::Material> tyre = Paint("Tyre", {0.06f, 0.06f, 0.07f, 1});
    std::shared_ptr<engine::Material> rim = Paint("Rim", {0.72f, 0.74f, 0.78f, 1});
};

void BuildWheel(engine::World& world, const PoliceCarSpec& spec, const WheelKit& kit, engine::Transform& parent) {
    const float d = 2 * spec.size.wheel;
    // The cylinder's axis turned from Y to X.
    engine::GameObject& tyre =
        Solid(world, "Tyre", kit.cylinder, kit.tyre, {{0, 0, 0}, {0, 0, 90}, {d, 0.28f, d}}, &parent);
    Solid(world, "Rim", kit.cylinder, kit.rim, {{0, 0, 0}, {0, 0, 0}, {0.62f, 1.04f, 0.62f}}, &tyre.transform());
}

}  // namespace

std::array<Vector3, 4> PoliceCarWheelCentres(const PoliceCarSpec& spec) {
    const CarSize& s = spec.size;
    const float x = s.width / 2 - 0.12f;
    const float z = s.length / 2 - s.wheel - 0.55f;
    return {{{-x, s.wheel, z}, {x, s.wheel, z}, {-x, s.wheel, -z}, {x, s.wheel, -z}}};
}

void BuildPoliceCarBody(engine::World& world, const PoliceCarSpec& spec, engine::Transform& parent) {
    const Kit kit{world, parent, spec};
    const CarSize& s = spec.size;
    const CabinLayout cabin = CabinOf(spec.style);
    const float bodyBottom = Clearance(s);
    const float bodyTop = bodyBottom + s.height;
    const float roofTop = bodyTop + s.cabin;
    const float cabinZ = cabin.offset * s.length;
    const float cabinLength = cabin.length * s.length;

    kit.Part("Body", kit.body, {0, (bodyBottom + bodyTop) / 2, 0}, {s.width, s.height, s.length});
    const bool panelledCabin = spec.style == BodyStyle::Van;
    kit.Part("Cabin", panelledCabin ? kit.body : kit.glass, {0, bodyTop + s.cabin / 2, cabinZ},
             {s.width - 0.12f, s.cabin, cabinLength});
    if (panelledCabin)
        kit.Part("Windscreen", kit.glass, {0, bodyTop + s.cabin * 0.55f, cabinZ + cabinLength / 2 + 0.005f},
                 {s.width - 0.2f, s.cabin * 0.6f, 0.02f});
    kit.Part("Roof", kit.livery, {0, roofTop + 0.02f, cabinZ}, {s.width - 0.1f, 0.04f, cabinLength * 0.94f});
    BuildLivery(kit, cabin, bodyBottom, bodyTop);
    BuildLamps(kit, bodyTop);
    BuildStyleDetails(kit, cabin, bodyTop, roofTop + 0.04f);
    BuildLightBar(kit, roofTop + 0.04f, cabinZ + cabinLength * 0.15f);
}

void BuildPoliceCarWheel(engine::World& world, const PoliceCarSpec& spec, engine::Transform& parent) {
    BuildWheel(world, spec, WheelKit{}, parent);
}

void BuildPoliceCarModel(engine::World& world, const PoliceCarSpec& spec, engine::Transform& parent) {
    BuildPoliceCarBody(world, spec, parent);
    constexpr std::array<const char*, 4> kNames = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    const WheelKit kit;  // one mesh and one pair of materials for the four
    const auto centres = PoliceCarWheelCentres(spec);
    for (size_t i = 0; i < centres.size(); ++i) {
        engine::GameObject& wheel = world.CreateGameObject(kNames[i], &parent);
        wheel.transform().SetLocalPosition(centres[i]);
        BuildWheel(world, spec, kit, wheel.transform());
    }
}

void BuildPoliceCarModel(engine::World& world, size_t index, engine::Transform& parent) {
    const PoliceCarCatalogue catalogue = LoadPoliceCars();
    if (index >= catalogue.cars.size())
        throw std::out_of_range("no police car " + std::to_string(index) + " (there are " +
                                std::to_string(catalogue.cars.size()) + ")");
    BuildPoliceCarModel(world, catalogue.cars[index], parent);
}

}  // namespace content::garage
