// The gameplay HUD's timer stays readable beside the small banners: none of
// the banner anchors puts a banner over it, at the usual screen sizes.

#include <gtest/gtest.h>

#include "app/ui/AdOverlayModel.h"
#include "content/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/PrefsManager.h"
#include "platform/adsdk/AdScreen.h"
#include "support/TestWorld.h"

namespace app_ui_test {
namespace {

using adsdk::AdPosition;

// Loads the real gameplay scene and compares rectangles only, with nothing drawn: two screen sizes
// times seven anchors make fourteen overlap checks.
TEST(HudBannerClearance, NoSmallBannerAnchorCoversTheTimer) {
    testing_support::TestWorld tw;
    content::RegisterScenes(tw.world());
    // The mode and level are stored before the scene loads, so the scene's start-up code finds
    // them already set.
    PrefsManager::SetGameMode("challange");
    PrefsManager::SetLevelMode(0);
    PrefsManager::SetCurrentLevel(1);
    ASSERT_TRUE(tw->LoadSceneNow("GamePlay_KT"));
    tw.Step(2);
    engine::GameObject* timer = tw->FindByPath("HudCanvas/Timer");
    ASSERT_NE(timer, nullptr);
    // An inactive timer would still have a rectangle, and the checks below would then say nothing
    // about what the player sees.
    ASSERT_TRUE(timer->activeInHierarchy());

    const AdPosition anchors[] = {AdPosition::Top,      AdPosition::Bottom,     AdPosition::TopLeft,
                                  AdPosition::TopRight, AdPosition::BottomLeft, AdPosition::BottomRight,
                                  AdPosition::Center};
    for (const engine::Vector2 screen : {engine::Vector2(1280, 720), engine::Vector2(1920, 1080)}) {
        SCOPED_TRACE(screen.x);
        engine::UiSystem::Of(tw.world()).SetScreenSize(screen);
        // The rectangle is read again for each screen size, after SetScreenSize, because the
        // layout depends on it. A value kept from 1280×720 would be compared with banners placed
        // for 1920×1080.
        const engine::ScreenRect shown = timer->GetComponent<engine::RectTransform>()->rect();
        for (const AdPosition anchor : anchors) {
            adsdk::BannerState banner;
            banner.size = adsdk::AdSize::Banner();
            banner.position = anchor;
            banner.loaded = true;
            const engine::ScreenRect covered = app::ui::BannerRect(banner, screen.x, screen.y);
            EXPECT_FALSE(shown.Overlaps(covered))
                << "anchor " << static_cast<int>(anchor) << ": timer " << shown.x << "," << shown.y << " "
                << shown.width << "x" << shown.height << ", banner " << covered.x << "," << covered.y << " "
                << covered.width << "x" << covered.height;
        }
    }
}

}  // namespace
}  // namespace app_ui_test
