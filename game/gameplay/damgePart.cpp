/*
 * Registers the references of the damage and police indicators by name. It has no logic of its
 * own: other classes work on the fields, as VehicleProperties_CV does with policestars.
 */
#include "game/gameplay/damgePart.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

PATROL_REFLECT(damgePart) {
    type.field("repaiirebutton", &damgePart::repaiirebutton);
    type.field("repairepenel", &damgePart::repairepenel);
    type.field("nocashpanel", &damgePart::nocashpanel);
    type.field("Repairetext", &damgePart::Repairetext);
    type.field("healthText", &damgePart::healthText);
    type.field("baseImage", &damgePart::baseImage);
    type.field("Carimage", &damgePart::Carimage);
    type.field("Policelight", &damgePart::Policelight);
    type.field("policestars", &damgePart::policestars);
}
