/*
 * Builds simple cars out of scaled boxes and cylinders, all derived from one table of proportions
 * per style. A look (style and paint) is computed from a car's index alone, so the same index
 * gives the same car. The body builder and the physical design both read the same table row, which
 * keeps the drawn car and its collider in step; a change to a row moves both. The wheel builder
 * takes its radius from the finished design instead, so the design has to exist before the wheels
 * are built.
 */
#include "platform/traffic/CivilianCarModel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

namespace traffic {
namespace {

using engine::Color;
using engine::Vector3;

// The proportions of one style, in metres.
struct Shape {
    float length, width;
    float bottom;       // underside of the body above the ground
    float bodyHeight;   // the lower body, up to the window line
    float cabinHeight;  // window line to roof
    // The cabin's length and offset are shares of the whole length: a saloon's cabin is 0.46 * 4.4
    // = 2.02 m long, with its centre 0.22 m behind the car's.
    float cabinLength;  // share of the length
    float cabinOffset;  // of the cabin's centre, share of the length, + forward
    float wheelRadius;
    float mass;
};

// The rows fill Shape by position, so their order must follow its field order.
Shape ShapeOf(CivilianStyle style) {
    switch (style) {
        case CivilianStyle::Saloon:
            return {4.4f, 1.80f, 0.40f, 0.62f, 0.50f, 0.46f, -0.05f, 0.33f, 1300};
        case CivilianStyle::Hatchback:
            return {3.9f, 1.72f, 0.40f, 0.62f, 0.56f, 0.56f, -0.14f, 0.31f, 1100};
        case CivilianStyle::Estate:
            return {4.6f, 1.80f, 0.40f, 0.62f, 0.52f, 0.64f, -0.12f, 0.33f, 1400};
        case CivilianStyle::Suv:
            return {4.6f, 1.90f, 0.55f, 0.74f, 0.60f, 0.60f, -0.10f, 0.38f, 1800};
        case CivilianStyle::Van:
            return {4.9f, 1.95f, 0.50f, 0.90f, 0.86f, 0.80f, -0.08f, 0.35f, 1900};
        case CivilianStyle::Pickup:
            return {5.0f, 1.90f, 0.55f, 0.72f, 0.60f, 0.30f, 0.12f, 0.38f, 1700};
    }
    // Reached only by a value outside the enum; the Saloon case returns directly, so the call goes
    // one level deep.
    return ShapeOf(CivilianStyle::Saloon);
}

// Everyday paints: no livery colours, nothing that reads as a police car.
constexpr std::array<Color, 11> kPaints{{{0.92f, 0.92f, 0.90f, 1},
                                         {0.62f, 0.64f, 0.67f, 1},
                                         {0.10f, 0.10f, 0.11f, 1},
                                         {0.55f, 0.08f, 0.10f, 1},
                                         {0.80f, 0.62f, 0.16f, 1},
                                         {0.18f, 0.38f, 0.22f, 1},
                                         {0.78f, 0.72f, 0.58f, 1},
                                         {0.16f, 0.46f, 0.52f, 1},
                                         {0.85f, 0.38f, 0.12f, 1},
                                         {0.45f, 0.58f, 0.78f, 1},
                                         {0.40f, 0.22f, 0.35f, 1}}};

// Creates a new material on each call, so callers keep the pointer and share it between parts. A
// glowing one gets its own colour as emission, and needs the keyword enabled as well as the colour
// set.
std::shared_ptr<engine::Material> Paint(std::string name, const Color& color, bool glows = false) {
    auto material = engine::Material::Create(std::move(name));
    material->SetColor(color);
    if (glows) {
        material->SetColor(engine::Material::kEmissionColor, color);
        material->EnableKeyword(engine::Material::kEmissionKeyword);
    }
    return material;
}

// The meshes and materials of one car.
struct Kit {
    // Held by reference: a Kit is meant to live only as long as the build call that makes it.
    engine::World& world;
    engine::Transform& parent;
    std::shared_ptr<engine::Mesh> box = engine::shapes::Box();
    std::shared_ptr<engine::Material> paint, glass, trim;

