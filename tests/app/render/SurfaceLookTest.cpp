// Material and texture names turned into what the shader draws.

#include <gtest/gtest.h>

#include "app/render/SurfaceLook.h"

namespace render_test {
namespace {

using app::render::LookOf;
using app::render::PatternForSprite;
using app::render::PatternForTexture;
using app::render::SurfacePattern;

TEST(SurfaceLook, TextureNamesPickAPatternByTheFirstKindTheyName) {
    const std::pair<const char*, SurfacePattern> cases[] = {
        {"", SurfacePattern::Plain},
        {"car_paint", SurfacePattern::Plain},
        {"Asphalt01", SurfacePattern::Asphalt},
        {"ROAD_SNOW", SurfacePattern::Asphalt},  // road is listed before snow
        {"Snow", SurfacePattern::Ground},
        {"old brick wall", SurfacePattern::Grid},
        {"barrier_stripes", SurfacePattern::Stripes},
        {"Floor tiles", SurfacePattern::Checker},
    };
    for (const auto& [name, pattern] : cases) EXPECT_EQ(PatternForTexture(name), pattern) << name;
    EXPECT_EQ(PatternForSprite("SirenGlow"), SurfacePattern::Disc);
    EXPECT_EQ(PatternForSprite("arrow"), SurfacePattern::Plain);
}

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
        material->SetColor(engine::Material::kEmissionColor, glow);
        if (c.keyword) material->EnableKeyword(engine::Material::kEmissionKeyword);
        material->SetGlobalIlluminationFlags(c.flags);
        EXPECT_EQ(LookOf(*material).emission, c.expected) << c.name;
    }
}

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
    EXPECT_EQ(LookOf(*a).patternTransform, engine::Vector4(2, 3, 0.5f, 0));
}

}  // namespace
}  // namespace render_test
