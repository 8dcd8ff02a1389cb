/*
 * Builds the splash picture under one new root canvas and returns that canvas. Two local helpers
 * create an object, attach an image or a text to it and turn its raycast target off, so nothing
 * drawn here takes presses. The elements hang directly under the canvas, except the star, which
 * belongs to the badge. Nothing is kept between calls, so a second call builds a second canvas.
 */
#include "content/splash/SplashArtwork.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

engine::Image& Shape(engine::World& world, std::string name, engine::Transform& parent, Vector2 position, Vector2 size,
                     Color color, std::string sprite) {
    auto* image = engine::CreateUiObject(world, std::move(name), &parent, position, size)
                      .gameObject()
                      .AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetSprite(std::move(sprite));
    image->SetRaycastTarget(false);
    return *image;
}

void Label(engine::World& world, std::string name, engine::Transform& parent, Vector2 position, Vector2 size,
           std::string text, int fontSize, Color color) {
    auto* label = engine::CreateUiObject(world, std::move(name), &parent, position, size)
                      .gameObject()
                      .AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAlignment::MiddleCenter);
    label->SetColor(color);
    label->SetRaycastTarget(false);
}

constexpr Color kNight{0.03f, 0.06f, 0.16f, 1};
constexpr Color kBadgeGold{0.93f, 0.74f, 0.22f, 1};
constexpr Color kBadgeBlue{0.10f, 0.25f, 0.62f, 1};
constexpr Color kSirenRed{0.90f, 0.12f, 0.14f, 1};
constexpr Color kSirenBlue{0.16f, 0.42f, 0.98f, 1};

}  // namespace

engine::Canvas& BuildSplashArtwork(engine::World& world) {
    RectTransform& root = engine::CreateUiObject(world, "SplashCanvas");
    // Anchors at opposite corners with a zero size delta make the root cover its whole area.
    root.SetAnchors({0, 0}, {1, 1});
    root.SetSizeDelta({0, 0});
    auto* canvas = root.gameObject().AddComponent<engine::Canvas>();
    engine::Transform& screen = root.transform();

    // The zero size is not a mistake: size is added to the anchor box, so once the next line
    // stretches the anchors the backdrop fills the screen.
    engine::Image& backdrop = Shape(world, "Backdrop", screen, {0, 0}, {0, 0}, kNight, "splash_backdrop");
    backdrop.rectTransform()->SetAnchors({0, 0}, {1, 1});

    // The light bar: a red and a blue lamp either side of the badge.
    Shape(world, "SirenRed", screen, {-150, 170}, {120, 24}, kSirenRed, "rounded_rect");
    Shape(world, "SirenBlue", screen, {150, 170}, {120, 24}, kSirenBlue, "rounded_rect");

    engine::Image& badge = Shape(world, "Badge", screen, {0, 60}, {180, 200}, kBadgeGold, "badge_shield");
    // A child of the badge, so {0, 0} is relative to the badge and the star follows when the badge
    // is moved.
    Shape(world, "Star", badge.transform(), {0, 0}, {110, 110}, kBadgeBlue, "badge_star");

    Label(world, "Title", screen, {0, -110}, {900, 120}, "PATROL", 96, Color::White());
    Label(world, "Loading", screen, {0, -250}, {600, 50}, "Loading\u2026", 30, {0.75f, 0.80f, 0.92f, 1});
    return *canvas;
}

}  // namespace content
