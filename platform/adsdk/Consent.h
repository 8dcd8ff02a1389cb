#pragma once
// The consent module of the ads SDK: ask whether consent is needed where the
// player is, load the consent form, show it. The status is remembered between
// runs in the prefs store under kConsentPrefsKey.
//
// Answers come after the configured latency, on the main thread (they write the
// prefs). In the simulation, showing the form means the player answers after the
// configured delay: obtained unless ads.json says otherwise.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace adsdk {

namespace detail {
struct SdkCore;
}

inline constexpr const char* kConsentPrefsKey = "adsdk.consent";

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;  // overrides the region
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;  // no form and no consent asked of a minor
    ConsentDebugSettings consentDebugSettings;
};

struct FormError {
    int errorCode = 0;
    std::string message;
    std::string ToString() const { return "Error " + std::to_string(errorCode) + ": " + message; }
};

class ConsentInformation {
public:
    explicit ConsentInformation(const std::shared_ptr<detail::SdkCore>& core);

    using UpdateCallback = std::function<void(std::optional<FormError>)>;
    void Update(const ConsentRequestParameters& parameters, UpdateCallback done);
    ConsentStatus consentStatus() const;
    bool CanRequestAds() const;
    bool IsConsentFormAvailable() const;
    // Forgets the status here and in the prefs (as the SDK's reset does for testing).
    void Reset();

    struct State;

private:
    friend class ConsentForm;
    std::shared_ptr<State> state_;
};

class ConsentForm {
public:
    using LoadCallback = std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;
    using ShowCallback = std::function<void(std::optional<FormError>)>;

    // Delivers a form when the last update found one available, else an error.
    static void Load(ConsentInformation& information, LoadCallback done);
    // Once per form: the callback gets no error once the player has answered.
    void Show(ShowCallback done);

    explicit ConsentForm(std::weak_ptr<ConsentInformation::State> state) : state_(std::move(state)) {}

private:
    std::weak_ptr<ConsentInformation::State> state_;
    std::atomic<bool> used_{false};
};

}  // namespace adsdk
