#pragma once
// What the window draws over the scene: the engine's UI model, the ad
// networks' adverts over it and, when shown, the inspector on top, all with
// Dear ImGui (its SDL2 and OpenGL 3 backends) in a context of its own. Built
// and destroyed while the window's GL 3.3 core context is current; writes no
// imgui.ini.
//
// Each frame the window passes every SDL event through ProcessEvent first
// (the inspector, when shown, may keep it), then through ads() (a full-screen
// advert keeps them all), then, after World::Frame, calls Draw with the
// drawable's size in pixels.

#include <SDL.h>

#include <memory>

#include "app/ui/AdOverlay.h"
#include "app/ui/FontSet.h"
#include "app/ui/Inspector.h"
#include "app/ui/UiPainter.h"
#include "engine/core/World.h"

struct ImGuiContext;

namespace app::ui {

class UiLayer {
public:
    UiLayer(SDL_Window* window, void* glContext);
    ~UiLayer();
    UiLayer(const UiLayer&) = delete;
    UiLayer& operator=(const UiLayer&) = delete;

    // True when the inspector took the event, so the game should not see it.
    bool ProcessEvent(const SDL_Event& event);
    void Draw(engine::World& world, int drawableWidth, int drawableHeight);

    void ToggleInspector();
    bool inspectorVisible() const { return inspectorVisible_; }
    Inspector& inspector() { return inspector_; }
    AdOverlay& ads() { return ads_; }

private:
    struct ContextDeleter {
        void operator()(ImGuiContext* context) const;
    };
    // Bakes the fonts again when the UI's scale or the screen's density moved.
    void FitFonts(engine::World& world, float pixelsPerPoint);

    SDL_Window* window_;
    std::unique_ptr<ImGuiContext, ContextDeleter> context_;
    FontSet fonts_;
    UiPainter painter_{fonts_};
    AdOverlay ads_;
    Inspector inspector_;
    bool inspectorVisible_ = false;
};

}  // namespace app::ui
