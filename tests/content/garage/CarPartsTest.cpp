/*
 * Builds police cars from the catalogue and checks the parts and paints the player can choose. A
 * part's look is reduced to its material names and renderer count, so two choices that would
 * appear alike are found without drawing anything. Each car is also measured against its own
 * specification, and a saved colour is checked to be on the car as soon as it is built.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/garage/CarParts.h"
#include "content/garage/PoliceCarModels.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/garage/PlayerCustomization.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

using namespace content::garage;
using testing_support::TestWorld;

// The materials drawn under `part`, by name: what tells two choices apart.
std::set<std::string> Look(const engine::GameObject& part) {
    // The set drops repeated names and sorts the rest, so the result does not depend on the order
    // of the renderers.
    std::set<std::string> names;
    for (engine::MeshRenderer* r : part.GetComponentsInChildren<engine::MeshRenderer>(true))
        names.insert(r->sharedMaterial()->name());
    return names;
}

// Every part of `parts` but the first draws something, each its own way, and
// the first (none) draws nothing.
void ExpectDistinctChoices(const std::vector<engine::Ref<engine::GameObject>>& parts, bool firstIsNone) {
    std::set<std::string> signatures;
    for (size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(parts[i]->name());
        const auto renderers = parts[i]->GetComponentsInChildren<engine::MeshRenderer>(true);
        // Only the first choice may be empty, and only where the caller says so. It is skipped
        // before a signature is stored for it.
        if (i == 0 && firstIsNone) {
            EXPECT_TRUE(renderers.empty());
            continue;
        }
        EXPECT_FALSE(renderers.empty());
        std::string signature;
        // Materials "Chrome" and "Black" on 3 renderers give "Black;Chrome;3". The count separates
        // choices that share materials but differ in the number of pieces.
        for (const std::string& name : Look(*parts[i])) signature += name + ";";
        signature += std::to_string(renderers.size());
        // insert reports false when the signature is already in the set, which means an earlier
        // choice looks the same.
        EXPECT_TRUE(signatures.insert(signature).second) << "looks like another choice";
    }
}

// Parts stay on the car: inside its footprint, above the ground.
void ExpectOnTheCar(const engine::GameObject& part, const engine::GameObject& car, const PoliceCarSpec& spec) {
    for (engine::MeshRenderer* r : part.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const auto bounds = r->bounds();
        ASSERT_TRUE(bounds);
        // The bounds are in world space and the limits belong to the car, so both corners are
        // converted first. A turned car can swap low and high, hence the min and max of the pair
        // below.
        const engine::Vector3 low = car.transform().InverseTransformPoint(bounds->min());
        const engine::Vector3 high = car.transform().InverseTransformPoint(bounds->max());
        EXPECT_GE(std::min(low.y, high.y), 0) << part.name();
        // The limit is half the size plus a small overhang: a car 2 wide allows 1.1 to each side,
        // and one 5 long allows 2.75 to the front and back.
        EXPECT_LE(std::max(std::abs(low.x), std::abs(high.x)), spec.size.width / 2 + 0.1f) << part.name();
        EXPECT_LE(std::max(std::abs(low.z), std::abs(high.z)), spec.size.length / 2 + 0.25f) << part.name();
    }
}

TEST(CarPartsTest, EveryCarOffersItsOwnNumberOfEachPartEachLookingDifferentAndStayingOnTheCar) {
    TestWorld tw;
    const PoliceCarCatalogue catalogue = LoadPoliceCars();
    for (size_t i = 0; i < catalogue.cars.size(); ++i) {
        const PoliceCarSpec& spec = catalogue.cars[i];
        SCOPED_TRACE(spec.key);
        engine::GameObject& car = tw->CreateGameObject(spec.key);
        // Cars stand 12 units apart along x, car 2 at x = 24, so they do not share one spot in the
        // world they are all built in.
        car.transform().SetPosition({12.0f * static_cast<float>(i), 0, 0});
        const PlayerCustomization& parts = BuildPoliceCarModel(tw.world(), i, car.transform());
        EXPECT_EQ(parts.playerID, static_cast<int>(i));
        EXPECT_EQ(car.GetComponent<PlayerCustomization>(), &parts);
        EXPECT_TRUE(parts.buttonUsed);

        ASSERT_GE(parts.allColors.size(), 9u) << "the car's own finish and at least eight paints";
        ASSERT_EQ(parts.colorTints.size(), parts.allColors.size());
        // The set is as large as the list only when no paint is listed twice.
        EXPECT_EQ(std::set<std::string>(parts.allColors.begin(), parts.allColors.end()).size(), parts.allColors.size());
        // Index 0 is the car's own finish, which is what a car without a saved colour falls back
        // to.
        EXPECT_EQ(parts.colorTints.front(), spec.colours.body);
        ASSERT_TRUE(parts.defaultColor);
        EXPECT_FALSE(PaintedRenderers(car, *parts.defaultColor).empty()) << "a paint shows on the body";

        ASSERT_EQ(parts.tyres.size(), 4u);
        for (const TyresModel& wheel : parts.tyres) {
            SCOPED_TRACE(wheel.name);
            ASSERT_GE(wheel.Models.size(), 4u);
            ExpectDistinctChoices(wheel.Models, false);
        }
        ASSERT_GE(parts.spoilers.size(), 5u) << "none and at least four";
        ExpectDistinctChoices(parts.spoilers, true);
        ASSERT_GE(parts.decals.size(), 5u) << "none and at least four";
        ExpectDistinctChoices(parts.decals, true);
        for (const auto& part : parts.spoilers) ExpectOnTheCar(*part, car, spec);
        for (const auto& part : parts.decals) ExpectOnTheCar(*part, car, spec);
    }
}

TEST(CarPartsTest, ABuiltCarWearsItsSavedColourAtOnce) {
    TestWorld tw;
    // The 2 in the key is the index of the car built below, and the value 3 picks the entry in
    // both colorTints and allColors. It must be stored before the build, which applies the colour.
    engine::Prefs::SetInt("PlayerColor2playerStats", 3);
    engine::GameObject& saved = tw->CreateGameObject("Saved");
    const PlayerCustomization& painted = BuildPoliceCarModel(tw.world(), 2, saved.transform());
    EXPECT_EQ(painted.defaultColor->color(), painted.colorTints[3]);
    EXPECT_EQ(painted.defaultColor->GetTexture(PlayerCustomization::kColourProperty), painted.allColors[3]);

    engine::GameObject& other = tw->CreateGameObject("Other");
    // Nothing was saved for car 1, so it must show entry 0 and not the choice made for car 2.
    const PlayerCustomization& plain = BuildPoliceCarModel(tw.world(), 1, other.transform());
    EXPECT_EQ(plain.defaultColor->color(), plain.colorTints[0]) << "another car keeps its own finish";
}

}  // namespace
}  // namespace content_test
