/*
 * Shows a smoothed frame time, the rate derived from it and the fixed step in an overlay built
 * from code. Start creates the canvas and its label under this object, Update smooths the time,
 * and LateUpdate then writes the text from that same frame's value. The label is hidden and shown
 * along with the component.
 */
#include "game/effects/fpsDisplay.h"

#include <cstdio>
#include <cstdlib>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

PATROL_REFLECT(fpsDisplay) {
    type.field("deltaTime", &fpsDisplay::deltaTime);
}

namespace {

// The overlay is laid out on the canvas's reference screen height.
constexpr float kReferenceHeight = 720;
constexpr int kTopOverlay = 100;

// The fixed step as C# prints a float: the shortest text that reads back.
std::string ShortFloat(float value) {
    char text[32];
    // Nine significant digits are enough to bring back any finite float; 0.02f already stops at
    // one, as "0.02".
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

}  // namespace

std::string fpsDisplay::Readout(float smoothedFrameTime, float fixedStep) {
    char text[96];
    const double ms = static_cast<double>(smoothedFrameTime) * 1000.0;
    // The guard avoids dividing by zero before any time is measured; 0.02 s reads as 20.0 ms and
    // 50 fps.
    const double fps = smoothedFrameTime > 0 ? 1.0 / static_cast<double>(smoothedFrameTime) : 0.0;
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)  ", ms, fps);
    return text + ShortFloat(fixedStep);
}

void fpsDisplay::Start() {
    engine::World& w = world();
    engine::RectTransform& root = engine::CreateUiObject(w, "FrameTimeOverlay", &transform());
    root.SetAnchors({0, 0}, {1, 1});
    root.SetSizeDelta({0, 0});
    root.gameObject().AddComponent<engine::Canvas>()->SetSortingOrder(kTopOverlay);
    engine::RectTransform& rect = engine::CreateUiObject(w, "Readout", &root.transform());
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({0, -250});
    rect.SetSizeDelta({0, kReferenceHeight * 0.02f});
    auto* text = rect.gameObject().AddComponent<engine::Text>();
    text->SetFontSize(static_cast<int>(kReferenceHeight * 0.04f));
    text->SetColor(engine::Color::White());
    text->SetAlignment(engine::TextAlignment::UpperLeft);
    // Keeps the readout from catching pointer input meant for what lies beneath.
    text->SetRaycastTarget(false);
    label_ = text;
}

void fpsDisplay::Update() {
    // Each frame closes a tenth of the gap: from 0, steady 0.02 s frames give 0.002, then 0.0038.
    // Unscaled time keeps slow motion out of the reading.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
}

void fpsDisplay::LateUpdate() {
    if (label_) label_->SetText(Readout(deltaTime, engine::Time::fixedDeltaTime()));
}

void fpsDisplay::OnEnable() {
    // The label is still empty if enabling comes before Start.
    if (label_) label_->gameObject().SetActive(true);
}

void fpsDisplay::OnDisable() {
    if (label_) label_->gameObject().SetActive(false);
}
