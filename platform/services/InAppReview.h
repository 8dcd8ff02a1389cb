#pragma once
// The store's in-app review client, one per world.
//
//     auto& review = services::InAppReview::Of(world);
//     review.RequestReviewFlow([&review](bool ok) {
//         if (ok) review.LaunchReviewFlow([] { /* carry on */ });
//     });
//
// As on a phone, both steps answer later, on the main thread at the next
// frame, and tell nothing about what the player did. Headless each step only
// logs ("In-app review requested", "In-app review launched"). Where a window
// draws the UI (SetPresentsDialog), the launch also shows a small thank-you
// dialog, kept across scene loads, and answers when its OK button is pressed.

#include <functional>

#include "engine/core/World.h"

namespace services {

class InAppReview final : public engine::System {
public:
    using RequestDone = std::function<void(bool ok)>;
    using LaunchDone = std::function<void()>;

    static InAppReview& Of(engine::World& world);
    explicit InAppReview(engine::World& world) : world_(world) {}

    bool presentsDialog() const { return presentsDialog_; }
    void SetPresentsDialog(bool presents) { presentsDialog_ = presents; }

    // Prepares one launch; answers true.
    void RequestReviewFlow(RequestDone done);
    // Uses up the prepared launch. Without one it logs an error saying so and
    // answers all the same, so the caller's flow goes on.
    void LaunchReviewFlow(LaunchDone done);

    // The thank-you dialog while it is up, else null.
    engine::GameObject* dialog() const { return dialog_.get(); }

private:
    void ShowDialog(LaunchDone done);

    engine::World& world_;
    bool presentsDialog_ = false;
    bool requestReady_ = false;
    engine::Ref<engine::GameObject> dialog_;
};

}  // namespace services
