/*
 * Compares the garage's current car with the last one it showed and rewrites the label when they
 * differ; an index outside the names clears the label.
 */
#include "content/garage/ShownCarName.h"

#include "engine/ui/Text.h"
#include "game/frontend/PlayerSelection_KT.h"

namespace content::garage {

PATROL_REFLECT(ShownCarName) {
    type.field("names", &ShownCarName::names);
    type.field("label", &ShownCarName::label);
}

void ShownCarName::OnEnable() {
    // Matches no valid index, so the next Update rewrites the label.
    shown_ = -1;
}

void ShownCarName::Update() {
    const PlayerSelection_KT* garage = PlayerSelection_KT::instance.get();
    if (!garage || !label || garage->current == shown_) return;
    shown_ = garage->current;
    const bool known = shown_ >= 0 && shown_ < static_cast<int>(names.size());
    label->SetText(known ? names[static_cast<size_t>(shown_)] : std::string());
}

}  // namespace content::garage
