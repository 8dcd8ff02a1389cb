// The painter on an ImGui context with no renderer behind it: it builds the
// draw lists on the CPU, which is where its work and its allocations are.

#include "app/ui/UiPainter.h"

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "support/AllocationCount.h"
#include "support/TestWorld.h"

namespace ui_test {
namespace {

// Counts what ImGui allocates, on top of operator new.
struct ImGuiAllocations {
    // The allocator that was in place, kept so the destructor can restore it.
    ImGuiMemAllocFunc previousAlloc = nullptr;
    ImGuiMemFreeFunc previousFree = nullptr;
    void* previousData = nullptr;
    uint64_t count = 0;

    ImGuiAllocations() {
        ImGui::GetAllocatorFunctions(&previousAlloc, &previousFree, &previousData);
        // The lambdas capture nothing, as plain function pointers require, so the counter travels
        // as the user data pointer. ImGui holds that address until the destructor runs, so the
        // object must not move. Blocks come from malloc and go back through free, like ImGui's
        // default allocator, so memory may be taken under one pair and released under the other.
        ImGui::SetAllocatorFunctions(
            [](size_t size, void* self) {
                ++static_cast<ImGuiAllocations*>(self)->count;
                return std::malloc(size);
            },
            [](void* p, void*) { std::free(p); }, this);
    }
    ~ImGuiAllocations() { ImGui::SetAllocatorFunctions(previousAlloc, previousFree, previousData); }
};

// Holds a world, a font set and a painter around one ImGui context. Members are built before the
// constructor body, so the fonts are baked there, once the context and its atlas exist. Tests fill
// the world, step it if needed, and call PaintFrame.
class UiPainterTest : public ::testing::Test {
protected:
    UiPainterTest() : context_(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        // Keeps ImGui from reading or writing a settings file.
        io.IniFilename = nullptr;
        // NewFrame needs a valid display size and a positive time step, which a platform backend
        // would normally supply.
        io.DisplaySize = {1280, 720};
        io.DeltaTime = 1.0f / 60;
        fonts.Bake(*io.Fonts, 1, 1);
        // No renderer uploads the atlas, so a non-zero id is set by hand; here it is only carried
        // along in the draw lists.
        io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(intptr_t{1}));
        engine::UiSystem::Of(tw.world()).SetScreenSize({1280, 720});
        engine::InputSystem::Of(tw.world());
        engine::EventSystem::Of(tw.world());
    }
    // Runs before the members are destroyed, so the context goes first and the painter and fonts
    // after it.
    ~UiPainterTest() override { ImGui::DestroyContext(context_); }

    engine::RectTransform& Ui(const char* name, engine::Transform* parent, engine::Vector2 position) {
        engine::RectTransform& rect = engine::CreateUiObject(tw.world(), name, parent);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta({220, 60});
        return rect;
    }

    // A menu's worth of every kind of element.
    void BuildMenu() {
        engine::RectTransform& canvas = engine::CreateUiObject(tw.world(), "Canvas");
        canvas.gameObject().AddComponent<engine::Canvas>();
        engine::Transform& root = canvas.transform();
        root.gameObject().AddComponent<engine::CanvasGroup>()->SetAlpha(0.9f);
        for (int i = 0; i < 6; ++i) {
            // Rows are 70 apart and 60 high, from y = 250 down to -100, which leaves 10 between
            // buttons.
            engine::RectTransform& button = Ui("Button", &root, {-400, 250 - 70.0f * static_cast<float>(i)});
            button.gameObject().AddComponent<engine::Image>()->SetSprite(i % 2 ? "btn_blue" : "icon_coin");
            // The fourth button, i = 3, is not interactable, so the dimmed path is painted too.
            button.gameObject().AddComponent<engine::Button>()->SetInteractable(i != 3);
            auto* label = Ui("Label", &button.transform(), {0, 0}).gameObject().AddComponent<engine::Text>();
            label->SetText("<b>Level</b> <color=#ffb800>" + std::to_string(i + 1) + "</color> of the long city patrol");
            label->SetFontSize(22);
        }
        auto* gauge = Ui("Gauge", &root, {100, 200}).gameObject().AddComponent<engine::Image>();
        gauge->SetType(engine::ImageType::Filled);
        gauge->SetFillAmount(0.7f);
        Ui("Volume", &root, {100, 100}).gameObject().AddComponent<engine::Slider>()->SetValue(0.4f);
        Ui("Sound", &root, {100, 0}).gameObject().AddComponent<engine::Toggle>()->SetIsOn(true);
        Ui("Name", &root, {100, -100}).gameObject().AddComponent<engine::InputField>()->SetText("Officer");
    }

    // Paints one whole ImGui frame and returns how many vertices the painter added. It doesn't
    // step the world, so repeated calls see the same state.
    size_t PaintFrame() {
        ImGui::NewFrame();
        ImDrawList& list = *ImGui::GetBackgroundDrawList();
        painter.Paint(tw.world(), list, {1280, 720, 1});
        // Read before Render closes the frame; the next NewFrame starts the list afresh, so the
        // count is for this frame alone.
        const auto vertices = static_cast<size_t>(list.VtxBuffer.Size);
        ImGui::Render();
        return vertices;
    }

    testing_support::TestWorld tw;
    app::ui::FontSet fonts{PATROL_FONT};
    app::ui::UiPainter painter{fonts};

private:
    ImGuiContext* context_;
};

// Allocations are counted in two places, operator new and ImGui's own allocator, because the draw
// lists grow through the latter.
TEST_F(UiPainterTest, AFrameWhereNothingChangesAllocatesNothing) {
    BuildMenu();
    tw.Step();
    // Three frames let buffers and caches reach their full size before counting starts. The limit
    // of 1000 vertices makes sure the frames measured afterwards have real work in them.
    for (int i = 0; i < 3; ++i) ASSERT_GT(PaintFrame(), 1000u) << "the menu is drawn";
    // Installed only after the warm-up, so the growth above isn't counted.
    ImGuiAllocations imgui;
    const uint64_t before = testing_support::AllocationCount();
    for (int i = 0; i < 5; ++i) PaintFrame();
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
    EXPECT_EQ(imgui.count, 0u);
}

TEST_F(UiPainterTest, AWorldWithoutAUiDrawsNothing) {
    // The world is not empty, so this shows that the painter passes over objects without a canvas
    // instead of merely finding none.
    engine::CreateUiObject(tw.world(), "Loose");  // a rect under no canvas
    EXPECT_EQ(PaintFrame(), 0u);
}

}  // namespace
}  // namespace ui_test
