/*
 * Puts a lock over a mode button and words its hint. The text functions turn an opening level into
 * a count of levels to finish. The builder lays out icon and hint, then makes the cover pressable
 * if an advert can open the mode.
 */
#include "content/menu/LockOverlay.h"

#include "content/ui/UiBuilders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::menu {

namespace palette = ui::palette;

// A set opening at level 21 needs the 20 before it, giving "Finish 20 city levels"; level 2 gives
// the singular "Finish 1 city level".
std::string FinishCityLevels(int level) {
    const int levels = level - 1;
    return "Finish " + std::to_string(levels) + (levels == 1 ? " city level" : " city levels");
}

std::string FinishLevelsOrAdvert(int level) {
    return "Finish " + std::to_string(level - 1) + " levels or an advert";
}

engine::GameObject& BuildLockOverlay(engine::World& world, engine::GameObject& button, std::string hint, int rewardKind,
                                     engine::GameObject* iapPanel) {
    engine::RectTransform& lock = ui::MakeRect(world, "Lock", button.transform(), ui::Fill());
    // First child: the lock components hide child 0 when the mode opens.
    lock.transform().SetSiblingIndex(0);
    engine::Transform& t = lock.transform();
    ui::MakeIcon(world, "Icon", t, ui::At({1, 1}, {-10, -10}, {40, 40}), "lock", palette::kAccent);
    ui::MakeText(world, "Hint", t, ui::At({0.5f, 0}, {0, 8}, {236, 30}), std::move(hint), 17, palette::kInk);
    // A press needs both a reward kind and a panel to ask; with either missing the cover only
    // shows its hint.
    if (rewardKind == kNoReward || !iapPanel) return lock.gameObject();
    // Clear, but it takes the press: the locked button under it cannot.
    lock.gameObject().AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    auto& unlock = *lock.gameObject().AddComponent<engine::Button>();
    ui::BindCall(unlock, *iapPanel, "IapPanel", "ShowRewardedAd", rewardKind);
    return lock.gameObject();
}

}  // namespace content::menu
