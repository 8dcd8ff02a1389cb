/*
 * Reads the garage's cars from JSON into a PoliceCarCatalogue, checking ranges as it goes, so a
 * bad value stops the load with an error on its field. LoadPoliceCars supplies the embedded text,
 * ParsePoliceCars walks the document, and ParseCar fills one spec with the help of the style, size
 * and colour parsers.
 */
#include "content/garage/PoliceCarData.h"

#include <cctype>
#include <string_view>
#include <utility>

#include "content/garage/EmbeddedData.h"

namespace content::garage {
namespace {

constexpr std::array<std::pair<std::string_view, BodyStyle>, 7> kStyles = {{
    {"saloon", BodyStyle::Saloon},
    {"hatchback", BodyStyle::Hatchback},
    {"suv", BodyStyle::Suv},
    {"pickup", BodyStyle::Pickup},
    {"muscle", BodyStyle::Muscle},
    {"van", BodyStyle::Van},
    {"interceptor", BodyStyle::Interceptor},
}};
// These follow the order of PoliceCarSpec::stats and of the labels in statLabels; changing one
// order alone would show values under the wrong label.
constexpr std::array<const char*, kStatCount> kStatFields = {"speed", "acceleration", "handling", "armour"};

// The match is exact, including case. On failure the message lists the known styles, built from
// the same table, so a new entry there appears in it too.
BodyStyle ParseStyle(const engine::DataNode& car) {
    const std::string text = car.Text("style");
    for (const auto& [name, style] : kStyles)
        if (name == text) return style;
    std::string known;
    for (const auto& entry : kStyles) known += (known.empty() ? "" : ", ") + std::string(entry.first);
    car.Fail("style", "unknown style " + engine::DescribeJson(car.json().at("style")) + " (one of " + known + ")");
}

// The values fill CarSize by position, so this order must follow its fields.
CarSize ParseSize(const engine::DataNode& size) {
    return {size.Float("length", 3, 6), size.Float("width", 1.4f, 2.4f), size.Float("height", 0.3f, 1.4f),
            size.Float("cabin", 0.2f, 1.2f), size.Float("wheel", 0.25f, 0.55f)};
}

PoliceCarSpec ParseCar(const engine::DataNode& car) {
    PoliceCarSpec spec;
    spec.key = car.Text("key");
    spec.name = car.Text("name");
    spec.style = ParseStyle(car);
    spec.price = car.Int("price", 0, 10'000'000);
    const engine::DataNode stats = car.Object("stats");
    for (size_t i = 0; i < kStatCount; ++i) spec.stats[i] = stats.Int(kStatFields[i], 0, 100);
    const engine::DataNode colours = car.Object("colours");
    spec.colours = {ParseColour(colours, "body"), ParseColour(colours, "livery"), ParseColour(colours, "stripe")};
    spec.size = ParseSize(car.Object("size"));
    return spec;
}

// Returns -1 for a character that is no hex digit. The cast to unsigned char is needed because
// tolower is undefined for negative values.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

}  // namespace

engine::Color ParseColour(const engine::DataNode& node, const std::string& field) {
    const std::string text = node.Text(field);
    std::array<float, 3> channels{};
    bool ok = text.size() == 7 && text[0] == '#';
    // The length is checked before the loop, so a short text is never indexed. For "#2F6BFF" the
    // first pass reads 2 and 15, giving 47 / 255 = 0.184. A bad digit ends the loop, and the value
    // it left is dropped by the failure below.
    for (size_t i = 0; ok && i < 3; ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        ok = high >= 0 && low >= 0;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    if (!ok) node.Fail(field, "expected a colour \"#RRGGBB\", got " + engine::DescribeJson(node.json().at(field)));
    return {channels[0], channels[1], channels[2], 1};
}

PoliceCarCatalogue ParsePoliceCars(const engine::DataFile& file) {
    const engine::DataNode root = file.root();
    PoliceCarCatalogue catalogue;
    const std::vector<engine::DataNode> labels = root.Array("stats");
    // This has to come before the loop, which indexes labels up to kStatCount.
    if (labels.size() != kStatCount)
        root.Fail("stats",
                  "needs exactly " + std::to_string(kStatCount) + " labels, has " + std::to_string(labels.size()));
    for (size_t i = 0; i < kStatCount; ++i) {
        // The labels are bare strings rather than objects, so the node itself is tested and no
        // field is named.
        if (!labels[i].json().is_string()) labels[i].Fail("", "expected text");
        catalogue.statLabels[i] = labels[i].json().get<std::string>();
    }
    for (const engine::DataNode& car : root.Array("cars", 1)) catalogue.cars.push_back(ParseCar(car));
    // front() relies on the list holding at least one car.
    if (catalogue.cars.front().price != 0) root.Array("cars")[0].Fail("price", "vehicle 0 is always owned: must be 0");
    return catalogue;
}

PoliceCarCatalogue LoadPoliceCars() {
    constexpr const char* kFile = "police_cars.json";
    return ParsePoliceCars(engine::DataFile::Parse(kFile, std::string(EmbeddedDataText(kFile))));
}

}  // namespace content::garage
