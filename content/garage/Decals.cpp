/*
 * Builds the decal choices of one car from thin boxes and discs, placed by the measurements in its
 * CarLayout, and returns one root object per choice, indexed by choice number. BuildDecals creates
 * the roots, wraps each in a DecalKit that carries the world, the car and the materials, and hands
 * it to the builder for that choice. The builders work in the body's frame, with +Z toward the
 * front and Y measured up from the ground. The roots come back inactive, so nothing shows until a
 * caller activates one.
 */
#include <cmath>
#include <string>

#include "content/garage/CarPartBuilders.h"
#include "content/garage/CarParts.h"
#include "content/garage/Solids.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShapes.h"

// The decal choices, thin shapes laid on the body's surfaces: none, twin
// racing stripes over bonnet, roof and boot, the car's unit number on the roof
// and both front doors, a star badge on the doors and bonnet, and a chequered
// band along both flanks.

namespace content::garage {
namespace {

using engine::Vector3;

constexpr float kLift = 0.012f;  // above the surface it lies on

// BuildDecals sets the four references and the other members fill themselves in, so a new kit
// makes its own meshes and materials. What the references name must outlive the kit, which lasts
// for one pass of the loop there.
struct DecalKit {
    engine::World& world;
    const PoliceCarSpec& spec;
    const CarLayout& layout;
    engine::GameObject& root;
    std::shared_ptr<engine::Mesh> box = engine::shapes::Box();
    std::shared_ptr<engine::Mesh> disc = engine::shapes::Cylinder(0.5f, 1, 32);
    std::shared_ptr<engine::Material> white = Paint("Decal white", {0.95f, 0.95f, 0.93f, 1});
    std::shared_ptr<engine::Material> gold = Paint("Decal gold", {0.95f, 0.74f, 0.18f, 1});
    std::shared_ptr<engine::Material> blue = Paint("Decal blue", {0.08f, 0.22f, 0.75f, 1});
    std::shared_ptr<engine::Material> ink = Paint("Decal ink", {0.04f, 0.05f, 0.08f, 1});

    float halfLength() const { return spec.size.length / 2; }
    float cabinFront() const { return layout.cabinZ + layout.cabinLength / 2; }
    float cabinRear() const { return layout.cabinZ - layout.cabinLength / 2; }

