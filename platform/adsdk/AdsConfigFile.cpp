/*
 * Turns the ad configuration file into an AdsConfig by laying what the file says over the built-in
 * defaults. LoadAdsConfig finds and loads the file, then hands its root to ParseAdsConfig, which
 * passes each section present to its own reader. The readers receive values that already hold
 * defaults and give them back as the fallback for absent fields, so a file need name only what it
 * changes. Problems leave through DataNode's Fail as an exception, which LoadAdsConfig turns into
 * a log line and a default configuration.
 */
#include "platform/adsdk/AdsConfigFile.h"

#include <initializer_list>
#include <string_view>
#include <system_error>

namespace adsdk {
namespace {

using engine::DataNode;

// Upper bound for the delays read here: 10 * 60 * 1000 = 600000 ms, or ten minutes.
constexpr int kMaxDelayMs = 10 * 60 * 1000;

// Builds the list of accepted names for error texts; "a" and "b" give "a, b". The separator
// depends on the text so far being non-empty, so none leads the list.
std::string Join(std::initializer_list<std::string_view> names) {
    std::string out;
    for (std::string_view n : names) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

// A misspelt field would otherwise be ignored and its default used unseen.
void RequireKnownFields(const DataNode& node, std::initializer_list<std::string_view> known) {
    // Stops at the first stray key. A behaviour object with "fil" fails on that key and lists
    // fill, open_fails, latency_ms.
    for (const auto& item : node.json().items()) {
        bool found = false;
        for (std::string_view k : known) found = found || item.key() == k;
        if (!found) node.Fail(item.key(), "unknown field (expected one of: " + Join(known) + ")");
    }
}

// Accepts a boolean or one exact string, so 1 or "true" is refused, not converted. No return
// follows Fail because it throws.
FillMode ReadFill(const DataNode& node, FillMode fallback) {
    if (!node.Has("fill")) return fallback;
    const auto& v = node.json().at("fill");
    if (v.is_boolean()) return v.get<bool>() ? FillMode::Fill : FillMode::NoFill;
    if (v.is_string() && v.get<std::string>() == "neither") return FillMode::Neither;
    node.Fail("fill", "expected true, false or \"neither\", got " + engine::DescribeJson(v));
}

// Takes b by value and returns the changed copy, so the caller's behaviour stays as it was if a
// field is refused.
FormatBehaviour ReadBehaviour(const DataNode& node, FormatBehaviour b) {
    RequireKnownFields(node, {"fill", "open_fails", "latency_ms"});
    b.fill = ReadFill(node, b.fill);
    b.openFails = node.Bool("open_fails", b.openFails);
    b.latencyMs = node.Int("latency_ms", b.latencyMs, 0, kMaxDelayMs);
    return b;
}

// The keys are themselves data here (network names, then format names), so they are checked by
// parsing and not by RequireKnownFields.
void ReadNetworks(const DataNode& networks, AdsConfig& config) {
    for (const auto& net : networks.json().items()) {
        const std::optional<Network> network = ParseNetwork(net.key());
        if (!network) networks.Fail(net.key(), "unknown network (expected main or second)");
        const DataNode formats = networks.Object(net.key());
        for (const auto& fmt : formats.json().items()) {
            const std::optional<AdFormat> format = ParseAdFormat(fmt.key());
            // A name can be a real format and still be wrong for this network: "banner" parses,
            // but the second network does not serve it. Testing this first means For is asked only
            // for served pairs.
            if (!format || !Serves(*network, *format)) {
                formats.Fail(fmt.key(), *network == Network::Main ? "unknown format (expected interstitial, rewarded, "
                                                                    "rewarded_interstitial, banner or app_open)"
                                                                  : "unknown format for the second network (expected "
                                                                    "interstitial or rewarded)");
            }
            // The current behaviour is both fallback and target. With main / banner / latency_ms
            // 250, only that latency changes, and the banner's fill and open_fails keep their
            // defaults.
            FormatBehaviour& b = config.For(*network, *format);
            b = ReadBehaviour(formats.Object(fmt.key()), b);
        }
    }
}

// A new identifier needs its name in the known list as well as a read below; without the first, a
// file that uses it is rejected.
void ReadIds(const DataNode& node, AdIds& ids) {
    RequireKnownFields(node, {"app_id", "interstitial", "rewarded", "rewarded_interstitial", "banner", "app_open",
                              "second_game_id", "second_interstitial", "second_rewarded"});
    ids.appId = node.Text("app_id", ids.appId);
    ids.interstitial = node.Text("interstitial", ids.interstitial);
    ids.rewarded = node.Text("rewarded", ids.rewarded);
    ids.rewardedInterstitial = node.Text("rewarded_interstitial", ids.rewardedInterstitial);
    ids.banner = node.Text("banner", ids.banner);
    ids.appOpen = node.Text("app_open", ids.appOpen);
    ids.secondGameId = node.Text("second_game_id", ids.secondGameId);
    ids.secondInterstitial = node.Text("second_interstitial", ids.secondInterstitial);
    ids.secondRewarded = node.Text("second_rewarded", ids.secondRewarded);
}

void ReadInitialization(const DataNode& node, AdsConfig& config) {
    RequireKnownFields(node, {"latency_ms", "adapters", "second_network_fails"});
    config.initializationLatencyMs = node.Int("latency_ms", config.initializationLatencyMs, 0, kMaxDelayMs);
    config.secondNetworkInitializationFails =
        node.Bool("second_network_fails", config.secondNetworkInitializationFails);
    // Leaving "adapters" out keeps the default list, while an empty array gives no adapters at
    // all.
    if (!node.Has("adapters")) return;
    // The file's list replaces the default one; without the clear its entries would be added after
    // the defaults.
    config.adapters.clear();
    for (const DataNode& a : node.Array("adapters")) {
        RequireKnownFields(a, {"class", "ready", "description"});
        // Class and ready are read without a fallback; only the description may be left out.
        config.adapters.push_back({a.Text("class"), a.Bool("ready"), a.Text("description", "")});
    }
}

void ReadConsent(const DataNode& node, ConsentBehaviour& c) {
    RequireKnownFields(node, {"region", "form_available", "answer", "answer_delay_ms", "latency_ms", "update_fails"});
    // Region and answer are words in the file but booleans in the config, so they have no text
    // fallback to pass and are read only when present.
    if (node.Has("region")) {
        const std::string region = node.Text("region");
        if (region != "eea" && region != "other")
            node.Fail("region", "expected \"eea\" or \"other\", got \"" + region + "\"");
        c.inEea = region == "eea";
    }
    if (node.Has("answer")) {
        const std::string answer = node.Text("answer");
        if (answer != "obtained" && answer != "required")
            node.Fail("answer", "expected \"obtained\" or \"required\", got \"" + answer + "\"");
        c.answerObtained = answer == "obtained";
    }
    c.formAvailable = node.Bool("form_available", c.formAvailable);
    c.answerDelayMs = node.Int("answer_delay_ms", c.answerDelayMs, 0, kMaxDelayMs);
    c.latencyMs = node.Int("latency_ms", c.latencyMs, 0, kMaxDelayMs);
    c.updateFails = node.Bool("update_fails", c.updateFails);
}

void ReadFullScreen(const DataNode& node, FullScreenTiming& t) {
    RequireKnownFields(node, {"close_after_ms", "reward_after_ms"});
    t.closeAfterMs = node.Int("close_after_ms", t.closeAfterMs, 0, kMaxDelayMs);
    t.rewardAfterMs = node.Int("reward_after_ms", t.rewardAfterMs, 0, kMaxDelayMs);
}

}  // namespace

AdsConfig ParseAdsConfig(const DataNode& root) {
    RequireKnownFields(root, {"ids", "networks", "initialization", "consent", "full_screen"});
    // Filled locally and returned only at the end, so an exception from a later section discards
    // what earlier ones had set.
    AdsConfig config;
    if (root.Has("ids")) ReadIds(root.Object("ids"), config.ids);
    if (root.Has("networks")) ReadNetworks(root.Object("networks"), config);
    if (root.Has("initialization")) ReadInitialization(root.Object("initialization"), config);
    if (root.Has("consent")) ReadConsent(root.Object("consent"), config.consent);
    if (root.Has("full_screen")) ReadFullScreen(root.Object("full_screen"), config.fullScreen);
    return config;
}

AdsConfig LoadAdsConfig(const std::filesystem::path& dataDirectory, engine::LogSink& log) {
    // Needed before the path is joined: an empty folder would leave just the file name, which
    // would be looked up in the working directory.
    if (dataDirectory.empty()) return {};
    const std::filesystem::path file = dataDirectory / kAdsConfigFileName;
    std::error_code ec;
    // With the error_code overload, a path that cannot be examined gives false instead of an
    // exception and is handled like a missing file.
    if (!std::filesystem::exists(file, ec)) return {};
    try {
        const engine::DataFile data = engine::DataFile::Load(file);
        return ParseAdsConfig(data.root());
    } catch (const engine::DataError& e) {
        // Only DataError is turned into defaults; other exceptions pass on to the caller.
        log.Write(engine::LogLevel::Error, std::string(e.what()) + "; using the default ad behaviour");
        return {};
    }
}

}  // namespace adsdk
