#include "content/menu/MenuPanels.h"

#include <array>

#include "content/ui/UiBuilders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/frontend/MainMenu_KT.h"

namespace content::menu {
namespace {

using engine::Vector2;
namespace palette = ui::palette;

constexpr float kRowWidth = 680;
constexpr float kRowHeight = 64;
constexpr float kValueLeft = 220;  // where a row's control starts

engine::Transform& Row(const MenuBuild& build, engine::Transform& window, const char* name, const char* label,
                       float top) {
    engine::RectTransform& row =
        ui::MakeRect(build.world, name, window, ui::At({0.5f, 1}, {0, -top}, {kRowWidth, kRowHeight}));
    ui::MakeText(build.world, "Label", row.transform(), ui::At({0, 0.5f}, {0, 0}, {200, kRowHeight}), label, 28,
                 palette::kInk, engine::TextAlignment::MiddleLeft);
    return row.transform();
}

engine::Button& Arrow(const MenuBuild& build, engine::Transform& row, const char* name, float x, const char* sprite) {
    engine::Button& button =
        ui::MakeButton(build.world, name, row, ui::At({0, 0.5f}, {x, 0}, {56, 56}), "", palette::kInk);
    button.GetComponent<engine::Image>()->SetSprite(sprite);
    return button;
}

// A row that steps through three choices with "<" and ">"; one mark (a
// label) per choice, of which the menu shows the current one. ">" adds
// `nextStep` to the stored index, "<" takes it away.
void StepperRow(const MenuBuild& build, engine::Transform& window, const char* name, const char* label, float top,
                const char* stepOperation, const std::array<const char*, 3>& choices,
                const std::array<engine::Ref<engine::GameObject>*, 3>& marks, int nextStep = 1) {
    engine::Transform& row = Row(build, window, name, label, top);
    BindMenu(build, Arrow(build, row, "Previous", kValueLeft, "arrow_left"), stepOperation, -nextStep);
    for (size_t i = 0; i < choices.size(); ++i) {
        engine::Text& mark =
            ui::MakeText(build.world, choices[i], row, ui::At({0, 0.5f}, {kValueLeft + 70, 0}, {300, kRowHeight}),
                         choices[i], 30, palette::kAccent);
        // Hidden until the menu shows the stored choice: a value out of range shows none.
        mark.gameObject().SetActive(false);
        *marks[i] = &mark.gameObject();
    }
    BindMenu(build, Arrow(build, row, "Next", kValueLeft + 384, "arrow_right"), stepOperation, nextStep);
}

}  // namespace

void BuildSettingsPanel(const MenuBuild& build) {
    engine::Transform& window = MakeModal(build, "Settings", {760, 520}, "Settings");
    MainMenu_KT& menu = build.menu;
    menu.settingPannel = &window.parent()->gameObject();

    // Quality 0 is the highest: ">" steps the index down, toward a better picture.
    StepperRow(build, window, "Quality", "Graphics", 100, "QualityClick", {"High", "Medium", "Low"},
               {&menu.HMark, &menu.MMark, &menu.lMark}, -1);
    StepperRow(build, window, "Controls", "Controls", 184, "ControlClick", {"Arrows", "Steering wheel", "Tilt"},
               {&menu.arrow, &menu.steering, &menu.tild});

    engine::Transform& volume = Row(build, window, "Volume", "Volume", 268);
    engine::RectTransform& sliderRect =
        ui::MakeRect(build.world, "Slider", volume, ui::At({0, 0.5f}, {kValueLeft, 0}, {280, 48}));
    // An invisible image makes the slider's rect take presses; the window draws the slider itself.
    sliderRect.gameObject().AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    auto& slider = *sliderRect.gameObject().AddComponent<engine::Slider>();
    slider.SetValueWithoutNotify(1);
    slider.onValueChanged.AddBoundCall({&build.menuObject, "MainMenu_KT", "SettingVolume"});
    menu.volume_value = &slider;

    const ui::Place soundButton = ui::At({0, 0.5f}, {kValueLeft + 300, 0}, {160, 56});
    engine::Button& mute = ui::MakeButton(build.world, "Mute", volume, soundButton, "MUTE", palette::kQuiet);
    BindMenu(build, mute, "MuteEvent");
    menu.soundOff = &mute.gameObject();
    engine::Button& unmute = ui::MakeButton(build.world, "Unmute", volume, soundButton, "UNMUTE", palette::kAccent);
    BindMenu(build, unmute, "UnMuteEvent");
    unmute.gameObject().SetActive(false);
    menu.soundOn = &unmute.gameObject();

    BindMenu(
        build,
        ui::MakeButton(build.world, "Back", window, ui::At({0.5f, 0}, {0, 28}, {240, 64}), "BACK", palette::kButton),
        "BackfromSettingPannel");
}

}  // namespace content::menu
