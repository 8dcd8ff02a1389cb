/*
 * Plays the two steps of a review flow, request and launch, without ever calling back from inside
 * the caller's own call. A request arms one launch, and a launch uses that up. Answers are posted
 * to the main thread's queue, except when a dialog is presented: then the callback travels into
 * the OK button's listener and runs on the press.
 */
#include "platform/services/InAppReview.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace services {
namespace {

// Below the loading screen's 1000, so a scene load covers the dialog.
constexpr int kDialogSortingOrder = 900;

}  // namespace

// The first call creates the system and adds it to the world; later calls return that same one.
InAppReview& InAppReview::Of(engine::World& world) {
    if (auto* review = world.GetSystem<InAppReview>()) return *review;
    return world.AddSystem(std::make_unique<InAppReview>(world));
}

void InAppReview::RequestReviewFlow(RequestDone done) {
    engine::Debug::Log("In-app review requested");
    // Set before the answer is posted, so a callback that launches straight away finds the request
    // ready.
    requestReady_ = true;
    world_.mainThread().Post([done = std::move(done)] {
        if (done) done(true);
    });
}

void InAppReview::LaunchReviewFlow(LaunchDone done) {
    if (!requestReady_) {
        engine::Debug::LogError("In-app review: LaunchReviewFlow without a successful RequestReviewFlow");
    } else {
        // One request pays for one launch: a second launch without a new request takes the error
        // branch.
        requestReady_ = false;
        engine::Debug::Log("In-app review launched");
        if (presentsDialog_) {
            ShowDialog(std::move(done));
            // The dialog now owns `done`; falling through would post an answer before the player
            // presses OK.
            return;
        }
    }
    world_.mainThread().Post([done = std::move(done)] {
        if (done) done();
    });
}

void InAppReview::ShowDialog(LaunchDone done) {
    // At most one dialog is kept, so one still up from an earlier launch is removed first.
    if (engine::GameObject* old = dialog_.get()) world_.Destroy(old);
    engine::GameObject* root = nullptr;
    engine::Button* ok = nullptr;
    // Builds the whole tree in one construction step. `root` and `ok` are filled in here and used
    // right after, so the step has to finish before the call returns.
    world_.Construct([&] {
        engine::RectTransform& canvasRect = engine::CreateUiObject(world_, "ReviewDialog");
        canvasRect.SetAnchors({0, 0}, {1, 1});
        canvasRect.SetSizeDelta({0, 0});
        canvasRect.gameObject().AddComponent<engine::Canvas>()->SetSortingOrder(kDialogSortingOrder);
        root = &canvasRect.gameObject();

        engine::RectTransform& window =
            engine::CreateUiObject(world_, "Window", &canvasRect.transform(), {0, 0}, {560, 260});
        auto* face = window.gameObject().AddComponent<engine::Image>();
        face->SetColor({0.09f, 0.12f, 0.22f, 1});
        face->SetSprite("panel");

        auto* text = engine::CreateUiObject(world_, "Message", &window.transform(), {0, 50}, {500, 100})
                         .gameObject()
                         .AddComponent<engine::Text>();
        text->SetText("Thank you for rating Patrol!");
        text->SetFontSize(28);
        text->SetAlignment(engine::TextAlignment::MiddleCenter);
        text->SetColor(engine::Color::White());
        text->SetRaycastTarget(false);

        engine::RectTransform& button = engine::CreateUiObject(world_, "OK", &window.transform(), {0, -70}, {200, 70});
        auto* buttonFace = button.gameObject().AddComponent<engine::Image>();
        buttonFace->SetColor({0.16f, 0.45f, 0.95f, 1});
        buttonFace->SetSprite("button");
        ok = button.gameObject().AddComponent<engine::Button>();
        auto* caption = engine::CreateUiObject(world_, "Text", &button.transform(), {0, 0}, {200, 70})
                            .gameObject()
                            .AddComponent<engine::Text>();
        caption->SetText("OK");
        caption->SetFontSize(28);
        caption->SetAlignment(engine::TextAlignment::MiddleCenter);
        caption->SetColor(engine::Color::White());
        caption->SetRaycastTarget(false);
    });
    // Keeps the dialog, and the answer waiting in its button, across a scene change.
    world_.DontDestroyOnLoad(*root);
    dialog_ = root;
    ok->onClick.AddListener([this, dialog = engine::Ref<engine::GameObject>(root), done = std::move(done)] {
        // The reference turns null once the dialog is gone, so a late press neither destroys nor
        // answers again.
        if (!dialog) return;
        world_.Destroy(dialog.get());
        if (done) done();
    });
}

}  // namespace services
