#include "app/ui/UiLayer.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>

#include "app/ui/EventRouting.h"
#include "app/ui/Theme.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace app::ui {
namespace {

// Makes the layer's ImGui context current for a scope, then puts back whichever was.
class CurrentContext {
public:
    explicit CurrentContext(ImGuiContext* context) : previous_(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(context);
    }
    ~CurrentContext() { ImGui::SetCurrentContext(previous_); }
    CurrentContext(const CurrentContext&) = delete;
    CurrentContext& operator=(const CurrentContext&) = delete;

private:
    ImGuiContext* previous_;
};

// Pixels per reference pixel of the largest root canvas; 1 without a UI.
float UiScale(engine::World& world) {
    auto* ui = world.GetSystem<engine::UiSystem>();
    if (!ui) return 1;
    float scale = 0;
    for (engine::Canvas* canvas : ui->RootCanvasesBackToFront())
        scale = std::max(scale, canvas->ScaleFor(ui->screenSize()));
    return scale > 0 ? scale : 1;
}

}  // namespace

void UiLayer::ContextDeleter::operator()(ImGuiContext* context) const {
    ImGui::DestroyContext(context);
}

UiLayer::UiLayer(SDL_Window* window, void* glContext)
    : window_(window), context_(ImGui::CreateContext()), fonts_(PATROL_FONT) {
    CurrentContext current(context_.get());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Hidden, the inspector leaves the game's cursor alone.
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    theme::ApplyInspectorStyle(ImGui::GetStyle());
    // The fonts are baked by the first Draw, for the scale the UI then has: a
    // bake here, at a guessed scale, would be thrown away there.
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext))
        engine::Debug::LogError("UI layer: Dear ImGui's SDL2 backend did not start");
    if (!ImGui_ImplOpenGL3_Init("#version 330 core") || !ImGui_ImplOpenGL3_CreateDeviceObjects())
        engine::Debug::LogError("UI layer: Dear ImGui's OpenGL 3 backend did not start");
}

UiLayer::~UiLayer() {
    CurrentContext current(context_.get());
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
}

bool UiLayer::ProcessEvent(const SDL_Event& event) {
    if (!inspectorVisible_) return false;
    CurrentContext current(context_.get());
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    return InspectorTakes(event, io.WantCaptureMouse, io.WantCaptureKeyboard);
}

void UiLayer::ToggleInspector() {
    inspectorVisible_ = !inspectorVisible_;
    CurrentContext current(context_.get());
    ImGuiIO& io = ImGui::GetIO();
    if (inspectorVisible_) {
        io.ConfigFlags &= ~ImGuiConfigFlags_NoMouseCursorChange;
        return;
    }
    // Hidden, ImGui hears nothing more: keys held now would stay held, and a
    // text cursor it chose would stay on the game.
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    io.ClearInputKeys();
    io.ClearInputCharacters();
    SDL_SetCursor(SDL_GetDefaultCursor());
}

void UiLayer::FitFonts(engine::World& world, float pixelsPerPoint) {
    ImGuiIO& io = ImGui::GetIO();
    if (!fonts_.Bake(*io.Fonts, UiScale(world), pixelsPerPoint)) return;
    io.FontDefault = fonts_.inspectorFont();
    // The inspector's face is baked in pixels; ImGui lays it out in points.
    io.FontGlobalScale = 1 / FontSet::Step(pixelsPerPoint);
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

void UiLayer::Draw(engine::World& world, int drawableWidth, int drawableHeight) {
    if (drawableWidth <= 0 || drawableHeight <= 0) return;
    CurrentContext current(context_.get());
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const float pixelsPerPoint =
        windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1;
    FitFonts(world, pixelsPerPoint);

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    const DrawSpace space{static_cast<float>(drawableWidth), static_cast<float>(drawableHeight), 1 / pixelsPerPoint};
    painter_.Paint(world, *ImGui::GetBackgroundDrawList(), space);
    ads_.Update(world, space);
    ads_.Paint(*ImGui::GetBackgroundDrawList(), fonts_);
    if (inspectorVisible_) inspector_.Draw(world);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace app::ui
