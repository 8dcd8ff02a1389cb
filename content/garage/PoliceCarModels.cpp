/*
 * Assembles a police car from simple solids, sized by its PoliceCarSpec, with the origin on the
 * ground under the car's centre and +Z toward the front. BuildPoliceCarModel builds the body
 * first, because the paint it returns is needed by FitCarParts, then the tyre sets at four wheel
 * objects, and finally fits the switchable parts. BuildPoliceCarBody passes a shared Kit through
 * the helpers for livery, lamps, style details and light bar. LayoutOf repeats the body's
 * measurements for the builders of the separate parts, so the two must change together.
 */
#include "content/garage/PoliceCarModels.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "content/garage/CarPartBuilders.h"
#include "content/garage/CarParts.h"
#include "content/garage/Solids.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShapes.h"
#include "platform/vehicle/VehicleLight.h"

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
    // Reached only by a value outside the enum, since the switch covers the seven styles.
    return {0.44f, 0};
}

// The shared meshes and materials of one car, made once per model.
struct Kit {
    // These three are given by the caller and the rest are built from them. Members are
    // initialised in the order they are declared, so spec has to stay above the materials that
    // read it.
    engine::World& world;
    engine::Transform& parent;
    const PoliceCarSpec& spec;
    std::shared_ptr<engine::Mesh> box = engine::shapes::Box();
    // Plain paint: the pattern of a material without a texture comes from its name.
    std::shared_ptr<engine::Material> body = Textured(spec.key + " body", spec.colours.body, "car_paint");
    std::shared_ptr<engine::Material> livery = Textured(spec.key + " livery", spec.colours.livery, "car_paint");
    std::shared_ptr<engine::Material> stripe = Textured(spec.key + " stripe", spec.colours.stripe, "car_paint");
    std::shared_ptr<engine::Material> glass = Textured("Car glass", {0.09f, 0.13f, 0.19f, 1}, "glass");
    std::shared_ptr<engine::Material> trim = Paint("Car trim", {0.05f, 0.05f, 0.06f, 1});
    std::shared_ptr<engine::Material> chrome = Textured("Car chrome", {0.62f, 0.64f, 0.68f, 1}, "metal");

    // Stretches the one shared box to the wanted size, which suits parts with sharp edges. Rounded
    // makes a new mesh for each call instead.
    void Part(const char* name, const std::shared_ptr<engine::Material>& material, const Vector3& centre,
              const Vector3& size, const Vector3& euler = Vector3(0)) const {
        Solid(world, name, box, material, {centre, euler, size}, &parent);
    }
    // A part with rounded edges, its mesh made at its size so the rounding is not stretched.
    engine::GameObject& Rounded(const char* name, const std::shared_ptr<engine::Material>& material,
                                const Vector3& centre, const Vector3& size, float radius,
                                const engine::Vector2& topScale = engine::Vector2(1)) const {
        // The radius may not exceed half the shortest side. A body 0.3 high asks for 0.16 and gets
        // 0.15.
        const float r = std::min(radius, 0.5f * std::min({size.x, size.y, size.z}));
        return Solid(world, name, engine::shapes::RoundedBox(size, r, 3, topScale), material, {centre}, &parent);
    }
};

// Height of the body's underside above the ground, tied to the wheel so larger wheels lift the
// car: a radius of 0.36 gives 0.198.
float Clearance(const CarSize& s) {
    return s.wheel * 0.55f;
}

// The glasshouse narrows toward the roof, less so on a van's box.
engine::Vector2 CabinTaper(BodyStyle style) {
    // The factors scale the top of the cabin, x across the car and y along it. The roof, the
    // windscreen and LayoutOf use them as well, so they stay aligned with the cabin.
    return style == BodyStyle::Van ? engine::Vector2(0.96f, 0.94f) : engine::Vector2(0.84f, 0.72f);
}