    // Every part shares the one box mesh and gets its dimensions from its local scale, so no mesh
    // is made per part. Centre and size are in the chassis' space, with the ground at y = 0.
    void Part(const char* name, const std::shared_ptr<engine::Material>& material, const Vector3& centre,
              const Vector3& size) const {
        engine::GameObject& go = world.CreateGameObject(name, &parent);
        // Takes the chassis' layer, so whatever sorts objects by layer treats the parts like the
        // car they belong to.
        go.SetLayer(parent.gameObject().layer());
        go.transform().SetLocalPosition(centre);
        go.transform().SetLocalScale(size);
        go.AddComponent<engine::MeshFilter>()->SetSharedMesh(box);
        go.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    }
};

// Places the small parts relative to the body's faces, letting them stick out slightly so that no
// two faces share a plane and flicker.
void BuildLampsAndBumpers(const Kit& kit, const Shape& s) {
    auto head = Paint("Headlight", {1, 0.95f, 0.80f, 1}, true);
    auto tail = Paint("Tail light", {0.80f, 0.05f, 0.05f, 1}, true);
    const float top = s.bottom + s.bodyHeight;
    for (const float side : {-1.0f, 1.0f}) {
        // The lamp is 4 cm deep and centred 1 cm beyond the nose, so 1 cm is sunk into the body
        // and 3 cm shows.
        kit.Part("Headlight", head, {side * s.width * 0.33f, top - 0.15f, s.length / 2 + 0.01f},
                 {s.width * 0.2f, 0.11f, 0.04f});
        kit.Part("TailLight", tail, {side * s.width * 0.36f, top - 0.15f, -s.length / 2 - 0.01f},
                 {s.width * 0.16f, 0.12f, 0.04f});
        // Sits beside the front end of the cabin, 10 cm back from it: for a saloon, (-0.05 + 0.23)
        // * 4.4 - 0.1 = 0.69 m ahead of the car's centre.
        kit.Part("Mirror", kit.trim,
                 {side * (s.width / 2 + 0.08f), top + 0.08f, (s.cabinOffset + s.cabinLength / 2) * s.length - 0.1f},
                 {0.14f, 0.1f, 0.08f});
    }
    kit.Part("FrontBumper", kit.trim, {0, s.bottom + 0.12f, s.length / 2 + 0.04f}, {s.width, 0.2f, 0.1f});
    kit.Part("RearBumper", kit.trim, {0, s.bottom + 0.12f, -s.length / 2 - 0.04f}, {s.width, 0.2f, 0.1f});
    // 2 cm wider than the body, so a 1 cm strip shows along each side.
    kit.Part("Sill", kit.trim, {0, s.bottom + 0.03f, 0}, {s.width + 0.02f, 0.06f, s.length * 0.7f});
}

// Stacks the upper part on the window line, the top of the lower body. Except on the van, the
// cabin is a solid glass box with a painted roof and pillar laid over it.
void BuildCabin(const Kit& kit, CivilianStyle style, const Shape& s) {
    const float top = s.bottom + s.bodyHeight;
    const float z = s.cabinOffset * s.length;
    const float length = s.cabinLength * s.length;
    if (style == CivilianStyle::Van) {
        // A van's box is panelled; its glass is the windscreen and a side strip.
        kit.Part("Cabin", kit.paint, {0, top + s.cabinHeight / 2, z}, {s.width - 0.06f, s.cabinHeight, length});
        kit.Part("Windscreen", kit.glass, {0, top + s.cabinHeight * 0.55f, z + length / 2 + 0.01f},
                 {s.width - 0.2f, s.cabinHeight * 0.6f, 0.02f});
        // One box right through the cabin, 1 cm proud on each side, serves as the windows of both
        // sides.
        kit.Part("SideWindows", kit.glass, {0, top + s.cabinHeight * 0.62f, z + length * 0.3f},
                 {s.width - 0.04f, s.cabinHeight * 0.4f, length * 0.3f});
        // The painted box already has its roof and pillars, so the parts below are left out.
        return;
    }
    kit.Part("Cabin", kit.glass, {0, top + s.cabinHeight / 2, z}, {s.width - 0.14f, s.cabinHeight, length});
    // Its underside lies 5 mm below the top of the glass, which leaves no gap between them.
    kit.Part("Roof", kit.paint, {0, top + s.cabinHeight + 0.02f, z}, {s.width - 0.12f, 0.05f, length * 0.92f});
    kit.Part("Pillar", kit.paint, {0, top + s.cabinHeight / 2, z}, {s.width - 0.12f, s.cabinHeight, 0.12f});
    if (style == CivilianStyle::Pickup) {
        // The bed fills the space from the back of the cab to the tail. With the pickup's numbers
        // the cab ends at 0.6 - 0.75 = -0.15 and the tail is at -2.5, so the bed is centred at
        // -1.325.
        const float cabRear = z - length / 2;
        // 8 cm shorter than that space, so 4 cm at each end: 2.27 m for the pickup. The tailgate
        // covers the rear gap.
        const float bedLength = cabRear + s.length / 2 - 0.08f;
        const float bedZ = (cabRear - s.length / 2) / 2;
        kit.Part("BedLiner", kit.trim, {0, top + 0.01f, bedZ}, {s.width * 0.86f, 0.02f, bedLength});
        for (const float side : {-1.0f, 1.0f})
            kit.Part("BedSide", kit.paint, {side * (s.width / 2 - 0.05f), top + 0.15f, bedZ}, {0.1f, 0.3f, bedLength});
        kit.Part("Tailgate", kit.paint, {0, top + 0.15f, -s.length / 2 + 0.05f}, {s.width, 0.3f, 0.1f});
    }
    if (style == CivilianStyle::Suv || style == CivilianStyle::Estate)
        for (const float side : {-1.0f, 1.0f})
            kit.Part("RoofRail", kit.trim, {side * s.width * 0.38f, top + s.cabinHeight + 0.08f, z},
                     {0.05f, 0.05f, length * 0.8f});
}

// Scrambles the bits so that consecutive indices give unrelated values. Each step can be undone,
// so different inputs never collide before the caller's modulo; 0 stays 0.
uint32_t Mix(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

}  // namespace

std::string_view CivilianStyleName(CivilianStyle style) {
    switch (style) {
        case CivilianStyle::Saloon:
            return "saloon";
        case CivilianStyle::Hatchback:
            return "hatchback";
        case CivilianStyle::Estate:
            return "estate";
        case CivilianStyle::Suv:
            return "SUV";
        case CivilianStyle::Van:
            return "van";
        case CivilianStyle::Pickup:
            return "pickup";
    }
    return "car";
}

CivilianLook CivilianLookFor(int index) {
    // Unsigned, so the divisions and remainders below cannot turn negative and index outside the
    // tables.
    const auto i = static_cast<uint32_t>(index);
    // Styles cycle so that any run of six cars shows all of them; paints are
    // spread by a hash, skipping the neighbour's paint.
    const uint32_t order = Mix(i / kCivilianStyleCount) % kCivilianStyleCount;
    CivilianLook look;
    // The shift is the same within each block of six indices, so a block holds every style once.
    // Block 0 has shift 0, so indices 0 to 5 follow the enum's order.
    look.style = static_cast<CivilianStyle>((i + order) % kCivilianStyleCount);
    uint32_t paint = Mix(i + 0x51ed27u) % kPaints.size();
    // The neighbour's hash is worked out again from its index, so cars can be made in any order
    // without shared state. Index 0 has no neighbour before it.
    if (index > 0 && paint == Mix(i - 1 + 0x51ed27u) % kPaints.size()) paint = (paint + 1) % kPaints.size();
    look.paint = kPaints[paint];
    return look;
}

vehicle::CarDesign CivilianCarDesign(CivilianStyle style) {
    const Shape s = ShapeOf(style);
    vehicle::CarDesign design;
    design.mass = s.mass;
    design.bodyBottom = s.bottom;
    // The box stops below the roof, at 80% of the cabin's height: a saloon's is 0.62 + 0.40 = 1.02
    // m tall and ends at 1.42 m, with the cabin top at 1.52 m.
    design.bodySize = Vector3{s.width, s.bodyHeight + s.cabinHeight * 0.8f, s.length};
    // The tyres are 0.24 m wide, so their outer faces line up with the body: for a saloon, 1.56 /
    // 2 + 0.12 = 0.90 m, half its width.
    design.wheelTrack = s.width - 0.24f;
    design.wheelBase = s.length * 0.6f;
    design.wheelRadius = s.wheelRadius;
    // Same suspension geometry at every wheel size: the body sits as drawn.
    design.mountHeight = s.wheelRadius + 0.15f;
    // Just above the underside; a low centre of mass makes the car harder to tip over in corners.
    design.centerOfMassHeight = s.bottom + 0.05f;
    return design;
}

// Makes the three shared materials once, then adds the parts to the chassis. It adds no colliders
// and no wheels, and a second call on the same chassis would add a second set of parts.
void BuildCivilianCarBody(engine::World& world, const CivilianLook& look, engine::Transform& chassis) {
    const Shape s = ShapeOf(look.style);
    const Kit kit{world,
                  chassis,
                  engine::shapes::Box(),
                  Paint(std::string(CivilianStyleName(look.style)) + " paint", look.paint),
                  Paint("Car glass", {0.10f, 0.14f, 0.19f, 1}),
                  Paint("Car trim", {0.06f, 0.06f, 0.07f, 1})};
    kit.Part("Body", kit.paint, {0, s.bottom + s.bodyHeight / 2, 0}, {s.width, s.bodyHeight, s.length});
    BuildCabin(kit, look.style, s);
    BuildLampsAndBumpers(kit, s);
}

// Uses one cylinder mesh for tyre and rim, with the radius taken from the design so that the drawn
// wheel matches the simulated one.
void BuildCivilianCarWheel(engine::World& world, const vehicle::CarDesign& design, engine::Transform& model) {
    auto cylinder = engine::shapes::Cylinder(0.5f, 1, 16);
    const float d = 2 * design.wheelRadius;
    engine::GameObject& tyre = world.CreateGameObject("Tyre", &model);
    tyre.SetLayer(model.gameObject().layer());
    // The cylinder stands along Y; a quarter turn about Z lays it along X, the axle. The scale
    // below still applies to its own axes, so Y is the tyre's width.
    tyre.transform().SetLocalEulerAngles(Vector3{0, 0, 90});
    tyre.transform().SetLocalScale(Vector3{d, 0.24f, d});
    tyre.AddComponent<engine::MeshFilter>()->SetSharedMesh(cylinder);
    tyre.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Paint("Tyre", {0.06f, 0.06f, 0.07f, 1}));
    // A child of the tyre, so it inherits the quarter turn and the scale.
    engine::GameObject& rim = world.CreateGameObject("Rim", &tyre.transform());
    rim.SetLayer(model.gameObject().layer());
    // Relative to the tyre: 60% of its diameter, and 1.04 * 0.24 = 0.25 m wide, so the rim shows
    // about 5 mm on each side.
    rim.transform().SetLocalScale(Vector3{0.6f, 1.04f, 0.6f});
    rim.AddComponent<engine::MeshFilter>()->SetSharedMesh(cylinder);
    rim.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(Paint("Rim", {0.70f, 0.72f, 0.75f, 1}));
}

}  // namespace traffic
