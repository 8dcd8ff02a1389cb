// A coin gain in the menu shows "+N" flying from the middle of the screen to
// the balance on screen, then goes.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "MenuSceneFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrame.h"
#include "game/boot/PrefsManager.h"

namespace content_test {
namespace {

// Follows one label through its whole life by changing the saved balance and stepping the world.
// No call announces a gain: the label has to notice the change in the balance by itself.
TEST_F(MenuSceneTest, ACoinGainFliesFromTheMiddleToTheBalanceAndGoes) {
    engine::GameObject& gain = At("OverlayCanvas/CoinGain");
    // Works out the frame on each call, so it gives the place the label has reached by now.
    auto centre = [&](const std::string& path) { return engine::FrameOf(At(path).transform()).rect.center(); };
    const engine::Vector2 middle{640, 360};
    const engine::Vector2 balance = centre("Canvas/TopBar/Coins");
    tw.StepSeconds(0.5f);
    EXPECT_FALSE(gain.activeSelf()) << "nothing gained yet";

    PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + 500);
    tw.Step();
    ASSERT_TRUE(gain.activeSelf());
    EXPECT_EQ(gain.GetComponent<engine::Text>()->text(), "+500");
    EXPECT_LT(glm::distance(centre("OverlayCanvas/CoinGain"), middle), 1);

    // The second gain arrives while the first is still flying. The label must show 500 + 50 = 550
    // and not start over with "+50".
    PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + 50);
    tw.StepSeconds(0.7f);
    EXPECT_EQ(gain.GetComponent<engine::Text>()->text(), "+550") << "a gain in flight adds up";
    const float left = glm::distance(centre("OverlayCanvas/CoinGain"), balance);
    // After 0.7 s at least a fifth of the way must be behind it, while the next check makes sure
    // it has not arrived yet.
    EXPECT_LT(left, glm::distance(middle, balance) * 0.8f);
    EXPECT_GT(left, 5) << "on its way";

    // About 1.3 s into the flight the label must be more than half transparent, and 0.2 s later it
    // must be switched off.
    tw.StepSeconds(0.6f);
    EXPECT_LT(gain.GetComponent<engine::Text>()->color().a, 0.5f) << "it fades as it lands";
    tw.StepSeconds(0.2f);
    EXPECT_FALSE(gain.activeSelf());

    // The balance changes here too, but downward, so a check for any change at all would wrongly
    // show a label.
    PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() - 100);
    tw.Step();
    EXPECT_FALSE(gain.activeSelf()) << "spending shows nothing";
}

}  // namespace
}  // namespace content_test
