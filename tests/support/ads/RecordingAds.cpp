/*
 * Exposes the recorded call list to reflection as "calls".
 */
#include "support/ads/RecordingAds.h"

namespace testing_support {

PATROL_REFLECT(RecordingAds) {
    type.field("calls", &RecordingAds::calls);
}

}  // namespace testing_support
