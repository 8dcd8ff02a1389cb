/*
 * Converts networks and formats to and from their text names, writes errors and response details
 * as brace-enclosed text, and computes the adaptive banner size. Parsing needs an exact match and
 * yields nullopt for anything else, leaving the reaction to the caller.
 */
#include "platform/adsdk/AdTypes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace adsdk {
namespace {

// The order must match AdFormat, whose values are used as indexes here in both directions.
constexpr std::array<const char*, kFormatCount> kFormatNames = {"interstitial", "rewarded", "rewarded_interstitial",
                                                                "banner", "app_open"};

}  // namespace

const char* ToString(Network network) {
    return network == Network::Main ? "main" : "second";
}

const char* ToString(AdFormat format) {
    return kFormatNames[static_cast<size_t>(format)];
}

std::optional<Network> ParseNetwork(std::string_view text) {
    if (text == "main") return Network::Main;
    if (text == "second") return Network::Second;
    return std::nullopt;
}

std::optional<AdFormat> ParseAdFormat(std::string_view text) {
    for (size_t i = 0; i < kFormatNames.size(); ++i)
        if (text == kFormatNames[i]) return static_cast<AdFormat>(i);
    return std::nullopt;
}

bool IsRewarded(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

std::string AdError::ToString() const {
    // The code appears as its number, so NoFill is written as 3.
    return "{ \"Code\": " + std::to_string(GetCode()) + ", \"Message\": \"" + message + "\", \"Domain\": \"" + domain +
           "\" }";
}

std::string ResponseInfo::ToString() const {
    return "{ \"Response ID\": \"" + responseId + "\", \"Mediation Adapter Class Name\": \"" +
           mediationAdapterClassName + "\" }";
}

AdSize AdSize::AnchoredAdaptive(int width) {
    // A width of 400 gives 62.5, rounded to 63. A width of 600 gives 94, which the clamp below
    // lowers to 90, and widths under 320 end at 50.
    const int height = static_cast<int>(std::lround(width * 0.15625));
    return {width, std::clamp(height, 50, 90)};
}

}  // namespace adsdk
