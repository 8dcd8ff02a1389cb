/*
 * Requests a review whenever the component is enabled and launches it, with no callback, once the
 * request succeeds.
 */
#include "platform/services/ReviewRequester.h"

#include "platform/services/InAppReview.h"

namespace services {

PATROL_REFLECT(ReviewRequester) {}

void ReviewRequester::OnEnable() {
    InAppReview& review = InAppReview::Of(world());
    review.RequestReviewFlow([&review](bool ok) {
        if (ok) review.LaunchReviewFlow(nullptr);
    });
}

}  // namespace services
