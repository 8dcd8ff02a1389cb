/*
 * Runs the store screen through its labels, rewarded videos and tabs. Progress is kept in prefs
 * under a key ending in the offer's index and the balance in PrefsManager, so tests that need
 * earlier progress store it before the harness is built. ShowRewardedAd notes the offer in
 * CurrentVideoNo and sets the advert kind to 6; a completed video leads to WatchStatus, which
 * counts it, pays when the offer is full and starts the count again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/boot/Data_KT.h"
#include "game/boot/PrefsManager.h"
#include "game/frontend/StoreScript.h"
#include "support/TestWorld.h"
#include "support/ads/RecordingAds.h"

namespace frontend_test {
namespace {

using testing_support::RecordingAds;
using testing_support::TestWorld;

// A store of three offers: 1 video for 100 coins, 3 for 500, 5 for 2000.
struct StoreHarness {
    explicit StoreHarness(engine::World& world) {
        world.Construct([&] {
            engine::GameObject& root = world.CreateGameObject("Store");
            store = root.AddComponent<StoreScript>();
            auto label = [&](std::string name) {
                return world.CreateGameObject(std::move(name), &root.transform()).AddComponent<engine::Text>();
            };
            // The lists run in parallel: index 1 means 3 videos, 500 coins, and the second count
            // and reward labels.
            store->numberOfvideo = {1, 3, 5};
            store->reward = {100, 500, 2000};
            for (int i = 0; i < 3; ++i) {
                counts.push_back(label("Count" + std::to_string(i)));
                store->watchvideoCount.emplace_back(counts.back());
                store->rewardText.emplace_back(label("Reward" + std::to_string(i)));
            }
            store->money = money = label("Money");
            store->cashtext = cash = label("Cash");
            // The three tabs share one name, so they are told apart by pointer alone.
            for (auto* tab : {&gold, &cashTab, &bundle}) *tab = &world.CreateGameObject("Tab", &root.transform());
            store->GoldBtn = gold;
            store->CashBtn = cashTab;
            store->BundleBtn = bundle;
        });
    }
    // The store's first frame has run.
    std::string Count(int offer) const { return counts[static_cast<size_t>(offer)]->text(); }

    StoreScript* store = nullptr;
    std::vector<engine::Text*> counts;
    engine::Text* money = nullptr;
    engine::Text* cash = nullptr;
    engine::GameObject *gold = nullptr, *cashTab = nullptr, *bundle = nullptr;
};

TEST(StoreTest, StartShowsEachOffersOwnCountRewardAndTheBalance) {
    TestWorld tw;
    PrefsManager::SetCoinsValue(750);
    // Each offer gets a different count, so a label reading another offer's key would show the
    // wrong number.
    engine::Prefs::SetInt("GetWatchVideo0", 0);
    engine::Prefs::SetInt("GetWatchVideo1", 2);
    engine::Prefs::SetInt("GetWatchVideo2", 4);
    StoreHarness h(tw.world());
    tw.Step();
    EXPECT_EQ(StoreScript::instance.get(), h.store);
    EXPECT_EQ(h.Count(0), "0 / 1");
    EXPECT_EQ(h.Count(1), "2 / 3") << "label 1 counts offer 1, the one beside it";
    EXPECT_EQ(h.Count(2), "4 / 5");
    EXPECT_EQ(h.store->rewardText[1]->text(), "500");
    EXPECT_EQ(h.money->text(), "750");
    PrefsManager::SetCoinsValue(900);
    tw.Step();
    EXPECT_EQ(h.money->text(), "900") << "the balance label follows the store every frame";
}

// Watching through the store's own button: kind 6 reaches the offer the
// button named, and only a completed video counts.
TEST(StoreTest, AnOfferOfThreeVideosCountsThenPaysAndStartsAgain) {
    TestWorld tw;
    auto& ads = tw->Create<RecordingAds>("Ads");
    ads.SetRewardedReady(true);
    PrefsManager::SetCoinsValue(1000);
    StoreHarness h(tw.world());
    tw.Step();
    // Offer 1 wants 3 videos. The third watch takes the count from 2 to 3, which pays 500 (1000
    // becomes 1500) and puts the count back to 0, so "3 / 3" is not seen after the call.
    const char* expected[] = {"1 / 3", "2 / 3", "0 / 3"};
    const int balance[] = {1000, 1000, 1500};
    for (int watch = 0; watch < 3; ++watch) {
        SCOPED_TRACE(watch);
        // The advert completes within this call; the checks below run without a frame in between.
        h.store->ShowRewardedAd(1);
        EXPECT_EQ(Data_KT::AdType, 6);
        EXPECT_EQ(h.Count(1), expected[watch]);
        EXPECT_EQ(PrefsManager::GetCoinsValue(), balance[watch]);
        EXPECT_EQ(h.cash->text(), std::to_string(balance[watch]));
    }
    EXPECT_EQ(StoreScript::Watched(1), 0);
    EXPECT_EQ(h.Count(0), "0 / 1") << "the other offers are untouched";
    EXPECT_EQ(tw.LogCount("Watch Status Called"), 3u);

    // With no video ready the chosen offer is still noted, but its count does not move.
    ads.SetRewardedReady(false);
    h.store->ShowRewardedAd(2);
    EXPECT_EQ(h.Count(2), "0 / 5") << "a video that could not be shown counts nothing";
    EXPECT_EQ(h.store->CurrentVideoNo, 2);
}

TEST(StoreTest, WithoutAdsOnlyTheOfferAndKindAreRecorded) {
    TestWorld tw;
    StoreHarness h(tw.world());
    tw.Step();
    // AdType is static and may hold 6 from an earlier test, so it is cleared to make the check
    // below meaningful.
    Data_KT::AdType = 0;
    h.store->ShowRewardedAd(2);
    EXPECT_EQ(h.store->CurrentVideoNo, 2);
    EXPECT_EQ(Data_KT::AdType, 6);
    EXPECT_EQ(StoreScript::Watched(2), 0);
}

TEST(StoreTest, ACountBeyondTheOfferStillPaysAndAnUnknownOfferCountsNothing) {
    TestWorld tw;
    engine::Prefs::SetInt("GetWatchVideo0", 4);  // kept from when the offer wanted more videos
    StoreHarness h(tw.world());
    tw.Step();
    h.store->CurrentVideoNo = 0;
    // Called directly, without an advert. The stored 4 is already past the 1 video wanted, so the
    // count has to be compared as "at least" and not as "equal", or this offer would never pay.
    h.store->WatchStatus();
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 100);
    EXPECT_EQ(h.Count(0), "0 / 1");

    tw.TakeLog();
    // The indices just outside the valid range 0 to 2, one on each side. Neither may create a key
    // or change the balance.
    for (int offer : {-1, 3}) {
        h.store->CurrentVideoNo = offer;
        h.store->WatchStatus();
        EXPECT_EQ(engine::Prefs::HasKey("GetWatchVideo" + std::to_string(offer)), false);
    }
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 100);
    EXPECT_EQ(tw.LogCount("StoreScript: no offer 3 (3 offers); the video is not counted"), 1u);
}

TEST(StoreTest, TabsShowOneMarkAndOtherValuesChangeNone) {
    TestWorld tw;
    StoreHarness h(tw.world());
    tw.Step();
    // The rows depend on their order: 7 and -1 come after 2 and expect the bundle mark because it
    // was the last one set.
    struct {
        int value;
        bool gold, cash, bundle;
    } const cases[] = {{0, true, false, false},
                       {1, false, true, false},
                       {2, false, false, true},
                       {7, false, false, true},
                       {-1, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        h.store->StoreButtons(c.value);
        EXPECT_EQ(h.gold->activeSelf(), c.gold);
        EXPECT_EQ(h.cashTab->activeSelf(), c.cash);
        EXPECT_EQ(h.bundle->activeSelf(), c.bundle);
    }
}

TEST(StoreTest, UpdateCashTextAddsToTheBalance) {
    TestWorld tw;
    PrefsManager::SetCoinsValue(40);
    StoreHarness h(tw.world());
    tw.Step();
    // 40 + 60 gives 100, and the label shows it at once, without waiting for the next frame.
    h.store->UpdateCashText(60);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 100);
    EXPECT_EQ(h.money->text(), "100");
}

}  // namespace
}  // namespace frontend_test