    // A null parent puts the part directly under the choice's root. Digit, NumberPlate and Star
    // pass their own parent, so their pieces move and turn with it.
    engine::GameObject& Part(const char* name, const std::shared_ptr<engine::Material>& material, const Vector3& at,
                             const Vector3& size, const Vector3& euler = Vector3(0),
                             engine::Transform* parent = nullptr) const {
        return Solid(world, name, box, material, {at, euler, size}, parent ? parent : &root.transform());
    }
};

void Stripes(const DecalKit& k) {
    // The stripes on the body are centred 0.022 above bodyTop and are 0.01 thick, so their upper
    // face at 0.027 stays above the saloon's bonnet panel, which ends at 0.025.
    const float top = k.layout.bodyTop + kLift;
    for (const float side : {-0.17f, 0.17f}) {
        // On a saloon 4.6 long the cabin ends at z 0.736, so the bonnet measures 2.3 - 0.736 =
        // 1.564 and its stripe is 1.514 long, centred at 1.518.
        const float bonnet = k.halfLength() - k.cabinFront();
        if (bonnet > 0.2f)
            k.Part("Stripe", k.white, {side, top + 0.01f, (k.cabinFront() + k.halfLength()) / 2},
                   {0.2f, 0.01f, bonnet - 0.05f});
        k.Part("Stripe", k.white, {side, k.layout.roofTop + kLift, k.layout.cabinZ},
               {0.2f, 0.01f, k.layout.roofLength - 0.04f});
        // cabinRear is negative, so the sum is the length left behind the cabin. A van 4.6 long
        // has only 0.138 there and gets no stripe.
        const float boot = k.cabinRear() + k.halfLength();
        if (boot > 0.2f)
            k.Part("Stripe", k.white, {side, top + 0.01f, (k.cabinRear() - k.halfLength()) / 2},
                   {0.2f, 0.01f, boot - 0.05f});
    }
}

// A seven-segment digit of `height` in `parent`'s XY plane, centred on its origin.
void Digit(const DecalKit& k, int digit, float height, engine::Transform& parent) {
    // Segments a..g: top, upper right, lower right, bottom, lower left, upper left, middle.
    static constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // The segments are placed by their centre lines, so a drawn digit is taller than height by one
    // stroke t.
    const float w = height * 0.55f, t = height * 0.14f, h = height / 2, d = 0.024f;
    const struct {
        Vector3 at;
        Vector3 size;
    } segments[7] = {
        {{0, h, 0}, {w, t, d}},  {{w / 2, h / 2, 0}, {t, h, d}},   {{w / 2, -h / 2, 0}, {t, h, d}},
        {{0, -h, 0}, {w, t, d}}, {{-w / 2, -h / 2, 0}, {t, h, d}}, {{-w / 2, h / 2, 0}, {t, h, d}},
        {{0, 0, 0}, {w, t, d}},
    };
    // Bit s of the table entry switches segments[s], so the two arrays must keep the same order.
    // The remainder keeps the index below 10 for larger digits.
    for (int s = 0; s < 7; ++s)
        if (kSegments[digit % 10] & (1 << s)) k.Part("Segment", k.ink, segments[s].at, segments[s].size, {}, &parent);
}

// Two digits on a white plate in `parent`'s XY plane.
void NumberPlate(const DecalKit& k, int number, float height, engine::Transform& parent) {
    // The segments stand through the thin plate, so the number reads from either face.
    k.Part("Plate", k.white, {0, 0, 0}, {height * 1.7f, height * 1.35f, 0.004f}, {}, &parent);
    // Only the last two digits are shown: 7 gives 0 and 7, and 123 gives 2 and 3.
    const int digits[2] = {(number / 10) % 10, number % 10};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& slot = k.world.CreateGameObject("Digit", &parent);
        // With a plate height of 1, a digit is 0.66 wide including its stroke, so it covers about
        // 0.07 to 0.73 from the middle and stays inside the plate's half width of 0.85.
        slot.transform().SetLocalPosition({(i == 0 ? -1.0f : 1.0f) * height * 0.4f, 0, 0});
        Digit(k, digits[i], height * 0.95f, slot.transform());
    }
}

void Numbers(const DecalKit& k, int number) {
    // On the roof, read from behind the car; on the front doors, from each side.
    engine::GameObject& roof = k.world.CreateGameObject("RoofNumber", &k.root.transform());
    roof.transform().SetLocalPosition({0, k.layout.roofTop + kLift, k.layout.cabinZ});
    // Turning by 90 about X lays the plate flat and points the top of the digits to the front of
    // the car.
    roof.transform().SetLocalEulerAngles({90, 0, 0});
    NumberPlate(k, number, std::min(0.5f, k.layout.roofLength * 0.45f), roof.transform());
    const float doorY = k.layout.bodyBottom + (k.layout.bodyTop - k.layout.bodyBottom) * 0.55f;
    for (const float side : {-1.0f, 1.0f}) {
        engine::GameObject& door = k.world.CreateGameObject("DoorNumber", &k.root.transform());
        // The centre lies 0.032 outside the body's flank, beyond the livery's door panels at 0.01
        // and its stripe at 0.02, which would otherwise cover the plate.
        door.transform().SetLocalPosition(
            {side * (k.spec.size.width / 2 + kLift + 0.02f), doorY, k.cabinFront() - 0.35f});
        door.transform().SetLocalEulerAngles({0, side * 90, 0});
        NumberPlate(k, number, (k.layout.bodyTop - k.layout.bodyBottom) * 0.5f, door.transform());
    }
}

// A gold disc with a five-pointed star of ink bars, facing `parent`'s +Z.
void Star(const DecalKit& k, float size, engine::Transform& parent) {
    // The disc mesh has a radius of 0.5, so the scale is its diameter. The layers are stacked
    // along Z: the disc's face is at 0.005, the bars reach 0.011 and the centre disc 0.013, so no
    // two front faces coincide and flicker.
    Solid(k.world, "Badge", k.disc, k.gold, {{0, 0, 0}, {90, 0, 0}, {size, 0.01f, size}}, &parent);
    for (int i = 0; i < 5; ++i)
        k.Part("Point", k.blue, {0, 0, 0.008f}, {size * 0.14f, size * 0.8f, 0.006f},
               {0, 0, 72.0f * static_cast<float>(i)}, &parent);
    Solid(k.world, "Centre", k.disc, k.blue, {{0, 0, 0.01f}, {90, 0, 0}, {size * 0.34f, 0.006f, size * 0.34f}},
          &parent);
}

void Badges(const DecalKit& k) {
    const float doorY = k.layout.bodyBottom + (k.layout.bodyTop - k.layout.bodyBottom) * 0.58f;
    const float size = (k.layout.bodyTop - k.layout.bodyBottom) * 0.62f;
    for (const float side : {-1.0f, 1.0f}) {
        engine::GameObject& door = k.world.CreateGameObject("DoorBadge", &k.root.transform());
        door.transform().SetLocalPosition({side * (k.spec.size.width / 2 + kLift + 0.02f), doorY, k.layout.cabinZ});
        door.transform().SetLocalEulerAngles({0, side * 90, 0});
        Star(k, size, door.transform());
    }
    // A shorter bonnet gets no badge. Above this limit the badge is 0.8 of the bonnet's length,
    // capped at 0.4.
    if (k.halfLength() - k.cabinFront() > 0.4f) {
        engine::GameObject& bonnet = k.world.CreateGameObject("BonnetBadge", &k.root.transform());
        bonnet.transform().SetLocalPosition(
            {0, k.layout.bodyTop + kLift + 0.01f, (k.cabinFront() + k.halfLength()) / 2});
        // Star faces its parent's +Z, and -90 about X turns that upward.
        bonnet.transform().SetLocalEulerAngles({-90, 0, 0});
        Star(k, std::min(0.5f, k.halfLength() - k.cabinFront()) * 0.8f, bonnet.transform());
    }
}

// The band runs the length of the flanks but leaves the wheels clear.
void Chequer(const DecalKit& k) {
    constexpr int kSquares = 18;
    // The squares cover 0.9 of the length, so a car 4.6 long has squares of 0.23 with centres from
    // -1.955 to 1.955.
    const float square = k.spec.size.length * 0.9f / kSquares;
    const float y = k.layout.bodyBottom + (k.layout.bodyTop - k.layout.bodyBottom) * 0.45f;
    const float axle = PoliceCarWheelCentres(k.spec)[0].z;
    // Half a square is included because the test below uses square centres; the nearest edge then
    // stays at least 0.06 outside the tyre's radius.
    const float clear = k.spec.size.wheel + 0.06f + square / 2;
    for (const float side : {-1.0f, 1.0f})
        for (int row = 0; row < 2; ++row)
            for (int i = 0; i < kSquares; ++i) {
                const float z = (static_cast<float>(i) - (kSquares - 1) / 2.0f) * square;
                // The rear axle mirrors the front one, so comparing absolute values clears both.
                // With length 4.6 and wheel 0.36 the axle is at 1.39 and clear is 0.535, which
                // drops the centres from 1.035 to 1.725 and keeps 10 of the 18 in a row.
                if (std::abs(std::abs(z) - axle) < clear) continue;
                k.Part(
                    "Square", (i + row) % 2 ? k.blue : k.gold,
                    {side * (k.spec.size.width / 2 + kLift + 0.015f), y + (static_cast<float>(row) - 0.5f) * square, z},
                    {0.01f, square, square});
            }
}

}  // namespace

std::vector<engine::GameObject*> BuildDecals(engine::World& world, const PoliceCarSpec& spec, const CarLayout& layout,
                                             int number, engine::Transform& body) {
    engine::GameObject& holder = world.CreateGameObject("Decals", &body);
    const std::vector<std::string>& names = DecalNames();
    std::vector<engine::GameObject*> decals;
    // The position in DecalNames is the choice number, so the cases below must follow the order of
    // that list. A name without a case still gets an empty root, which keeps the returned indices
    // in step.
    for (size_t i = 0; i < names.size(); ++i) {
        engine::GameObject& decal = world.CreateGameObject(names[i], &holder.transform());
        const DecalKit kit{world, spec, layout, decal};
        switch (i) {
            case 1:
                Stripes(kit);
                break;
            case 2:
                Numbers(kit, number);
                break;
            case 3:
                Badges(kit);
                break;
            case 4:
                Chequer(kit);
                break;
            default:
                break;  // choice 0 shows nothing
        }
        // The choice is hidden as a whole through its root, so the parts under it need no
        // switching of their own.
        decal.SetActive(false);
        decals.push_back(&decal);
    }
    return decals;
}

}  // namespace content::garage
