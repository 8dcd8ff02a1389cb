#pragma once
// DejaVu Sans, regular and bold, baked into an ImGui font atlas at a few
// sizes for the UI's scale, and a small face for the inspector. Texts pick the
// smallest baked size at least as large as they are drawn and scale it down,
// so they stay sharp at every fontSize. The atlas is baked again only when
// the scale moves to another step.
//
// Without the bold face, bold is drawn twice a pixel apart (fakesBold); without
// the regular one, ImGui's built-in font stands in and error() says why.

#include <imgui.h>

#include <array>
#include <string>

#include "app/ui/TextLayout.h"

namespace app::ui {

class FontSet final : public TextMeasure {
public:
    static constexpr std::array<float, 5> kBaseSizes{16, 24, 36, 54, 80};  // pixels at scale 1
    static constexpr float kInspectorSize = 15;

    // `regularPath`: the regular face's file; the bold face is looked for beside
    // it with "-Bold" before the extension.
    explicit FontSet(std::string regularPath);

    // Bakes for UI drawn at `uiScale` pixels per reference pixel and an
    // inspector at `inspectorScale` pixels per point. Returns true when it
    // baked (the atlas's texture must then be made again).
    bool Bake(ImFontAtlas& atlas, float uiScale, float inspectorScale);

    // Never null once baked.
    ImFont* Pick(float pixelSize, bool bold) const;
    ImFont* inspectorFont() const { return inspector_; }
    bool fakesBold() const { return fakesBold_; }
    const std::string& error() const { return error_; }

    // Scales are baked in steps, so a window resized by a few pixels keeps its atlas.
    static float Step(float scale);

    float Width(std::string_view text, float pixelSize, bool bold) const override;
    float Ascent(float pixelSize) const override;
    float LineHeight(float pixelSize) const override { return pixelSize; }

private:
    std::string regularPath_;
    std::string boldPath_;
    std::string error_;
    bool fakesBold_ = false;
    float bakedUiStep_ = 0;
    float bakedInspectorStep_ = 0;
    std::array<ImFont*, kBaseSizes.size()> regular_{};
    std::array<ImFont*, kBaseSizes.size()> bold_{};
    ImFont* inspector_ = nullptr;
};

}  // namespace app::ui
