/*
 * Builds the daily-rewards panel and connects it to a DailyRewards component on the root object.
 * The helpers make boxes, labels and buttons; the builder lays out a dimmed backdrop, a window, a
 * row of day tiles, a status line and three buttons. References flow into the component, which
 * repaints the tiles and texts in its Refresh, while presses flow back through calls bound by
 * name. The look given here is therefore only the starting state.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/services/DailyRewards.h"

namespace services {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

RectTransform& Stretch(RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

engine::Image& Box(engine::World& world, std::string name, engine::Transform& parent, Vector2 position, Vector2 size,
                   Color color, std::string sprite = {}) {
    auto* image = engine::CreateUiObject(world, std::move(name), &parent, position, size)
                      .gameObject()
                      .AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetSprite(std::move(sprite));
    return *image;
}

engine::Text& Label(engine::World& world, std::string name, engine::Transform& parent, Vector2 position, Vector2 size,
                    std::string text, int fontSize) {
    auto* label = engine::CreateUiObject(world, std::move(name), &parent, position, size)
                      .gameObject()
                      .AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAlignment::MiddleCenter);
    label->SetColor(Color::White());
    // Without this a caption lying over a button could take the press meant for it.
    label->SetRaycastTarget(false);
    return *label;
}

// A button bound by name to an operation of `rewards`, as a scene binds it.
engine::Button& ActionButton(engine::World& world, std::string name, engine::Transform& parent, Vector2 position,
                             Vector2 size, Color color, std::string caption, DailyRewards& rewards,
                             std::string operation) {
    engine::Image& face = Box(world, std::move(name), parent, position, size, color, "button");
    auto* button = face.gameObject().AddComponent<engine::Button>();
    // The call is found by its name at run time, so `operation` must be one that DailyRewards
    // registers in its reflection block; the compiler does not check the spelling.
    button->onClick.AddBoundCall({engine::Ref<engine::Object>(&rewards), "", std::move(operation)});
    Label(world, "Text", face.transform(), {0, 0}, size, std::move(caption), 26);
    return *button;
}

constexpr float kTileWidth = 110;
constexpr float kTileGap = 16;

}  // namespace

DailyRewards& BuildDailyRewardsPanel(engine::World& world, engine::Transform* canvas) {
    RectTransform& root = Stretch(engine::CreateUiObject(world, "DailyRewards", canvas));
    // On the root rather than the panel, so the component stays active while the panel is hidden
    // and its Start can still open it.
    auto* rewards = root.gameObject().AddComponent<DailyRewards>();

    RectTransform& panel = Stretch(engine::CreateUiObject(world, "Panel", &root.transform()));
    rewards->panel = &panel.gameObject();
    // The dimmed backdrop takes the presses meant for the menu behind it.
    Stretch(*Box(world, "Backdrop", panel.transform(), {0, 0}, {0, 0}, {0, 0, 0, 0.6f}).rectTransform());

    engine::Image& window =
        Box(world, "Window", panel.transform(), {0, 0}, {1000, 560}, {0.09f, 0.12f, 0.22f, 1}, "panel");
    engine::Transform& inside = window.transform();
    Label(world, "Title", inside, {0, 230}, {800, 60}, "Daily Rewards", 40);

    // Seven tiles and six gaps: 7 * 110 + 6 * 16 = 866 wide.
    RectTransform& days = engine::CreateUiObject(world, "Days", &inside, {0, 50}, {7 * kTileWidth + 6 * kTileGap, 160});
    for (int i = 0; i < kDailyRewardDays; ++i) {
        // Tile centres lie 126 apart around the middle one: i = 0 gives -378, i = 3 gives 0, i = 6
        // gives 378. The 3 is the middle index of seven, so it must change along with the number
        // of days.
        const float x = (static_cast<float>(i) - 3.0f) * (kTileWidth + kTileGap);
        const std::string day = std::to_string(i + 1);
        engine::Image& tile = Box(world, "Day" + day, days.transform(), {x, 0}, {kTileWidth, 150},
                                  {0.20f, 0.24f, 0.34f, 1}, i == 6 ? "tile_car" : "tile_coins");
        Label(world, "Day", tile.transform(), {0, 50}, {kTileWidth, 30}, "Day " + day, 20);
        // The component was created just above and still holds its seven default labels, so each
        // index is in range.
        engine::Text& reward = Label(world, "Reward", tile.transform(), {0, -30}, {kTileWidth, 40},
                                     rewards->rewardLabels[static_cast<size_t>(i)], 20);
        // Order matters: Refresh takes the position in these lists plus one as the day.
        rewards->dayTiles.push_back(&tile);
        rewards->dayRewardTexts.push_back(&reward);
    }

    // Empty until the first Refresh writes the countdown or the ready message.
    rewards->statusText = &Label(world, "Status", inside, {0, -80}, {800, 40}, "", 24);
    rewards->claimButton = &ActionButton(world, "Claim", inside, {-170, -190}, {280, 80}, {0.16f, 0.45f, 0.95f, 1},
                                         "Claim", *rewards, "Claim");
    rewards->doubleClaimButton = &ActionButton(world, "ClaimDouble", inside, {170, -190}, {280, 80},
                                               {0.95f, 0.60f, 0.10f, 1}, "Claim x2", *rewards, "ClaimDouble");
    ActionButton(world, "Close", inside, {460, 240}, {60, 60}, {0.75f, 0.15f, 0.15f, 1}, "X", *rewards, "ClosePanel");

    // Hidden only once everything is wired; OpenPanel switches it on again.
    panel.gameObject().SetActive(false);
    return *rewards;
}

}  // namespace services
