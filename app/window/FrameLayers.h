#pragma once
// What the window draws each frame: the scene through the world's render
// system (the GL scene renderer is its backend) and, on top, the UI layer
// with the engine's UI, the adverts and the inspector.

#include <SDL.h>

#include <memory>

#include "app/render/RenderStats.h"
#include "engine/core/World.h"

namespace app::render {
class GlSceneRenderer;
}
namespace app::ui {
class UiLayer;
}

namespace app::window {

class FrameLayers {
public:
    // A GL 3.3 core context must be current, and stay so until this goes (the
    // world then has its null render backend back). Throws std::runtime_error
    // when GL cannot draw the scene.
    FrameLayers(engine::World& world, SDL_Window* window, SDL_GLContext context);
    ~FrameLayers();
    FrameLayers(const FrameLayers&) = delete;
    FrameLayers& operator=(const FrameLayers&) = delete;

    // True when the inspector or an advert took the event.
    bool ProcessEvent(const SDL_Event& event);
    void ToggleInspector();
    // Before World::Frame: clears and sets the viewport.
    void BeginFrame(int drawableWidth, int drawableHeight);
    // After World::Frame: the UI on top of the scene.
    void DrawUi(engine::World& world, int drawableWidth, int drawableHeight);
    render::RenderStats stats() const;

private:
    engine::World& world_;
    std::unique_ptr<render::GlSceneRenderer> renderer_;
    std::unique_ptr<ui::UiLayer> ui_;
};

}  // namespace app::window
