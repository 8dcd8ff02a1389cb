/*
 * Defines the choices the garage offers and fits them to a car. The name and paint lists are
 * ordered, and the position in a list is the number of the choice. FitCarParts creates the tyre,
 * spoiler and decal objects through the part builders, hands them to a PlayerCustomization on the
 * car, and finally applies the saved colour. PaintedRenderers works separately, picking out the
 * renderers that share a given paint material.
 */
#include "content/garage/CarParts.h"

#include "content/garage/CarPartBuilders.h"
#include "content/garage/PoliceCarModels.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/garage/PlayerCustomization.h"

namespace content::garage {
namespace {

// Colours 1 onwards, the same on every car.
const PaintChoice kPaints[] = {
    {"ARCTIC", "paint_arctic", {0.92f, 0.93f, 0.95f, 1}},     {"MIDNIGHT", "paint_midnight", {0.04f, 0.04f, 0.05f, 1}},
    {"PATROL BLUE", "paint_blue", {0.08f, 0.26f, 0.78f, 1}},  {"RED ALERT", "paint_red", {0.78f, 0.07f, 0.07f, 1}},
    {"HI-VIS", "paint_yellow", {0.95f, 0.8f, 0.08f, 1}},      {"FOREST", "paint_green", {0.08f, 0.42f, 0.2f, 1}},
    {"GUNMETAL", "paint_gunmetal", {0.36f, 0.38f, 0.42f, 1}}, {"SUNSET", "paint_orange", {0.95f, 0.42f, 0.06f, 1}},
    {"ROYAL", "paint_purple", {0.4f, 0.14f, 0.62f, 1}},
};

}  // namespace

// Stock comes first with the car's own body colour, so choice 0 differs between cars while 1 to 9
// are the shared paints.
std::vector<PaintChoice> PaintChoices(const PoliceCarSpec& spec) {
    std::vector<PaintChoice> choices{{"STOCK", "paint_stock", spec.colours.body}};
    choices.insert(choices.end(), std::begin(kPaints), std::end(kPaints));
    return choices;
}

const std::vector<std::string>& TyreSetNames() {
    static const std::vector<std::string> names{"STREET", "SPORT", "WHITEWALL", "OFF-ROAD"};
    return names;
}

const std::vector<std::string>& SpoilerNames() {
    static const std::vector<std::string> names{"NONE", "LIP", "DUCKTAIL", "WING", "RACING WING"};
    return names;
}

const std::vector<std::string>& DecalNames() {
    static const std::vector<std::string> names{"NONE", "STRIPES", "NUMBERS", "BADGES", "CHEQUER"};
    return names;
}

PlayerCustomization& FitCarParts(engine::World& world, const PoliceCarSpec& spec, const FittedCar& fitted,
                                 int playerID) {
    const CarLayout layout = LayoutOf(spec);
    auto& parts = *fitted.car.AddComponent<PlayerCustomization>();
    parts.playerID = playerID;
    parts.defaultColor = fitted.paint;
    // Textures and tints are appended in pairs, so one choice number must index both lists.
    for (const PaintChoice& paint : PaintChoices(spec)) {
        parts.allColors.push_back(paint.texture);
        parts.colorTints.push_back(paint.tint);
    }
    static constexpr const char* kWheelNames[] = {"Front left", "Front right", "Rear left", "Rear right"};
    // Each wheel gets its own entry with its sets in choice order; the names cover four wheels, so
    // fitted.wheels must not hold more.
    for (size_t i = 0; i < fitted.wheels.size(); ++i) {
        TyresModel wheel{kWheelNames[i], {}};
        for (engine::GameObject* set : fitted.wheels[i]) wheel.Models.emplace_back(set);
        parts.tyres.push_back(std::move(wheel));
    }
    for (engine::GameObject* spoiler : BuildSpoilers(world, spec, layout, fitted.body))
        parts.spoilers.emplace_back(spoiler);
    // Unit numbers differ from car to car: 27, 38, 49...
    for (engine::GameObject* decal : BuildDecals(world, spec, layout, 27 + 11 * playerID, fitted.body))
        parts.decals.emplace_back(decal);
    parts.buttonUsed = true;  // every car takes a spoiler
    // Comes last, after the player number, the paint material and the colour lists have been
    // filled in.
    parts.Paint(parts.SavedColor());
    return parts;
}

std::vector<engine::Renderer*> PaintedRenderers(const engine::GameObject& car, const engine::Material& paint) {
    std::vector<engine::Renderer*> painted;
    // Compares material addresses, not colours, so a renderer with an equal-looking but separate
    // material is left out.
    for (engine::Renderer* renderer : car.GetComponentsInChildren<engine::Renderer>(true))
        if (renderer->sharedMaterial().get() == &paint) painted.push_back(renderer);
    return painted;
}

}  // namespace content::garage
