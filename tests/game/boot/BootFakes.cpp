/*
 * Registers the fake screens for reflection with empty member lists and defines the helper that
 * logs their calls.
 */
#include "BootFakes.h"

namespace boot_test {

PATROL_REFLECT(FakeScreen) {}

// Appends to one list shared by all fakes, so order across screens is kept.
void FakeScreen::Record(std::string_view receiver, const char* op) {
    calls.push_back(std::string(receiver) + "." + op);
}

PATROL_REFLECT(FakeHud) {}
PATROL_REFLECT(FakeStore) {}
PATROL_REFLECT(FakeCustomisation) {}
PATROL_REFLECT(FakeWheel) {}
PATROL_REFLECT(FakeSpinner) {}
PATROL_REFLECT(FakeNitroControls) {}
PATROL_REFLECT(FakeVehicleSelection) {}
PATROL_REFLECT(FakeLevelSelection) {}
PATROL_REFLECT(FakeLevelManager) {}

}  // namespace boot_test