void BuildLightBar(const Kit& kit, float roofTop, float z) {
    const CarSize& s = kit.spec.size;
    // The lamps are centred at 0.2 of the width and are 0.36 wide, so they cover 0.02 to 0.38 on
    // each side. That leaves a gap in the middle and fits the base, which reaches 0.39.
    const float half = s.width * 0.2f;
    kit.Rounded("LightBarBase", kit.trim, {0, roofTop + 0.03f, z}, {s.width * 0.78f, 0.06f, 0.30f}, 0.03f);
    // Dark lenses under the lamps show while the siren has a lamp off.
    const Vector3 lamp{s.width * 0.36f, 0.13f, 0.26f};
    // The lens shares the lamp's centre and is 0.01 smaller in each dimension, so it stays hidden
    // inside the lamp while that is shown.
    kit.Rounded("LightBarRedLens", Paint("Red lens", {0.35f, 0.04f, 0.05f, 1}), {-half, roofTop + 0.12f, z},
                lamp - 0.01f, 0.05f);
    kit.Rounded("LightBarBlueLens", Paint("Blue lens", {0.04f, 0.08f, 0.35f, 1}), {half, roofTop + 0.12f, z},
                lamp - 0.01f, 0.05f);
    kit.Rounded("LightBarRed", Paint("Red lamp", {1, 0.1f, 0.1f, 1}, true), {-half, roofTop + 0.12f, z}, lamp, 0.05f);
    kit.Rounded("LightBarBlue", Paint("Blue lamp", {0.15f, 0.35f, 1, 1}, true), {half, roofTop + 0.12f, z}, lamp,
                0.05f);
}

// A lamp that the car's controller switches, glowing while it is on.
void SwitchedLamp(const Kit& kit, const char* name, vehicle::VehicleLightType type, const Vector3& at,
                  const Color& color, float intensity) {
    // The object carries only the light and the VehicleLight that tells which kind of lamp it is.
    // The visible lens is a separate part made in BuildLamps.
    engine::GameObject& go = kit.world.CreateGameObject(name, &kit.parent);
    go.transform().SetLocalPosition(at);
    auto& light = *go.AddComponent<engine::Light>();
    light.SetType(engine::LightType::Point);
    light.SetColor(color);
    light.SetIntensity(intensity);
    light.SetRange(2.5f);
    light.SetEnabled(false);  // the controller switches it on
    go.AddComponent<vehicle::VehicleLight>()->lightType = type;
}

// Adds the lenses, switched lights and mirrors in pairs, then the grille and bumpers. The lamps
// are placed down from bodyTop and the bumpers up from the underside, so a taller body moves them
// apart.
void BuildLamps(const Kit& kit, float bodyTop) {
    const CarSize& s = kit.spec.size;
    auto head = Paint("Headlight", {1, 0.95f, 0.78f, 1}, true);
    auto tail = Paint("Tail light", {0.85f, 0.05f, 0.05f, 1}, true);
    const float y = bodyTop - 0.16f;
    for (const float side : {-1.0f, 1.0f}) {
        kit.Rounded("Headlight", head, {side * s.width * 0.32f, y, s.length / 2 - 0.01f},
                    {s.width * 0.22f, 0.12f, 0.06f}, 0.03f);
        kit.Rounded("TailLight", tail, {side * s.width * 0.34f, y, -s.length / 2 + 0.01f},
                    {s.width * 0.2f, 0.12f, 0.06f}, 0.03f);
        // The light sits 0.06 behind the tail, outside the lens, whose outer face is at 0.02. The
        // head lamp below mirrors this at the front.
        SwitchedLamp(kit, "BrakeLight", vehicle::VehicleLightType::BrakeLight,
                     {side * s.width * 0.34f, y, -s.length / 2 - 0.06f}, {1, 0.08f, 0.05f, 1}, 1.4f);
        SwitchedLamp(kit, "HeadLamp", vehicle::VehicleLightType::HeadLight,
                     {side * s.width * 0.32f, y, s.length / 2 + 0.06f}, {1, 0.95f, 0.8f, 1}, 1.6f);
        // Mirrors stand out from the front of the doors.
        kit.Rounded("Mirror", kit.body, {side * (s.width / 2 + 0.08f), bodyTop + 0.08f, s.length * 0.16f},
                    {0.14f, 0.1f, 0.08f}, 0.03f);
    }
    // The grille reaches 0.18 of the width to each side and the headlights begin at 0.21, so they
    // do not meet.
    kit.Rounded("Grille", kit.trim, {0, y - 0.02f, s.length / 2}, {s.width * 0.36f, 0.14f, 0.04f}, 0.015f);
    const float bumperY = Clearance(s) + 0.1f;
    kit.Rounded("FrontBumper", kit.trim, {0, bumperY, s.length / 2 + 0.02f}, {s.width + 0.02f, 0.22f, 0.16f}, 0.06f);
    kit.Rounded("RearBumper", kit.trim, {0, bumperY, -s.length / 2 - 0.02f}, {s.width + 0.02f, 0.22f, 0.16f}, 0.06f);
}

