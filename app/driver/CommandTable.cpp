#include "app/driver/CommandTable.h"

namespace app::driver {

const Json& Required(const Json& command, const char* name) {
    auto it = command.find(name);
    if (it == command.end()) throw DriverError(std::string("missing argument ") + name);
    return *it;
}

double NumberArg(const Json& command, const char* name) {
    const Json& v = Required(command, name);
    if (!v.is_number()) throw DriverError(std::string(name) + " must be a number");
    return v.get<double>();
}

int64_t IntegerArg(const Json& command, const char* name) {
    const Json& v = Required(command, name);
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number_float() && v.get<double>() == static_cast<double>(static_cast<int64_t>(v.get<double>())))
        return static_cast<int64_t>(v.get<double>());
    throw DriverError(std::string(name) + " must be an integer");
}

std::string TextArg(const Json& command, const char* name) {
    const Json& v = Required(command, name);
    if (!v.is_string()) throw DriverError(std::string(name) + " must be a text");
    return v.get<std::string>();
}

bool BoolArg(const Json& command, const char* name) {
    const Json& v = Required(command, name);
    if (!v.is_boolean()) throw DriverError(std::string(name) + " must be true or false");
    return v.get<bool>();
}

}  // namespace app::driver
