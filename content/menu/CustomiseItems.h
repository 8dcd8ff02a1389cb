#pragma once
// The item lists of the customisation screen, each in its panel: buttons in
// choice order laid out as the customisation manager expects (child 0 the
// selection mark; the lock mark child 1 for colours and decals, child 2 for
// tyres and spoilers; a decal's child 2 its price).

#include <string>
#include <vector>

#include "content/garage/CarParts.h"
#include "engine/core/World.h"

class PayercusmaizationMangment;

namespace content::menu {

struct ItemsBuild {
    engine::World& world;
    engine::GameObject& managerObject;  // PayercusmaizationMangment
    PayercusmaizationMangment& manager;
};

// Swatches of `paints` with the colour stepping arrows and the colour buy button.
void BuildColourItems(const ItemsBuild& build, engine::Transform& panel,
                      const std::vector<garage::PaintChoice>& paints);
void BuildTyreItems(const ItemsBuild& build, engine::Transform& panel);
void BuildSpoilerItems(const ItemsBuild& build, engine::Transform& panel);
void BuildDecalItems(const ItemsBuild& build, engine::Transform& panel);

}  // namespace content::menu
