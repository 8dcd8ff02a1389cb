#pragma once
// What the boot tests share: the placements of the reward adverts reported to
// the second analytics SDK, and a clean slate for the economy's statics.

#include <string>
#include <vector>

#include "BootFakes.h"
#include "game/boot/Data_KT.h"
#include "platform/analytics/AnalyticsServices.h"

namespace boot_test {

// Placements of the advert events sent since the last call; each must be a
// reward-received event of a rewarded video from "Admob".
inline std::vector<std::string> RewardPlacements(engine::World& world) {
    std::vector<std::string> placements;
    for (const auto& event : analytics::AnalyticsServices::Of(world).TakeEvents()) {
        if (event.value("sdk", "") != "ad") continue;
        EXPECT_EQ(event.value("action", ""), analytics::ToString(analytics::AdAction::RewardReceived));
        EXPECT_EQ(event.value("type", ""), analytics::ToString(analytics::AdType::RewardedVideo));
        EXPECT_EQ(event.value("network", ""), "Admob");
        placements.push_back(event.value("placement", ""));
    }
    return placements;
}

// The statics outlive a test's world.
struct EconomyReset {
    EconomyReset() { Clear(); }
    ~EconomyReset() { Clear(); }
    static void Clear() {
        Data_KT::AdType = 0;
        Data_KT::allCashUpdate.Clear();
        Data_KT::allGemsUpdate.Clear();
        FakeScreen::calls.clear();
    }
};

}  // namespace boot_test