// The door band in the livery colour and the stripe along the flanks mark a
// police car from any side.
void BuildLivery(const Kit& kit, const CabinLayout& cabin, float bodyBottom, float bodyTop) {
    const CarSize& s = kit.spec.size;
    const float h = bodyTop - bodyBottom;
    // One box runs through the whole car and stands out 0.01 on either flank, which makes both
    // door bands at once. The minimum of 0.34 matters for the pickup, whose cabin is only 0.28 of
    // the length.
    kit.Rounded("DoorPanels", kit.livery, {0, bodyBottom + h * 0.58f, cabin.offset * s.length},
                {s.width + 0.02f, h * 0.5f, std::max(cabin.length, 0.34f) * s.length}, 0.06f);
    // The stripe breaks at the wheels, which stand out as far as it does.
    const float axle = PoliceCarWheelCentres(kit.spec)[0].z, clear = s.wheel + 0.08f, end = s.length * 0.46f;
    const std::pair<float, float> spans[] = {{-end, -axle - clear}, {-axle + clear, axle - clear}, {axle + clear, end}};
    // A span can come out short or even negative and is then left out. With length 3 and wheel
    // 0.55 the middle one would run from 0.23 to -0.23.
    for (const auto& [from, to] : spans)
        if (to - from > 0.1f)
            kit.Rounded("Stripe", kit.stripe, {0, bodyBottom + h * 0.28f, (from + to) / 2},
                        {s.width + 0.04f, 0.08f, to - from}, 0.03f);
}

// Adds what sets a style apart, placed from the cabin's ends. The roofTop given here is already
// 0.04 above the top of the cabin, close to the roof panel's upper face.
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
            // On a pickup 5 long the cab ends at -0.2, so the bed is 2.2 long and centred at
            // -1.35. It stops 0.05 short of both the cab and the tail, and its end lies inside the
            // tailgate.
            const float bedZ = (cabinRear - s.length / 2) / 2;
            kit.Part("BedLiner", kit.trim, {0, bodyTop + 0.01f, bedZ}, {s.width * 0.86f, 0.02f, bedLength});
            for (const float side : {-1.0f, 1.0f})
                kit.Part("BedSide", kit.body, {side * (s.width / 2 - 0.05f), bodyTop + 0.16f, bedZ},
                         {0.1f, 0.32f, bedLength});
            // The tailgate and the sides rise 0.32 above bodyTop. LayoutOf adds the same 0.32 to
            // find the pickup's deck, so a new wall height must be changed there too.
            kit.Part("Tailgate", kit.body, {0, bodyTop + 0.16f, -s.length / 2 + 0.05f}, {s.width, 0.32f, 0.1f});
            break;
        }
        case BodyStyle::Muscle:
            kit.Part("BonnetScoop", kit.trim, {0, bodyTop + 0.07f, cabinFront + 0.5f}, {s.width * 0.3f, 0.12f, 0.6f});
            for (const float side : {-1.0f, 1.0f})
                kit.Part("BonnetStripe", kit.stripe, {side * 0.18f, bodyTop + 0.01f, (cabinFront + s.length / 2) / 2},
                         {0.14f, 0.02f, s.length / 2 - cabinFront});
            break;
        case BodyStyle::Van:
            // A van's glass is its windscreen; the box behind is panelled.
            kit.Part("SidePanel", kit.livery, {0, bodyTop + (roofTop - bodyTop) * 0.5f, cabin.offset * s.length - 0.3f},
                     {s.width + 0.01f, (roofTop - bodyTop) * 0.7f, cabin.length * s.length * 0.7f});
            break;
        case BodyStyle::Interceptor:
            kit.Part("Splitter", kit.trim, {0, Clearance(s) + 0.03f, s.length / 2 + 0.1f},
                     {s.width * 1.02f, 0.04f, 0.3f});
            // Its rear wing is one of the spoiler choices (CarParts.h).
            for (const float side : {-1.0f, 1.0f})
                kit.Part("SideIntake", kit.stripe, {side * (s.width / 2 + 0.01f), bodyTop - 0.15f, cabinRear - 0.2f},
                         {0.02f, 0.16f, 0.5f});
            break;
    }
}

}  // namespace

