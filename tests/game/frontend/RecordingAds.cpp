/*
 * Exposes the recorded call list to reflection as the field "calls".
 */
#include "RecordingAds.h"

namespace frontend_test {

PATROL_REFLECT(RecordingAds) {
    type.field("calls", &RecordingAds::calls);
}

}  // namespace frontend_test
