/*
 * Builds the row of stars and adds the handler that answers them to the window. Each star button
 * reports its share of the rating, and the handler gets the lit images, the panel and the review
 * object to work on.
 */
#include "content/menu/RateUsStars.h"

#include <string>

#include "content/ui/UiBuilders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frontend/RateUsHandler.h"
#include "platform/services/ReviewRequester.h"

namespace content::menu {

namespace palette = ui::palette;

RateUsHandler& BuildRateUsStars(engine::World& world, engine::Transform& window, engine::Vector2 centre,
                                engine::GameObject& panel) {
    constexpr int kStars = 5;
    constexpr float kStep = 96;
    auto& handler = *window.gameObject().AddComponent<RateUsHandler>();
    engine::RectTransform& row =
        ui::MakeRect(world, "Stars", window, ui::At({0.5f, 0.5f}, centre, {kStep * kStars, kStep}));
    for (int i = 0; i < kStars; ++i) {
        // Centres the row on its middle star: x runs -192, -96, 0, 96, 192.
        const float x = (static_cast<float>(i) - (kStars - 1) / 2.0f) * kStep;
        engine::Button& star = ui::MakeButton(world, "Star" + std::to_string(i + 1), row.transform(),
                                              ui::At({0.5f, 0.5f}, {x, 0}, {84, 84}), "", palette::kQuiet);
        star.GetComponent<engine::Image>()->SetSprite("star");
        engine::Image& lit = ui::MakeIcon(world, "Lit", star.transform(), ui::Fill(), "star", palette::kAccent);
        lit.gameObject().SetActive(false);
        // Added from left to right, so entry 0 belongs to Star1.
        handler.AllStars.emplace_back(&lit.gameObject());
        // The share is a double, 0.2 for the first star up to 1.0 for the fifth; the products in
        // between may be off in the last digit.
        ui::BindCall(star, window.gameObject(), "RateUsHandler", "FillImage", engine::Value((i + 1) * 0.2));
    }
    engine::GameObject& review = world.CreateGameObject("RateUsReview");
    review.AddComponent<services::ReviewRequester>();
    // Kept inactive so that the review waits until the object is shown.
    review.SetActive(false);
    handler.RatePannel = &panel;
    handler.ReviewObject = &review;
    return handler;
}

}  // namespace content::menu