// The order is front left, front right, rear left, rear right, as in the wheel names of
// BuildPoliceCarModel. The centre is one radius above the ground, so the tyre touches it. Width
// 1.86, length 4.6 and wheel 0.36 give x 0.81 and z 1.39. BuildLivery and the chequered decal take
// the axle position from entry 0 and rely on the rear being its mirror image.
std::array<Vector3, 4> PoliceCarWheelCentres(const PoliceCarSpec& spec) {
    const CarSize& s = spec.size;
    const float x = s.width / 2 - 0.12f;
    const float z = s.length / 2 - s.wheel - 0.55f;
    return {{{-x, s.wheel, z}, {x, s.wheel, z}, {-x, s.wheel, -z}, {x, s.wheel, -z}}};
}

CarLayout LayoutOf(const PoliceCarSpec& spec) {
    const CarSize& s = spec.size;
    const CabinLayout cabin = CabinOf(spec.style);
    const engine::Vector2 taper = CabinTaper(spec.style);
    CarLayout l;
    l.bodyBottom = Clearance(s);
    l.bodyTop = l.bodyBottom + s.height;
    // The roof panel is centred 0.02 above the cabin and is 0.05 thick, so its upper face is 0.045
    // above it.
    l.roofTop = l.bodyTop + s.cabin + 0.045f;
    l.cabinZ = cabin.offset * s.length;
    l.cabinLength = cabin.length * s.length;
    // The same sums as for the Roof part in BuildPoliceCarBody, so that decals laid on the roof
    // fit it.
    l.roofWidth = (s.width - 0.12f) * taper.x + 0.02f;
    l.roofLength = l.cabinLength * taper.y + 0.02f;
    const float cabinRear = l.cabinZ - l.cabinLength / 2;
    // cabinRear is normally negative, so this is the length behind the cabin: 1.012 on a saloon
    // 4.6 long, but only 0.4 on a hatchback 4 long, which therefore uses its roof.
    const float deckLength = cabinRear + s.length / 2;
    if (spec.style == BodyStyle::Van || deckLength < 0.5f) {
        // No boot to speak of: the spoiler sits at the back of the roof.
        l.deckTop = l.roofTop;
        l.deckZ = l.cabinZ - l.roofLength / 2 + 0.2f;
    } else {
        // A pickup's bed walls stand above the body.
        l.deckTop = l.bodyTop + (spec.style == BodyStyle::Pickup ? 0.32f : 0);
        // deckLength is at least 0.5 here, so the spoiler stands between 0.25 and 0.3 in front of
        // the tail.
        l.deckZ = -s.length / 2 + std::min(0.3f, deckLength / 2);
    }
    return l;
}

