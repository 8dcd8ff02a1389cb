#pragma once
// The UI's per-world service: the screen size the UI lays out against and the
// enabled canvases, in drawing order.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine {

class Canvas;

class UiSystem final : public System {
public:
    static constexpr float kDefaultScreenWidth = 1280;
    static constexpr float kDefaultScreenHeight = 720;

    // This world's UI system, added on first use.
    static UiSystem& Of(World& world);
    // The screen size of `world`'s UI, or the default when it has no UI system.
    static Vector2 ScreenSizeOf(const World& world);

    Vector2 screenSize() const { return screenSize_; }
    // In pixels; both sides must be positive, else the size is kept and an error logged.
    void SetScreenSize(Vector2 size);

    // Enabled root canvases, back to front (see Canvas.h for the order).
    std::span<Canvas* const> RootCanvasesBackToFront();

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void OnComponentDestroyed(World& world, Component& component) override;

private:
    Vector2 screenSize_{kDefaultScreenWidth, kDefaultScreenHeight};
    std::vector<Canvas*> canvases_;  // every enabled canvas; unregistered before it goes
    std::vector<Canvas*> roots_;     // scratch of RootCanvasesBackToFront
    uint64_t nextSerial_ = 1;
};

}  // namespace engine
