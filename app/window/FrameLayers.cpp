/*
 * Owns the scene renderer and the UI layer and passes the window's calls on to them. The world
 * draws through the renderer attached here, so a frame runs as BeginFrame, the world's own frame,
 * then DrawUi over the result.
 */
#include "app/window/FrameLayers.h"

#include "app/render/GlSceneRenderer.h"
#include "app/ui/UiLayer.h"

namespace app::window {

FrameLayers::FrameLayers(engine::World& world, SDL_Window* window, SDL_GLContext context)
    : world_(world),
      renderer_(std::make_unique<render::GlSceneRenderer>()),
      ui_(std::make_unique<ui::UiLayer>(window, context)) {
    renderer_->Attach(world);
}

// Defined here because the header only forward-declares the two layer types, and unique_ptr needs
// them complete to delete them. The UI layer goes first, then the renderer.
FrameLayers::~FrameLayers() = default;

bool FrameLayers::ProcessEvent(const SDL_Event& event) {
    // Each lies over the next: the inspector, the adverts, the game.
    return ui_->ProcessEvent(event) || ui_->ads().ProcessEvent(world_, event);
}

void FrameLayers::ToggleInspector() {
    ui_->ToggleInspector();
}

void FrameLayers::BeginFrame(int drawableWidth, int drawableHeight) {
    renderer_->BeginFrame(drawableWidth, drawableHeight);
}

void FrameLayers::DrawUi(engine::World& world, int drawableWidth, int drawableHeight) {
    ui_->Draw(world, drawableWidth, drawableHeight);
}

render::RenderStats FrameLayers::stats() const {
    return renderer_->stats();
}

}  // namespace app::window
