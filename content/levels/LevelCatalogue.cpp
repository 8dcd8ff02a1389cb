/*
 * Turns the level data file into typed plans and stops at the first thing wrong with it, through
 * Fail, which does not return. ParseLevelCatalogue reads the levels one at a time, then CheckOrder
 * compares them with each other, relying on ReadLevel having limited the mode to a valid array
 * index. Free-roam plans follow, one for each known variant. GameLevels parses the embedded text
 * on first use, and Find and FindFreeRoam return pointers into the finished lists.
 */
#include "content/levels/LevelCatalogue.h"

#include <array>
#include <set>
#include <string>

#include "content/garage/EmbeddedData.h"

namespace content::levels {
namespace {

constexpr const char* kFile = "gameplay_levels.json";
constexpr std::array<std::string_view, 3> kVariants{"city", "stunt", "chase"};
constexpr int kMaxLevels = 20;
constexpr int kMaxDriftTarget = 1000000;  // banked drift points

// [x, y, z] in `node` (an element of a list, or the field `name` of an object).
engine::Vector3 ReadPoint(const engine::DataNode& node, const std::string& name = "") {
    // Const operator[] on a missing key is undefined in nlohmann::json, so a missing name binds to
    // the node itself until the next line fails on it. An empty name means the node is the point.
    const nlohmann::json& json = name.empty() ? node.json() : (node.Has(name) ? node.json()[name] : node.json());
    if (!name.empty() && !node.Has(name)) node.Fail(name, "missing");
    if (!json.is_array() || json.size() != 3 || !json[0].is_number() || !json[1].is_number() || !json[2].is_number())
        node.Fail(name, "expected a point [x, y, z] of numbers, got " + json.dump());
    return {json[0].get<float>(), json[1].get<float>(), json[2].get<float>()};
}

std::vector<engine::Vector3> ReadPoints(const engine::DataNode& node, const std::string& name, size_t minSize) {
    std::vector<engine::Vector3> points;
    for (const engine::DataNode& point : node.Array(name, minSize)) points.push_back(ReadPoint(point));
    return points;
}

Pose ReadPose(const engine::DataNode& node, const std::string& name) {
    const engine::DataNode pose = node.Object(name);
    return {ReadPoint(pose, "position"), pose.Float("yaw", -360, 360)};
}

maps::MapId ReadMap(const engine::DataNode& node) {
    const std::string name = node.Text("map");
    if (auto id = maps::ParseMapName(name)) return *id;
    node.Fail("map", "unknown map \"" + name + "\" (one of city, snow, desert, stunt, drift)");
}

ObjectiveKind ReadKind(const engine::DataNode& node) {
    const std::string name = node.Text("kind");
    // Matching against ObjectiveKindName keeps one spelling per kind; a new kind has to join this
    // list, that switch and the message below.
    for (ObjectiveKind kind : {ObjectiveKind::Reach, ObjectiveKind::Checkpoints, ObjectiveKind::Deliver,
                               ObjectiveKind::Wreck, ObjectiveKind::Drift})
        if (ObjectiveKindName(kind) == name) return kind;
    node.Fail("kind", "unknown objective \"" + name + "\" (one of reach, checkpoints, deliver, wreck, drift)");
}

std::string ReadText(const engine::DataNode& node, const std::string& name) {
    std::string text = node.Text(name);
    // Text of only spaces, tabs or newlines counts as empty; other text is returned untrimmed.
    if (text.find_first_not_of(" \t\n") == std::string::npos) node.Fail(name, "must not be empty");
    return text;
}

Objective ReadObjective(const engine::DataNode& node) {
    Objective objective;
    objective.kind = ReadKind(node);
    objective.points = ReadPoints(node, "points", 1);
    objective.text = ReadText(node, "text");
    // ReadPoints has already required one point, and a wreck objective has no further rule, so one
    // or more will do. Only drift reads a target.
    const size_t n = objective.points.size();
    if (objective.kind == ObjectiveKind::Reach && n != 1)
        node.Fail("points", "a reach objective has exactly 1 point, has " + std::to_string(n));
    if (objective.kind == ObjectiveKind::Checkpoints && n < 2)
        node.Fail("points", "a checkpoint chain has at least 2 gates, has " + std::to_string(n));
    if (objective.kind == ObjectiveKind::Deliver && n != 2)
        node.Fail("points", "a delivery has exactly 2 points (pickup, drop), has " + std::to_string(n));
    if (objective.kind == ObjectiveKind::Drift) {
        if (n != 1) node.Fail("points", "a drift objective has exactly 1 point (its pad), has " + std::to_string(n));
        objective.target = node.Int("target", 1, kMaxDriftTarget);
    }
    return objective;
}

// The level's node renamed, so its errors say which level they are about,
// not just its index: "levels[12] (mode 0 level 13).time: ...".
engine::DataNode Named(const engine::DataNode& raw, const std::string& file, const LevelPlan& plan) {
    return {file,
            raw.path() + " (mode " + std::to_string(plan.levelMode) + " level " + std::to_string(plan.level) + ")",
            raw.json()};
}

LevelPlan ReadLevel(const engine::DataNode& raw, const std::string& file) {
    LevelPlan plan;
    plan.levelMode = raw.Int("mode", 0, kLevelModes - 1);
    plan.level = raw.Int("level", 1, kMaxLevels);
    // Mode and level come from the raw node because the renamed one needs both; from here on
    // errors name the level.
    const engine::DataNode node = Named(raw, file, plan);
    plan.map = ReadMap(node);
    plan.vehicleStart = ReadPose(node, "vehicle");
    plan.characterStart = ReadPose(node, "character");
    plan.statement = ReadText(node, "statement");
    for (const engine::DataNode& objective : node.Array("objectives", 1))
        plan.objectives.push_back(ReadObjective(objective));
    plan.timeLimit = node.Int("time", 10, 900);
    plan.reward = node.Int("reward", kMinimumReward, 1000000);
    plan.incidents = ReadIncidents(node, false);
    return plan;
}

FreeRoamPlan ReadFreeRoam(const engine::DataNode& node) {
    FreeRoamPlan plan;
    plan.variant = node.Text("variant");
    bool known = false;
    for (std::string_view v : kVariants) known = known || v == plan.variant;
    if (!known) node.Fail("variant", "unknown variant \"" + plan.variant + "\" (one of city, stunt, chase)");
    plan.map = ReadMap(node);
    plan.vehicleStart = ReadPose(node, "vehicle");
    plan.characterStart = ReadPose(node, "character");
    plan.dropPoints = ReadPoints(node, "drops", 4);
    plan.pursuit = node.Bool("pursuit", false);
    // Takes the pursuit flag, so that has to be read first; ReadLevel passes false.
    plan.incidents = ReadIncidents(node, plan.pursuit);
    return plan;
}

// Within a mode, levels come in order 1, 2, ... and pay more as they go.
void CheckOrder(const std::vector<LevelPlan>& levels, const std::vector<engine::DataNode>& nodes,
                const std::string& file) {
    // Each mode keeps its own last level, so modes may be mixed in the file. After levels 1 and 2
    // of mode 0, the next one of mode 0 must be 3; a repeat or a gap fails, and so does a reward
    // equal to the one before.
    std::array<const LevelPlan*, kLevelModes> last{};
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelPlan& plan = levels[i];
        const LevelPlan* previous = last[static_cast<size_t>(plan.levelMode)];
        const int expected = previous ? previous->level + 1 : 1;
        const engine::DataNode node = Named(nodes[i], file, plan);
        if (plan.level != expected)
            node.Fail("level", "expected level " + std::to_string(expected) + " of mode " +
                                   std::to_string(plan.levelMode) + " here, got " + std::to_string(plan.level));
        if (previous && plan.reward <= previous->reward)
            node.Fail("reward", "must be above level " + std::to_string(previous->level) + "'s " +
                                    std::to_string(previous->reward) + ", got " + std::to_string(plan.reward));
        // The pointer stays good because the list does not grow during the loop.
        last[static_cast<size_t>(plan.levelMode)] = &plan;
    }
}

}  // namespace

