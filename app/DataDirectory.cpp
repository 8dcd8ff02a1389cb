/*
 * Builds the per-user data path from the environment alone: an empty variable counts as unset, and
 * without HOME the system's temporary directory becomes the base.
 */
#include "app/DataDirectory.h"

#include <cstdlib>

namespace app {

std::filesystem::path DefaultDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "patrol";
    const char* home = std::getenv("HOME");
    const std::filesystem::path base =
        home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return base / ".local" / "share" / "patrol";
}

}  // namespace app
