#pragma once
// Where the game keeps its store, analytics and configuration files.

#include <filesystem>

namespace app {

// $XDG_DATA_HOME/patrol, or ~/.local/share/patrol when XDG_DATA_HOME is unset
// or not absolute (as the XDG rules ask).
std::filesystem::path DefaultDataDirectory();

}  // namespace app
