// A locked mode button says how to open it, on both mode panels; the modes a
// rewarded advert opens ask for that advert when their lock is pressed.

#include <gtest/gtest.h>

#include <string>

#include "MenuSceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boot/Data_KT.h"
#include "game/boot/PrefsManager.h"

namespace content_test {
namespace {

TEST_F(MenuSceneTest, ALockedModeSaysHowToOpenItAndOffersItsAdvert) {
    struct Case {
        const char* mode;
        const char* hint;
        int rewardKind;  // -1: the lock only tells
    };
    const Case cases[] = {
        {"Snow", "Finish 20 city levels", -1},         {"Desert", "Finish 10 city levels", -1},
        {"Stunt", "Finish 4 levels or an advert", 20}, {"Drift", "Finish 4 levels or an advert", 21},
        {"Chase", "Watch an advert to unlock", 22},
    };
    for (const char* panel : {"Canvas/Modes/Window/", "LevelCanvas/Modes/Window/"}) {
        if (std::string(panel) == "Canvas/Modes/Window/") {
            Click("Canvas/MainButtons/Play");
            Click("Canvas/ModeSelection/Window/Challenge");
        } else {
            Click("Canvas/MainButtons/Levels");
        }
        for (const Case& c : cases) {
            const std::string lock = panel + std::string(c.mode) + "/Lock";
            SCOPED_TRACE(lock);
            ASSERT_TRUE(Shown(lock));
            EXPECT_EQ(At(lock + "/Hint").GetComponent<engine::Text>()->text(), c.hint);
            Data_KT::AdType = 0;
            if (c.rewardKind < 0) {
                EXPECT_NE(Click(lock), "") << "nothing to press";
            } else {
                EXPECT_EQ(Click(lock), "");
                EXPECT_EQ(Data_KT::AdType, c.rewardKind);
            }
        }
    }
}

}  // namespace
}  // namespace content_test

namespace content_test {
namespace {

bool Opens(engine::GameObject& button) {
    return button.GetComponent<engine::Button>()->AcceptsInput();
}

// Both mode panels show the same state from the first frame, and an unlock
// that arrives while a panel is up opens its button at once.
TEST_F(MenuSceneTest, TheMenusModePanelAgreesWithLevelSelectionFromTheFirstFrame) {
    PrefsManager::SetLevelLocking(5);
    Click("Canvas/MainButtons/Play");
    Click("Canvas/ModeSelection/Window/Challenge");
    for (const char* mode : {"Stunt", "Drift"}) {
        SCOPED_TRACE(mode);
        EXPECT_TRUE(Opens(At(std::string("Canvas/Modes/Window/") + mode)));
        EXPECT_FALSE(Shown(std::string("Canvas/Modes/Window/") + mode + "/Lock"));
    }
    EXPECT_EQ(PrefsManager::GetFreeModeLocked(), 1) << "written, as level selection writes it";
    EXPECT_EQ(PrefsManager::GetDinoModeLocked(), 1);
    EXPECT_FALSE(Opens(At("Canvas/Modes/Window/Chase")));

    Data_KT::AdType = 22;
    Data_KT::RewardedAdWatched();
    tw.Step(1);
    EXPECT_TRUE(Opens(At("Canvas/Modes/Window/Chase"))) << "the chase advert opens it while the panel is up";
    EXPECT_FALSE(Shown("Canvas/Modes/Window/Chase/Lock"));
}

}  // namespace
}  // namespace content_test
