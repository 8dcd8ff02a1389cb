/*
 * Finds the live customisation screen, or reports its absence and returns an object whose
 * operations are empty, so callers need no null check.
 */
#include "game/boot/CustomisationPanels.h"

#include "engine/core/World.h"
#include "game/boot/RewardReceivers.h"

namespace boot {
namespace {

class NoCustomisationPanels final : public CustomisationPanels {
public:
    void PrepareColourView() override {}
    void EnableTabsFor(const engine::GameObject*) override {}
    void EnableSpoilerTabFor(const engine::GameObject*) override {}
    void Offeverthing() override {}
    void menuset() override {}
};

}  // namespace

CustomisationPanels& CustomisationPanels::Find(std::string_view who, std::string_view operation) {
    if (auto* live = engine::FindObjectOfType<CustomisationPanels>(true)) return *live;
    ReportMissingReceiver(who, kImplementedBy, operation);
    // Static, so the returned reference outlives the call; each caller without a live screen
    // shares this one object.
    static NoCustomisationPanels none;  // holds nothing
    return none;
}

}  // namespace boot
