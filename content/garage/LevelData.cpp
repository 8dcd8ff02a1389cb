/*
 * Turns the level mode list into LevelModeSpec records and rejects a list that is incomplete or
 * out of order. LoadLevelModes feeds the embedded text to ParseLevelModes, which can also be given
 * another DataFile.
 */
#include "content/garage/LevelData.h"

#include "content/garage/EmbeddedData.h"

namespace content::garage {

std::vector<LevelModeSpec> ParseLevelModes(const engine::DataFile& file) {
    const engine::DataNode root = file.root();
    const std::vector<engine::DataNode> modes = root.Array("modes");
    // With the count fixed here and the order checked below, callers can index the result by mode
    // number.
    if (modes.size() != kLevelModeCount)
        root.Fail("modes", "needs one entry per level mode (" + std::to_string(kLevelModeCount) + "), has " +
                               std::to_string(modes.size()));
    std::vector<LevelModeSpec> out;
    for (size_t i = 0; i < modes.size(); ++i) {
        const engine::DataNode& node = modes[i];
        LevelModeSpec spec{node.Int("mode", 0, kLevelModeCount - 1), node.Text("name"), node.Text("label"),
                           node.Int("levels", 1, 20)};
        // Listed in mode order, so the index is the mode and none is missing.
        if (spec.mode != static_cast<int>(i))
            node.Fail("mode", "expected " + std::to_string(i) + " (modes in order 0.." +
                                  std::to_string(kLevelModeCount - 1) + "), got " + std::to_string(spec.mode));
        out.push_back(std::move(spec));
    }
    return out;
}

std::vector<LevelModeSpec> LoadLevelModes() {
    // The one name both finds the embedded text and identifies the file in error messages.
    constexpr const char* kFile = "levels.json";
    return ParseLevelModes(engine::DataFile::Parse(kFile, std::string(EmbeddedDataText(kFile))));
}

}  // namespace content::garage
