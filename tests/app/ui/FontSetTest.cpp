/*
 * Checks that the font set bakes a ladder of face sizes into an ImGui atlas and hands back a
 * fitting one. The tests build it from the font at PATROL_FONT, call Bake with a UI scale and an
 * inspector density, and then query the faces through Pick, Width and Ascent. The last test gives
 * it font files with no bold sibling, or no file at all, and expects a usable face from Pick each
 * time.
 */
#include "app/ui/FontSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "support/TestWorld.h"

namespace ui_test {
namespace {

using app::ui::FontSet;

TEST(FontSet, PicksTheSmallestBakedSizeThatIsNotTooSmall) {
    FontSet fonts(PATROL_FONT);
    ImFontAtlas atlas;
    ASSERT_TRUE(fonts.Bake(atlas, 1, 1));
    ASSERT_TRUE(fonts.error().empty()) << fonts.error();
    EXPECT_FALSE(fonts.fakesBold()) << "DejaVu Sans Bold is found beside the regular face";
    struct Case {
        float pixels;
        float baked;
    };
    // A face may be slightly smaller than asked: 16.5 px still takes the 16 px face, while 17 px
    // moves up to 24. Requests beyond the ladder get its end, so 8 px gives 16 and 300 px gives
    // 80.
    const Case cases[] = {{8, 16}, {16, 16}, {16.5f, 16}, {17, 24}, {30, 36}, {80, 80}, {300, 80}};
    for (const Case& c : cases) {
        EXPECT_EQ(fonts.Pick(c.pixels, false)->FontSize, c.baked) << c.pixels << " px";
        EXPECT_EQ(fonts.Pick(c.pixels, true)->FontSize, c.baked) << c.pixels << " px, bold";
    }
    EXPECT_NE(fonts.Pick(24, true), fonts.Pick(24, false)) << "bold has a face of its own";
    EXPECT_EQ(fonts.inspectorFont()->FontSize, FontSet::kInspectorSize);
}

TEST(FontSet, BakesAgainOnlyWhenTheScaleMovesAStep) {
    struct Case {
        float scale;
        float step;
    };
    // The results are the nearest quarter: 1.1 falls to 1 and 1.13 rises to 1.25. They are held
    // between 0.5 and 2, but NaN and negative scales give 1 rather than the lower bound.
    const Case steps[] = {{1, 1}, {1.1f, 1}, {1.13f, 1.25f}, {0.1f, 0.5f}, {9, 2}, {std::nanf(""), 1}, {-1, 1}};
    for (const Case& c : steps) EXPECT_EQ(FontSet::Step(c.scale), c.step) << c.scale;

    FontSet fonts(PATROL_FONT);
    ImFontAtlas atlas;
    ASSERT_TRUE(fonts.Bake(atlas, 1, 1));
    EXPECT_FALSE(fonts.Bake(atlas, 1.05f, 1)) << "within the step";
    ASSERT_TRUE(fonts.Bake(atlas, 1.5f, 1));
    EXPECT_EQ(fonts.Pick(30, false)->FontSize, 36) << "24 × 1.5 is the smallest face of at least 30 px";
    // The scale is unchanged here, so the density alone has to cause this bake.
    EXPECT_TRUE(fonts.Bake(atlas, 1.5f, 2)) << "the inspector's density moved";
    EXPECT_EQ(fonts.inspectorFont()->FontSize, FontSet::kInspectorSize * 2);
}

TEST(FontSet, MeasuresAtTheSizeAskedNotTheSizeBaked) {
    FontSet fonts(PATROL_FONT);
    ImFontAtlas atlas;
    fonts.Bake(atlas, 1, 1);
    const float small = fonts.Width("Patrol", 20, false);
    EXPECT_GT(small, 20);
    // The baked faces don't match the sizes asked, for instance 20 px is drawn from the 24 px
    // face, so widths must be scaled to the request. Rounding in different faces accounts for the
    // 2% allowed.
    EXPECT_NEAR(fonts.Width("Patrol", 40, false), small * 2, small * 0.02f);
    EXPECT_GT(fonts.Width("Patrol", 20, true), small) << "bold is wider";
    EXPECT_NEAR(fonts.Ascent(40), fonts.Ascent(20) * 2, 1) << "each face rounds its ascent";
    EXPECT_GT(fonts.Ascent(20), 12);
    EXPECT_LT(fonts.Ascent(20), 20);
}

TEST(FontSet, FallsBackWhenAFaceIsMissing) {
    // The process id keeps test processes running side by side out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("patrol-fonts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(PATROL_FONT, dir / "Plain.ttf", std::filesystem::copy_options::overwrite_existing);
    {
        FontSet regularOnly((dir / "Plain.ttf").string());
        ImFontAtlas atlas;
        regularOnly.Bake(atlas, 1, 1);
        EXPECT_TRUE(regularOnly.error().empty());
        EXPECT_TRUE(regularOnly.fakesBold()) << "no Plain-Bold.ttf beside it";
        EXPECT_EQ(regularOnly.Pick(24, true), regularOnly.Pick(24, false));
    }
    {
        testing_support::TestWorld tw;
        const std::string missing = (dir / "Missing.ttf").string();
        FontSet none(missing);
        ImFontAtlas atlas;
        none.Bake(atlas, 1, 1);
        EXPECT_NE(none.error().find("'" + missing + "' cannot be read"), std::string::npos) << none.error();
        EXPECT_TRUE(tw.LogContains(none.error())) << "said once, in the log";
        ASSERT_NE(none.Pick(24, false), nullptr) << "texts still draw, in the built-in font";
        EXPECT_GT(none.Width("Patrol", 24, false), 0);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ui_test
