// Material and texture names turned into what the shader draws.

#include <gtest/gtest.h>

#include "app/render/SurfaceLook.h"

namespace render_test {
namespace {

using app::render::LookOf;
using app::render::PatternForSprite;
using app::render::PatternForTexture;
using app::render::SurfacePattern;

// Names are matched without regard to case, at the start of words. An underscore, a space or a
// capital inside the name begins a new word, so CityGrass counts as grass.
TEST(SurfaceLook, TextureNamesPickAPatternByTheFirstKindTheyName) {
    const std::pair<const char*, SurfacePattern> cases[] = {
        {"", SurfacePattern::Plain},
        {"car_paint", SurfacePattern::Plain},
        {"Asphalt01", SurfacePattern::Asphalt},
        {"ROAD_SNOW", SurfacePattern::Asphalt},  // road is listed before snow
        {"Snow", SurfacePattern::Snow},
        {"police_livery", SurfacePattern::Plain},  // words count only where they begin: no ice here
        {"CityGrass", SurfacePattern::Grass},
        {"Road marking", SurfacePattern::RoadMarkings},
        {"old brick wall", SurfacePattern::Grid},
        {"barrier_stripes", SurfacePattern::Stripes},
        {"Floor tiles", SurfacePattern::Checker},
    };
    for (const auto& [name, pattern] : cases) EXPECT_EQ(PatternForTexture(name), pattern) << name;
    // Sprites have a lookup of their own, in which a glow becomes a disc and an unknown name stays
    // plain.
    EXPECT_EQ(PatternForSprite("SirenGlow"), SurfacePattern::Disc);
    EXPECT_EQ(PatternForSprite("arrow"), SurfacePattern::Plain);
}

// Guards against one name being caught by another's word: road_markings begins with road, yet must
// not come out as asphalt the way ROAD_SNOW does.
TEST(SurfaceLook, EveryTextureTheMapsUseHasAPatternOfItsOwn) {
    const std::pair<const char*, SurfacePattern> names[] = {
        {"asphalt", SurfacePattern::Asphalt},
        {"road_markings", SurfacePattern::RoadMarkings},
        {"kerb", SurfacePattern::Kerb},
        {"pavement", SurfacePattern::Pavement},
        {"building_windows", SurfacePattern::BuildingWindows},
        {"roof", SurfacePattern::Roof},
        {"grass", SurfacePattern::Grass},
        {"snow", SurfacePattern::Snow},
        {"ice", SurfacePattern::Ice},
        {"sand", SurfacePattern::Sand},
        {"dune", SurfacePattern::Dune},
        {"canyon_rock", SurfacePattern::CanyonRock},
        {"concrete", SurfacePattern::Concrete},
        {"ramp", SurfacePattern::Ramp},
        {"barrier", SurfacePattern::Barrier},
        {"cone", SurfacePattern::Cone},
        {"water", SurfacePattern::Water},
        {"tree_leaves", SurfacePattern::TreeLeaves},
        {"bark", SurfacePattern::Bark},
        {"lamp_post", SurfacePattern::LampPost},
        {"metal", SurfacePattern::Metal},
    };
    for (const auto& [name, pattern] : names) EXPECT_EQ(PatternForTexture(name), pattern) << name;
}

// The material's own name is only a fallback. Verge alone gives grass, but the same name with an
// asphalt texture gives asphalt.
TEST(SurfaceLook, AMaterialWithoutATextureIsPatternedByItsName) {
    auto verge = engine::Material::Create("Verge");
    auto paint = engine::Material::Create("Paint");
    auto textured = engine::Material::Create("Verge");
    textured->SetMainTexture("asphalt");
    EXPECT_EQ(LookOf(*verge).pattern, SurfacePattern::Grass);
    EXPECT_EQ(LookOf(*paint).pattern, SurfacePattern::Plain);
    EXPECT_EQ(LookOf(*textured).pattern, SurfacePattern::Asphalt) << "the texture's name comes first";
}

TEST(SurfaceLook, PatternsWithADirectionOrAHeightAreToldTheObjectsSize) {
    using app::render::PatternSizeHint;
    // Centre and half size, so an object's full size equals its scale.
    const engine::Bounds unit{engine::Vector3(0), engine::Vector3(0.5f)};
    // The longer ground axis is taken as the direction, and the hint is the width across it. Here
    // 240 along Z beats 9 along X, giving 9. The kerb below runs 40 along X, so its width of 0.3
    // comes back negative: the sign carries the axis.
    EXPECT_FLOAT_EQ(PatternSizeHint(SurfacePattern::RoadMarkings, unit, {9, 0.02f, 240}), 9) << "along Z, 9 m wide";
    EXPECT_FLOAT_EQ(PatternSizeHint(SurfacePattern::Kerb, unit, {40, 0.2f, 0.3f}), -0.3f) << "along X: negative";
    EXPECT_FLOAT_EQ(PatternSizeHint(SurfacePattern::Cone, unit, {0.4f, 0.7f, 0.4f}), 0.7f);
    // The lowest point in the object's own space: 0 - 0.5 x 30 = -15. The cone above gets its full
    // height instead, and grass, which needs neither, gets 0.
    EXPECT_FLOAT_EQ(PatternSizeHint(SurfacePattern::BuildingWindows, unit, {10, 30, 10}), -15) << "its foot";
    EXPECT_FLOAT_EQ(PatternSizeHint(SurfacePattern::Grass, unit, {10, 30, 10}), 0);
}

// Two conditions must hold together: the keyword is on and the flags do not mark the emission as
// black.
TEST(SurfaceLook, EmissionShowsOnlyWhenTheMaterialIsEmissive) {
    struct Case {
        const char* name;
        bool keyword;
        engine::EmissionIllumination flags;
        engine::Color expected;
    };
    const engine::Color glow{1, 0.5f, 0, 1};
    const Case cases[] = {
        {"keyword on", true, engine::EmissionIllumination::Realtime, glow},
        {"keyword off", false, engine::EmissionIllumination::Realtime, engine::Color::Black()},
        {"marked black", true, engine::EmissionIllumination::EmissiveIsBlack, engine::Color::Black()},
    };
    for (const Case& c : cases) {
        auto material = engine::Material::Create("m");
        // Set in all the cases, so a black result comes from the keyword or the flag and not from
        // a missing colour.
        material->SetColor(engine::Material::kEmissionColor, glow);
        if (c.keyword) material->EnableKeyword(engine::Material::kEmissionKeyword);
        material->SetGlobalIlluminationFlags(c.flags);
        EXPECT_EQ(LookOf(*material).emission, c.expected) << c.name;
    }
}

// Materials `a` and `again` differ in name but share a texture, so equal seeds show that the seed
// comes from the texture's name. Two roads with different textures get the same pattern with
// different seeds.
TEST(SurfaceLook, TheTextureNameSeedsThePatternAndItsTransformMovesIt) {
    auto a = engine::Material::Create("a");
    a->SetMainTexture("road_a");
    a->SetMainTextureScale({2, 3});
    a->SetMainTextureOffset({0.5f, 0});
    auto b = engine::Material::Create("b");
    b->SetMainTexture("road_b");
    auto again = engine::Material::Create("again");
    again->SetMainTexture("road_a");
    EXPECT_NE(LookOf(*a).patternSeed, LookOf(*b).patternSeed);
    EXPECT_EQ(LookOf(*a).patternSeed, LookOf(*again).patternSeed);
    // Scale goes in x and y, offset in z and w.
    EXPECT_EQ(LookOf(*a).patternTransform, engine::Vector4(2, 3, 0.5f, 0));
}

}  // namespace
}  // namespace render_test
