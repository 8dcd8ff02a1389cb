/*
 * Tests how coins are shown, granted and kept. Balances go through PrefsManager, the label follows
 * them frame by frame, and rewarded adverts reach the economy through a kind number stored in
 * Data_KT::AdType. RecordingAds stands in for the ads object and logs the calls made to it. Tests
 * that touch the economy's statics create an EconomyReset first, because those values outlive a
 * test's world.
 */
#include <gtest/gtest.h>

#include "BootTestSupport.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/boot/CoinBar.h"
#include "game/boot/DailyRewardsDouble.h"
#include "game/boot/IapPanel.h"
#include "game/boot/PrefsManager.h"
#include "platform/services/DailyRewards.h"
#include "support/TestWorld.h"

namespace boot_test {
namespace {

using testing_support::TestWorld;

TEST(CoinBar, ShowsTheBalanceEveryFrame) {
    TestWorld tw;
    engine::GameObject& go = tw->CreateGameObject("Coins");
    auto* text = go.AddComponent<engine::Text>();
    go.AddComponent<CoinBar>();
    // Covers zero, a negative balance, which is shown as $-50, and the largest 32-bit value.
    for (int balance : {0, 1234, -50, 2147483647}) {
        PrefsManager::SetCoinsValue(balance);
        tw.Step();
        EXPECT_EQ(text->text(), "$" + std::to_string(balance));
    }
    // The balance has not changed since the last step, so the label is restored only if it is
    // written on every frame.
    text->SetText("stale");
    tw.Step();
    EXPECT_EQ(text->text(), "$2147483647") << "whatever else wrote the label";
}

TEST(CoinBar, WithoutATextItSaysSo) {
    TestWorld tw;
    tw->Create<CoinBar>("Coins");
    tw.Step();
    EXPECT_TRUE(tw.LogContains("CoinBar 'Coins' has no Text to show the coins on"));
}

TEST(IapPanel, RewardedAdvertGrantsTheKindWhenWatched) {
    // Declared before the world and therefore destroyed after it, so the statics are cleared once
    // nothing in the world can use them any more.
    EconomyReset reset;
    TestWorld tw;
    auto& panel = tw->Create<IapPanel>("Store");
    analytics::AnalyticsServices::Of(tw.world()).playerStats().Initialize();
    PrefsManager::SetCoinsValue(100);

    // The kind is stored even when there is no ads object to show an advert.
    panel.ShowRewardedAd(2);
    EXPECT_EQ(Data_KT::AdType, 2);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 100) << "without an ads object nothing is granted";

    auto& ads = tw->Create<RecordingAds>("Ads");
    panel.ShowRewardedAd(0);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 100) << "an advert that was not watched pays nothing";
    ads.SetRewardedReady(true);
    // Drops the earlier log lines, since the check below compares the complete list.
    tw.TakeLog();
    panel.ShowRewardedAd(0);
    // Kind 0 is worth 500 coins: 100 before, 600 after.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 600);
    EXPECT_EQ(tw.LogTexts(), (std::vector<std::string>{"Reward Received", "RewardGiven"}));
    // The two requests went to different formats: the unwatched one to the video, the watched one
    // to the rewarded interstitial.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"showRewardVideo", "showRewardInt"}));

    panel.hidemedeim();
    EXPECT_EQ(ads.calls.back(), "hideBigBanner");
}

TEST(Data_KT, KeepsItselfAliveAndItsSecondCounterApart) {
    EconomyReset reset;
    TestWorld tw;
    tw->RegisterScene("Other", [](engine::World&) {});
    auto& data = tw->Create<Data_KT>("Data_KT");
    EXPECT_EQ(Data_KT::instance, &data);
    tw.Step();
    tw->LoadScene("Other");
    tw.Step();
    EXPECT_EQ(Data_KT::instance, &data) << "kept across the load";

    int updates = 0;
    auto token = Data_KT::allCashUpdate.Add([&] { ++updates; });
    PrefsManager::SetCoinsValue(70);
    // This counter is stored under the "coins" key, apart from the balance: 5 is saved here while
    // the balance stays at 70. Each write notifies the listeners once.
    data.SetCoins(5);
    EXPECT_EQ(data.Coins(), 5);
    EXPECT_EQ(engine::Prefs::GetInt("coins"), 5);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 70) << "not the balance";
    EXPECT_EQ(updates, 1);
    // After the token is removed the next write must leave the count at 1.
    Data_KT::allCashUpdate.Remove(token);
    data.SetCoins(6);
    EXPECT_EQ(updates, 1);

    // Both additions are checked through their log lines, and the balance remains 70.
    Data_KT::CoinsAddition(25);
    Data_KT::GoldAddition(3);
    EXPECT_TRUE(tw.LogContains("25 Coins Added"));
    EXPECT_TRUE(tw.LogContains("3 Gold Added"));
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 70);
}

}  // namespace
}  // namespace boot_test

namespace boot_test {
namespace {

TEST(DailyRewardsDouble, TheDoubleButtonDoublesTheClaimThroughARewardedAdvert) {
    EconomyReset reset;
    TestWorld tw;
    auto& ads = tw->Create<RecordingAds>("Ads");
    ads.SetRewardedReady(true);
    services::DailyRewards* rewards = nullptr;
    tw->Construct([&] {
        rewards = &services::BuildDailyRewardsPanel(tw.world(), nullptr);
        rewards->gameObject().AddComponent<DailyRewardsDouble>();
    });
    int claimed = 0;
    rewards->onClaim.Add([&](int day) { claimed = day; });
    analytics::AnalyticsServices::Of(tw.world()).playerStats().Initialize();
    PrefsManager::SetCoinsValue(0);
    rewards->OpenPanel();

    // The claim reports day 1, and the advert then grants kind 14, which brings the balance from 0
    // to 1000.
    rewards->ClaimDouble();
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(Data_KT::AdType, 14);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000) << "the advert's reward: the day's coins once more";
    EXPECT_FALSE(rewards->isPanelOpen());

    rewards->gameObject().SetActive(false);
    EXPECT_EQ(rewards->onDoubleClaim.size(), 0u) << "leaves when disabled";
}

}  // namespace
}  // namespace boot_test
