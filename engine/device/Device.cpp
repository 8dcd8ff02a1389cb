/*
 * Keeps the device state of one world: memory size, quality level and the web addresses opened.
 * The Device is a system of its world, made on the first request, so later lookups reach the same
 * state. A negative memory size, an unknown quality level, an empty name list or a refused address
 * is logged as an error and changes nothing. An accepted address is recorded, then either logged
 * or handed to the launcher, which is reaped at every frame start.
 */
#include "engine/device/Device.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/SystemMemory.h"
#include "engine/device/WebAddress.h"

namespace engine {

Device& Device::Of(World& world) {
    if (auto* system = world.GetSystem<Device>()) return *system;
    return world.AddSystem(std::make_unique<Device>());
}

Device* Device::Current() {
    World* w = World::Current();
    return w ? &Of(*w) : nullptr;
}

Device::Device() : launcher_(std::make_unique<ProcessUrlLauncher>()) {}

int Device::systemMemorySize() {
    if (memoryOverride_) return *memoryOverride_;
    if (!machineMemory_) {
        std::string error;
        machineMemory_ = ReadMemTotalMegabytes(memoryInfoPath_, error);
        if (!machineMemory_) {
            Debug::LogWarning("SystemInfo: cannot tell the memory size from " + memoryInfoPath_ + " (" + error +
                              "); reporting 0 MB");
            // Storing the failure as 0 stops later calls from reading and warning again, until
            // SetMemoryInfoPath clears it.
            machineMemory_ = 0;
        }
    }
    return *machineMemory_;
}

void Device::SetSystemMemorySize(int megabytes) {
    if (megabytes < 0) {
        Debug::LogError("SystemInfo: memory size " + std::to_string(megabytes) + " MB refused, it cannot be negative");
        return;
    }
    memoryOverride_ = megabytes;
}

void Device::SetMemoryInfoPath(std::string path) {
    memoryInfoPath_ = std::move(path);
    // Forces a new read on the next query, though a size set by SetSystemMemorySize still wins.
    machineMemory_.reset();
}

bool Device::SetQualityLevel(int level) {
    if (level < 0 || level >= static_cast<int>(qualityNames_.size())) {
        Debug::LogError("QualitySettings: quality level " + std::to_string(level) + " does not exist (0 to " +
                        std::to_string(qualityNames_.size() - 1) + ")");
        return false;
    }
    qualityLevel_ = level;
    return true;
}

void Device::SetQualityNames(std::vector<std::string> names) {
    if (names.empty()) {
        Debug::LogError("QualitySettings: at least one quality level is needed");
        return;
    }
    qualityNames_ = std::move(names);
    // Keeps the level a valid index: level 5 with three new names becomes min(5, 2) = 2.
    qualityLevel_ = std::min(qualityLevel_, static_cast<int>(qualityNames_.size()) - 1);
}

bool Device::OpenURL(std::string_view address) {
    const std::string text(address);
    if (const std::string problem = WebAddressProblem(address); !problem.empty()) {
        Debug::LogError("OpenURL: refused '" + text + "': " + problem);
        return false;
    }
    // Recorded before the launch, so an address whose launch fails is listed too.
    openedUrls_.push_back(text);
    if (!canOpenBrowser_) {
        Debug::Log("OpenURL: " + text);
        return true;
    }
    std::string error;
    if (!launcher_->Launch(text, error)) {
        Debug::LogError("OpenURL: '" + text + "' not opened, " + error);
        return false;
    }
    return true;
}

void Device::SetUrlLauncher(std::unique_ptr<UrlLauncher> launcher) {
    // Null brings back the default launcher, since OpenURL and OnFrameStart use launcher_
    // unchecked.
    launcher_ = launcher ? std::move(launcher) : std::make_unique<ProcessUrlLauncher>();
}

void Device::OnFrameStart(World&) {
    launcher_->Reap();
}

}  // namespace engine
