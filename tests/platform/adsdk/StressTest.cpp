/*
 * Runs several endless-looking chains of load, show, complete and reload side by side: one per
 * full-screen format, one on the second network and one of banner reloads. Traffic starts them,
 * and from then on each callback triggers the next step, with shows and player actions posted to
 * the main thread. As only one advert fits on the screen, shows collide all the time and are
 * posted again until they get through. One test drives this by virtual-clock frames, the other
 * with live SDK threads; both wait for Done(), call Finish() and check the totals with
 * ExpectBalanced.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "AdsFixture.h"
#include "platform/adsdk/BannerView.h"

// Thousands of loads and shows whose callbacks react on the SDK threads the way
// the mediation layer does: reloads at once, shows and player actions through the
// main-thread executor, while the main loop runs frames. Built for ThreadSanitizer;
// the counts at the end show that nothing was lost or delivered twice.

namespace adsdk_test {
namespace {

using namespace adsdk;
using namespace secondnet;

// The position of a format here is also its slot in Traffic::closed.
constexpr AdFormat kFormats[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::RewardedInterstitial,
                                 AdFormat::AppOpen};

class Traffic : public LoadListener, public ShowListener {
public:
    // Construct it on the main thread: main_ takes the id of the constructing thread, and the
    // off-main checks compare against it.
    Traffic(AdsPlatform& ads, int cycles) : ads_(ads), cycles_(cycles) {}

    void Start() {
        for (AdFormat f : kFormats) LoadNext(f);
        ads_.secondNetwork().Initialize("test-game-0000", true, nullptr);
        ads_.secondNetwork().Load("test-rewarded", this);
        banner_ = BannerView::Create(ads_.sdk(), "unit/banner", AdSize::Banner(), AdPosition::Bottom);
        // Subscribed before the first LoadAd so that no load goes uncounted. Each load but the
        // last starts another: with 400 cycles, the 400th brings the counter to 400 and the chain
        // ends.
        banner_->OnBannerAdLoaded += [this] {
            if (++bannerLoads < cycles_) banner_->LoadAd({});
        };
        banner_->LoadAd({});
    }

    // The main loop's part each frame: read the screen as the window would.
    void OnFrame(int frame) {
        if (ads_.FullScreen()) ++framesWithAdvert;
        // Hides on odd frames and shows on even ones, so visibility keeps changing while loads
        // complete.
        if (banner_) frame % 2 ? banner_->Hide() : banner_->Show();
        ads_.Banners();
    }

    // Polled by the main loop while SDK callbacks raise the counters, which is why those are
    // atomic. Retries are left out, since their number depends on how the shows happen to collide.
    bool Done() const {
        for (const auto& c : closed)
            if (c < cycles_) return false;
        return secondCompleted >= cycles_ && bannerLoads >= cycles_;
    }

    std::string Counts() const {
        std::string out = "closed";
        for (const auto& c : closed) out += " " + std::to_string(c);
        return out + ", second " + std::to_string(secondCompleted) + ", banner " + std::to_string(bannerLoads) +
               ", retries " + std::to_string(retries);
    }

    void Finish() {
        if (banner_) banner_->Destroy();
        ads_.secondNetwork().RemoveListener(static_cast<LoadListener*>(this));
    }

    std::atomic<int> closed[4] = {0, 0, 0, 0};
    std::atomic<int> rewards{0}, retries{0}, secondCompleted{0}, bannerLoads{0};
    std::atomic<int> onMainThread{0};
    // A plain int, as only the main loop touches it.
    int framesWithAdvert = 0;

private:
    int Index(AdFormat f) const {
        for (int i = 0; i < 4; ++i)
            if (kFormats[i] == f) return i;
        return 0;
    }
    void CheckOffMain() {
        if (std::this_thread::get_id() == main_) ++onMainThread;
    }

    void LoadNext(AdFormat format) {
        LoadAny(ads_.sdk(), format, "unit/stress",
                [this, format](std::shared_ptr<FullScreenAd> ad, std::optional<AdError>) {
                    CheckOffMain();
                    // A load without an advert ends this format's chain; Done() then stays false
                    // and the test reports a stall.
                    if (!ad) return;
                    ad->OnAdFullScreenContentOpened += [this] {
                        CheckOffMain();
                        // The action names no advert; it hits whatever is on screen. That works
                        // because one advert shows at a time and each opening posts exactly one
                        // Complete.
                        ads_.sdk().RunOnMainThread([this] { ads_.ActOnFullScreen(PlayerAction::Complete); });
                    };
                    // Holds the advert, as the game's field would, until Destroy on close
                    // clears the handlers.
                    ad->OnAdFullScreenContentFailed += [this, ad](const AdError&) {
                        ++retries;  // another advert was on screen
                        // Posted instead of called directly, so the attempt is made on the main
                        // thread and the queue can meanwhile finish the advert that is in the way.
                        ads_.sdk().RunOnMainThread([this, ad] { Show(*ad); });
                    };
                    ad->OnAdFullScreenContentClosed += [this, format, raw = ad.get()] {
                        CheckOffMain();
                        raw->Destroy();
                        // Counts first, then decides: with 400 cycles, closes 1 to 399 start
                        // another load and the 400th does not, so each slot ends at exactly 400.
                        if (++closed[Index(format)] < cycles_) LoadNext(format);
                    };
                    ads_.sdk().RunOnMainThread([this, ad] { Show(*ad); });
                });
    }
    void Show(FullScreenAd& ad) {
        ShowAny(ad, [this](const Reward&) { ++rewards; });
    }

    // --- The second network, as the game's listener ---
    void OnAdLoaded(const std::string& p) override {
        CheckOffMain();
        ads_.sdk().RunOnMainThread([this, p] { ads_.secondNetwork().Show(p, this); });
    }
    void OnAdFailedToLoad(const std::string&, LoadError, const std::string&) override { ADD_FAILURE(); }
    void OnShowFailure(const std::string& p, ShowError error, const std::string&) override {
        // Showing is refused only because the screen is taken. The placement stays ready after
        // that, so the retry shows it again without a new load.
        EXPECT_EQ(error, ShowError::AlreadyShowing);
        ++retries;
        ads_.sdk().RunOnMainThread([this, p] { ads_.secondNetwork().Show(p, this); });
    }
    void OnShowStart(const std::string&) override {
        ads_.sdk().RunOnMainThread([this] { ads_.ActOnFullScreen(PlayerAction::Complete); });
    }
    void OnShowClick(const std::string&) override {}
    void OnShowComplete(const std::string& p, ShowCompletionState) override {
        CheckOffMain();
        if (++secondCompleted < cycles_) ads_.secondNetwork().Load(p, this);  // from its own thread
    }

    AdsPlatform& ads_;
    const int cycles_;
    std::shared_ptr<BannerView> banner_;
    const std::thread::id main_ = std::this_thread::get_id();
};

void ExpectBalanced(const Traffic& t, int cycles, const PauseProbe& probe, engine::World& world) {
    for (const auto& c : t.closed) EXPECT_EQ(c, cycles);
    // Two of the four formats pay a reward, Rewarded and RewardedInterstitial: 400 cycles give
    // 800. The second network reports completions instead and adds nothing here.
    EXPECT_EQ(t.rewards, 2 * cycles) << "one reward per rewarded advert watched";
    EXPECT_EQ(t.secondCompleted, cycles);
    EXPECT_EQ(t.onMainThread, 0) << "an SDK callback ran on the main thread";
    EXPECT_FALSE(world.applicationPaused());
    // Pauses and resumes must alternate, starting with a pause: entry 0 is true, entry 1 false,
    // and so on. An even count means the last pause was also lifted.
    ASSERT_EQ(probe.pauses.size() % 2, 0u);
    for (size_t i = 0; i < probe.pauses.size(); ++i) ASSERT_EQ(probe.pauses[i], i % 2 == 0);
    EXPECT_FALSE(probe.offMainThread);
}

class Stress : public AdsFixture {};

TEST_F(Stress, PumpedByFramesOnTheVirtualClock) {
    constexpr int kCycles = 400;
    for (AdFormat f : kFormats) ads().Configure(Network::Main, f, {.latencyMs = 20});
    ads().Configure(Network::Second, AdFormat::Rewarded, {.latencyMs = 10});
    auto& probe = tw->Create<PauseProbe>("probe");
    Traffic traffic(ads(), kCycles);
    traffic.Start();
    int frame = 0;
    // The frame limit turns a broken chain into a failure that prints the counts, instead of a
    // test that never ends.
    for (; frame < 200000 && !traffic.Done(); ++frame) {
        tw.Step();
        traffic.OnFrame(frame);
    }
    // Runs before the assertion, so the banner and the listener are detached even after a stall.
    // The two steps that follow let work still queued, such as the last resume, take effect.
    traffic.Finish();
    tw.Step(2);
    ASSERT_TRUE(traffic.Done()) << "stalled after " << frame << " frames: " << traffic.Counts();
    ExpectBalanced(traffic, kCycles, probe, tw.world());
    EXPECT_GT(traffic.framesWithAdvert, 0);
}

// Builds its own world instead of using the fixture, as it needs the real clock and live delivery.
TEST(StressLive, FreeRunningThreadsOnTheRealClock) {
    constexpr int kCycles = 300;
    std::optional<Traffic> traffic;  // outlives the world, whose SDK threads call it
    engine::WorldOptions options;
    options.clock = std::make_unique<engine::RealClock>();
    engine::World world(std::move(options));
    world.log().SetEcho(nullptr);
    auto& ads = AdsPlatform::Install(world, {});
    ASSERT_EQ(ads.delivery(), Delivery::Live);
    // With no latency, results come as fast as the threads manage, which makes callbacks and
    // frames overlap as much as possible.
    for (AdFormat f : kFormats) ads.Configure(Network::Main, f, {.latencyMs = 0});
    ads.Configure(Network::Main, AdFormat::Banner, {.latencyMs = 0});
    ads.Configure(Network::Second, AdFormat::Rewarded, {.latencyMs = 0});
    auto& probe = world.Create<PauseProbe>("probe");
    // Created only now because it needs the installed platform, while its storage was declared
    // ahead of the world so that it is destroyed after it.
    traffic.emplace(ads, kCycles);
    traffic->Start();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int frame = 0;
    while (!traffic->Done() && std::chrono::steady_clock::now() < deadline) {
        world.Frame();
        traffic->OnFrame(frame++);
    }
    traffic->Finish();
    ASSERT_TRUE(traffic->Done()) << "stalled after " << frame << " frames: " << traffic->Counts();
    // Lets the main thread work off what the last callbacks posted before the totals are checked.
    for (int i = 0; i < 3; ++i) world.Frame();
    ExpectBalanced(*traffic, kCycles, probe, world);
}

}  // namespace
}  // namespace adsdk_test
