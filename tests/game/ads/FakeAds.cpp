#include "FakeAds.h"

namespace ads_test {
PATROL_REFLECT(FakeAds) {}
}  // namespace ads_test
