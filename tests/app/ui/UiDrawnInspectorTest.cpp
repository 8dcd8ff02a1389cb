// The inspector in the window: off until toggled, drawn over the game's UI,
// keeping no events while hidden, and leaving no imgui.ini behind.

#include <SDL.h>

#include <filesystem>

#include "UiDrawnFixture.h"
#include "engine/ui/Text.h"

namespace ui_test {
namespace {

using engine::ScreenRect;

// The inspector's first place, in the model's bottom-left pixels.
const ScreenRect kInspector{app::ui::Inspector::kFirstLeft,
                            UiDrawn::kHeight - app::ui::Inspector::kFirstTop - app::ui::Inspector::kFirstHeight,
                            app::ui::Inspector::kFirstWidth, app::ui::Inspector::kFirstHeight};

// Builds the event by hand without SDL's queue; the zeroed struct leaves the other fields at 0.
SDL_Event ClickAt(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Moves the process into `dir`, creating it if needed, until the end of the scope. The working
// directory belongs to the whole process, so the destructor puts the old one back even when an
// ASSERT leaves the test early.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::filesystem::path& dir) : previous_(std::filesystem::current_path()) {
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    ~CurrentDirectory() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

TEST_F(UiDrawn, TheInspectorIsOffUntilToggledAndDrawsOverTheGame) {
    // The process id keeps runs in separate processes from sharing a folder.
    const auto dir = std::filesystem::temp_directory_path() / ("patrol-inspector-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        const CurrentDirectory here(dir);
        engine::Transform& canvas = AddCanvas("Canvas");
        engine::Image& backdrop = AddImage("Backdrop", canvas, {0, 0, kWidth, kHeight}, {0.6f, 0.1f, 0.1f, 1});
        tw->CreateGameObject("Police car").SetActive(false);

        EXPECT_FALSE(layer->inspectorVisible());
        EXPECT_FALSE(layer->ProcessEvent(ClickAt(100, 100))) << "hidden, it takes nothing";
        DrawFrame();
        // Measured before the inspector is shown, as the reference for the last comparison.
        const Rgb game = window->Mean(kInspector);
        EXPECT_GT(game.r, 0.55f) << "only the game's UI is drawn";

        layer->ToggleInspector();
        ASSERT_TRUE(layer->inspectorVisible());
        layer->inspector().Select(&backdrop.gameObject());
        DrawFrame();
        const Rgb over = window->Mean(kInspector);
        // The backdrop has far more red than blue, 0.6 against 0.1, so more blue than red means
        // something else covers it.
        EXPECT_GT(over.b, over.r) << "the navy inspector window covers the red backdrop";
        EXPECT_GT(window->Mean({kInspector.xMax() + 20, 20, 200, 100}).r, 0.55f) << "and nothing beyond it";

        layer->ToggleInspector();
        DrawFrame();
        EXPECT_NEAR(window->Mean(kInspector).r, game.r, 0.01f) << "hidden again";
        // ImGui can write its settings file when a context shuts down, so the layer goes before
        // the file is looked for.
        layer.reset();
        EXPECT_FALSE(std::filesystem::exists(dir / "imgui.ini"));
    }
    // By now `here` is destroyed, so the folder being removed is no longer the current one.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ui_test
