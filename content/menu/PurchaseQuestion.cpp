/*
 * Fills the purchase dialog's two texts on enable from the garage's active car, its price and the
 * stored coins; without a garage or either text it changes nothing.
 */
#include "content/menu/PurchaseQuestion.h"

#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/frontend/PlayerSelection_KT.h"

namespace content::menu {

PATROL_REFLECT(PurchaseQuestion) {
    type.field("names", &PurchaseQuestion::names);
    type.field("question", &PurchaseQuestion::question);
    type.field("balance", &PurchaseQuestion::balance);
}

void PurchaseQuestion::OnEnable() {
    const PlayerSelection_KT* garage = PlayerSelection_KT::instance.get();
    if (!garage || !question || !balance) return;
    const int car = garage->ActivePlayervalue;
    // Prices and names are checked separately because their lengths may differ. A car outside both
    // lists reads "Buy it for $0?".
    const bool known = car >= 0 && car < static_cast<int>(garage->Prices.size());
    const int price = known ? garage->Prices[static_cast<size_t>(car)] : 0;
    const std::string name = car >= 0 && car < static_cast<int>(names.size()) ? names[static_cast<size_t>(car)] : "it";
    const int coins = PrefsManager::GetCoinsValue();
    question->SetText("Buy " + name + " for $" + std::to_string(price) + "?");
    std::string have = "You have $" + std::to_string(coins);
    // A balance equal to the price counts as enough.
    if (coins < price) have += ": " + std::to_string(price - coins) + " short";
    balance->SetText(have + ".");
}

}  // namespace content::menu
