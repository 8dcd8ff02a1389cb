// The buttons on screen while driving lie side by side, never on each other,
// so a press reaches the button the player sees.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneStart.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/PrefsManager.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

TEST(DrivingButtonsLayout, NoTwoDrivingButtonsOverlapAtCommonScreenSizes) {
    testing_support::TestWorld tw;
    ASSERT_TRUE(StartChallengeLevel(tw, 0, 1));

    // The paths and the rectangles collected below share their indices, so a failure can name both
    // buttons. A button added to the driving screen has to be listed here to be covered.
    const char* paths[] = {
        "HudCanvas/PauseButton",
        "HudCanvas/Siren",
        "HudCanvas/Respawn",
        "HudCanvas/Drift",
        "HudCanvas/RepairButton",
        "HudCanvas/GetNitro",
        "HudCanvas/DrivingControls/GetOutButton",
        "HudCanvas/DrivingControls/Buttons/Left",
        "HudCanvas/DrivingControls/Buttons/Right",
        "HudCanvas/DrivingControls/Buttons/Gas",
        "HudCanvas/DrivingControls/Buttons/Brake",
        "HudCanvas/DrivingControls/Buttons/Handbrake",
        "HudCanvas/DrivingControls/Buttons/NitroButton",
    };
    std::vector<const engine::RectTransform*> buttons;
    for (const char* path : paths) {
        engine::GameObject* object = tw->FindByPath(path);
        ASSERT_NE(object, nullptr) << path;
        // The buttons are measured whether or not they are active at the moment, so those that
        // appear in turn are also kept apart.
        buttons.push_back(object->GetComponent<engine::RectTransform>());
    }
    // Two sizes are 16:9 and the third is 16:10, so the layout is tried at a second aspect ratio
    // as well as at a second scale.
    for (const engine::Vector2 screen :
         {engine::Vector2(1280, 720), engine::Vector2(1920, 1080), engine::Vector2(1280, 800)}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        engine::UiSystem::Of(tw.world()).SetScreenSize(screen);
        for (size_t i = 0; i < buttons.size(); ++i) {
            const engine::ScreenRect a = buttons[i]->rect();
            EXPECT_GE(a.xMin(), 0) << paths[i];
            EXPECT_LE(a.xMax(), screen.x) << paths[i];
            // Starting at i + 1 compares each pair once and no button with itself: 13 buttons make
            // 78 pairs for each screen size.
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(a.Overlaps(buttons[j]->rect())) << paths[i] << " and " << paths[j];
        }
    }
}

}  // namespace
}  // namespace content_test
