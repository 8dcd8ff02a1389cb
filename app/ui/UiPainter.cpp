/*
 * Each frame this walks the UI tree once and turns its nodes into draw commands. Paint refreshes
 * the press state and looks up the focus, then PaintNode works out a node's look from its
 * ancestors, canvas group and widget state, and draws panel or image, text and widget parts in
 * that order. The focus ring waits until the walk is over. The list, the draw space and the
 * ancestor chain are members shared by the helpers, which therefore work only while Paint is
 * running.
 */
#include "app/ui/UiPainter.h"

#include "app/ui/Shapes.h"
#include "app/ui/SpriteGlyphs.h"
#include "app/ui/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteImages.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace app::ui {
namespace {

// Below this an alpha rounds to 0 in eight bits: 255 / 512 is about 0.498, just short of the half
// that would round up to 1. Drawing such a thing would add vertices and show nothing.
constexpr float kInvisible = 1.0f / 512;

// Returns the first Selectable not waiting for destruction, or null. One that is merely switched
// off is still returned, so that PaintNode can grey it.
engine::Selectable* SelectableOn(const engine::GameObject& object) {
    for (const auto& component : object.components())
        if (!component->IsDestroyPending())
            if (auto* selectable = dynamic_cast<engine::Selectable*>(component.get())) return selectable;
    return nullptr;
}

}  // namespace

void UiPainter::Paint(engine::World& world, ImDrawList& list, const DrawSpace& space) {
    auto* ui = world.GetSystem<engine::UiSystem>();
    if (!ui) return;
    // Must come before the walk, since PaintNode asks press_ about each widget it finds.
    press_.Update(world);
    list_ = &list;
    space_ = space;
    // The entries point at transforms met in the previous walk, so none may carry over. Clearing
    // keeps the vector's capacity.
    chain_.clear();
    const auto* events = world.GetSystem<engine::EventSystem>();
    focused_ = events && events->focusVisible() ? events->selected() : nullptr;
    focusDrawn_ = false;
    engine::VisitUi(*ui, engine::UiOrder::BackToFront, [this](const engine::UiNode& node) {
        PaintNode(node);
        return false;
    });
    PaintFocusRing();
    list_ = nullptr;
}

// Pops the chain back to the node's parent and reads its flag. With root, A and A's child on the
// chain, reaching A's sibling B pops two entries and leaves root on top. If the parent was not
// visited, or there is none, the chain empties and nothing is inherited. The popping means this
// has to run before the node itself is pushed.
bool UiPainter::InheritsDisabled(const engine::GameObject& object) {
    // The walk is depth first, parents first: the parent, if drawn, is on the chain.
    const engine::Transform* parent = object.transform().parent();
    while (!chain_.empty() && chain_.back().transform != parent) chain_.pop_back();
    return !chain_.empty() && chain_.back().disabled;
}

void UiPainter::PaintNode(const engine::UiNode& node) {
    WidgetLook look;
    look.disabled = InheritsDisabled(node.object);
    engine::Selectable* selectable = SelectableOn(node.object);
    if (selectable) {
        // Any one of the three turns input off: the component, its own flag, or a canvas group
        // above it.
        const bool interactable = selectable->enabled() && selectable->interactable() && node.group.interactable;
        look.disabled = look.disabled || !interactable;
        look.pressed = !look.disabled && press_.IsPressed(*selectable);
    }
    // Pushed before the alpha test below can return. Otherwise the children of a fully faded node
    // would not find their parent, would empty the chain and lose a disabled state set further up.
    chain_.push_back({&node.object.transform(), look.disabled});

    look.alpha = node.group.alpha;
    // From reference units to ImGui points: at 2 pixels per reference unit and 0.5 points per
    // pixel, the scale is 1.
    look.scale = node.scale * space_.pointsPerPixel;
    // Leaving here also skips the focus record, so a faded-out widget gets no ring.
    if (look.alpha < kInvisible) return;
    const Box box = space_.ToBox(node.rect);
    // A switched-off graphic counts as absent, so a button whose image is disabled falls back to
    // the standard button panel.
    const engine::Graphic* graphic = node.graphic && node.graphic->enabled() ? node.graphic : nullptr;
    const auto* image = dynamic_cast<const engine::Image*>(graphic);
    // A button without an image of its own still looks like a button.
    if (selectable && !image && dynamic_cast<engine::Button*>(selectable)) PaintButtonPanel(*list_, box, look);
    if (image) PaintImage(*image, node, look);
    if (const auto* text = dynamic_cast<const engine::Text*>(graphic)) {
        WidgetLook textLook = look;
        textLook.pressed = false;  // only the widget's own panel darkens
        PaintText(*text, node, textLook);
    }
    if (selectable) PaintWidget(*selectable, box, look);
    if (&node.object == focused_) {
        focusDrawn_ = true;
        focusBox_ = box;
        focusScale_ = look.scale;
    }
}

