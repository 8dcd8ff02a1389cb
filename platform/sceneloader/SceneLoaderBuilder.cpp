/*
 * Builds the loader's object tree and wires its widgets into the SceneLoader component. The root
 * carries the component, and a separate canvas below it holds the backdrop, title, tip, bar and
 * percentage. The small helpers create and lay out one element each, while the builder sets the
 * references that LoadScene and Update later write through. The canvas is switched off last, so
 * the tree starts hidden.
 */
#include "platform/sceneloader/SceneLoaderBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sceneloader {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

// Above the game's own canvases, so the loading screen covers whatever is up.
constexpr int kLoadingSortingOrder = 1000;

// Anchors on the parent's opposite corners with no extra size make the rect cover its parent and
// follow it when it is resized.
RectTransform& Stretch(RectTransform& rect) {
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

// Both anchors share one point, so `size` is the real size and `position` is the offset from that
// point of the parent.
RectTransform& Place(engine::World& world, std::string name, engine::Transform& parent, Vector2 anchor,
                     Vector2 position, Vector2 size) {
    RectTransform& rect = engine::CreateUiObject(world, std::move(name), &parent);
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

engine::Text& Label(engine::World& world, std::string name, engine::Transform& parent, Vector2 position, Vector2 size,
                    std::string text, int fontSize) {
    RectTransform& rect = Place(world, std::move(name), parent, {0.5f, 0.5f}, position, size);
    auto* label = rect.gameObject().AddComponent<engine::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAlignment::MiddleCenter);
    label->SetColor(Color::White());
    // Text lets presses through to whatever lies behind it, here the backdrop.
    label->SetRaycastTarget(false);
    return *label;
}

}  // namespace

SceneLoader& BuildSceneLoader(engine::World& world, engine::Transform* parent) {
    RectTransform& root = Stretch(engine::CreateUiObject(world, "SceneLoader", parent));
    // The component sits on the root, not on the canvas it hides, so switching the canvas off
    // leaves the loader itself active and able to show it again.
    auto* loader = root.gameObject().AddComponent<SceneLoader>();

    RectTransform& canvasRect = Stretch(engine::CreateUiObject(world, "LoadingCanvas", &root.transform()));
    auto* canvas = canvasRect.gameObject().AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(kLoadingSortingOrder);
    engine::Transform& screen = canvasRect.transform();

    // The backdrop takes every press, so nothing under the loading screen reacts.
    RectTransform& backdrop = Stretch(engine::CreateUiObject(world, "Backdrop", &screen));
    auto* backdropImage = backdrop.gameObject().AddComponent<engine::Image>();
    backdropImage->SetColor({0.04f, 0.07f, 0.16f, 1});
    backdropImage->SetSprite("loading_backdrop");

    // Offsets are from the screen's centre: title at 120, tip at 30, bar at -80, percentage at
    // -130.
    Label(world, "Title", screen, {0, 120}, {800, 80}, "Loading", 48);
    // Stays empty until LoadScene picks one of the tips.
    loader->tipText = &Label(world, "Tip", screen, {0, 30}, {1000, 60}, "", 22);

    RectTransform& track = Place(world, "ProgressBar", screen, {0.5f, 0.5f}, {0, -80}, {800, 28});
    auto* trackImage = track.gameObject().AddComponent<engine::Image>();
    trackImage->SetColor({0.15f, 0.18f, 0.26f, 1});
    trackImage->SetRaycastTarget(false);

    // A child stretched over the track, so the two always match in size. The fill amount, not the
    // width, shows the progress: 0.5 colours the left half.
    RectTransform& fill = Stretch(engine::CreateUiObject(world, "Fill", &track.transform()));
    auto* fillImage = fill.gameObject().AddComponent<engine::Image>();
    fillImage->SetColor({0.16f, 0.45f, 0.95f, 1});
    fillImage->SetType(engine::ImageType::Filled);
    fillImage->SetFillMethod(engine::FillMethod::Horizontal);
    fillImage->SetFillOrigin(engine::FillOrigin::Left);
    fillImage->SetFillAmount(0);
    fillImage->SetRaycastTarget(false);
    loader->progressFill = fillImage;

    loader->progressText = &Label(world, "Percent", screen, {0, -130}, {400, 40}, "0%", 24);

    loader->loadingCanvas = &canvasRect.gameObject();
    loader->tips = {
        "Ram enemy cars until they explode to complete objectives.",
        "Nitro refills when its gauge runs dry; watch the counter.",
        "Drift through corners to earn bonus coins.",
        "Leave the car to explore on foot.",
    };
    canvasRect.gameObject().SetActive(false);
    return *loader;
}

}  // namespace sceneloader
