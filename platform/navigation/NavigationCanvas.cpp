/*
 * Builds the navigation overlay in code: a canvas with the arrow HUD at the top centre and the
 * minimap at the top right. The images and text made for the HUD are stored in its fields, which
 * its Refresh then moves, fills and hides. The caller still has to assign the player transforms,
 * the camera and the roads; until a player is set, the HUD hides its parts and the map places no
 * icons.
 */
#include "platform/navigation/NavigationCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/navigation/Minimap.h"
#include "platform/navigation/NavigationHud.h"

namespace navigation {

NavigationCanvasParts BuildNavigationCanvas(engine::World& world) {
    NavigationCanvasParts parts;
    // The parts are a local captured by reference, so this relies on Construct running the lambda
    // before it returns.
    world.Construct([&] {
        auto& root = engine::CreateUiObject(world, "NavigationCanvas");
        parts.canvas = root.gameObject().AddComponent<engine::Canvas>();

        auto& hudRect = engine::CreateUiObject(world, "NavigationHud", &root.transform());
        hudRect.SetAnchors(engine::Vector2{0.5f, 1}, engine::Vector2{0.5f, 1});
        // Anchors of 1 refer to the top edge, so a negative y moves the HUD down into the screen.
        hudRect.SetAnchoredPosition(engine::Vector2{0, -110});
        hudRect.SetSizeDelta(engine::Vector2{200, 200});
        parts.hud = hudRect.gameObject().AddComponent<NavigationHud>();

        auto& arrowRect = engine::CreateUiObject(world, "Arrow", &hudRect.transform());
        arrowRect.SetAnchors(engine::Vector2{0.5f}, engine::Vector2{0.5f});
        // The arrow's centre circles at 70 pixels by default. With half its size, 11, it reaches
        // 81 and stays within the HUD's half width of 100.
        arrowRect.SetSizeDelta(engine::Vector2{22, 22});
        arrowRect.gameObject().AddComponent<engine::Image>()->SetColor(engine::Color{1, 0.85f, 0.1f, 1});
        parts.hud->arrow = engine::Ref<engine::RectTransform>(&arrowRect);

        // White on a dark plate reads on a bright sky and on a dark street alike.
        auto& plateRect = engine::CreateUiObject(world, "DistancePlate", &hudRect.transform());
        plateRect.SetAnchors(engine::Vector2{0.5f}, engine::Vector2{0.5f});
        plateRect.SetSizeDelta(engine::Vector2{120, 40});
        auto* plate = plateRect.gameObject().AddComponent<engine::Image>();
        plate->SetColor(engine::Color{0.03f, 0.05f, 0.1f, 0.75f});
        plate->SetRaycastTarget(false);
        // The HUD gets the whole object rather than the image, because it only switches the plate
        // on and off.
        parts.hud->distancePlate = &plateRect.gameObject();

        auto& textRect = engine::CreateUiObject(world, "Distance", &hudRect.transform());
        textRect.SetAnchors(engine::Vector2{0.5f}, engine::Vector2{0.5f});
        textRect.SetSizeDelta(engine::Vector2{160, 30});
        auto* text = textRect.gameObject().AddComponent<engine::Text>();
        text->SetColor(engine::Color{1, 1, 1, 1});
        text->SetFontSize(24);
        text->SetRaycastTarget(false);
        parts.hud->distanceText = engine::Ref<engine::Text>(text);

        auto& mapRect = engine::CreateUiObject(world, "Minimap", &root.transform());
        mapRect.SetAnchors(engine::Vector2{1, 1}, engine::Vector2{1, 1});
        mapRect.SetAnchoredPosition(engine::Vector2{-110, -110});
        // The side is twice the minimap's default radius of 90 pixels, so icons at the edge of the
        // disc just reach the backdrop's border. Change the two together.
        mapRect.SetSizeDelta(engine::Vector2{180, 180});
        auto* backdrop = mapRect.gameObject().AddComponent<engine::Image>();
        backdrop->SetColor(engine::Color{0, 0, 0, 0.45f});
        parts.minimap = mapRect.gameObject().AddComponent<Minimap>();
    });
    return parts;
}

}  // namespace navigation
