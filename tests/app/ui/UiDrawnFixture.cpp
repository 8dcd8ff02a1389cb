/*
 * Gives a drawing test its window, its UI layer and short helpers that build the scene, then
 * paints frames that can be read back. The helpers stack: a button is an image with one more
 * component, and an image is a rect with one more. A test builds its objects first and then calls
 * DrawFrame, which steps the world before it paints.
 */
#include "UiDrawnFixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/ui/UiSystem.h"

namespace ui_test {

void UiDrawn::SetUp() {
    std::string whyNot;
    window = GlTestWindow::Open(kWidth, kHeight, whyNot);
    // The skip returns from SetUp at once, so `layer` stays null; TearDown still runs, and
    // resetting two empty pointers does nothing.
    if (!window) GTEST_SKIP() << "no GL window here (" << whyNot << "); UiUnderXvfb runs this under a virtual display";
    engine::UiSystem::Of(tw.world()).SetScreenSize({kWidth, kHeight});
    layer = std::make_unique<app::ui::UiLayer>(window->sdl(), window->context());
}

void UiDrawn::TearDown() {
    layer.reset();  // while its GL context is still there
    window.reset();
}

engine::Transform& UiDrawn::AddCanvas(const std::string& name, engine::RenderMode mode, int sortingOrder) {
    engine::RectTransform& rect = engine::CreateUiObject(tw.world(), name);
    auto* canvas = rect.gameObject().AddComponent<engine::Canvas>();
    canvas->SetRenderMode(mode);
    canvas->SetSortingOrder(sortingOrder);
    canvas->SetScaleMode(engine::CanvasScaleMode::ConstantPixelSize);
    return rect.transform();
}

engine::RectTransform& UiDrawn::AddRect(const std::string& name, engine::Transform& parent,
                                        const engine::ScreenRect& r) {
    engine::RectTransform& rect = engine::CreateUiObject(tw.world(), name, &parent);
    // With both anchors and the pivot in the bottom-left corner, the anchored position is the
    // rect's own corner and the size delta is its full size.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({r.x, r.y});
    rect.SetSizeDelta({r.width, r.height});
    return rect;
}

engine::Image& UiDrawn::AddImage(const std::string& name, engine::Transform& parent, const engine::ScreenRect& rect,
                                 const engine::Color& color) {
    auto* image = AddRect(name, parent, rect).gameObject().AddComponent<engine::Image>();
    image->SetColor(color);
    return *image;
}

engine::Button& UiDrawn::AddButton(const std::string& name, engine::Transform& parent, const engine::ScreenRect& rect,
                                   const engine::Color& color) {
    engine::Image& image = AddImage(name, parent, rect, color);
    return *image.gameObject().AddComponent<engine::Button>();
}

void UiDrawn::DrawFrame() {
    tw.Step();
    window->Clear();
    layer->Draw(tw.world(), kWidth, kHeight);
    window->Read();
    // A variable that is set but empty counts as unset.
    if (const char* folder = std::getenv("PATROL_UI_SHOTS"); folder && *folder) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        // Parameterised test names contain slashes, which would otherwise be taken as folders in
        // the path.
        for (char& c : name)
            if (c == '/') c = '_';
        // The first frame has no number and later ones do: Suite.Test.png, then Suite.Test.1.png.
        window->SavePng(std::filesystem::path(folder) /
                        (name + (frames_ ? "." + std::to_string(frames_) : "") + ".png"));
    }
    ++frames_;
}

}  // namespace ui_test
