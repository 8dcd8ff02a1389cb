#pragma once
// How the mediation's log lines write the SDKs' values: a reward amount as
// the SDK gives it ("10", "2.5", never "10.000000") and the remote
// configuration's Unix-millisecond stamps as a local date-time.

#include <cstdint>
#include <string>

namespace Corvane_Mediation {

// The shortest text that reads back as `amount`.
std::string AmountText(double amount);
// "YYYY-MM-DD HH:MM:SS" in local time.
std::string DateTimeText(int64_t unixMilliseconds);

}  // namespace Corvane_Mediation
