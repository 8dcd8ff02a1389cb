/*
 * Runs the start-up on a pumped rig and checks two independent things: where the consent flow ends
 * for each configured answer, and which log lines the gate holds back. The consent cases feed the
 * simulated SDK through a JSON file; the gate cases compare the log with the analytics events of
 * the same run.
 */
#include <gtest/gtest.h>

#include "MediationFixture.h"

namespace ads_test {
namespace {

// Taking the log empties it, so a second call counts only errors written since the first.
size_t ErrorLines(MediationRig& rig) {
    size_t n = 0;
    for (const auto& line : rig.tw.TakeLog())
        if (line.level == engine::LogLevel::Error) ++n;
    return n;
}

TEST(ConsentRuns, FormIsShownWhileConsentIsRequiredAndErrorsEndTheFlow) {
    struct Case {
        const char* consent;
        adsdk::ConsentStatus status;
        size_t errors;
    };
    const Case cases[] = {
        // The request's debug geography puts the player in the EEA whatever the region.
        {R"({"region": "other", "answer": "obtained"})", adsdk::ConsentStatus::Obtained, 0},
        {R"({"region": "other", "answer": "required"})", adsdk::ConsentStatus::Required, 0},
        {R"({"update_fails": true})", adsdk::ConsentStatus::Unknown, 1},
        {R"({"form_available": false})", adsdk::ConsentStatus::Required, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.consent);
        DataDir dir;
        // Wraps the case's object into the whole configuration, for example {"consent":
        // {"update_fails": true}}. The file has to exist before the rig is constructed with its
        // directory.
        dir.Write("ads.json", std::string(R"({"consent": )") + c.consent + "}");
        MediationRig rig({dir.path(), adsdk::Delivery::Pumped});
        rig.Build();
        rig.tw.StepSeconds(8);
        EXPECT_EQ(rig.platform->sdk().consent().consentStatus(), c.status);
        EXPECT_EQ(ErrorLines(rig), c.errors);
        EXPECT_TRUE(rig.admob->initialized()) << "the ads start-up does not wait for consent";
    }
}

TEST(GateRuns, DisabledLogModeSilencesEveryGatedLineButNoEvent) {
    for (bool logsOpen : {true, false}) {
        SCOPED_TRACE(logsOpen ? "open" : "closed");
        MediationRig rig;
        rig.Started(logsOpen);
        rig.admob->loadInterstitialAD();
        rig.Settle();
        // The flag is inverted: true means the lines are held back.
        EXPECT_EQ(Corvane_Admob::Logs.load(), !logsOpen);
        EXPECT_EQ(rig.LinesWith("CV_ CV_AdmobInitializing"), logsOpen ? 2u : 0u);
        EXPECT_EQ(rig.tw.LogContains("FirstSmallBanner_M_Ecpm"), logsOpen);
        EXPECT_EQ(rig.LinesWith("Rewarded ad loaded with response : "), logsOpen ? 1u : 0u);
        EXPECT_EQ(rig.LinesWith("CV_ Interstitial ad loaded with response : "), logsOpen ? 1u : 0u);
        EXPECT_EQ(MediationRig::Count(rig.TakeEvents(), "CV_AdmobInitializing"), 2u);
        EXPECT_TRUE(rig.tw.LogContains("load")) << "the app-open lines are not gated";
        for (const std::string& line : rig.tw.LogTexts())
            if (line.find("CV_Admob") != std::string::npos) {
                // rfind with position 0 can match only at the start, so this is a prefix test.
                EXPECT_EQ(line.rfind("CV_ ", 0), 0u) << line;
            }
    }
}

}  // namespace
}  // namespace ads_test
