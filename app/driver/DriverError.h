#pragma once

#include <stdexcept>
#include <string>

namespace app::driver {

// A command that cannot be carried out; its text becomes the error reply.
class DriverError : public std::runtime_error {
public:
    explicit DriverError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace app::driver
