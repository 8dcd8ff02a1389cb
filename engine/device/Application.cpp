/*
 * Forwards static calls to the current world's Device, and Quit to the world itself, keeping no
 * state of its own. Each device call looks the Device up anew through Device::Current, which adds
 * one to the world on first use, so a null there means that no world is current. The reflection
 * blocks register these same functions by name, so a call made through reflection takes the same
 * path as one from C++.
 */
#include "engine/device/Application.h"

namespace engine {

PATROL_REFLECT(Application) {
    // Takes an owned std::string, which outlives the call that views it; Device::OpenURL copies
    // the text it keeps.
    type.staticMethod(
        "OpenURL", +[](std::string address) { Application::OpenURL(address); });
    type.staticMethod("Quit", &Application::Quit);
    type.staticProperty("targetFrameRate", &Application::targetFrameRate, &Application::SetTargetFrameRate);
    type.staticReadonly("internetReachability", &Application::internetReachability);
}

PATROL_REFLECT(SystemInfo) {
    type.staticReadonly("systemMemorySize", &SystemInfo::systemMemorySize);
}

PATROL_REFLECT(Screen) {
    type.staticProperty("sleepTimeout", &Screen::sleepTimeout, &Screen::SetSleepTimeout);
}

PATROL_REFLECT(QualitySettings) {
    type.staticMethod("GetQualityLevel", &QualitySettings::GetQualityLevel);
    type.staticMethod("SetQualityLevel", &QualitySettings::SetQualityLevel);
    type.staticReadonly("names", &QualitySettings::names);
}

void Application::OpenURL(std::string_view address) {
    if (Device* d = Device::Current()) d->OpenURL(address);
}

void Application::Quit() {
    if (World* w = World::Current()) w->Quit();
}

int Application::targetFrameRate() {
    const Device* d = Device::Current();
    return d ? d->targetFrameRate() : -1;
}

void Application::SetTargetFrameRate(int fps) {
    if (Device* d = Device::Current()) d->SetTargetFrameRate(fps);
}

NetworkReachability Application::internetReachability() {
    const Device* d = Device::Current();
    return d ? d->internetReachability() : NetworkReachability::NotReachable;
}

int SystemInfo::systemMemorySize() {
    Device* d = Device::Current();
    return d ? d->systemMemorySize() : 0;
}

int Screen::sleepTimeout() {
    const Device* d = Device::Current();
    return d ? d->sleepTimeout() : SleepTimeout::SystemSetting;
}

void Screen::SetSleepTimeout(int timeout) {
    if (Device* d = Device::Current()) d->SetSleepTimeout(timeout);
}

int QualitySettings::GetQualityLevel() {
    const Device* d = Device::Current();
    return d ? d->qualityLevel() : 0;
}

void QualitySettings::SetQualityLevel(int level) {
    // The bool result is dropped here: a level out of range leaves the current one in place, and
    // the caller learns of it only from the log.
    if (Device* d = Device::Current()) d->SetQualityLevel(level);
}

std::vector<std::string> QualitySettings::names() {
    const Device* d = Device::Current();
    return d ? d->qualityNames() : std::vector<std::string>{};
}

}  // namespace engine
