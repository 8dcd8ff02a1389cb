/*
 * Turns the text of /proc/meminfo into a size in whole megabytes. The file reader loads the text
 * and hands it to the parser, which finds the line, reads the number and then checks the unit; the
 * step that fails puts its reason in the caller's error string and returns nothing.
 */
#include "engine/device/SystemMemory.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {

std::optional<int> ParseMemTotalMegabytes(std::string_view meminfo, std::string& error) {
    constexpr std::string_view kKey = "MemTotal:";
    size_t at = 0;
    // The key is tested only at line starts: a mismatch jumps past the next newline.
    while (at < meminfo.size() && meminfo.compare(at, kKey.size(), kKey) != 0) {
        at = meminfo.find('\n', at);
        if (at == std::string_view::npos) break;
        ++at;
    }
    if (at == std::string_view::npos || at >= meminfo.size()) {
        error = "there is no MemTotal line";
        return std::nullopt;
    }
    std::string_view line = meminfo.substr(at + kKey.size());
    line = line.substr(0, line.find('\n'));
    const size_t digits = line.find_first_not_of(" \t");
    if (digits == std::string_view::npos) {
        error = "the MemTotal line has no number";
        return std::nullopt;
    }
    line.remove_prefix(digits);
    long long kilobytes = 0;
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), kilobytes);
    std::string_view unit(end, static_cast<size_t>(line.data() + line.size() - end));
    // With no unit the search gives npos; min clips it to the length.
    unit.remove_prefix(std::min(unit.find_first_not_of(" \t"), unit.size()));
    if (ec != std::errc{} || kilobytes <= 0) {
        error = "the MemTotal line has no number";
        return std::nullopt;
    }
    // For an empty unit npos + 1 wraps to 0, so substr is empty and the line is refused.
    if (unit.substr(0, unit.find_last_not_of(" \t\r") + 1) != "kB") {
        error = "the MemTotal line is not in kB";
        return std::nullopt;
    }
    // Adding half of 1024 rounds to nearest: 1535 kB gives 1, 1536 kB gives 2.
    return static_cast<int>((kilobytes + 512) / 1024);
}

std::optional<int> ReadMemTotalMegabytes(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseMemTotalMegabytes(text.str(), error);
}

}  // namespace engine
