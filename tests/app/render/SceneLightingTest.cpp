/*
 * Adds lights to a world step by step and checks which one ChooseLighting picks from the render
 * system's registry, and that its colour comes back multiplied by its intensity.
 */
#include <gtest/gtest.h>

#include "SceneParts.h"
#include "app/render/SceneLighting.h"
#include "engine/render/RenderSystem.h"
#include "support/TestWorld.h"

namespace render_test {
namespace {

using app::render::ChooseLighting;

TEST(SceneLighting, TheBrightestEnabledDirectionalLightLightsTheScene) {
    testing_support::TestWorld tw;
    // Asks again at every call, so each check sees the lights as they are then.
    auto lights = [&] { return ChooseLighting(engine::RenderSystem::Of(tw.world()).lights()); };
    EXPECT_EQ(lights().color, engine::Vector3(0)) << "no light, no colour";

    auto& point = tw->Create<engine::Light>("lamp");
    point.SetIntensity(50);
    EXPECT_EQ(lights().color, engine::Vector3(0)) << "only directional lights count";

    AddSun(tw.world(), {0, -1, 0}, 0.5f);
    auto& bright = AddSun(tw.world(), {1, -1, 0}, 2, {1, 0.5f, 0.25f, 1});
    AddSun(tw.world(), {0, 0, 1}, 1);
    // The light of intensity 2 wins over 0.5 and 1, and 2 x (1, 0.5, 0.25) gives this colour. Its
    // direction comes back at unit length: 1 / sqrt(2) = 0.7071.
    EXPECT_EQ(lights().color, engine::Vector3(2, 1, 0.5f));
    const engine::Vector3 direction = lights().direction;
    EXPECT_NEAR(direction.x, 0.7071f, 1e-4f);
    EXPECT_NEAR(direction.y, -0.7071f, 1e-4f);

    bright.SetEnabled(false);
    // The white light of intensity 1 is now the brightest left.
    EXPECT_EQ(lights().color, engine::Vector3(1)) << "a disabled light leaves the registry";
}

}  // namespace
}  // namespace render_test
