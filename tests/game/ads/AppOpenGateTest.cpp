// At or below the device-memory gate the run has no advertising: the
// app-open handler neither asks for an advert nor shows one on a resume.

#include <gtest/gtest.h>

#include "MediationFixture.h"

namespace ads_test {
namespace {

TEST_F(MediationTest, AtOrBelowTheMemoryGateNoAppOpenAdvertIsAskedForOrShown) {
    struct Case {
        int memoryMb;
        bool adverts;
    };
    for (const Case c : {Case{1536, false}, Case{1024, false}, Case{1537, true}}) {
        SCOPED_TRACE(c.memoryMb);
        engine::Device::Of(tw.world()).SetSystemMemorySize(c.memoryMb);
        tw.TakeLog();
        Started();
        EXPECT_EQ(LinesWith("Loading the app open ad.") > 0, c.adverts);
        appOpen->LoadAppOpenAd();
        Settle();
        EXPECT_EQ(appOpen->IsAdAvailable(), c.adverts);
        tw->SetApplicationPaused(true);
        tw->SetApplicationPaused(false);
        Settle(0.1);
        const auto shown = platform->FullScreen();
        EXPECT_EQ(shown.has_value(), c.adverts) << "a resume shows an app-open advert only above the gate";
        if (shown) {
            ASSERT_EQ(platform->ActOnFullScreen(adsdk::PlayerAction::Complete), "");
        }
        Settle();
        tw->Destroy(&admob->gameObject());
        tw.Step(2);
        ResetMediationStatics();
    }
}

}  // namespace
}  // namespace ads_test
