/*
 * Checks what reflection exposes of Corvane_Admob. An identifier set is read through its field
 * getter as a list of texts and written back through the setter, which answers with an error text
 * that is empty on success. The second test looks members up by name as instance fields, static
 * fields and operations, so a name missing from the registration fails with that name in the
 * message.
 */
#include <gtest/gtest.h>

#include "MediationFixture.h"
#include "engine/core/Value.h"

namespace ads_test {
namespace {

class IdentifierSetTest : public MediationTest {};

TEST_F(IdentifierSetTest, SetsAreSettingsReadAndWrittenAsElevenTexts) {
    Build();
    const engine::TypeInfo& type = engine::TypeOf<Corvane_Admob>();
    const auto* field = type.FindField("AndroidAdmob_ID");
    ASSERT_NE(field, nullptr);
    const engine::Value read = field->get(*admob);
    ASSERT_TRUE(read.is<engine::Value::List>());
    const auto& texts = read.as<engine::Value::List>();
    // Stops the test here on a wrong size, because texts[3] below would read past the end of a
    // shorter list.
    ASSERT_EQ(texts.size(), 11u);
    EXPECT_EQ(texts[3].as<std::string>(), adsdk::AdIds{}.interstitial) << "the SDK's test identifiers by default";

    struct Case {
        engine::Value value;
        const char* error;  // part of the error; empty: accepted
    };
    engine::Value::List good(11, engine::Value("unit"));
    engine::Value::List shortList(3, engine::Value("unit"));
    engine::Value::List withNumber = good;
    // The index counts from zero while the expected error counts from one, so index 5 is reported
    // as identifier 6.
    withNumber[5] = engine::Value(7);
    const Case cases[] = {
        {good, ""},
        {shortList, "11 texts, not 3"},
        {withNumber, "identifier 6 is not a text"},
        {engine::Value("unit"), "expected identifier set"},
    };
    for (const Case& c : cases) {
        const std::string error = field->set(*admob, c.value);
        if (*c.error)
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        else
            EXPECT_EQ(error, "");
    }
    // The good list is written first and the three refused values after it, so this value must
    // survive every refusal.
    EXPECT_EQ(admob->AndroidAdmob_ID.bigBannerID, "unit") << "only the good list was applied";
}

TEST_F(IdentifierSetTest, EveryNamedMemberIsRegistered) {
    const engine::TypeInfo& type = engine::TypeOf<Corvane_Admob>();
    for (const char* name :
         {"AndroidAdmob_ID", "TestAdmob_ID", "ADMOB_ID", "banner1_Position", "banner2_Position", "isAdmobInitialized",
          "rewardedInterstitialHighECPMLoaded", "SysRam", "TargetRam", "ADSSwitch", "Adfor90SecKey", "ServerAds",
          "IsAdAvailable", "testingMode", "disbaleLogMode"})
        EXPECT_NE(type.FindField(name), nullptr) << name;
    // Static members have a lookup of their own, so a field registered as the wrong kind fails
    // here too.
    for (const char* name : {"isSmallBannerLoadedFirst", "Logs", "Interstitial_HighEcpm", "VireoAds",
                             "RewardVideo_High_Ecpm", "VireoRewarded", "Adfor90Sec", "isRemoteConfigInitialized",
                             "Int_Vireo", "RewardVideo_Vireo", "interstitial_Status"})
        EXPECT_NE(type.FindStaticField(name), nullptr) << name;
    for (const char* name : {"InitAdmob", "MediationAdapterConsent", "InitializeAds", "InitializeRemoteConfig",
                             "FetchDataAsync", "DisplayData", "AdPanel90Sec", "ShowBanner", "LoadAd",
                             "ShowAdIfAvailable", "loadInterstitialAD", "showRewardADsBoth", "showAppOpenAD"})
        EXPECT_NE(type.FindOperation(name), nullptr) << name;
}

}  // namespace
}  // namespace ads_test
