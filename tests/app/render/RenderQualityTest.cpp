/*
 * Pins the order of the quality presets, so that a step down never costs more than the one above
 * it, and the handling of levels out of range.
 */
#include <gtest/gtest.h>

#include "app/render/RenderQuality.h"

namespace render_test {
namespace {

using app::render::QualityForLevel;

TEST(RenderQuality, EachStepDownDrawsLessAndLowDrawsNoSunShadows) {
    const auto high = QualityForLevel(app::render::kHighQuality);
    const auto medium = QualityForLevel(app::render::kMediumQuality);
    const auto low = QualityForLevel(app::render::kLowQuality);
    for (const auto& [better, worse] : {std::pair{high, medium}, std::pair{medium, low}}) {
        EXPECT_GT(better.shadowMapSize, worse.shadowMapSize);
        EXPECT_GT(better.multisamples, worse.multisamples);
        // Neighbouring presets may share a resolution scale, unlike the other values; only low
        // must fall below 1.
        EXPECT_GE(better.resolutionScale, worse.resolutionScale);
        EXPECT_GT(better.drawDistance, worse.drawDistance);
        EXPECT_GT(better.particleShare, worse.particleShare);
    }
    EXPECT_EQ(low.shadowMapSize, 0);
    EXPECT_LT(low.resolutionScale, 1);
    // Levels are clamped to the nearest end: -1 gives high and 7 gives low.
    EXPECT_EQ(QualityForLevel(-1), high);
    EXPECT_EQ(QualityForLevel(7), low);
}

}  // namespace
}  // namespace render_test
