/*
 * Builds a badge on the main menu and the modal window it opens, and wires both to one
 * ButtonSelection that sits on the badge. The change button calls the picker's onpenal, and a
 * press on a picture calls SelectButton with that picture's index. The picker is handed the two
 * images for the choice, the list panel, and the buttons and sprites in table order. A
 * ProfilePictureView on the list marks the selected button.
 */
#include "content/menu/ProfilePicture.h"

#include <string>

#include "content/menu/ProfilePictureView.h"
#include "content/ui/UiBuilders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/ButtonSelection.h"

namespace content::menu {
namespace {

namespace palette = ui::palette;
using engine::Color;

// The backdrop colours the picture's button in the list; the badge and the window's large picture
// show the sprite alone.
struct Picture {
    const char* sprite;
    Color backdrop;
};
// The garage's profile shows the same pictures, in this order.
constexpr Picture kPictures[] = {
    {"avatar_star", {0.56f, 0.3f, 0.8f, 1}},    {"avatar_car", {0.15f, 0.46f, 0.95f, 1}},
    {"avatar_check", {0.18f, 0.65f, 0.32f, 1}}, {"avatar_coin", {0.86f, 0.22f, 0.24f, 1}},
    {"avatar_lock", {0.3f, 0.32f, 0.38f, 1}},
};

}  // namespace

void BuildProfilePicture(const MenuBuild& build) {
    engine::World& world = build.world;
    engine::Transform& window = MakeModal(build, "ProfilePicture", {760, 520}, "PROFILE PICTURE");
    engine::GameObject& shade = window.parent()->gameObject();
    // The badge on the menu, under the title. It carries the picker, so the
    // kept picture shows on it before the window has ever opened.
    engine::Button& badge = ui::MakeButton(world, "Profile", build.canvas, ui::At({0, 1}, {24, -262}, {240, 80}),
                                           "PROFILE", palette::kPanel, 24);
    // The label is stretched over the badge, then made 92 units narrower (240 - 92 = 148) and
    // moved 42 right, which clears the 64-unit picture at the left edge.
    if (auto* label = badge.transform().Find("Label")) {
        auto* rect = label->gameObject().GetComponent<engine::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({-92, 0});
        rect->SetAnchoredPosition({42, 0});
    }
    engine::GameObject& pickerObject = badge.gameObject();
    auto& picker = *pickerObject.AddComponent<ButtonSelection>();
    picker.profilepanel = &ui::MakeIcon(world, "Picture", badge.transform(), ui::At({0, 0.5f}, {10, 0}, {64, 64}),
                                        kPictures[0].sprite, Color::White());

    engine::GameObject& frame =
        ui::MakePanel(world, "Frame", window, ui::At({0.5f, 0.5f}, {-200, 20}, {200, 200}), palette::kPanel);
    frame.GetComponent<engine::Image>()->SetRaycastTarget(false);
    // The picker holds two images: this large one in the window and the small one on the badge.
    // Both start with the first picture in the table.
    picker.panel = &ui::MakeIcon(world, "Picture", window, ui::At({0.5f, 0.5f}, {-200, 20}, {170, 170}),
                                 kPictures[0].sprite, Color::White());
    engine::Button& change = ui::MakeButton(world, "Change", window, ui::At({0.5f, 0.5f}, {-200, -120}, {260, 60}),
                                            "CHANGE PICTURE", palette::kButton, 22);
    ui::BindCall(change, pickerObject, "ButtonSelection", "onpenal");
    ui::MakeText(world, "Hint", window, ui::At({0.5f, 0.5f}, {150, 20}, {360, 120}),
                 "Your picture shows on the\nmain menu and in the garage.", 22, palette::kQuiet);

    // The list covers the hint while it is open.
    engine::GameObject& list =
        ui::MakePanel(world, "Pictures", window, ui::At({0.5f, 0.5f}, {150, -10}, {380, 280}), palette::kPanel);
    ui::MakeText(world, "Caption", list.transform(), ui::At({0.5f, 1}, {0, -8}, {360, 32}), "Pick a picture", 22,
                 palette::kInk);
    for (size_t i = 0; i < std::size(kPictures); ++i) {
        const int row = static_cast<int>(i) / 3;
        const int column = static_cast<int>(i) % 3;
        // Each row is centred on its own count. With five pictures the first row has three, at x
        // -116, 0 and 116, and the second has two, at -58 and 58. The sum holds for three to six
        // pictures.
        const int inRow = row == 0 ? 3 : static_cast<int>(std::size(kPictures)) - 3;
        const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * 116;
        engine::Button& pick = ui::MakeButton(world, "Picture" + std::to_string(i), list.transform(),
                                              ui::At({0.5f, 1}, {x, -52 - 112 * static_cast<float>(row)}, {100, 100}),
                                              "", kPictures[i].backdrop);
        ui::MakeIcon(world, "Icon", pick.transform(), ui::Fill(12), kPictures[i].sprite, Color::White());
        // An underline, like the store's tabs.
        engine::GameObject& chosen =
            ui::MakeIcon(world, "Chosen", pick.transform(), ui::At({0.5f, 0}, {0, -10}, {84, 6}), "", palette::kAccent)
                .gameObject();
        chosen.SetActive(false);
        // The index passed here is also the picture's place in buttons and sprites, so both lists
        // must grow by one entry per turn, in table order.
        ui::BindCall(pick, pickerObject, "ButtonSelection", "SelectButton", engine::Value(static_cast<int>(i)));
        picker.buttons.emplace_back(&pick);
        picker.sprites.emplace_back(kPictures[i].sprite);
    }
    list.SetActive(false);
    picker.SCROLpanel = &list;
    list.AddComponent<ProfilePictureView>()->picker = &picker;

    engine::Button& close =
        ui::MakeButton(world, "Close", window, ui::At({0.5f, 0}, {0, 28}, {240, 60}), "DONE", palette::kQuiet);
    ui::BindSetActive(close, shade, false);
    // Hiding the shade leaves the list's own active flag as it was. Without this call a window
    // closed with the list open would show the list again next time, over the hint.
    ui::BindSetActive(close, list, false);
    SetModalCancel(window, close);

    ui::BindSetActive(badge, shade, true);
    // Under the panels, beside the main buttons.
    if (engine::Transform* buttons = build.canvas.Find("MainButtons"))
        badge.transform().SetSiblingIndex(buttons->GetSiblingIndex() + 1);
}

}  // namespace content::menu
