/*
 * Checks when the interstitial helpers call the ads facade and how they treat the marker kept in
 * PrefsManager. A table gives each helper a starting marker, the calls expected and the marker
 * left behind, and a separate test covers a world without a facade.
 */
#include "game/boot/Interstitials.h"

#include <gtest/gtest.h>

#include "BootTestSupport.h"
#include "game/boot/PrefsManager.h"
#include "support/TestWorld.h"

namespace boot_test {
namespace {

using testing_support::TestWorld;
using Calls = std::vector<std::string>;

struct InterstitialCase {
    const char* name;
    // A plain function pointer is enough because the helpers take no arguments and find the facade
    // themselves.
    void (*step)();
    int markerBefore;
    Calls calls;
    int markerAfter;
};

class Interstitials : public ::testing::TestWithParam<InterstitialCase> {};

TEST_P(Interstitials, FollowTheSplashMarker) {
    const InterstitialCase& c = GetParam();
    TestWorld tw;
    auto& ads = tw->Create<RecordingAds>("Ads");
    PrefsManager::SetInterInt(c.markerBefore);
    c.step();
    EXPECT_EQ(ads.calls, c.calls);
    EXPECT_EQ(PrefsManager::GetInterInt(), c.markerAfter);
}

// Marker 5 holds back the conditional load but not the plain one. Only showing changes the marker,
// from 5 to 1.
INSTANTIATE_TEST_SUITE_P(
    Table, Interstitials,
    ::testing::Values(
        InterstitialCase{"LoadUnlessPending", &boot::LoadInterstitialUnlessPending, 1, {"loadInterstitialAD"}, 1},
        InterstitialCase{"LoadWhileTheSplashRequestIsPending", &boot::LoadInterstitialUnlessPending, 5, {}, 5},
        InterstitialCase{"LoadAlways", &boot::LoadInterstitial, 5, {"loadInterstitialAD"}, 5},
        InterstitialCase{"ShowMarksOneShown", &boot::ShowInterstitial, 5, {"showInterstitialAD"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Interstitials, WithoutAnAdsFacadeNothingHappens) {
    TestWorld tw;
    // Starts from 3, so a show that wrongly wrote 1 would be noticed.
    PrefsManager::SetInterInt(3);
    boot::LoadInterstitialUnlessPending();
    boot::LoadInterstitial();
    boot::ShowInterstitial();
    EXPECT_EQ(PrefsManager::GetInterInt(), 3) << "nothing shown, nothing marked";
    EXPECT_TRUE(tw.LogTexts().empty());
}

}  // namespace
}  // namespace boot_test
