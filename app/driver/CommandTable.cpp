/*
 * Turns the arguments of a command into typed values, or throws a DriverError that names the
 * argument. The typed readers fetch through Required, so a missing argument and one of the wrong
 * type give different errors. Nothing is converted silently: a text "5" is not a number, and 1 is
 * not true.
 */
#include "app/driver/CommandTable.h"

#include <cmath>
#include <limits>

namespace app::driver {

const Json& Required(const Json& command, const char* name) {
    // An argument given as null counts as present here; the typed readers then refuse it for its
    // type.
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
    int64_t out = 0;
    if (!ToInt64(v, out)) throw DriverError(std::string(name) + " must be an integer");
    return out;
}

bool ToInt64(const Json& v, int64_t& out) {
    // 2^63 is exact as a double but int64's largest value is not, hence the strict upper bound
    // below.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    // Unsigned values come first because is_number_integer holds for them too; 9223372036854775808
    // would otherwise turn negative.
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
        out = static_cast<int64_t>(v.get<uint64_t>());
        return true;
    }
    if (v.is_number_integer()) {
        out = v.get<int64_t>();
        return true;
    }
    if (!v.is_number_float()) return false;
    const double d = v.get<double>();
    // Checked before the cast: a double outside int64's range has no defined conversion.
    if (!(d >= -kTwoTo63 && d < kTwoTo63) || std::floor(d) != d) return false;
    out = static_cast<int64_t>(d);
    return true;
}

float FloatArg(const Json& command, const char* name) {
    const double d = NumberArg(command, name);
    // 1e39 is refused here, since converting it to float would be undefined.
    if (std::fabs(d) > std::numeric_limits<float>::max())
        throw DriverError(std::string(name) + " is too large for a float");
    return static_cast<float>(d);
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
