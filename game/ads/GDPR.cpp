/*
 * Runs the consent flow as a chain of callbacks: Start requests the consent state,
 * OnConsentInfoUpdated loads a form if one is available, and OnLoadConsentForm shows it while
 * consent is required. Closing the form without an error loads the next one, so the chain loops
 * until the status is no longer Required or a step reports an error. Each callback holds a Ref to
 * this object and does nothing once that Ref is empty.
 */
#include "game/ads/GDPR.h"

#include "engine/core/Log.h"
#include "platform/adsdk/AdsPlatform.h"

namespace Corvane_Mediation {

PATROL_REFLECT(GDPR) {
    type.method("LoadConsentForm", &GDPR::LoadConsentForm);
}

adsdk::ConsentInformation& GDPR::Consent() {
    return adsdk::AdsPlatform::Of(world()).sdk().consent();
}

void GDPR::Start() {
    adsdk::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    request.consentDebugSettings.debugGeography = adsdk::DebugGeography::EEA;
    Consent().Update(request, [self = engine::Ref<GDPR>(this)](std::optional<adsdk::FormError> error) {
        if (self) self->OnConsentInfoUpdated(std::move(error));
    });
}

void GDPR::OnConsentInfoUpdated(std::optional<adsdk::FormError> error) {
    if (error) {
        engine::Debug::LogError(error->ToString());
        return;
    }
    if (Consent().IsConsentFormAvailable()) LoadConsentForm();
}

void GDPR::LoadConsentForm() {
    adsdk::ConsentForm::Load(Consent(), [self = engine::Ref<GDPR>(this)](std::shared_ptr<adsdk::ConsentForm> form,
                                                                         std::optional<adsdk::FormError> error) {
        if (self) self->OnLoadConsentForm(std::move(form), std::move(error));
    });
}

void GDPR::OnLoadConsentForm(std::shared_ptr<adsdk::ConsentForm> consentForm, std::optional<adsdk::FormError> error) {
    if (error) {
        engine::Debug::LogError(error->ToString());
        return;
    }
    // Kept in the member so that this object still owns the form while it is on screen; the next
    // load replaces it.
    _consentForm = std::move(consentForm);
    if (_consentForm && Consent().consentStatus() == adsdk::ConsentStatus::Required)
        _consentForm->Show([self = engine::Ref<GDPR>(this)](std::optional<adsdk::FormError> showError) {
            if (self) self->OnShowForm(std::move(showError));
        });
}

void GDPR::OnShowForm(std::optional<adsdk::FormError> error) {
    if (error) {
        engine::Debug::LogError(error->ToString());
        return;
    }
    // Loading again makes OnLoadConsentForm check the status once more, which either shows the new
    // form or ends the loop.
    LoadConsentForm();
}

}  // namespace Corvane_Mediation
