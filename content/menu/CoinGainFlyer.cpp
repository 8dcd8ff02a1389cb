/*
 * Watches the coin balance and, when it rises, shows the gain as a label that waits mid-screen,
 * then glides to a coin display and fades. Update compares balances and advances the flight,
 * Launch sets its ends and text, and Fly places the label for a progress from 0 to 1. A `flying_`
 * of 0 means no flight is under way.
 */
#include "content/menu/CoinGainFlyer.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/PrefsManager.h"

namespace content::menu {
namespace {

constexpr float kRise = 0.3f;   // of a flight: the label stands in the middle
constexpr float kFade = 0.75f;  // from here on it fades

// Eases at both ends: 0, 0.5 and 1 map to themselves, with no speed at 0 and 1.
float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

PATROL_REFLECT(CoinGainFlyer) {
    type.field("label", &CoinGainFlyer::label);
    type.field("targets", &CoinGainFlyer::targets);
    type.field("seconds", &CoinGainFlyer::seconds);
}

void CoinGainFlyer::OnEnable() {
    // Starting from the current balance keeps coins gained while disabled from launching a flight.
    lastBalance_ = PrefsManager::GetCoinsValue();
    flying_ = 0;
    if (label) label->gameObject().SetActive(false);
}

void CoinGainFlyer::Update() {
    const int balance = PrefsManager::GetCoinsValue();
    if (balance > lastBalance_) Launch(balance - lastBalance_);
    // Also follows spending, so the next gain counts from the lowered balance.
    lastBalance_ = balance;
    if (flying_ == 0 || !label) return;
    // Unscaled time keeps the label moving while the game's time is stopped.
    elapsed_ += engine::Time::unscaledDeltaTime();
    Fly(seconds > 0 ? elapsed_ / seconds : 1);
}

void CoinGainFlyer::Launch(int gain) {
    if (!label) return;
    auto* rect = label->gameObject().GetComponent<engine::RectTransform>();
    const engine::Transform* parent = label->transform().parent();
    if (!rect || !parent) return;
    const float scale = engine::FrameOf(*parent).scale;
    const engine::Vector2 screen = engine::UiSystem::ScreenSizeOf(gameObject().world());
    // Dividing by the scale turns pixels into the parent's units: a 1920 x 1080 screen at scale 2
    // gives (480, 270).
    from_ = screen * (0.5f / scale);
    // With no active target the label fades where it stands.
    to_ = from_;
    const auto shown = std::find_if(targets.begin(), targets.end(), [](const engine::Ref<engine::Text>& target) {
        return target && target->gameObject().activeInHierarchy();
    });
    if (shown != targets.end()) to_ = engine::FrameOf((*shown)->transform()).rect.center() / scale;
    // A gain during a flight joins it and restarts it: 50, then 30, shows "+80".
    flying_ += gain;
    elapsed_ = 0;
    label->SetText("+" + std::to_string(flying_));
    label->gameObject().SetActive(true);
    Fly(0);
}

void CoinGainFlyer::Fly(float progress) {
    if (progress >= 1) {
        flying_ = 0;
        label->gameObject().SetActive(false);
        return;
    }
    const float travel = progress < kRise ? 0 : EaseInOut((progress - kRise) / (1 - kRise));
    label->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition(from_ + (to_ - from_) * travel);
    engine::Color color = label->color();
    // Fully opaque until 0.75, half at 0.875; starting a new flight also restores the alpha.
    color.a = progress < kFade ? 1 : 1 - (progress - kFade) / (1 - kFade);
    label->SetColor(color);
}

}  // namespace content::menu
