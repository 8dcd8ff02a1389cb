#pragma once
// Draws the engine's UI model into an ImGui draw list: every enabled canvas
// back to front (camera-space canvases under the overlays, as the model
// orders them), parents before children, with the canvas groups' alpha. An
// image is a coloured panel, an icon glyph for a sprite that names one, a
// picture made at run time (engine::SpriteImages), or a fill gauge; a text
// is laid out from its styled runs; widgets add their own
// parts. A widget that does not accept input is drawn greyed with everything
// under it, and the one held down by the pointer darker. The keyboard's or
// the gamepad's focus, when shown, gets an amber ring over everything, so it
// stays visible on any button colour. Allocates nothing
// once its scratch storage has grown to the UI's size.

#include <imgui.h>

#include <vector>

#include "app/ui/DrawSpace.h"
#include "app/ui/FontSet.h"
#include "app/ui/PressTracker.h"
#include "app/ui/SpriteTextures.h"
#include "app/ui/TextLayout.h"
#include "app/ui/WidgetPainter.h"
#include "engine/core/World.h"
#include "engine/ui/UiTraversal.h"

namespace engine {
class Image;
class Text;
struct SpritePixels;
}  // namespace engine

namespace app::ui {

class UiPainter {
public:
    explicit UiPainter(const FontSet& fonts) : fonts_(fonts) {}

    void Paint(engine::World& world, ImDrawList& list, const DrawSpace& space);

private:
    struct Frame {  // what a node passes down to its children
        const engine::Transform* transform;
        bool disabled;
    };

    void PaintNode(const engine::UiNode& node);
    void PaintImage(const engine::Image& image, const engine::UiNode& node, const WidgetLook& look);
    static const engine::SpritePixels* PixelsOf(const engine::Image& image);
    void PaintText(const engine::Text& text, const engine::UiNode& node, const WidgetLook& look);
    void PaintWidget(engine::Selectable& selectable, const Box& box, const WidgetLook& look);
    bool InheritsDisabled(const engine::GameObject& object);
    void PaintFocusRing();

    const FontSet& fonts_;
    PressTracker press_;
    SpriteTextures textures_;
    TextLayout layout_;
    std::vector<Frame> chain_;  // the ancestors of the node being drawn
    ImDrawList* list_ = nullptr;
    DrawSpace space_;
    const engine::GameObject* focused_ = nullptr;  // this frame's focus, if shown
    bool focusDrawn_ = false;
    Box focusBox_;
    float focusScale_ = 1;
};

}  // namespace app::ui
