#pragma once
// The machine's memory size, read from the kernel's /proc/meminfo.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Megabytes (rounded) from the "MemTotal: <n> kB" line of meminfo text; on
// failure nothing, with what went wrong in `error`.
std::optional<int> ParseMemTotalMegabytes(std::string_view meminfo, std::string& error);
// The same, from a file.
std::optional<int> ReadMemTotalMegabytes(const std::string& path, std::string& error);

}  // namespace engine
