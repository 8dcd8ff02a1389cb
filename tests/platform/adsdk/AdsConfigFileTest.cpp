/*
 * Checks how the text of ads.json becomes an AdsConfig and how that config is changed later. The
 * loader tests write a file into the fixture's directory, call LoadAdsConfig on it, compare the
 * whole result with an expected config and then read the log. The good-file test goes through
 * ads() instead, which installs the platform on first use, so the file has to be written before
 * that call. The last test changes a running platform with Configure and compares the config
 * before and after.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "platform/adsdk/AdsConfigFile.h"

namespace adsdk_test {
namespace {

using namespace adsdk;

class AdsConfigFile : public AdsFixture {};

// Covers broken JSON, wrong types, out-of-range numbers, unknown names and missing fields.
// Whatever the mistake, the result must equal a default-built AdsConfig and the log must hold a
// single line.
TEST_F(AdsConfigFile, ABadFileGetsOneErrorNamingItAndTheDefaultsWhole) {
    struct Case {
        const char* text;
        const char* error;  // the start of the one error line
    };
    // The expected text starts with the path of the bad value: a latency of -1 under main and
    // interstitial is reported at networks.main.interstitial.latency_ms. The last case puts a good
    // id before a bad fill, so comparing with the defaults proves that values read before the
    // mistake are dropped too.
    const Case cases[] = {
        {R"({"networks": )", "ads.json: not valid JSON"},
        {"[1, 2]", "ads.json: the top level must be an object, got a list"},
        {R"({"networks": {"main": {"interstitial": {"latency_ms": "fast"}}}})",
         "ads.json: networks.main.interstitial.latency_ms: expected an integer, got text"},
        {R"({"networks": {"main": {"interstitial": {"latency_ms": -1}}}})",
         "ads.json: networks.main.interstitial.latency_ms: must be between 0 and 600000, got -1"},
        {R"({"networks": {"main": {"banner": {"fill": 1}}}})",
         "ads.json: networks.main.banner.fill: expected true, false or \"neither\", got 1"},
        {R"({"networks": {"third": {}}})", "ads.json: networks.third: unknown network (expected main or second)"},
        {R"({"networks": {"main": {"video": {}}}})",
         "ads.json: networks.main.video: unknown format (expected interstitial, rewarded, "
         "rewarded_interstitial, banner or app_open)"},
        {R"({"networks": {"second": {"banner": {"fill": false}}}})",
         "ads.json: networks.second.banner: unknown format for the second network (expected "
         "interstitial or rewarded)"},
        {R"({"networks": {"main": {"rewarded": {"latncy_ms": 5}}}})",
         "ads.json: networks.main.rewarded.latncy_ms: unknown field (expected one of: fill, "
         "open_fails, latency_ms)"},
        {R"({"network": {}})",
         "ads.json: network: unknown field (expected one of: ids, networks, "
         "initialization, consent, full_screen)"},
        {R"({"initialization": {"adapters": [{"ready": true}]}})",
         "ads.json: initialization.adapters[0].class: missing"},
        {R"({"consent": {"region": "mars"}})", "ads.json: consent.region: expected \"eea\" or \"other\", got \"mars\""},
        {R"({"ids": {"interstitial": "mine"}, "networks": {"main": {"rewarded": {"fill": "yes"}}}})",
         "ads.json: networks.main.rewarded.fill: expected true, false or \"neither\", got \"yes\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dir.Write("ads.json", c.text);
        // The loader is called directly because ads() installs its platform once per test and
        // would not read the next case's file.
        const AdsConfig config = LoadAdsConfig(dir.path(), tw->log());
        EXPECT_EQ(config, AdsConfig{}) << "a half-read file is not mixed with the defaults";
        const std::vector<std::string> errors = ErrorLines();
        // This stops the test when the count is wrong, since the lines below index errors[0].
        ASSERT_EQ(errors.size(), 1u);
        // Searching backwards from position 0 can match only at position 0, so this is a "starts
        // with" test.
        EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find("using the default ad behaviour"), std::string::npos);
        // ErrorLines only peeks, so the line is still in the log here. Taking it proves that
        // nothing was logged at another level and empties the log, without which the next case
        // would count two errors.
        EXPECT_EQ(tw->log().Take().size(), 1u);
    }
}

TEST_F(AdsConfigFile, AMissingFileOrFolderMeansTheDefaultsSilently) {
    EXPECT_EQ(LoadAdsConfig(dir.path(), tw->log()), AdsConfig{});
    // An empty path stands for having no data folder, and gives the same result as a folder
    // without the file.
    EXPECT_EQ(LoadAdsConfig({}, tw->log()), AdsConfig{});
    EXPECT_TRUE(tw->log().Take().empty());
    const AdsConfig defaults;
    // The three values are the fill mode, whether opening fails and the latency in milliseconds.
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(defaults.For(Network::Main, AdFormat::AppOpen), (FormatBehaviour{FillMode::Fill, false, 300}));
    EXPECT_EQ(defaults.For(Network::Second, AdFormat::Rewarded), (FormatBehaviour{FillMode::Fill, false, 300}));
    EXPECT_EQ(defaults.ids.interstitial, "test/interstitial");
    EXPECT_EQ(defaults.ids.appId, "test-app-0000");
}

TEST_F(AdsConfigFile, AGoodFileSetsWhatItNamesAndTheSdkFollowsIt) {
    dir.Write("ads.json", R"({
      "ids": {"second_rewarded": "my-rewarded"},
      "networks": {
        "main": {"interstitial": {"fill": "neither", "latency_ms": 50},
                 "rewarded": {"open_fails": true}},
        "second": {"rewarded": {"fill": false}}
      },
      "initialization": {"latency_ms": 20, "adapters": [
        {"class": "adsdk.MediationAdapterA", "ready": false, "description": "Timeout"},
        {"class": "adsdk.ExampleClass", "ready": true}]},
      "consent": {"region": "eea", "answer": "required", "answer_delay_ms": 10},
      "full_screen": {"close_after_ms": 1000}
    })");
    // Starting from the defaults and changing only what the file names also checks that fields
    // left out, such as the fill of the main rewarded format, keep their default.
    AdsConfig expected;
    expected.ids.secondRewarded = "my-rewarded";
    expected.For(Network::Main, AdFormat::Interstitial) = {FillMode::Neither, false, 50};
    expected.For(Network::Main, AdFormat::Rewarded).openFails = true;
    expected.For(Network::Second, AdFormat::Rewarded).fill = FillMode::NoFill;
    expected.initializationLatencyMs = 20;
    expected.adapters = {{"adsdk.MediationAdapterA", false, "Timeout"}, {"adsdk.ExampleClass", true, ""}};
    expected.consent.inEea = true;
    // The answer "required" means that the form closes with consent still required, hence false
    // here.
    expected.consent.answerObtained = false;
    expected.consent.answerDelayMs = 10;
    expected.fullScreen.closeAfterMs = 1000;
    // The first ads() call of this test is here, so this is where the platform is installed and
    // the file read.
    EXPECT_EQ(ads().config(), expected);
    EXPECT_TRUE(tw->log().Take().empty());

    // The initialization callback runs off the main thread, so the list it fills is guarded.
    std::mutex m;
    std::vector<std::string> adapters;
    sdk().Initialize([&](const InitializationStatus& status) {
        std::lock_guard lock(m);
        for (const auto& [name, s] : status.adapters)
            adapters.push_back(
                name + (s.initializationState == AdapterState::Ready ? " ready" : " not ready: " + s.description));
    });
    EXPECT_FALSE(sdk().initialized());
    // The file sets a latency of 20 ms. At time 0 the SDK must not be ready yet, and 0.021 s lands
    // just past 0.020.
    Advance(0.021);
    EXPECT_TRUE(sdk().initialized());
    EXPECT_EQ(adapters,
              (std::vector<std::string>{"adsdk.MediationAdapterA not ready: Timeout", "adsdk.ExampleClass ready"}));
}

TEST_F(AdsConfigFile, RunTimeChangesNameWhatIsWrong) {
    struct Case {
        Network network;
        AdFormat format;
        BehaviourChange change;
        const char* error;
    };
    // A change holds only the fields it names. An empty error marks the one change that must be
    // accepted, and its latency of 0 is the lowest value allowed.
    const Case cases[] = {
        {Network::Second,
         AdFormat::Banner,
         {.fill = FillMode::NoFill},
         "the second network has no banner adverts (it serves interstitial and rewarded)"},
        {Network::Main, AdFormat::Rewarded, {.latencyMs = -5}, "latency_ms must be 0 or more, got -5"},
        {Network::Second, AdFormat::Interstitial, {.openFails = true, .latencyMs = 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // This is a copy, so it keeps the state from before the call for the comparison below.
        const AdsConfig before = ads().config();
        EXPECT_EQ(ads().Configure(c.network, c.format, c.change), c.error);
        if (*c.error) {
            EXPECT_EQ(ads().config(), before) << "a refused change changes nothing";
        }
    }
    // Only the third case was accepted. It named openFails and a latency of 0 but no fill, so the
    // fill mode is still the default.
    EXPECT_EQ(ads().config().For(Network::Second, AdFormat::Interstitial), (FormatBehaviour{FillMode::Fill, true, 0}));
}

}  // namespace
}  // namespace adsdk_test
