#pragma once

#include <cstdint>

namespace Corvane_Mediation {

// Load state of one ad slot.
enum class AdsLoadingStatus : int32_t {
    NotLoaded = 0,    // nothing requested, or the last advert was consumed or dropped
    Loading = 1,      // a request is outstanding; loads of the slot are refused meanwhile
    Loaded = 2,       // an advert is (reported) available
    NoInventory = 3,  // the last request or show failed
};

}  // namespace Corvane_Mediation
