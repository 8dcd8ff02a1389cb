#pragma once
// The world's device service: what the platform reports (memory size, network
// reachability) and what the game asks of it (frame rate, screen sleep,
// quality level, opening a web address, quitting). Reports are settings here,
// so tests and the driver choose them; memory defaults to the machine's.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/device/UrlLauncher.h"

namespace engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Device final : public System {
public:
    static Device& Of(World& world);
    // The current world's, or null without a world.
    static Device* Current();

    Device();

    // Megabytes. Unless set, read once from /proc/meminfo; if that fails, a
    // warning names the problem and 0 is reported.
    int systemMemorySize();
    void SetSystemMemorySize(int megabytes);  // negative values are refused
    // Where the machine's size is read from (tests).
    void SetMemoryInfoPath(std::string path);

    NetworkReachability internetReachability() const { return reachability_; }
    void SetInternetReachability(NetworkReachability reachability) { reachability_ = reachability; }

    // -1: the platform's own pace. The window's loop reads it.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // Seconds, or SleepTimeout::NeverSleep / SystemSetting.
    int sleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }

    int qualityLevel() const { return qualityLevel_; }
    // A level outside 0 .. names - 1 logs an error naming it and changes nothing.
    bool SetQualityLevel(int level);
    // Three levels, "High", "Medium", "Low", until the application names its own.
    const std::vector<std::string>& qualityNames() const { return qualityNames_; }
    // At least one name; the current level is kept within the new range.
    void SetQualityNames(std::vector<std::string> names);

    // Opens `address` in a browser when that is allowed, else logs
    // "OpenURL: <address>"; every accepted address is recorded. Anything but a
    // well-formed http or https address is refused with an error naming it.
    bool OpenURL(std::string_view address);
    bool canOpenBrowser() const { return canOpenBrowser_; }
    void SetCanOpenBrowser(bool can) { canOpenBrowser_ = can; }
    void SetUrlLauncher(std::unique_ptr<UrlLauncher> launcher);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    void OnFrameStart(World& world) override;

private:
    std::optional<int> memoryOverride_;
    std::optional<int> machineMemory_;  // read on first use
    std::string memoryInfoPath_ = "/proc/meminfo";
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate_ = -1;
    int sleepTimeout_ = SleepTimeout::SystemSetting;
    int qualityLevel_ = 0;
    std::vector<std::string> qualityNames_ = {"High", "Medium", "Low"};
    bool canOpenBrowser_ = false;
    std::unique_ptr<UrlLauncher> launcher_;
    std::vector<std::string> openedUrls_;
};

}  // namespace engine
