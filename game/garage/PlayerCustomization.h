#pragma once
// The parts of one car: its body colour choices, tyre sets (one TyresModel per
// wheel position), spoilers and decals. Enabling the car shows its saved
// tyres, spoiler and decal; the customisation manager previews other choices
// on the car enabled last (`instance`) and confirms bought ones.
//
// A car with no saved spoiler or decal shows none at all, while a car with no
// saved tyre set shows set 0: a car always has wheels. A saved or previewed
// index that names no part of the car is refused with an error naming it,
// and that list then shows nothing.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/garage/CustomisationKeys.h"
#include "game/garage/TyresModel.h"

namespace engine {
class Material;
}

class PlayerCustomization : public engine::Behaviour {
    PATROL_OBJECT(PlayerCustomization, engine::Behaviour);

    static inline engine::Ref<PlayerCustomization> instance;  // the car enabled last

    int playerID = 0;                                // the car's number in every customisation key
    std::shared_ptr<engine::Material> defaultColor;  // the body material; the colour is its "_Decal"
    std::vector<std::string> allColors;              // texture names; 0 is the standard finish
    // What each of allColors looks like: texture names carry no artwork, so a
    // paint also tints the body by its entry here when there is one.
    std::vector<engine::Color> colorTints;
    std::vector<TyresModel> tyres;                                   // one per wheel position
    std::vector<engine::Ref<engine::GameObject>> spoilers;           // 0 is the free choice
    std::vector<engine::Ref<engine::GameObject>> decals;             // 0 is the free choice
    int activeTyresID = 0, activeSpoilerID = 0, activeDecalsID = 0;  // being previewed
    bool buttonUsed = false;                                         // the spoiler tab is usable

    static constexpr std::string_view kColourProperty = "_Decal";

    void OnEnable() override;

    void checkTyres();
    void checkSpoilers();
    void checkDecals();
    void updateTyres();
    void updateSpoilers();
    void updateDecals();
    void buyTyres();
    void buySpoilers();
    void buyDecals();

    // The confirmed colour index (0 when none is saved).
    int SavedColor() const;
    // Puts colour `colorID` on the body material; false, with an error, when
    // there is no such colour or no material.
    bool Paint(int colorID);

private:
    void ShowTyres(int set);
    // Hides every entry of `parts`, then shows `index` when it names one.
    void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& parts, int index, const char* list);
    void CheckOptional(const std::vector<engine::Ref<engine::GameObject>>& parts, const garage::PartKeys& keys,
                       const char* list);
    void Confirm(const garage::PartKeys& keys, int index);
};
