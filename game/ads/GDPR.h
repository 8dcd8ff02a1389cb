#pragma once
// Asks the ads SDK's consent module, on the first frame, whether consent is
// needed (debug geography: the European Economic Area) and shows the consent
// form for as long as consent is required. Errors go to the error log and end
// the flow. Independent of the ads start-up. The consent module answers on the
// main thread.

#include <memory>
#include <optional>

#include "engine/core/World.h"
#include "platform/adsdk/Consent.h"

namespace Corvane_Mediation {

class GDPR : public engine::Behaviour {
    PATROL_OBJECT(GDPR, engine::Behaviour);

    void Start() override;
    void OnConsentInfoUpdated(std::optional<adsdk::FormError> error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<adsdk::ConsentForm> consentForm, std::optional<adsdk::FormError> error);
    void OnShowForm(std::optional<adsdk::FormError> error);

private:
    adsdk::ConsentInformation& Consent();
    std::shared_ptr<adsdk::ConsentForm> _consentForm;
};

}  // namespace Corvane_Mediation
