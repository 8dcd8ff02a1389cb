#pragma once
// Which web addresses may be handed to a browser: absolute http or https
// addresses with a host, written only in the characters an address may
// contain (anything else must be percent-encoded). This keeps script, file and
// other schemes, spaces and control characters away from the launcher.

#include <string>
#include <string_view>

namespace engine {

// Empty when `address` may be opened, else what is wrong with it.
std::string WebAddressProblem(std::string_view address);

}  // namespace engine
