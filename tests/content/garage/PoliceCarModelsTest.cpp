/*
 * Builds police cars in a test world and measures what came out, rather than comparing against
 * stored meshes. Three helpers walk the mesh renderers under a root to get the overall box, find
 * glowing lamps and look for a paint colour. The tests use them on the whole model, on the body
 * and a wheel built separately, and on a drivable car whose controller is stepped before its
 * lights are counted. The expected colours and sizes come from the loaded catalogue, so a change
 * to the data moves the expectations with it.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/garage/PoliceCarModels.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

using namespace content::garage;
using testing_support::TestWorld;

// Grows one box around the renderers' boxes, passing over renderers that have none. The first box
// found is taken as it is, so no default box is mixed into the result; a root without any box
// gives a default Bounds.
engine::Bounds WorldBounds(engine::GameObject& root) {
    std::optional<engine::Bounds> all;
    for (engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const auto b = r->bounds();
        if (!b) continue;
        if (all)
            all->Encapsulate(*b);
        else
            all = b;
    }
    return all.value_or(engine::Bounds{});
}

// With `red` true a lamp needs red above 0.9 and blue below 0.2; with false the two swap. Green is
// not looked at. The material must also be emissive, so plain red or blue paint does not count,
// and a white lamp fails both ways because its other channel is too high.
bool HasLamp(engine::GameObject& root, bool red) {
    for (engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Material& m = *r->sharedMaterial();
        const engine::Color c = m.color();
        if (m.emissive() && (red ? c.r > 0.9f && c.b < 0.2f : c.b > 0.9f && c.r < 0.2f)) return true;
    }
    return false;
}

// One matching renderer is enough. The comparison is with the catalogue colour itself, so a model
// that tints or darkens its paint would not be found.
bool UsesColour(engine::GameObject& root, const engine::Color& colour) {
    for (engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>(true))
        if (r->sharedMaterial()->color() == colour) return true;
    return false;
}

// Every model stands on the ground under its centre, is about 4-5 m long,
// carries a red and a blue lamp and wears its own colours.
TEST(PoliceCarModelsTest, EveryCarStandsOnItsOriginInItsOwnLivery) {
    TestWorld tw;
    const PoliceCarCatalogue catalogue = LoadPoliceCars();
    // A set of name sets: two cars with the same part names fall together into one entry, which
    // makes the final count smaller than the number of cars.
    std::set<std::set<std::string>> shapes;
    for (size_t i = 0; i < catalogue.cars.size(); ++i) {
        const PoliceCarSpec& spec = catalogue.cars[i];
        SCOPED_TRACE(spec.key);
        engine::GameObject& car = tw->CreateGameObject(spec.key);
        // The cars share one world, so they stand 10 apart along x. It also shows that a model
        // follows its parent: car 3 must be centred at x = 30.
        car.transform().SetPosition({10.0f * static_cast<float>(i), 0, 0});
        BuildPoliceCarModel(tw.world(), i, car.transform());

        const engine::Bounds b = WorldBounds(car);
        EXPECT_NEAR(b.min().y, 0, 0.01f) << "the tyres touch the ground";
        EXPECT_NEAR(b.center.x, 10.0f * static_cast<float>(i), 0.05f);
        EXPECT_NEAR(b.center.z, 0, 0.2f);
        EXPECT_GE(b.size().z, 4.0f);
        EXPECT_LE(b.size().z, 5.4f);
        EXPECT_TRUE(HasLamp(car, true));
        EXPECT_TRUE(HasLamp(car, false));
        for (const engine::Color& c : {spec.colours.body, spec.colours.livery, spec.colours.stripe})
            EXPECT_TRUE(UsesColour(car, c));
        for (const char* wheel : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"})
            EXPECT_NE(car.transform().Find(wheel), nullptr) << wheel;

        // Only the names of direct children count, not their order, number or size, so cars that
        // differ merely in dimensions would be seen as equal.
        std::set<std::string> parts;
        for (engine::Transform* child : car.transform().children()) parts.insert(child->gameObject().name());
        shapes.insert(parts);
    }
    EXPECT_EQ(shapes.size(), catalogue.cars.size()) << "no two cars are built from the same parts";
}

// The gameplay scene hangs the body and the wheels on a car's own transforms.
TEST(PoliceCarModelsTest, BodyAndWheelsFillTheTransformsTheyAreGiven) {
    TestWorld tw;
    // Copied by value, because the catalogue is a temporary that is gone after this line and a
    // reference into it would dangle.
    const PoliceCarSpec spec = LoadPoliceCars().cars[4];
    engine::GameObject& chassis = tw->CreateGameObject("Chassis");
    // A quarter turn about y lays the car's length, built along z, on the world's x axis. A body
    // that ignored its parent's rotation would be only its width across x and fail the check
    // below.
    chassis.transform().SetEulerAngles({0, 90, 0});
    BuildPoliceCarBody(tw.world(), spec, chassis.transform());
    EXPECT_EQ(chassis.transform().Find("WheelFL"), nullptr) << "the body brings no wheels";
    const engine::Bounds body = WorldBounds(chassis);
    EXPECT_GT(body.size().x, 4.0f) << "turned with its parent";

    engine::GameObject& mount = tw->CreateGameObject("Mount");
    // Raised to 5 so that a wheel centred on its mount can be told from one placed on the ground.
    mount.transform().SetPosition({0, 5, 0});
    BuildPoliceCarWheel(tw.world(), spec, mount.transform());
    const engine::Bounds wheel = WorldBounds(mount);
    EXPECT_NEAR(wheel.center.y, 5, 0.01f);
    // size.wheel is a radius, hence the doubling.
    EXPECT_NEAR(wheel.size().y, 2 * spec.size.wheel, 0.01f);

    const auto centres = PoliceCarWheelCentres(spec);
    // Pins the order of the centres: index 0 is on the left and further forward than index 2. A
    // height of one radius puts the bottom of the tyre at y = 0.
    EXPECT_LT(centres[0].x, 0);
    EXPECT_GT(centres[0].z, centres[2].z) << "front wheels first";
    EXPECT_FLOAT_EQ(centres[3].y, spec.size.wheel);
}

// The brake lamps light with the brake and the head lamps with the light switch.
TEST(PoliceCarModelsTest, TheCarsControllerSwitchesItsLamps) {
    TestWorld tw;
    const PoliceCarSpec spec = LoadPoliceCars().cars[0];
    const vehicle::BuiltCar car =
        vehicle::BuildCar(tw.world(), "Car", {0, 0.5f, 0}, engine::Quaternion{1, 0, 0, 0}, {},
                          [&](vehicle::BuiltCar& c) { BuildPoliceCarBody(tw.world(), spec, c.chassis->transform()); });
    // Counts on each call, so the same lambda shows the state after each step. A light counts only
    // if its own object has the name and it is both active and enabled.
    auto lampsOn = [&](const char* name) {
        int on = 0;
        for (engine::Light* light : car.root->GetComponentsInChildren<engine::Light>(true))
            if (light->gameObject().name() == name && light->isActiveAndEnabled()) ++on;
        return on;
    };
    // Lamps are counted only after a step, as the controller has to run before its inputs show on
    // them.
    tw.Step();
    EXPECT_EQ(lampsOn("BrakeLight"), 0);
    EXPECT_EQ(lampsOn("HeadLamp"), 0);
    car.controller->externalController = true;  // driven by the test, not the keyboard
    car.controller->brakeInput = 1;
    car.controller->lowBeamHeadLightsOn = true;
    tw.Step();
    EXPECT_EQ(lampsOn("BrakeLight"), 2);
    EXPECT_EQ(lampsOn("HeadLamp"), 2);
    car.controller->brakeInput = 0;
    tw.Step();
    EXPECT_EQ(lampsOn("BrakeLight"), 0);
}

TEST(PoliceCarModelsTest, AnUnknownCarIsNamed) {
    TestWorld tw;
    engine::GameObject& parent = tw->CreateGameObject("Car");
    try {
        // Indices run from 0 to 6, so 7 is the first one past the end.
        BuildPoliceCarModel(tw.world(), 7, parent.transform());
        ADD_FAILURE() << "built";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "no police car 7 (there are 7)");
    }
    // The refusal must come before any part is attached, leaving the parent as it was.
    EXPECT_TRUE(parent.transform().children().empty());
}

}  // namespace
}  // namespace content_test
