/*
 * Locates the font files on construction, bakes them into an atlas at stepped scales and measures
 * text with the faces it baked. Bake must run before Pick, Width or Ascent, since the face
 * pointers are null until then. Width goes through the same Pick that drawing can use, so both can
 * agree on the face.
 */
#include "app/ui/FontSet.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"

namespace app::ui {
namespace {

// Latin-1 plus the dashes, quotes, bullet, ellipsis, euro sign, arrows, star
// and check marks that game texts use.
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x2013, 0x2026, 0x20AC, 0x20AC, 0x2190,
                                    0x2193, 0x2605, 0x2606, 0x2713, 0x2714, 0};

// "fonts/Sans.ttf" becomes "fonts/Sans-Bold.ttf".
std::string BoldBeside(const std::string& regular) {
    std::filesystem::path path(regular);
    return (path.parent_path() / (path.stem().string() + "-Bold" + path.extension().string())).string();
}

bool Readable(const std::string& path) {
    // With an error code a missing or forbidden path simply yields false instead of throwing.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

ImFont* AddFace(ImFontAtlas& atlas, const std::string& path, float pixels) {
    ImFontConfig config;
    config.SizePixels = pixels;
    config.OversampleH = pixels < 30 ? 2 : 1;
    config.OversampleV = 1;
    config.PixelSnapH = false;
    if (path.empty()) return atlas.AddFontDefault(&config);
    // The atlas keeps the pointer to the ranges until it is built, so they must be static, not
    // local.
    return atlas.AddFontFromFileTTF(path.c_str(), pixels, &config, kGlyphRanges);
}

}  // namespace

FontSet::FontSet(std::string regularPath) : regularPath_(std::move(regularPath)) {
    if (!Readable(regularPath_)) {
        error_ = "UI font '" + regularPath_ + "' cannot be read; texts use Dear ImGui's built-in font";
        regularPath_.clear();
    }
    boldPath_ = regularPath_.empty() ? std::string() : BoldBeside(regularPath_);
    if (!Readable(boldPath_)) boldPath_.clear();
    fakesBold_ = boldPath_.empty();
}

float FontSet::Step(float scale) {
    // Written as a negation so that NaN is caught along with zero and negative scales.
    if (!(scale > 0) || std::isinf(scale)) return 1;
    // Quarter steps: 1.3 becomes 1.25, and 3 is held at 2.
    return std::clamp(std::round(scale * 4) / 4, 0.5f, 2.0f);
}

bool FontSet::Bake(ImFontAtlas& atlas, float uiScale, float inspectorScale) {
    const float uiStep = Step(uiScale);
    const float inspectorStep = Step(inspectorScale);
    // Steps are at least 0.5, so the initial zeros never match and the first call always bakes.
    if (uiStep == bakedUiStep_ && inspectorStep == bakedInspectorStep_) return false;
    if (!error_.empty() && bakedUiStep_ == 0) engine::Debug::LogError(error_);
    // Frees the old faces: pointers taken from Pick or inspectorFont before this call are dead,
    // and the members are refilled below.
    atlas.Clear();
    // The first font is ImGui's default: the inspector's.
    inspector_ = AddFace(atlas, regularPath_, kInspectorSize * inspectorStep);
    for (size_t i = 0; i < kBaseSizes.size(); ++i) {
        regular_[i] = AddFace(atlas, regularPath_, kBaseSizes[i] * uiStep);
        // Without a bold face both arrays share the regular pointers, so Pick needs no special
        // case.
        bold_[i] = fakesBold_ ? regular_[i] : AddFace(atlas, boldPath_, kBaseSizes[i] * uiStep);
    }
    atlas.Build();
    bakedUiStep_ = uiStep;
    bakedInspectorStep_ = inspectorStep;
    return true;
}

ImFont* FontSet::Pick(float pixelSize, bool bold) const {
    const auto& faces = bold ? bold_ : regular_;
    // A little downscaling is sharper than any upscaling.
    for (ImFont* face : faces)
        if (face->FontSize >= pixelSize * 0.95f) return face;
    // Text larger than the largest face is scaled up from it. At step 1, size 25 still takes the
    // 24 face, as 24 is above 23.75.
    return faces.back();
}

float FontSet::Width(std::string_view text, float pixelSize, bool bold) const {
    const ImFont* font = Pick(pixelSize, bold);
    // The end is passed explicitly because a string_view need not end in a zero.
    return font->CalcTextSizeA(pixelSize, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
}

float FontSet::Ascent(float pixelSize) const {
    const ImFont* font = Pick(pixelSize, false);
    return font->Ascent * pixelSize / font->FontSize;
}

}  // namespace app::ui
