/*
 * Turns a Place into live UI objects, in layers: the rect helper applies the layout, the panel,
 * text and icon helpers add one component to such a rect, and buttons, modals and gauges are
 * composed from those. Panels keep their image's raycast setting, while texts and icons switch it
 * off so that presses pass through them. The binding helpers at the end attach click behaviour to
 * a finished button.
 */
#include "content/ui/UiBuilders.h"

#include "engine/ui/BoundCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPanel.h"

namespace content::ui {

// The anchor doubles as the pivot, so offsets run from the matching corner or edge. For example,
// At({1, 1}, {-10, -10}, {100, 50}) keeps the box's top-right corner 10 left of and 10 below the
// parent's.
Place At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
    return {anchor, anchor, position, size, anchor};
}

// Size is added to the stretched anchor box, so the inset is taken off twice, once per side:
// Fill(4) in a 200×60 parent gives 192×52.
Place Fill(float inset) {
    return {{0, 0}, {1, 1}, {0, 0}, {-2 * inset, -2 * inset}, {0.5f, 0.5f}};
}

// Both anchors lie on the top edge, so the anchor box has no height and `height` is the full
// height; the top pivot makes the band hang downwards.
Place TopBand(float height) {
    return {{0, 1}, {1, 1}, {0, 0}, {0, height}, {0.5f, 1}};
}

engine::RectTransform& MakeRect(engine::World& world, std::string name, engine::Transform& parent, const Place& place) {
    engine::RectTransform& rect = engine::CreateUiObject(world, std::move(name), &parent);
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetAnchoredPosition(place.position);
    rect.SetSizeDelta(place.size);
    return rect;
}

engine::Canvas& MakeCanvas(engine::World& world, std::string name, int sortingOrder) {
    engine::RectTransform& rect = engine::CreateUiObject(world, std::move(name));
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& canvas = *rect.gameObject().AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

engine::GameObject& MakePanel(engine::World& world, std::string name, engine::Transform& parent, const Place& place,
                              const engine::Color& color) {
    engine::RectTransform& rect = MakeRect(world, std::move(name), parent, place);
    rect.gameObject().AddComponent<engine::Image>()->SetColor(color);
    return rect.gameObject();
}

engine::Text& MakeText(engine::World& world, std::string name, engine::Transform& parent, const Place& place,
                       std::string text, int fontSize, const engine::Color& color, engine::TextAlignment alignment) {
    auto& label = *MakeRect(world, std::move(name), parent, place).gameObject().AddComponent<engine::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    // Lets a press on a button's label reach the button beneath.
    label.SetRaycastTarget(false);
    return label;
}

engine::Image& MakeIcon(engine::World& world, std::string name, engine::Transform& parent, const Place& place,
                        std::string sprite, const engine::Color& color) {
    auto& image = *MakeRect(world, std::move(name), parent, place).gameObject().AddComponent<engine::Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

engine::Button& MakeButton(engine::World& world, std::string name, engine::Transform& parent, const Place& place,
                           std::string label, const engine::Color& color, int fontSize) {
    engine::GameObject& go = MakePanel(world, std::move(name), parent, place, color);
    go.GetComponent<engine::Image>()->SetSprite("button");  // drawn as a raised panel
    auto& button = *go.AddComponent<engine::Button>();
    // An empty label creates no "Label" child, so code that looks for one must allow for its
    // absence.
    if (!label.empty()) MakeText(world, "Label", go.transform(), Fill(4), std::move(label), fontSize, palette::kInk);
    return button;
}

engine::Transform& MakeModal(engine::World& world, std::string name, engine::Transform& parent, engine::Vector2 size,
                             std::string title) {
    engine::GameObject& shade = MakePanel(world, std::move(name), parent, Fill(), palette::kShade);
    // A modal: the keyboard's focus stays in it and nothing behind takes presses.
    shade.AddComponent<engine::UiPanel>();
    // The shade starts hidden. Callers receive the window, so to show the dialog they must
    // activate the window's parent, not the window itself.
    shade.SetActive(false);
    engine::GameObject& window =
        MakePanel(world, "Window", shade.transform(), At({0.5f, 0.5f}, {0, 0}, size), palette::kPanelRaised);
    window.GetComponent<engine::Image>()->SetSprite("panel");
    // Hangs from the window's top centre, covering 18 to 74 units below the edge; taking 80 off
    // the width leaves 40 free on each side.
    MakeText(world, "Title", window.transform(), At({0.5f, 1}, {0, -18}, {size.x - 80, 56}), std::move(title), 38,
             palette::kAccent);
    return window.transform();
}

engine::Image& MakeFillBar(engine::World& world, std::string name, engine::Transform& parent, const Place& place,
                           const engine::Color& color, float amount) {
    engine::GameObject& track = MakePanel(world, std::move(name), parent, place, {0, 0, 0, 0.45f});
    track.GetComponent<engine::Image>()->SetRaycastTarget(false);
    // The inset of 2 leaves a rim of the dark track visible around a full bar.
    engine::Image& fill = MakeIcon(world, "Fill", track.transform(), Fill(2), "", color);
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillOrigin(engine::FillOrigin::Left);
    fill.SetFillAmount(amount);
    return fill;
}

void BindCall(engine::Button& button, engine::GameObject& target, std::string component, std::string operation,
              std::optional<engine::Value> argument) {
    button.onClick.AddBoundCall({&target, std::move(component), std::move(operation), std::move(argument)});
}

void BindSetActive(engine::Button& button, engine::GameObject& target, bool active) {
    // The component and operation are looked up by name on a click, so a misspelling here would
    // not show at compile time.
    BindCall(button, target, "GameObject", "SetActive", engine::Value(active));
}

// The callable runs at click time, so whatever it captures by reference must still exist then.
void BindAction(engine::Button& button, std::function<void()> action) {
    button.onClick.AddListener(std::move(action));
}

}  // namespace content::ui
