#pragma once
// Small helpers for building screen UI in scene builders: a canvas, a panel,
// a text, an icon and a button with a label whose click runs a registered
// operation (a bound call, as a scene would bind it) or a C++ callable.
//
// Places are given by anchors in the parent's rect (0,0 bottom-left, 1,1
// top-right) plus an offset and a size in reference pixels (1280×720). Anchor
// to the edge or corner an element belongs to, so other screen shapes keep
// it there; the canvas scales everything with the screen (×1.5 at 1920×1080).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

namespace content::ui {

struct Place {
    engine::Vector2 anchorMin{0.5f};
    engine::Vector2 anchorMax{0.5f};
    engine::Vector2 position{0};  // of the pivot from the anchor point
    engine::Vector2 size{100};    // added to the anchor box's size
    engine::Vector2 pivot{0.5f};
};

// A box of `size` whose `anchor` point sits at `anchor` of the parent, moved by `position`.
Place At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
// The parent's whole rect, less `inset` reference pixels on every side.
Place Fill(float inset = 0);
// A band across the parent's width at the top (height `height`).
Place TopBand(float height);

// The menu palette: dark navy panels, blue buttons, amber highlights.
namespace palette {
inline constexpr engine::Color kPanel{0.047f, 0.078f, 0.141f, 0.92f};
inline constexpr engine::Color kPanelRaised{0.086f, 0.133f, 0.224f, 1};  // opaque: dialogs stack
inline constexpr engine::Color kButton{0.149f, 0.455f, 0.949f, 1};
inline constexpr engine::Color kQuiet{0.369f, 0.435f, 0.533f, 1};
inline constexpr engine::Color kAccent{1.0f, 0.722f, 0.149f, 1};
inline constexpr engine::Color kDanger{0.902f, 0.235f, 0.235f, 1};
inline constexpr engine::Color kGo{0.18f, 0.65f, 0.32f, 1};
inline constexpr engine::Color kInk{0.937f, 0.957f, 0.984f, 1};
inline constexpr engine::Color kShade{0, 0, 0, 0.6f};
}  // namespace palette

inline constexpr int kLabelSize = 26;

engine::RectTransform& MakeRect(engine::World& world, std::string name, engine::Transform& parent, const Place& place);
// A root canvas (1280×720 reference, scaled with the screen); `sortingOrder`
// orders it among the other canvases.
engine::Canvas& MakeCanvas(engine::World& world, std::string name, int sortingOrder = 0);
// A coloured rectangle that takes presses, so what is under it does not react.
engine::GameObject& MakePanel(engine::World& world, std::string name, engine::Transform& parent, const Place& place,
                              const engine::Color& color);
engine::Text& MakeText(engine::World& world, std::string name, engine::Transform& parent, const Place& place,
                       std::string text, int fontSize, const engine::Color& color,
                       engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
// An image showing `sprite` (the window draws known names such as "lock",
// "coin", "check", "settings" as glyphs); it does not take presses.
engine::Image& MakeIcon(engine::World& world, std::string name, engine::Transform& parent, const Place& place,
                        std::string sprite, const engine::Color& color);

// A hidden full-screen shade named `name` under `parent` holding a centred
// "Window" of `size` titled `title`; returns the window. The shade is a modal
// engine::UiPanel: set its cancelButton to the window's back or close button.
engine::Transform& MakeModal(engine::World& world, std::string name, engine::Transform& parent, engine::Vector2 size,
                             std::string title);

// A button (a raised panel, sprite "button") with a centred label child
// "Label". Bind its click afterwards.
engine::Button& MakeButton(engine::World& world, std::string name, engine::Transform& parent, const Place& place,
                           std::string label, const engine::Color& color, int fontSize = kLabelSize);

// A gauge: a dark track of `place` whose first child "Fill" is an image
// filled from the left, by `color`, to `amount` (0..1); returns the fill.
engine::Image& MakeFillBar(engine::World& world, std::string name, engine::Transform& parent, const Place& place,
                           const engine::Color& color, float amount = 0);

// Clicking runs `operation` of the `component` type on `target`'s object, with
// `argument` when given: resolved by name at each click, as a scene binds it.
void BindCall(engine::Button& button, engine::GameObject& target, std::string component, std::string operation,
              std::optional<engine::Value> argument = std::nullopt);
// Clicking shows (or hides) `target`, as a scene binds GameObject.SetActive.
void BindSetActive(engine::Button& button, engine::GameObject& target, bool active);
// Clicking runs `action`.
void BindAction(engine::Button& button, std::function<void()> action);

}  // namespace content::ui