// Builds the fixed parts under parent and returns the body paint. The body, mirrors, pillars and
// other body-coloured parts share that one material, which is how PaintedRenderers can later find
// them.
std::shared_ptr<engine::Material> BuildPoliceCarBody(engine::World& world, const PoliceCarSpec& spec,
                                                     engine::Transform& parent) {
    const Kit kit{world, parent, spec};
    const CarSize& s = spec.size;
    const CabinLayout cabin = CabinOf(spec.style);
    const float bodyBottom = Clearance(s);
    const float bodyTop = bodyBottom + s.height;
    const float roofTop = bodyTop + s.cabin;
    const float cabinZ = cabin.offset * s.length;
    const float cabinLength = cabin.length * s.length;

    kit.Rounded("Body", kit.body, {0, (bodyBottom + bodyTop) / 2, 0}, {s.width, s.height, s.length}, 0.16f);
    // A van's cabin is a painted box with a windscreen set on its front; the other styles have a
    // cabin of glass with pillars on it.
    const bool panelledCabin = spec.style == BodyStyle::Van;
    const engine::Vector2 taper = CabinTaper(spec.style);
    kit.Rounded("Cabin", panelledCabin ? kit.body : kit.glass, {0, bodyTop + s.cabin / 2, cabinZ},
                {s.width - 0.12f, s.cabin, cabinLength}, 0.1f, taper);
    // The pillars sit at half the cabin's height, where its half width is the mean of bottom and
    // top. For width 1.86 and taper 0.84 that is 1.74 * 1.84 / 4 = 0.80, and the extra 0.005
    // brings them just outside the glass.
    if (panelledCabin)
        kit.Part("Windscreen", kit.glass, {0, bodyTop + s.cabin * 0.55f, cabinZ + cabinLength * taper.y / 2 + 0.02f},
                 {s.width - 0.3f, s.cabin * 0.6f, 0.02f});
    else
        // Pillars between the windows, in the body's colour.
        for (const float side : {-1.0f, 1.0f})
            kit.Part("Pillar", kit.body,
                     {side * ((s.width - 0.12f) * (1 + taper.x) / 4 + 0.005f), bodyTop + s.cabin / 2, cabinZ},
                     {0.05f, s.cabin * 0.96f, 0.09f},
                     {0, 0, side * -std::atan((1 - taper.x) * (s.width - 0.12f) / 2 / s.cabin) * 57.2958f});
    kit.Rounded("Roof", kit.livery, {0, roofTop + 0.02f, cabinZ},
                {(s.width - 0.12f) * taper.x + 0.02f, 0.05f, cabinLength * taper.y + 0.02f}, 0.025f);
    BuildLivery(kit, cabin, bodyBottom, bodyTop);
    BuildLamps(kit, bodyTop);
    // The upper face of the roof is at 0.045, so parts resting on 0.04 sink in slightly and leave
    // no gap.
    BuildStyleDetails(kit, cabin, bodyTop, roofTop + 0.04f);
    BuildLightBar(kit, roofTop + 0.04f, cabinZ + cabinLength * 0.15f);
    return kit.body;
}

std::vector<engine::GameObject*> BuildPoliceCarWheel(engine::World& world, const PoliceCarSpec& spec,
                                                     engine::Transform& parent) {
    // Makes a TyreKit for this one wheel. BuildPoliceCarModel shares a single kit between its four
    // wheels instead.
    return BuildTyreSets(world, spec, TyreKit{}, parent);
}

PlayerCustomization& BuildPoliceCarModel(engine::World& world, const PoliceCarSpec& spec, engine::Transform& parent,
                                         int playerID) {
    auto paint = BuildPoliceCarBody(world, spec, parent);
    constexpr std::array<const char*, 4> kNames = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    const TyreKit kit;  // one set of meshes and materials for the four
    const auto centres = PoliceCarWheelCentres(spec);
    std::array<std::vector<engine::GameObject*>, 4> wheelSets;
    // Names, centres and wheelSets share one index, so their orders must agree.
    for (size_t i = 0; i < centres.size(); ++i) {
        engine::GameObject& wheel = world.CreateGameObject(kNames[i], &parent);
        wheel.transform().SetLocalPosition(centres[i]);
        wheelSets[i] = BuildTyreSets(world, spec, kit, wheel.transform());
    }
    // Here the object under parent is both the car that gets the PlayerCustomization and the
    // holder of the body's parts. The paint and the tyre sets are moved out and must not be used
    // after this call.
    return FitCarParts(world, spec, {parent.gameObject(), parent, std::move(paint), std::move(wheelSets)}, playerID);
}

// Loads the catalogue anew on each call and uses the index as the playerID. The catalogue is
// local, so nothing built from the spec may keep a reference to it after the return.
PlayerCustomization& BuildPoliceCarModel(engine::World& world, size_t index, engine::Transform& parent) {
    const PoliceCarCatalogue catalogue = LoadPoliceCars();
    // The index is unsigned, so testing the upper bound is enough.
    if (index >= catalogue.cars.size())
        throw std::out_of_range("no police car " + std::to_string(index) + " (there are " +
                                std::to_string(catalogue.cars.size()) + ")");
    return BuildPoliceCarModel(world, catalogue.cars[index], parent, static_cast<int>(index));
}

}  // namespace content::garage
