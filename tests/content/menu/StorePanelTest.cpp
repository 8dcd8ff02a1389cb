// The menu's coin store and its lucky coin spinner, driven through their
// buttons; a watched advert is its reward granted right after the click.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MenuSceneFixture.h"
#include "content/menu/MenuScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boot/Data_KT.h"
#include "game/boot/PrefsManager.h"
#include "game/wheel/SpiningManager.h"

namespace content_test {
namespace {

constexpr const char* kStore = "Canvas/Store/Window";
constexpr const char* kSpinner = "Canvas/CoinSpinner/Window";

class StorePanelTest : public MenuSceneTest {
protected:
    // The base constructor has already run here. The round balance makes payouts easy to follow:
    // 1000 and an offer of 1500 give 2500.
    StorePanelTest() { PrefsManager::SetCoinsValue(1000); }
    // Clicks a watch button and sees its advert to the end.
    std::string Watch(const std::string& path) {
        // The click has to come first, since it chooses what the advert pays; RewardedAdWatched
        // then grants it, and the frame lets the texts catch up. The grant is made even after a
        // refused click, so callers must check the returned text.
        const std::string refused = Click(path);
        Data_KT::RewardedAdWatched();
        tw.Step();
        return refused;
    }
    std::string TextAt(const std::string& path) { return At(path).GetComponent<engine::Text>()->text(); }
};

TEST_F(StorePanelTest, OffersCountTheirOwnVideosAndPayTheirCoins) {
    EXPECT_FALSE(Shown(kStore));
    ASSERT_EQ(Click("Canvas/TopBar/Store"), "");
    ASSERT_TRUE(Shown(kStore));
    const std::string store = kStore;
    EXPECT_EQ(TextAt(store + "/Coins"), "1000");
    EXPECT_EQ(TextAt(store + "/Offers/Offer1/Count"), "0 / 3");
    EXPECT_EQ(TextAt(store + "/Offers/Offer1/Reward"), "1500");

    // The third video completes the offer, so the count goes back to 0 / 3 instead of showing 3 /
    // 3, and the 1500 coins are paid.
    const char* counts[] = {"1 / 3", "2 / 3", "0 / 3"};
    for (const char* count : counts) {
        EXPECT_EQ(Watch(store + "/Offers/Offer1/Watch"), "");
        EXPECT_EQ(TextAt(store + "/Offers/Offer1/Count"), count);
    }
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 2500);
    EXPECT_EQ(TextAt(store + "/Coins"), "2500");
    EXPECT_EQ(TextAt(store + "/Offers/Offer0/Count"), "0 / 1") << "its neighbours are untouched";

    // The tabs show one page each; the free coins come for one video.
    EXPECT_EQ(Click(store + "/Tabs/Free"), "");
    EXPECT_TRUE(Shown(store + "/Free"));
    EXPECT_FALSE(Shown(store + "/Offers"));
    // A single video pays at once: 2500 + 500 = 3000.
    EXPECT_EQ(Watch(store + "/Free/Coins500/Watch"), "");
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 3000);
    EXPECT_EQ(Click(store + "/Tabs/Bundles"), "");
    EXPECT_TRUE(Shown(store + "/Bundles/Offer4"));
    EXPECT_EQ(TextAt(store + "/Bundles/Offer4/Count"), "0 / 12");
    EXPECT_EQ(Click(store + "/Tabs/Offers"), "");
    EXPECT_TRUE(Shown(store + "/Offers"));

    EXPECT_EQ(Click(store + "/Close"), "");
    EXPECT_FALSE(Shown(kStore));
}

TEST_F(StorePanelTest, TheLuckySpinTurnsItsEightSectionsAndGrantsOnePrize) {
    Click("Canvas/TopBar/Store");
    Click(std::string(kStore) + "/Tabs/Free");
    ASSERT_EQ(Click(std::string(kStore) + "/Free/LuckySpin/Open"), "");
    ASSERT_TRUE(Shown(kSpinner));
    const std::string spinner = kSpinner;
    // Held by reference, so the angle and prizes read further down are those of the finished spin.
    auto& manager = *At(spinner + "/Disc").GetComponent<SpiningManager>();
    EXPECT_EQ(manager.section, 8);
    EXPECT_EQ(At(spinner + "/Disc").transform().children().size(), 8u);
    auto* first =
        At(spinner + "/Disc").transform().children().front()->gameObject().GetComponent<engine::RectTransform>();
    // The starting place of one section, kept to compare its distance from the hub after the turn.
    const engine::Vector2 before = first->anchoredPosition();

    // This spin is paid for with an advert, so it goes through Watch and not a bare Click.
    ASSERT_EQ(Watch(spinner + "/Spin"), "");
    int moves = 0;
    // Counts the frames in which the section shifted. More than 20 of 60 rules out a jump straight
    // to the end, yet does not demand movement in every frame.
    for (int frame = 0; frame < 60; ++frame) {
        const engine::Vector2 at = first->anchoredPosition();
        tw.Step();
        moves += first->anchoredPosition() != at ? 1 : 0;
    }
    EXPECT_GT(moves, 20) << "the sections turn round the hub, frame after frame";
    const engine::Vector2 now = first->anchoredPosition();
    // Turning changes a section's direction from the hub but not its distance, so the two lengths
    // must agree within 0.01.
    EXPECT_NEAR(std::hypot(now.x, now.y), std::hypot(before.x, before.y), 0.01f) << "on its circle round the hub";
    // The length of the spin is not fixed here: the loop ends as soon as the reward shows, and the
    // assert after it catches a spin that never ends.
    for (int i = 0; i < 600 && !Shown(spinner + "/RewardPanel"); ++i) tw.Step();
    ASSERT_TRUE(Shown(spinner + "/RewardPanel"));
    // Eight sections of 360 degrees make 45 each. A final angle of 135 leaves no remainder and
    // gives section 3, whose prize is PrizeName[3].
    EXPECT_EQ(manager.finalAngle % 45, 0) << "it stops on a section";
    const size_t won = static_cast<size_t>(manager.finalAngle / 45);
    const int prize = manager.PrizeName[won];
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000 + prize);
    EXPECT_EQ(TextAt(spinner + "/RewardPanel/Text"), std::to_string(prize) + " Coins");
    // The reward panel closes by itself within this time, and reading the balance again would
    // reveal a second payment.
    tw.StepSeconds(4.5);
    EXPECT_FALSE(Shown(spinner + "/RewardPanel"));
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000 + prize) << "one prize only";
    EXPECT_EQ(Click(spinner + "/Close"), "");
    EXPECT_FALSE(Shown(kSpinner));
}

TEST_F(StorePanelTest, TheNewMenuButtonsAreOnScreenAndUncovered) {
    constexpr const char* kButtons[] = {"Canvas/TopBar/Store", "Canvas/Profile"};
    // Checked before the store is opened, because the open window would lie over the menu and take
    // its presses.
    ExpectOnScreenAndUncovered(kButtons, 50);
    Click("Canvas/TopBar/Store");
    constexpr const char* kStoreButtons[] = {
        "Canvas/Store/Window/Tabs/Offers",         "Canvas/Store/Window/Tabs/Free",
        "Canvas/Store/Window/Tabs/Bundles",        "Canvas/Store/Window/Offers/Offer0/Watch",
        "Canvas/Store/Window/Offers/Offer2/Watch", "Canvas/Store/Window/Close"};
    ExpectOnScreenAndUncovered(kStoreButtons, 50);
}

}  // namespace
}  // namespace content_test
