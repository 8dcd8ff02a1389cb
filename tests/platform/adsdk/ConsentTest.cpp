/*
 * Checks the consent flow: an update decides whether consent is needed, a form is loaded and
 * shown, and the player's answer is stored in the prefs. Most tests build a platform of their own
 * for each ads.json text, and Settle moves the time and carries the callbacks to the main thread.
 * Answers collects what they report, in order. The last test repeats the flow over several worlds
 * that share one prefs file.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"

namespace adsdk_test {
namespace {

using namespace adsdk;

ConsentRequestParameters Request(DebugGeography geography, bool underAge = false) {
    ConsentRequestParameters p;
    p.tagForUnderAgeOfConsent = underAge;
    p.consentDebugSettings.debugGeography = geography;
    return p;
}

// What the consent callbacks reported, on the main thread.
struct Answers {
    std::vector<std::string> lines;
    bool offMainThread = false;
    std::shared_ptr<ConsentForm> form;
    const std::thread::id main = std::this_thread::get_id();

    // Each callback leaves one line: the error's text if there is one, otherwise the given word.
    // The callbacks hold a pointer to this object, so it has to be alive whenever they are
    // delivered.
    void Note(const std::optional<FormError>& error, const char* what) {
        offMainThread = offMainThread || std::this_thread::get_id() != main;
        lines.push_back(error ? error->ToString() : what);
    }
    ConsentInformation::UpdateCallback Updated() {
        return [this](std::optional<FormError> e) { Note(e, "updated"); };
    }
    ConsentForm::LoadCallback FormLoaded() {
        return [this](std::shared_ptr<ConsentForm> f, std::optional<FormError> e) {
            // The form is kept for the test to show; after a failed load it is null.
            form = std::move(f);
            Note(e, "form loaded");
        };
    }
    ConsentForm::ShowCallback Answered() {
        return [this](std::optional<FormError> e) { Note(e, "answered"); };
    }
};

class Consent : public AdsFixture {
protected:
    // A platform of its own over this world, with `adsJson` as its file.
    std::unique_ptr<AdsPlatform> Platform(const char* adsJson) {
        dir.Write("ads.json", adsJson);
        return std::make_unique<AdsPlatform>(tw.world(), AdsOptions{dir.path(), Delivery::Pumped});
    }
    // Lets `seconds` pass, the SDK deliver and the main-thread queue run.
    void Settle(AdsPlatform& platform, double seconds = 0.301) {
        // The order matters: the flush delivers what is due at the new time, which queues the
        // callbacks for the main thread, and the drain then runs them.
        tw.clock().Advance(seconds);
        platform.Flush();
        tw->mainThread().Drain();
    }
};

TEST_F(Consent, TheUpdateFindsWhetherConsentIsNeededWhereThePlayerIs) {
    struct Case {
        const char* region;
        DebugGeography geography;
        bool underAge;
        ConsentStatus status;
    };
    // The debug geography wins over the configured region, so "eea" with NotEEA needs no consent.
    // Being under age wins over both, as the last case shows.
    const Case cases[] = {
        {"other", DebugGeography::Disabled, false, ConsentStatus::NotRequired},
        {"eea", DebugGeography::Disabled, false, ConsentStatus::Required},
        {"other", DebugGeography::EEA, false, ConsentStatus::Required},
        {"eea", DebugGeography::NotEEA, false, ConsentStatus::NotRequired},
        {"eea", DebugGeography::EEA, true, ConsentStatus::NotRequired},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.region) + " " + std::to_string(static_cast<int>(c.geography)) +
                     (c.underAge ? " under age" : ""));
        // The consent status is kept in the prefs, which the cases share. Without this, a case
        // would start from the previous answer and not from Unknown.
        tw->prefs().DeleteAll();
        auto platform = Platform((std::string(R"({"consent": {"region": ")") + c.region + "\"}}").c_str());
        ConsentInformation& consent = platform->sdk().consent();
        ASSERT_EQ(consent.consentStatus(), ConsentStatus::Unknown);
        Answers answers;
        consent.Update(Request(c.geography, c.underAge), answers.Updated());
        // The two waits enclose the latency of 0.300 s: nothing has arrived at 0.299, and the
        // answer is there at 0.301.
        Settle(*platform, 0.299);
        EXPECT_TRUE(answers.lines.empty()) << "answered before its latency";
        Settle(*platform, 0.002);
        EXPECT_EQ(answers.lines, std::vector<std::string>{"updated"});
        EXPECT_FALSE(answers.offMainThread);
        EXPECT_EQ(consent.consentStatus(), c.status);
        const bool required = c.status == ConsentStatus::Required;
        // The form is offered exactly when consent is required, and adverts may be requested
        // exactly when it is not.
        EXPECT_EQ(consent.IsConsentFormAvailable(), required);
        EXPECT_EQ(consent.CanRequestAds(), !required);
    }
}

TEST_F(Consent, ShowingTheFormIsThePlayerAnsweringAfterTheConfiguredDelay) {
    struct Case {
        const char* adsJson;
        ConsentStatus answer;
    };
    const Case cases[] = {
        {R"({"consent": {"answer_delay_ms": 1500}})", ConsentStatus::Obtained},
        {R"({"consent": {"answer_delay_ms": 1500, "answer": "required"}})", ConsentStatus::Required},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adsJson);
        tw->prefs().DeleteAll();
        auto platform = Platform(c.adsJson);
        ConsentInformation& consent = platform->sdk().consent();
        Answers answers;
        // The debug geography makes consent required whatever region the file gives, so a form can
        // be loaded.
        consent.Update(Request(DebugGeography::EEA), answers.Updated());
        Settle(*platform);
        ConsentForm::Load(consent, answers.FormLoaded());
        Settle(*platform);
        // Stops here if the load failed, because the form is used through its pointer below.
        ASSERT_TRUE(answers.form);
        answers.form->Show(answers.Answered());
        // The answer is due 1.5 s after Show: 1.4 s is too early, and the next 0.2 s brings it to
        // 1.6 s.
        Settle(*platform, 1.4);
        EXPECT_EQ(consent.consentStatus(), ConsentStatus::Required) << "the player is still reading";
        Settle(*platform, 0.2);
        EXPECT_EQ(consent.consentStatus(), c.answer);
        // The status is stored as its enum number, so renumbering ConsentStatus would change the
        // meaning of saved prefs.
        EXPECT_EQ(tw->prefs().GetInt(kConsentPrefsKey), static_cast<int>(c.answer));
        // A form can be shown once. The second Show reports an error that needs no waiting, so
        // settling for 0 seconds delivers it.
        answers.form->Show(answers.Answered());
        Settle(*platform, 0);
        EXPECT_EQ(answers.lines,
                  (std::vector<std::string>{"updated", "form loaded", "answered",
                                            "Error 4: This consent form has already been shown: load a new one"}));
        EXPECT_FALSE(answers.offMainThread);
    }
}

TEST_F(Consent, FailuresArriveAsFormErrors) {
    struct Case {
        const char* adsJson;
        bool update;
        const char* load;  // what the form load reports after the update (if any)
    };
    // A failed update counts as no update, so the first and last cases report the same error. A
    // form marked unavailable gives the same message as a region where consent is not required.
    const Case cases[] = {
        {R"({"consent": {"update_fails": true}})", true,
         "Error 2: Consent information has not been updated: call Update first"},
        {R"({"consent": {"region": "other"}})", true,
         "Error 3: No consent form is available: consent is not required here"},
        {R"({"consent": {"region": "eea", "form_available": false}})", true,
         "Error 3: No consent form is available: consent is not required here"},
        {"{}", false, "Error 2: Consent information has not been updated: call Update first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adsJson);
        tw->prefs().DeleteAll();
        auto platform = Platform(c.adsJson);
        Answers answers;
        if (c.update) platform->sdk().consent().Update(Request(DebugGeography::Disabled), answers.Updated());
        Settle(*platform);
        ConsentForm::Load(platform->sdk().consent(), answers.FormLoaded());
        Settle(*platform);
        EXPECT_FALSE(answers.form);
        ASSERT_FALSE(answers.lines.empty());
        // Where an update was made, its line comes first, so the last line belongs to the form
        // load.
        EXPECT_EQ(answers.lines.back(), c.load);
    }
    EXPECT_EQ(tw->log().Take().size(), 0u) << "errors go to the callbacks, not the log";
}

TEST(ConsentAcrossRuns, TheAnswerIsRememberedInThePrefsUntilReset) {
    TempDir dir;
    const auto prefsFile = dir.path() / "prefs.sqlite";
    // Each call stands for one run of the game: a new world and platform over the same prefs file,
    // both gone when the body returns. The status can only pass between runs through that file.
    auto run = [&](const std::function<void(testing_support::TestWorld&, ConsentInformation&, AdsPlatform&)>& body) {
        testing_support::TestWorld tw(engine::PrefsStore::Open(prefsFile));
        auto& platform = AdsPlatform::Install(tw.world(), {dir.path(), Delivery::Pumped});
        body(tw, platform.sdk().consent(), platform);
    };
    run([](testing_support::TestWorld& tw, ConsentInformation& consent, AdsPlatform&) {
        Answers answers;
        consent.Update(Request(DebugGeography::EEA), answers.Updated());
        // Long enough for the default latency of 0.3 s, in frames that also run the main-thread
        // queue.
        tw.StepSeconds(0.4);
        ConsentForm::Load(consent, answers.FormLoaded());
        tw.StepSeconds(0.4);
        ASSERT_TRUE(answers.form);
        answers.form->Show(answers.Answered());
        tw.StepSeconds(2.1);
        ASSERT_EQ(consent.consentStatus(), ConsentStatus::Obtained);
    });
    run([](testing_support::TestWorld& tw, ConsentInformation& consent, AdsPlatform&) {
        // No update has been made in this run, so the status can only have come from the prefs.
        EXPECT_EQ(consent.consentStatus(), ConsentStatus::Obtained) << "known before any update";
        EXPECT_TRUE(consent.CanRequestAds());
        Answers answers;
        consent.Update(Request(DebugGeography::EEA), answers.Updated());
        tw.StepSeconds(0.4);
        // The update still finds the player in the EEA, but a stored answer is not turned back
        // into Required.
        EXPECT_EQ(consent.consentStatus(), ConsentStatus::Obtained) << "not asked again";
        // Reset forgets the answer in memory and in the prefs, and the next run checks the second
        // part.
        consent.Reset();
        EXPECT_EQ(consent.consentStatus(), ConsentStatus::Unknown);
        EXPECT_FALSE(consent.IsConsentFormAvailable());
    });
    run([](testing_support::TestWorld&, ConsentInformation& consent, AdsPlatform&) {
        EXPECT_EQ(consent.consentStatus(), ConsentStatus::Unknown);
        // With the status unknown, adverts may not be requested until an update has settled it.
        EXPECT_FALSE(consent.CanRequestAds());
    });
}

}  // namespace
}  // namespace adsdk_test
