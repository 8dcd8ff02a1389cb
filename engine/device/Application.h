#pragma once
// Static fronts of the current world's device service, in the words game code
// uses. Without a world reads give defaults and requests are dropped.

#include <string_view>

#include "engine/core/Reflection.h"
#include "engine/device/Device.h"

namespace engine {

class Application {
    PATROL_STATIC_CLASS(Application);

    static void OpenURL(std::string_view address);
    // Asks the world to quit after this frame (OnApplicationQuit, prefs commit).
    static void Quit();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static NetworkReachability internetReachability();
};

class SystemInfo {
    PATROL_STATIC_CLASS(SystemInfo);

    static int systemMemorySize();  // MB
};

class Screen {
    PATROL_STATIC_CLASS(Screen);

    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);  // seconds or SleepTimeout::NeverSleep
};

class QualitySettings {
    PATROL_STATIC_CLASS(QualitySettings);

    static int GetQualityLevel();
    static void SetQualityLevel(int level);
    static std::vector<std::string> names();
};

}  // namespace engine
