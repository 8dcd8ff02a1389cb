/*
 * Every colour change here is plain channel arithmetic that returns a new colour, so the helpers
 * chain freely and the palette constants stay untouched. Widget drawing reaches ImGui through
 * Pack, which clamps and packs into 32 bits; the inspector's style takes float colours through Vec
 * instead. Pressed is a fixed Shade, while Disabled mixes toward grey on its own.
 * ApplyInspectorStyle writes straight into the style it is given and leaves fields it does not
 * name as they were.
 */
#include "app/ui/Theme.h"

#include <algorithm>
#include <cmath>

namespace app::ui::theme {
namespace {

ImVec4 Vec(const engine::Color& c, float alpha = 1) {
    return {c.r, c.g, c.b, c.a * alpha};
}

}  // namespace

ImU32 Pack(const engine::Color& c) {
    return ImGui::ColorConvertFloat4ToU32({std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                                           std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)});
}

engine::Color WithAlpha(engine::Color color, float alphaScale) {
    color.a *= alphaScale;
    return color;
}

// Blends each channel linearly toward 1 or 0, with |amount| capped at 1 so the blend cannot
// overshoot. An amount of -0.28 multiplies each channel by 0.72, taking 0.949 to about 0.683; an
// amount of 0 changes nothing.
engine::Color Shade(const engine::Color& c, float amount) {
    const float target = amount > 0 ? 1.0f : 0.0f;
    const float t = std::min(std::abs(amount), 1.0f);
    return {c.r + (target - c.r) * t, c.g + (target - c.g) * t, c.b + (target - c.b) * t, c.a};
}

engine::Color Pressed(const engine::Color& c) {
    return Shade(c, -0.28f);
}

// Pulls the channels toward their weighted grey, then dims them. kAmber has a grey of about 0.74,
// so its red goes from 1 to (0.74 + 0.26 * 0.25) * 0.7, about 0.56, and its blue from 0.149 to
// about 0.41: a trace of the hue survives.
engine::Color Disabled(const engine::Color& c) {
    const float grey = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    constexpr float kKeep = 0.25f;  // of the hue
    constexpr float kDim = 0.7f;
    auto mix = [&](float channel) { return (grey + (channel - grey) * kKeep) * kDim; };
    return {mix(c.r), mix(c.g), mix(c.b), c.a * 0.6f};
}

void ApplyInspectorStyle(ImGuiStyle& style) {
    style.WindowRounding = 8;
    style.ChildRounding = 6;
    style.FrameRounding = 5;
    style.GrabRounding = 5;
    style.PopupRounding = 6;
    style.ScrollbarRounding = 6;
    style.TabRounding = 5;
    style.WindowBorderSize = 1;
    style.FrameBorderSize = 0;
    style.WindowPadding = {10, 10};
    style.FramePadding = {6, 4};
    style.ItemSpacing = {8, 5};

    ImVec4* c = style.Colors;
    // A step darker than the window, for surfaces that should look sunken: child panes, idle title
    // bars and scrollbar troughs.
    const engine::Color deep = Shade(kNavy, -0.2f);
    c[ImGuiCol_Text] = Vec(kInk);
    c[ImGuiCol_TextDisabled] = Vec(kSteel);
    c[ImGuiCol_WindowBg] = Vec(kNavy, 0.96f);
    c[ImGuiCol_ChildBg] = Vec(deep, 0.6f);
    c[ImGuiCol_PopupBg] = Vec(kNavy, 0.98f);
    c[ImGuiCol_Border] = Vec(kSteel, 0.5f);
    c[ImGuiCol_FrameBg] = Vec(kNavyRaised);
    c[ImGuiCol_FrameBgHovered] = Vec(Shade(kNavyRaised, 0.12f));
    c[ImGuiCol_FrameBgActive] = Vec(Shade(kNavyRaised, 0.2f));
    c[ImGuiCol_TitleBg] = Vec(deep);
    c[ImGuiCol_TitleBgActive] = Vec(Shade(kBlue, -0.45f));
    c[ImGuiCol_TitleBgCollapsed] = Vec(deep, 0.8f);
    c[ImGuiCol_ScrollbarBg] = Vec(deep, 0.5f);
    c[ImGuiCol_ScrollbarGrab] = Vec(kSteel, 0.7f);
    c[ImGuiCol_ScrollbarGrabHovered] = Vec(kSteelLight, 0.7f);
    c[ImGuiCol_ScrollbarGrabActive] = Vec(kAmber);
    c[ImGuiCol_CheckMark] = Vec(kAmber);
    c[ImGuiCol_SliderGrab] = Vec(kBlue);
    c[ImGuiCol_SliderGrabActive] = Vec(kAmber);
    c[ImGuiCol_Button] = Vec(Shade(kBlue, -0.25f));
    c[ImGuiCol_ButtonHovered] = Vec(kBlue);
    c[ImGuiCol_ButtonActive] = Vec(Shade(kBlue, -0.45f));
    c[ImGuiCol_Header] = Vec(kBlue, 0.45f);
    c[ImGuiCol_HeaderHovered] = Vec(kBlue, 0.65f);
    c[ImGuiCol_HeaderActive] = Vec(kBlue, 0.85f);
    c[ImGuiCol_Separator] = Vec(kSteel, 0.5f);
    c[ImGuiCol_ResizeGrip] = Vec(kSteel, 0.4f);
    c[ImGuiCol_ResizeGripHovered] = Vec(kAmber, 0.7f);
    c[ImGuiCol_ResizeGripActive] = Vec(kAmber);
    c[ImGuiCol_Tab] = Vec(kNavyRaised);
    c[ImGuiCol_TabHovered] = Vec(kBlue);
    c[ImGuiCol_TabActive] = Vec(Shade(kBlue, -0.25f));
    c[ImGuiCol_TextSelectedBg] = Vec(kBlue, 0.5f);
    c[ImGuiCol_NavHighlight] = Vec(kAmber);
}

}  // namespace app::ui::theme
