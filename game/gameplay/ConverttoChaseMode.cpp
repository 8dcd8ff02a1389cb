/*
 * Registers `arrow` and `isCarhit`; the class defines no method that reads them.
 */
#include "game/gameplay/ConverttoChaseMode.h"

PATROL_REFLECT(ConverttoChaseMode) {
    type.field("arrow", &ConverttoChaseMode::arrow);
    type.field("isCarhit", &ConverttoChaseMode::isCarhit);
}
