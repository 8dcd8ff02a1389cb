#include "game/boot/CoinBar.h"

#include <cstdio>
#include <string_view>

#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"

PATROL_REFLECT(CoinBar) {}

void CoinBar::Awake() {
    label_ = GetComponent<engine::Text>();
    if (!label_) engine::Debug::LogError("CoinBar '" + gameObject().path() + "' has no Text to show the coins on");
}

void CoinBar::Update() {
    engine::Text* label = label_.get();
    if (!label) return;
    // Formatted on the stack and set only when it differs: an unchanged balance
    // costs no allocation.
    char text[16];
    const int length = std::snprintf(text, sizeof text, "$%d", PrefsManager::GetCoinsValue());
    const std::string_view shown(text, static_cast<size_t>(length));
    if (label->text() != shown) label->SetText(std::string(shown));
}
