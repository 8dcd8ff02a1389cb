#pragma once
// The look of everything the UI layer draws: a dark navy and steel police
// palette with a blue and an amber accent, rounded corners, and the colour
// changes that mark a pressed or a disabled widget. The inspector's ImGui
// style uses the same palette.

#include <imgui.h>

#include "engine/core/Math.h"

namespace app::ui::theme {

inline constexpr engine::Color kNavy{0.047f, 0.078f, 0.141f, 1};
inline constexpr engine::Color kNavyRaised{0.086f, 0.133f, 0.224f, 1};
inline constexpr engine::Color kSteel{0.369f, 0.435f, 0.533f, 1};
inline constexpr engine::Color kSteelLight{0.694f, 0.753f, 0.831f, 1};
inline constexpr engine::Color kBlue{0.149f, 0.455f, 0.949f, 1};
inline constexpr engine::Color kAmber{1.0f, 0.722f, 0.149f, 1};
inline constexpr engine::Color kRed{0.902f, 0.235f, 0.235f, 1};
inline constexpr engine::Color kInk{0.937f, 0.957f, 0.984f, 1};

// Corner radius of panels and widgets, in reference pixels.
inline constexpr float kCornerRadius = 8;

ImU32 Pack(const engine::Color& color);
engine::Color WithAlpha(engine::Color color, float alphaScale);
// Moves the colour toward white (amount > 0) or black (amount < 0), keeping alpha.
engine::Color Shade(const engine::Color& color, float amount);
// Held down: darker.
engine::Color Pressed(const engine::Color& color);
// Not interactable: mostly grey, darker and fainter.
engine::Color Disabled(const engine::Color& color);

void ApplyInspectorStyle(ImGuiStyle& style);

}  // namespace app::ui::theme