void UiPainter::PaintFocusRing() {
    if (!focusDrawn_) return;
    // The ring's centre line runs 4 units outside the widget, and the corner radius grows by the
    // same 4 to stay concentric with it. The dark stroke is 7 units wide against the amber's 4,
    // leaving about 1.5 showing on either side.
    const float gap = 4 * focusScale_;
    const float width = 4 * focusScale_;
    const ImVec2 min{focusBox_.min.x - gap, focusBox_.min.y - gap};
    const ImVec2 max{focusBox_.max.x + gap, focusBox_.max.y + gap};
    const float rounding = (theme::kCornerRadius + 4) * focusScale_;
    // A dark outline under the amber ring keeps it apart from amber buttons.
    list_->AddRect(min, max, theme::Pack({0, 0, 0, 0.7f}), rounding, 0, width + 3 * focusScale_);
    list_->AddRect(min, max, theme::Pack(theme::kAmber), rounding, 0, width);
}

// A picture made at run time, when the image's sprite names one.
const engine::SpritePixels* UiPainter::PixelsOf(const engine::Image& image) {
    if (image.sprite().empty()) return nullptr;
    const auto* pictures = image.world().GetSystem<engine::SpriteImages>();
    return pictures ? pictures->Find(image.sprite()) : nullptr;
}

// The first match wins: a fill gauge, which ignores the sprite, then a run-time picture, then an
// icon glyph, then a plain panel.
void UiPainter::PaintImage(const engine::Image& image, const engine::UiNode& node, const WidgetLook& look) {
    const engine::Color color = look.Tone(image.color());
    // Tested again after toning, because the image's own alpha, multiplied by the group's, can
    // vanish even when the group's alone does not.
    if (color.a < kInvisible) return;
    const Box box = space_.ToBox(node.rect);
    if (image.type() == engine::ImageType::Filled) {
        FillFan(*list_, ComputeFill(image.fillMethod(), image.fillOrigin(), image.fillClockwise(), image.fillAmount()),
                box, theme::Pack(color));
        return;
    }
    const std::string& sprite = image.sprite();
    if (const engine::SpritePixels* pixels = PixelsOf(image)) {
        list_->AddImageRounded(textures_.For(sprite, *pixels), box.min, box.max, {0, 0}, {1, 1}, theme::Pack(color),
                               theme::kCornerRadius * look.scale);
        return;
    }
    if (const Glyph glyph = sprite.empty() ? Glyph::None : GlyphForSprite(sprite); glyph != Glyph::None) {
        DrawGlyph(*list_, glyph, box, color);
        return;
    }
    // Backdrops and bars that span the screen keep square corners.
    const bool spansScreen =
        node.rect.width >= space_.drawableWidth - 0.5f || node.rect.height >= space_.drawableHeight - 0.5f;
    // Spanning either dimension is enough, and the half pixel of slack lets a width of 1919.6
    // count as filling 1920.
    const float rounding = spansScreen ? 0 : theme::kCornerRadius * look.scale;
    // A sprite name that matched neither a picture nor a glyph gets a gradient, while an image
    // with no sprite stays flat.
    if (sprite.empty())
        list_->AddRectFilled(box.min, box.max, theme::Pack(color), rounding);
    else
        FillGradientPanel(*list_, box, color, rounding);
}

void UiPainter::PaintText(const engine::Text& text, const engine::UiNode& node, const WidgetLook& look) {
    const auto& runs = text.runs();
    if (runs.empty()) return;
    // Layout works in drawable pixels and the results are scaled to points below. The pieces live
    // in layout_ and are replaced by the next text, so they are used up here.
    layout_.Layout(runs, node.scale, node.rect.width, node.rect.height, text.alignment(), fonts_);
    // Node rects have y pointing up, so yMax is the top edge, from which the layout measures
    // downward.
    const ImVec2 origin = space_.ToPoint({node.rect.xMin(), node.rect.yMax()});
    const float ppp = space_.pointsPerPixel;
    for (const PlacedPiece& piece : layout_.pieces()) {
        const engine::TextRun& run = runs[piece.run];
        const engine::Color color = look.Tone(run.color);
        if (color.a < kInvisible) continue;
        // The face is picked by pixel size but drawn at a size in points: 30 pixels at 0.5 points
        // per pixel is drawn at 15.
        const ImFont* font = fonts_.Pick(piece.pixelSize, run.bold);
        const ImVec2 pen{origin.x + piece.x * ppp, origin.y + piece.y * ppp};
        const char* begin = run.text.data() + piece.begin;
        const char* end = run.text.data() + piece.end;
        const ImU32 packed = theme::Pack(color);
        list_->AddText(font, piece.pixelSize * ppp, pen, packed, begin, end);
        // Without a real bold face, the piece is drawn a second time one drawable pixel to the
        // right to thicken its strokes.
        if (run.bold && fonts_.fakesBold())
            list_->AddText(font, piece.pixelSize * ppp, {pen.x + ppp, pen.y}, packed, begin, end);
    }
}

// A Selectable of another kind, such as a plain button, matches nothing and adds no parts.
void UiPainter::PaintWidget(engine::Selectable& selectable, const Box& box, const WidgetLook& look) {
    if (auto* slider = dynamic_cast<engine::Slider*>(&selectable)) return PaintSlider(*list_, box, *slider, look);
    if (auto* toggle = dynamic_cast<engine::Toggle*>(&selectable)) return PaintToggle(*list_, box, *toggle, look);
    if (auto* field = dynamic_cast<engine::InputField*>(&selectable))
        return PaintInputField(*list_, box, *field, look, fonts_, space_.pointsPerPixel);
}

}  // namespace app::ui
