/*
 * Fills the customisation panels with item buttons and hands them to the manager, which does the
 * choosing and buying. Each button calls a manager operation by name with its own index, so the
 * order of a list decides the number the manager receives. The small helpers add one child each,
 * and the order in which a builder calls them fixes the child indices the manager relies on. Marks
 * and buy buttons start hidden; locks start shown, except on choice 0.
 */
#include "content/menu/CustomiseItems.h"

#include "content/ui/UiBuilders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/garage/PayercusmaizationMangment.h"

namespace content::menu {
namespace {

namespace palette = ui::palette;
using engine::Vector2;

// The component name that every bound call here is looked up by, on the manager object.
constexpr const char* kManager = "PayercusmaizationMangment";

// For operations without an argument. Returns the same button so that a caller can bind it and
// store its address in one expression.
engine::Button& BindToManager(const ItemsBuild& b, engine::Button& button, const char* operation) {
    ui::BindCall(button, b.managerObject, kManager, operation);
    return button;
}

// An item button with no children yet: the caller adds them in the manager's order.
engine::Button& ItemButton(const ItemsBuild& b, engine::Transform& parent, const std::string& name,
                           const ui::Place& place, const engine::Color& color, const char* operation, int item) {
    // The label is left empty so that the first thing a caller adds becomes child 0.
    engine::Button& button = ui::MakeButton(b.world, name, parent, place, "", color);
    ui::BindCall(button, b.managerObject, kManager, operation, engine::Value(item));
    return button;
}

// Call this first on a new item button: the mark has to be child 0.
engine::GameObject& SelectionMark(const ItemsBuild& b, engine::Button& item, Vector2 at) {
    engine::GameObject& mark =
        ui::MakeIcon(b.world, "Selected", item.transform(), ui::At({1, 1}, at, {30, 30}), "check", palette::kAccent)
            .gameObject();
    mark.SetActive(false);
    return mark;
}

// The lock's child index depends on when the caller adds it: straight after the mark it is child
// 1, after the name it is child 2.
void LockMark(const ItemsBuild& b, engine::Button& item, const ui::Place& place) {
    ui::MakeIcon(b.world, "Lock", item.transform(), place, "lock", palette::kAccent);
}

// Returns the hidden button for the caller to store in the manager. Its price is fixed text, the
// same 1000 that the decal rows show.
engine::GameObject& BuyButton(const ItemsBuild& b, engine::Transform& panel, const char* operation) {
    engine::Button& buy =
        ui::MakeButton(b.world, "Buy", panel, ui::At({0.5f, 0}, {0, 24}, {372, 68}), "", palette::kGo);
    ui::MakeIcon(b.world, "Coin", buy.transform(), ui::At({0.5f, 0.5f}, {-92, 0}, {36, 36}), "coin", palette::kAccent);
    ui::MakeText(b.world, "Label", buy.transform(), ui::At({0.5f, 0.5f}, {22, 0}, {240, 56}), "<b>BUY  1000</b>", 30,
                 palette::kInk);
    BindToManager(b, buy, operation);
    buy.gameObject().SetActive(false);  // shown while an unbought item is previewed
    return buy.gameObject();
}

engine::RectTransform& ItemRows(const ItemsBuild& b, engine::Transform& panel) {
    return ui::MakeRect(b.world, "Items", panel, ui::At({0.5f, 1}, {0, -70}, {372, 376}));
}

// Rows hang from the top of the list, each one step lower: with a step of 90, row 2 sits at -180.
ui::Place ItemRow(size_t i, float height, float step) {
    return ui::At({0.5f, 1}, {0, -step * static_cast<float>(i)}, {372, height});
}

// Tyres and spoilers: a selection mark, the name, then the lock mark (child 2).
std::vector<engine::Ref<engine::GameObject>> NamedRows(const ItemsBuild& b, engine::Transform& panel,
                                                       const std::vector<std::string>& names, const char* prefix,
                                                       const char* operation) {
    engine::RectTransform& rows = ItemRows(b, panel);
    // Keeps the rows inside the 376 high list. Four at 90 end at 3 * 90 + 80 = 350, and five at 74
    // end at 4 * 74 + 64 = 360.
    const float step = names.size() > 4 ? 74 : 90;
    std::vector<engine::Ref<engine::GameObject>> buttons;
    for (size_t i = 0; i < names.size(); ++i) {
        engine::Button& item = ItemButton(b, rows.transform(), prefix + std::to_string(i), ItemRow(i, step - 10, step),
                                          palette::kButton, operation, static_cast<int>(i));
        // Mark, name, lock: this order makes the lock child 2, which the line for choice 0 below
        // and the manager count on.
        SelectionMark(b, item, {-8, -8});
        ui::MakeText(b.world, "Name", item.transform(), ui::Fill(6), names[i], 26, palette::kInk);
        // Choice 0 is free: its lock mark is never shown.
        LockMark(b, item, ui::At({0, 0.5f}, {30, 0}, {32, 32}));
        if (i == 0) item.transform().GetChild(2)->gameObject().SetActive(false);
        buttons.emplace_back(&item.gameObject());
    }
    return buttons;
}

}  // namespace

void BuildColourItems(const ItemsBuild& b, engine::Transform& panel, const std::vector<garage::PaintChoice>& paints) {
    ui::MakeText(b.world, "Title", panel, ui::At({0.5f, 1}, {0, -14}, {380, 44}), "<b>BODY COLOUR</b>", 30,
                 palette::kInk);
    engine::RectTransform& swatches = ui::MakeRect(b.world, "Swatches", panel, ui::At({0.5f, 1}, {0, -70}, {388, 168}));
    constexpr int kColumns = 5;
    constexpr float kSize = 68, kGap = 12;
    for (size_t i = 0; i < paints.size(); ++i) {
        // Centres the five columns on 0: column 0 is at -2 * 80 = -160 and column 4 at 160, which
        // with 68 wide swatches fills the 388 width exactly.
        const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * (kSize + kGap);
        // There are two rows only, so the layout holds ten paints: index 10 would land on the same
        // spot as index 5.
        const float y = i / kColumns == 0 ? 42 : -42;
        engine::Button& swatch = ItemButton(b, swatches.transform(), "Colour" + std::to_string(i),
                                            ui::At({0.5f, 0.5f}, {x, y}, {kSize, kSize}), paints[i].tint, "updateColor",
                                            static_cast<int>(i));
        SelectionMark(b, swatch, {-2, -2});
        LockMark(b, swatch, ui::At({0, 0}, {4, 4}, {26, 26}));
        if (i == 0) {
            // Child 1 is the lock, added right after the mark. The stock colour needs none, and
            // its name is added after it so that the index holds.
            swatch.transform().GetChild(1)->gameObject().SetActive(false);
            ui::MakeText(b.world, "Name", swatch.transform(), ui::At({0.5f, 0}, {0, 4}, {68, 24}), "STOCK", 16,
                         palette::kInk);
        }
        // Colours and decals are appended to the manager's lists, while tyres and spoilers replace
        // theirs. Index and choice number therefore agree only if this list was empty before.
        b.manager.UI_ColorsObj.emplace_back(&swatch.gameObject());
    }
    // Next steps towards colour 0, Back away from it.
    engine::Button& next =
        ui::MakeButton(b.world, "Next", panel, ui::At({0.5f, 1}, {-130, -256}, {96, 64}), "", palette::kButton);
    next.GetComponent<engine::Image>()->SetSprite("arrow_left");
    engine::Button& back =
        ui::MakeButton(b.world, "Back", panel, ui::At({0.5f, 1}, {130, -256}, {96, 64}), "", palette::kButton);
    back.GetComponent<engine::Image>()->SetSprite("arrow_right");
    ui::MakeText(b.world, "Step", panel, ui::At({0.5f, 1}, {0, -264}, {150, 48}), "COLOURS", 24, palette::kInk);
    // The buttons are both bound to their stepping operation and stored, so the manager can reach
    // them as well as be called by them.
    b.manager.Next = &BindToManager(b, next, "UpdateColerNext");
    b.manager.Back = &BindToManager(b, back, "UpdateColerBack");
    ui::MakeText(b.world, "Hint", panel, ui::At({0.5f, 1}, {0, -340}, {380, 60}),
                 "A colour is bought once for this car\nand stays on it.", 20, palette::kInk);
    b.manager.buyColorsBtn = &BuyButton(b, panel, "buyColor");
}

void BuildTyreItems(const ItemsBuild& b, engine::Transform& panel) {
    ui::MakeText(b.world, "Title", panel, ui::At({0.5f, 1}, {0, -14}, {380, 44}), "<b>TYRES</b>", 30, palette::kInk);
    // NamedRows returns the buttons in name order, so entry i is the button that passes i to
    // updateTyres.
    b.manager.UI_TyresObj = NamedRows(b, panel, garage::TyreSetNames(), "Tyre", "updateTyres");
    b.manager.buyTyresBtn = &BuyButton(b, panel, "buyTyres");
}

void BuildSpoilerItems(const ItemsBuild& b, engine::Transform& panel) {
    ui::MakeText(b.world, "Title", panel, ui::At({0.5f, 1}, {0, -14}, {380, 44}), "<b>SPOILER</b>", 30, palette::kInk);
    b.manager.UI_SpoilersObj = NamedRows(b, panel, garage::SpoilerNames(), "Spoiler", "updateSpoiler");
    b.manager.buySpoilerBtn = &BuyButton(b, panel, "buySpoiler");
}

// Unlike tyres and spoilers, a decal row adds its lock before its name, so the children run mark,
// lock, price, name. That is why it does not share NamedRows.
void BuildDecalItems(const ItemsBuild& b, engine::Transform& panel) {
    ui::MakeText(b.world, "Title", panel, ui::At({0.5f, 1}, {0, -14}, {380, 44}), "<b>DECALS</b>", 30, palette::kInk);
    engine::RectTransform& rows = ItemRows(b, panel);
    const std::vector<std::string>& names = garage::DecalNames();
    constexpr float kStep = 74;
    for (size_t i = 0; i < names.size(); ++i) {
        engine::Button& item =
            ItemButton(b, rows.transform(), "Decal" + std::to_string(i), ItemRow(i, kStep - 10, kStep),
                       palette::kButton, "updateDecals", static_cast<int>(i));
        SelectionMark(b, item, {-8, -8});
        LockMark(b, item, ui::At({0, 0.5f}, {30, 0}, {32, 32}));
        if (i == 0) item.transform().GetChild(1)->gameObject().SetActive(false);
        // The price label sits in a rect of its own, so child 2 can be shown or hidden as a whole.
        engine::RectTransform& price =
            ui::MakeRect(b.world, "Price", item.transform(), ui::At({1, 0.5f}, {-44, 0}, {100, 40}));
        ui::MakeText(b.world, "Label", price.transform(), ui::Fill(), i == 0 ? "FREE" : "1000$", 22, palette::kAccent);
        ui::MakeText(b.world, "Name", item.transform(), ui::At({0.5f, 0.5f}, {-20, 0}, {220, 48}), names[i], 26,
                     palette::kInk);
        b.manager.UI_DecalsObj.emplace_back(&item.gameObject());
    }
    b.manager.buyDecalsBtn = &BuyButton(b, panel, "buyDecals");
}

}  // namespace content::menu
