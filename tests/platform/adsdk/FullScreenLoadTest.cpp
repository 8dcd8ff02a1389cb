/*
 * Tests loading of full-screen adverts on the main network: when a result arrives, on which
 * thread, with which error and in which order. Each test configures a format, calls LoadAny with a
 * recording callback, moves the virtual clock with Advance and then inspects the record. Time
 * stands still between Advance calls, so a test can stop just before and just after a due time.
 * Tests that set no latency count on 300 ms, hence the recurring 0.301.
 */
#include <gtest/gtest.h>

#include <set>

#include "AdsFixture.h"

namespace adsdk_test {
namespace {

using namespace adsdk;

constexpr AdFormat kFullScreenFormats[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::RewardedInterstitial,
                                           AdFormat::AppOpen};

// What one load delivered, written on the SDK thread and read after the flush.
struct Delivered {
    std::mutex mutex;
    int calls = 0;
    std::shared_ptr<FullScreenAd> ad;
    std::optional<AdError> error;
    bool onMainThread = false;

    // The returned callback writes through `this`, so a Delivered must stay alive until its load
    // has answered. The thread id is taken here and not inside the lambda, so Callback() has to be
    // called on the main thread for the comparison to mean anything.
    AnyAdCallback Callback() {
        const std::thread::id main = std::this_thread::get_id();
        return [this, main](std::shared_ptr<FullScreenAd> a, std::optional<AdError> e) {
            std::lock_guard lock(mutex);
            ++calls;
            ad = std::move(a);
            error = std::move(e);
            // Sticky: one call on the main thread keeps it true, even if a later call comes from
            // the SDK thread.
            onMainThread = onMainThread || std::this_thread::get_id() == main;
        };
    }
};

class FullScreenLoad : public AdsFixture {};

TEST_F(FullScreenLoad, AnAdvertArrivesOnTheSdkThreadOnceItsLatencyHasPassed) {
    // Paired with kFullScreenFormats by index, so a format added there needs a latency here.
    const int latencies[] = {300, 1200, 50, 0};
    std::set<std::string> responseIds;
    for (size_t i = 0; i < std::size(kFullScreenFormats); ++i) {
        const AdFormat format = kFullScreenFormats[i];
        SCOPED_TRACE(ToString(format));
        ASSERT_EQ(ads().Configure(Network::Main, format, {.latencyMs = latencies[i]}), "");
        Delivered d;
        LoadAny(sdk(), format, "unit/a", d.Callback());
        const double requestedAt = tw.clock().Now();
        if (latencies[i] > 0) {
            // Stops 2 ms short, then goes 4 ms on: for 1200 ms the clock stands at 1.198 s and
            // then at 1.202 s after the request. With a latency of 0 there is no moment before the
            // due time, so the early check is skipped.
            Advance(latencies[i] / 1000.0 - 0.002);
            EXPECT_EQ(d.calls, 0) << "delivered before its latency";
        }
        Advance(0.004);
        ASSERT_EQ(d.calls, 1);
        EXPECT_FALSE(d.onMainThread);
        ASSERT_TRUE(d.ad);
        EXPECT_FALSE(d.error);
        EXPECT_EQ(d.ad->format(), format);
        EXPECT_EQ(d.ad->adUnitId(), "unit/a");
        EXPECT_TRUE(d.ad->CanShowAd());
        EXPECT_GE(d.ad->loadTime(), requestedAt + latencies[i] / 1000.0);
        const ResponseInfo info = d.ad->GetResponseInfo();
        EXPECT_EQ(info.mediationAdapterClassName, "adsdk.ExampleClass");
        EXPECT_NE(info.ToString().find(info.responseId), std::string::npos);
        // insert gives false for an id already in the set, and the set spans the whole loop, so
        // ids must differ across formats too.
        EXPECT_TRUE(responseIds.insert(info.responseId).second) << "response ids repeat";
    }
}

TEST_F(FullScreenLoad, FailedLoadsReportWhatTheConfigurationOrTheRequestSays) {
    struct Case {
        const char* name;
        FillMode fill;
        const char* unit;
        std::optional<ErrorCode> error;  // nullopt with no advert: neither came
    };
    const Case cases[] = {
        {"no fill", FillMode::NoFill, "unit/a", ErrorCode::NoFill},
        {"neither", FillMode::Neither, "unit/a", std::nullopt},
        {"empty ad unit", FillMode::Fill, "", ErrorCode::InvalidRequest},
    };
    for (const Case& c : cases) {
        for (AdFormat format : kFullScreenFormats) {
            SCOPED_TRACE(std::string(c.name) + " / " + ToString(format));
            ASSERT_EQ(ads().Configure(Network::Main, format, {.fill = c.fill}), "");
            Delivered d;
            LoadAny(sdk(), format, c.unit, d.Callback());
            Advance(0.301);
            ASSERT_EQ(d.calls, 1) << "the callback runs even when nothing came";
            EXPECT_FALSE(d.ad);
            EXPECT_FALSE(d.onMainThread);
            ASSERT_EQ(d.error.has_value(), c.error.has_value());
            // Without an expected error d.error is empty as well, and the checks below would
            // dereference it.
            if (!c.error) continue;
            EXPECT_EQ(d.error->code, *c.error);
            EXPECT_EQ(d.error->domain, "adsdk");
            EXPECT_FALSE(d.error->message.empty());
            EXPECT_NE(d.error->ToString().find(d.error->message), std::string::npos);
        }
    }
}

TEST_F(FullScreenLoad, AChangeAppliesToLaterRequestsNotToOnesInFlight) {
    Delivered before, after;
    LoadAny(sdk(), AdFormat::Interstitial, "unit/a", before.Callback());
    // No time passes between the two requests, so both start at 0. At 301 ms only the first is
    // due; the further 700 ms reach 1001 ms, just past the second one's latency.
    ASSERT_EQ(ads().Configure(Network::Main, AdFormat::Interstitial, {.fill = FillMode::NoFill, .latencyMs = 1000}),
              "");
    LoadAny(sdk(), AdFormat::Interstitial, "unit/a", after.Callback());
    Advance(0.301);
    EXPECT_TRUE(before.ad) << "the request in flight keeps the fill it was made with";
    EXPECT_EQ(after.calls, 0) << "the later request has the new latency";
    Advance(0.7);
    ASSERT_EQ(after.calls, 1);
    EXPECT_FALSE(after.ad);
    EXPECT_TRUE(after.error);
}

TEST_F(FullScreenLoad, ResultsFollowTheOrderTheyFallDueIn) {
    std::vector<std::string> order;
    std::mutex m;
    auto note = [&](std::string what) {
        // `what` is copied because the parameter is gone when the callback runs; `order` and `m`
        // are captured by reference and live until the test ends.
        return [&, what](std::shared_ptr<FullScreenAd>, std::optional<AdError>) {
            std::lock_guard lock(m);
            order.push_back(what);
        };
    };
    ASSERT_EQ(ads().Configure(Network::Main, AdFormat::Rewarded, {.latencyMs = 100}), "");
    // Requested as a, b, c but due at 300, 100 and 300 ms: b overtakes a, and the tie between a
    // and c keeps the request order. One Advance(1) passes all three due times, so the order
    // cannot come from stepping the clock between them.
    LoadAny(sdk(), AdFormat::Interstitial, "a", note("interstitial 300 ms"));
    LoadAny(sdk(), AdFormat::Rewarded, "b", note("rewarded 100 ms"));
    LoadAny(sdk(), AdFormat::Interstitial, "c", note("second interstitial 300 ms"));
    Advance(1);
    EXPECT_EQ(order,
              (std::vector<std::string>{"rewarded 100 ms", "interstitial 300 ms", "second interstitial 300 ms"}));
}

}  // namespace
}  // namespace adsdk_test
