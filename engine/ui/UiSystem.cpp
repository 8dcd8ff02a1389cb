#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/NumberText.h"

namespace engine {

UiSystem& UiSystem::Of(World& world) {
    if (auto* existing = world.GetSystem<UiSystem>()) return *existing;
    return world.AddSystem(std::make_unique<UiSystem>());
}

Vector2 UiSystem::ScreenSizeOf(const World& world) {
    if (auto* system = world.GetSystem<UiSystem>()) return system->screenSize();
    return {kDefaultScreenWidth, kDefaultScreenHeight};
}

void UiSystem::SetScreenSize(Vector2 size) {
    if (!(size.x > 0 && size.y > 0) || std::isinf(size.x) || std::isinf(size.y)) {
        Debug::LogError("UI screen size must be positive, got " + NumberText(size.x) + "x" + NumberText(size.y));
        return;
    }
    screenSize_ = size;
}

namespace {

// Camera-space canvases draw under overlays, then by sorting order, then by age.
bool DrawsBefore(const Canvas& a, const Canvas& b) {
    const bool aOverlay = a.renderMode() == RenderMode::ScreenSpaceOverlay;
    const bool bOverlay = b.renderMode() == RenderMode::ScreenSpaceOverlay;
    if (aOverlay != bOverlay) return bOverlay;
    if (a.sortingOrder() != b.sortingOrder()) return a.sortingOrder() < b.sortingOrder();
    return a.enableSerial() < b.enableSerial();
}

}  // namespace

std::span<Canvas* const> UiSystem::RootCanvasesBackToFront() {
    roots_.clear();
    for (Canvas* c : canvases_)
        if (c->isRootCanvas()) roots_.push_back(c);
    // Insertion sort: a handful of canvases, nearly always in order already, and
    // unlike std::stable_sort it never allocates.
    for (size_t i = 1; i < roots_.size(); ++i)
        for (size_t j = i; j > 0 && DrawsBefore(*roots_[j], *roots_[j - 1]); --j) std::swap(roots_[j], roots_[j - 1]);
    return roots_;
}

void UiSystem::Register(Canvas& canvas) {
    if (canvas.enableSerial_ == 0) canvas.enableSerial_ = nextSerial_++;
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void UiSystem::OnComponentDestroyed(World&, Component& component) {
    // A canvas is disabled before it is freed, which unregisters it; this keeps
    // a dangling entry impossible should that order ever change.
    if (auto* canvas = dynamic_cast<Canvas*>(&component)) Unregister(*canvas);
}

}  // namespace engine
