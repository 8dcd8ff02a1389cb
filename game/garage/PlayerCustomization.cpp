/*
 * Shows a car's tyres, spoiler and decal by switching objects on and off, repaints its body
 * material, and stores the choices in Prefs under keys built from playerID. Two sources decide
 * what is shown: the check methods read the saved choice, while the update methods read the active
 * IDs, which the caller must set beforehand. The buy methods show the active item and then save
 * it, so a preview that was not bought is replaced by the saved choice the next time the car is
 * enabled. Painting only changes the material and saves nothing.
 */
#include "game/garage/PlayerCustomization.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"

PATROL_REFLECT(PlayerCustomization) {
    type.staticField("instance", &PlayerCustomization::instance);
    type.field("playerID", &PlayerCustomization::playerID);
    type.field("defaultColor", &PlayerCustomization::defaultColor);
    type.field("allColors", &PlayerCustomization::allColors);
    type.field("colorTints", &PlayerCustomization::colorTints);
    type.field("tyres", &PlayerCustomization::tyres);
    type.field("spoilers", &PlayerCustomization::spoilers);
    type.field("decals", &PlayerCustomization::decals);
    type.field("activeTyresID", &PlayerCustomization::activeTyresID);
    type.field("activeSpoilerID", &PlayerCustomization::activeSpoilerID);
    type.field("activeDecalsID", &PlayerCustomization::activeDecalsID);
    type.field("buttonUsed", &PlayerCustomization::buttonUsed);
    type.method("checkTyres", &PlayerCustomization::checkTyres);
    type.method("checkSpoilers", &PlayerCustomization::checkSpoilers);
    type.method("checkDecals", &PlayerCustomization::checkDecals);
    type.method("updateTyres", &PlayerCustomization::updateTyres);
    type.method("updateSpoilers", &PlayerCustomization::updateSpoilers);
    type.method("updateDecals", &PlayerCustomization::updateDecals);
    type.method("buyTyres", &PlayerCustomization::buyTyres);
    type.method("buySpoilers", &PlayerCustomization::buySpoilers);
    type.method("buyDecals", &PlayerCustomization::buyDecals);
}

namespace {

using engine::Prefs;

// The count is the length of the list, so empty slots are included in it.
void ReportMissing(const PlayerCustomization& car, const char* list, int index, size_t count) {
    engine::Debug::LogError("PlayerCustomization on '" + car.gameObject().name() + "': no " + list + " " +
                            std::to_string(index) + " (" + std::to_string(count) + " fitted)");
}

}  // namespace

// The car enabled last becomes the instance, replacing any earlier one.
void PlayerCustomization::OnEnable() {
    instance = this;
    checkTyres();
    checkSpoilers();
    checkDecals();
}

// --- Showing parts ----------------------------------------------------------------

void PlayerCustomization::ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& parts, int index,
                                   const char* list) {
    // Everything is hidden before the index is checked, so a bad index leaves no part showing.
    // With 3 parts, index 3 hides all three and logs an error; an empty list does the same for
    // index 0. An empty slot at a valid index also shows nothing, but without an error.
    for (const auto& part : parts)
        if (part) part->SetActive(false);
    if (index < 0 || index >= static_cast<int>(parts.size())) {
        ReportMissing(*this, list, index, parts.size());
        return;
    }
    if (const auto& part = parts[static_cast<size_t>(index)]) part->SetActive(true);
}

// Each wheel has its own list of models, so set 2 shows Models[2] on every wheel. A wheel whose
// list is too short loses its tyre and logs its own error while the others still change.
void PlayerCustomization::ShowTyres(int set) {
    for (const TyresModel& wheel : tyres) ShowOnly(wheel.Models, set, "tyre set");
}

void PlayerCustomization::CheckOptional(const std::vector<engine::Ref<engine::GameObject>>& parts,
                                        const garage::PartKeys& keys, const char* list) {
    // HasKey separates a car that never had a choice saved from one that chose item 0. Reading the
    // key with a default of 0 would put the first spoiler or decal on every new car.
    const std::string key = garage::ChosenKey(keys, playerID);
    if (Prefs::HasKey(key)) {
        ShowOnly(parts, Prefs::GetInt(key), list);
        return;
    }
    for (const auto& part : parts)
        if (part) part->SetActive(false);
}

void PlayerCustomization::checkTyres() {
    // Unlike spoilers and decals, a car always needs tyres, so with nothing saved it falls back to
    // set 0.
    ShowTyres(Prefs::GetInt(garage::ChosenKey(garage::kTyreKeys, playerID), 0));
}

void PlayerCustomization::checkSpoilers() {
    CheckOptional(spoilers, garage::kSpoilerKeys, "spoiler");
}

void PlayerCustomization::checkDecals() {
    CheckOptional(decals, garage::kDecalKeys, "decal");
}

// --- Previews and purchases -------------------------------------------------------------

void PlayerCustomization::updateTyres() {
    ShowTyres(activeTyresID);
}

void PlayerCustomization::updateSpoilers() {
    ShowOnly(spoilers, activeSpoilerID, "spoiler");
}

void PlayerCustomization::updateDecals() {
    ShowOnly(decals, activeDecalsID, "decal");
}

// The chosen key holds one index per car and part, while the purchased key is built for each
// index. Buying spoiler 1 and later spoiler 3 leaves 3 as the choice and both marked as purchased.
// No coins are taken here, so payment has to be settled by the caller.
void PlayerCustomization::Confirm(const garage::PartKeys& keys, int index) {
    Prefs::SetInt(garage::ChosenKey(keys, playerID), index);
    Prefs::SetInt(garage::PurchasedKey(keys, playerID, index), garage::kPurchased);
}

void PlayerCustomization::buyTyres() {
    updateTyres();
    Confirm(garage::kTyreKeys, activeTyresID);
}

void PlayerCustomization::buySpoilers() {
    updateSpoilers();
    Confirm(garage::kSpoilerKeys, activeSpoilerID);
}

void PlayerCustomization::buyDecals() {
    updateDecals();
    Confirm(garage::kDecalKeys, activeDecalsID);
}

// --- Body colour ---------------------------------------------------------------------------

int PlayerCustomization::SavedColor() const {
    // Colour 0 stands in when nothing has been saved for this car.
    return Prefs::GetInt(garage::ChosenKey(garage::kColourKeys, playerID), 0);
}

// Returns false, with an error and the material untouched, when the colour is out of range or
// there is no material, so a caller can tell whether the car really changed.
bool PlayerCustomization::Paint(int colorID) {
    if (colorID < 0 || colorID >= static_cast<int>(allColors.size())) {
        ReportMissing(*this, "colour", colorID, allColors.size());
        return false;
    }
    if (!defaultColor) {
        engine::Debug::LogError("PlayerCustomization on '" + gameObject().name() + "': no body material to paint");
        return false;
    }
    defaultColor->SetTexture(kColourProperty, allColors[static_cast<size_t>(colorID)]);
    // Tints may be fewer than textures. With 5 textures and 3 tints, colours 3 and 4 swap only the
    // texture and the material keeps the tint it had; the call still returns true.
    if (static_cast<size_t>(colorID) < colorTints.size())
        defaultColor->SetColor(colorTints[static_cast<size_t>(colorID)]);
    return true;
}
