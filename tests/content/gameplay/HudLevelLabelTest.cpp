// The HUD names what the player chose on the menu: the level set and number,
// or the free-roam variant.

#include <gtest/gtest.h>

#include <functional>

#include "content/Scenes.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

// Each case runs in a world of its own, so no label or scene is carried from one case to the next.
TEST(HudLevelLabel, NamesTheLevelOrTheFreeRoamVariant) {
    struct Case {
        std::function<void()> choose;
        const char* label;
    };
    const auto challenge = [](int levelMode, int level) {
        return [=] {
            PrefsManager::SetGameMode("challange");
            PrefsManager::SetLevelMode(levelMode);
            PrefsManager::SetCurrentLevel(level);
        };
    };
    // The lambda copies the pointer and not the text, which holds because the variants passed
    // below are string literals that live as long as the program.
    const auto freeRoam = [](const char* variant) {
        return [=] {
            PrefsManager::SetGameMode("Free");
            PrefsManager::SetFreeRoamVariant(variant);
        };
    };
    // challenge(1, 2) stores level mode 1 and level 2 and so expects "SNOW 2", while a free-roam
    // label carries no number.
    const Case cases[] = {
        {challenge(0, 3), "LEVEL 3"},    {challenge(1, 2), "SNOW 2"},  {challenge(3, 1), "DRIFT 1"},
        {freeRoam("city"), "FREE ROAM"}, {freeRoam("stunt"), "STUNT"}, {freeRoam("chase"), "CHASE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        testing_support::TestWorld tw;
        content::RegisterScenes(tw.world());
        // The choice has to be stored before the load, so that the scene comes up with this case's
        // mode.
        c.choose();
        ASSERT_TRUE(tw->LoadSceneNow("GamePlay_KT"));
        engine::GameObject* label = tw->FindByPath("HudCanvas/Level/LevelLabel");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<engine::Text>()->text(), c.label);
    }
}

}  // namespace
}  // namespace content_test
