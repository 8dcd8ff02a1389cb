#pragma once
// Value types shared by every advert format of the ads SDK: formats and networks,
// errors, requests, response information, paid values, rewards, banner sizes and
// positions.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adsdk {

// The two networks of the simulated phone: this SDK and the second network.
enum class Network { Main, Second };
enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, Banner, AppOpen };
inline constexpr int kFormatCount = 5;

// Text forms as the configuration file and the driver write them: "main",
// "second"; "interstitial", "rewarded", "rewarded_interstitial", "banner", "app_open".
const char* ToString(Network network);
const char* ToString(AdFormat format);
std::optional<Network> ParseNetwork(std::string_view text);
std::optional<AdFormat> ParseAdFormat(std::string_view text);
// The formats whose adverts pay a reward when watched to the end.
bool IsRewarded(AdFormat format);

// Codes of AdError, as this SDK reports them.
enum class ErrorCode {
    InternalError = 0,
    InvalidRequest = 1,
    NetworkError = 2,
    NoFill = 3,
    AdReused = 4,          // shown before, or destroyed
    AdAlreadyShowing = 5,  // another full-screen advert is on screen
    PresentationFailed = 6,
};

struct AdError {
    ErrorCode code = ErrorCode::InternalError;
    std::string message;
    std::string domain = "adsdk";

    int GetCode() const { return static_cast<int>(code); }
    // The text the game appends to its log lines.
    std::string ToString() const;
};

// What a load asks for. The simulation serves every request alike; the fields
// are kept so a request reads as it would on a phone.
struct AdRequest {
    std::vector<std::string> keywords;
};

struct ResponseInfo {
    std::string responseId;
    std::string mediationAdapterClassName;
    std::string ToString() const;
};

// Revenue of one impression.
struct AdValue {
    enum class Precision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
    int64_t valueMicros = 0;
    std::string currencyCode = "USD";
    Precision precision = Precision::Estimated;
};

struct Reward {
    std::string type;
    double amount = 0;
};

// Banner sizes in density-independent pixels.
struct AdSize {
    int width = 320;
    int height = 50;
    static AdSize Banner() { return {320, 50}; }
    static AdSize MediumRectangle() { return {300, 250}; }
    // Full width of an anchored strip; its height follows the width, 50 to 90.
    static AdSize AnchoredAdaptive(int width);
    bool operator==(const AdSize&) const = default;
};

// Where a banner is anchored. Custom means explicit x and y (top-left corner).
enum class AdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
    Custom = -1,
};

enum class ScreenOrientation { Portrait, Landscape };

}  // namespace adsdk
