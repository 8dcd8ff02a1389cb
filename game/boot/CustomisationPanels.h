#pragma once
// What vehicle selection and the main menu need of the customisation screen,
// which sits above them: its tabs made usable for the car shown, its views
// reset when the garage opens or closes, and its menu state.
//
// The screen (Payercusmaizationui) implements this beside its behaviour base
// and so publishes it just by being in the scene. Callers use Find, which
// looks the live one up in the current world (hidden objects too) and, with
// none, writes one line and hands out a stand-in that does nothing.

#include <string_view>

namespace engine {
class GameObject;
}

namespace boot {

class CustomisationPanels {
public:
    static constexpr std::string_view kImplementedBy = "Payercusmaizationui";

    virtual ~CustomisationPanels() = default;

    // The colour view is wanted and the others not; the shown car's parts
    // are applied again.
    virtual void PrepareColourView() = 0;
    // The tyre and decal tabs usable, the spoiler tab as far as `car` takes spoilers.
    virtual void EnableTabsFor(const engine::GameObject* car) = 0;
    // The spoiler tab usable exactly when `car` takes spoilers.
    virtual void EnableSpoilerTabFor(const engine::GameObject* car) = 0;
    // Every panel closed; the camera goes back to the whole car.
    virtual void Offeverthing() = 0;
    // The state the menu starts in: no panel, no view steered.
    virtual void menuset() = 0;

    // The live screen, or, after the line "<who>: no Payercusmaizationui in
    // the scene, <operation> skipped", a stand-in that does nothing.
    static CustomisationPanels& Find(std::string_view who, std::string_view operation);
};

}  // namespace boot
