#pragma once
// A world on the virtual clock with the ads platform installed in it, a data
// directory of its own, and a thread-safe journal of SDK callbacks that notes
// whether each ran on the main thread.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/adsdk/AdsPlatform.h"
#include "platform/adsdk/FullScreenAd.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace adsdk_test {

using testing_support::TempDir;

class Journal {
public:
    void Note(std::string entry);
    std::vector<std::string> Take();
    // Entries noted on the main thread (none may be, for SDK callbacks).
    std::vector<std::string> OnMainThread() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> entries_;
    std::vector<std::string> onMain_;
    const std::thread::id main_ = std::this_thread::get_id();
};

// Records the application pauses the world sends, on the main thread.
class PauseProbe : public engine::Behaviour {
    PATROL_OBJECT(PauseProbe, engine::Behaviour);
    std::vector<bool> pauses;
    bool offMainThread = false;
    const std::thread::id mainThread = std::this_thread::get_id();  // made on the main thread
    void OnApplicationPause(bool paused) override;
};

using AnyAdCallback = std::function<void(std::shared_ptr<adsdk::FullScreenAd>, std::optional<adsdk::AdError>)>;
// Loads a full-screen advert of `format` through its own class.
void LoadAny(adsdk::AdsSdk& sdk, adsdk::AdFormat format, std::string adUnitId, AnyAdCallback done);
// Shows it through its own class; the reward callback only for the rewarded formats.
void ShowAny(adsdk::FullScreenAd& ad, std::function<void(const adsdk::Reward&)> rewarded);

class AdsFixture : public ::testing::Test {
protected:
    // The world's platform, installed (pumped each frame) on first use, so a test
    // can write ads.json before.
    adsdk::AdsPlatform& ads();
    adsdk::AdsSdk& sdk() { return ads().sdk(); }
    // Moves the clock and delivers what is then due, without running a frame.
    void Advance(double seconds);
    // Runs frames: the SDK threads are pumped, then the main-thread queue runs.
    void Frames(int count = 1) { tw.Step(count); }
    // Loads `format` with its behaviour as configured and returns the advert.
    std::shared_ptr<adsdk::FullScreenAd> Loaded(adsdk::AdFormat format);
    // Journals every event of `ad` as "<prefix>opened", "<prefix>closed", ...
    void Watch(adsdk::FullScreenAd& ad, const std::string& prefix = "");
    std::vector<std::string> ErrorLines();

    Journal journal;  // outlives the world, whose SDK threads write to it
    TempDir dir;
    testing_support::TestWorld tw;

private:
    adsdk::AdsPlatform* ads_ = nullptr;
};

}  // namespace adsdk_test