std::string_view ObjectiveKindName(ObjectiveKind kind) {
    switch (kind) {
        case ObjectiveKind::Reach:
            return "reach";
        case ObjectiveKind::Checkpoints:
            return "checkpoints";
        case ObjectiveKind::Deliver:
            return "deliver";
        case ObjectiveKind::Wreck:
            return "wreck";
        case ObjectiveKind::Drift:
            return "drift";
    }
    return "reach";
}

// Scans in file order and returns null when nothing matches. The pointer leads into `levels`, so
// it lasts only while that list is unchanged. CheckOrder leaves no duplicate pairs in a parsed
// catalogue, so the first match is the only one.
const LevelPlan* LevelCatalogue::Find(int levelMode, int level) const {
    for (const LevelPlan& plan : levels)
        if (plan.levelMode == levelMode && plan.level == level) return &plan;
    return nullptr;
}

const FreeRoamPlan* LevelCatalogue::FindFreeRoam(std::string_view variant) const {
    for (const FreeRoamPlan& plan : freeRoam)
        if (plan.variant == variant) return &plan;
    return nullptr;
}

int LevelCatalogue::LevelCount(int levelMode) const {
    int count = 0;
    // Adds 1 for a match and 0 otherwise. In a parsed catalogue a mode's levels run from 1 without
    // gaps, so the count is also its highest level.
    for (const LevelPlan& plan : levels) count += plan.levelMode == levelMode;
    return count;
}

LevelCatalogue ParseLevelCatalogue(const engine::DataFile& file) {
    const engine::DataNode root = file.root();
    LevelCatalogue catalogue;
    // Kept for CheckOrder, which pairs node i with level i to say where an error is.
    const std::vector<engine::DataNode> levels = root.Array("levels", 1);
    for (const engine::DataNode& node : levels) catalogue.levels.push_back(ReadLevel(node, file.name()));
    CheckOrder(catalogue.levels, levels, file.name());
    std::set<std::string> variants;
    for (const engine::DataNode& node : root.Array("freeRoam", 1)) {
        FreeRoamPlan plan = ReadFreeRoam(node);
        // insert reports false for a repeat. The set copies the name, so the plan can still be
        // moved into the list.
        if (!variants.insert(plan.variant).second) node.Fail("variant", "\"" + plan.variant + "\" is listed twice");
        catalogue.freeRoam.push_back(std::move(plan));
    }
    // ReadFreeRoam admits only these three names and repeats have failed, so passing this check
    // means exactly one plan per variant.
    for (std::string_view variant : kVariants)
        if (!variants.contains(std::string(variant)))
            root.Fail("freeRoam", "has no \"" + std::string(variant) + "\" variant");
    return catalogue;
}

const LevelCatalogue& GameLevels() {
    // A function static is initialised once, even with several threads calling; if parsing throws,
    // the next call tries again.
    static const LevelCatalogue catalogue =
        ParseLevelCatalogue(engine::DataFile::Parse(kFile, std::string(EmbeddedDataText(kFile))));
    return catalogue;
}

}  // namespace content::levels
