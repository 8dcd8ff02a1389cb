// prefs: get, set, has, delete, keys.

#include "app/driver/CommandTable.h"

namespace app::driver {
namespace {

enum class Kind { Int, Float, String };

// Only get and set call this, so has, delete and keys work without a "type" argument.
Kind KindArg(const Json& c) {
    const std::string type = TextArg(c, "type");
    if (type == "int") return Kind::Int;
    if (type == "float") return Kind::Float;
    if (type == "string") return Kind::String;
    throw DriverError("type must be int, float or string, not " + type);
}

}  // namespace

void AddPrefsCommands(CommandTable& table) {
    table.Add("prefs", [](Session& s, const Json& c) -> Json {
        engine::PrefsStore& prefs = s.world().prefs();
        const std::string action = TextArg(c, "action");
        // Handled before "key" is read, because listing the keys needs none. The actions below all
        // work on one key.
        if (action == "keys") return Json{{"keys", prefs.Keys()}};
        const std::string key = TextArg(c, "key");
        if (action == "has") return Json{{"value", prefs.HasKey(key)}};
        if (action == "delete") {
            prefs.DeleteKey(key);
            return Json::object();
        }
        if (action == "get") {
            switch (KindArg(c)) {
                case Kind::Int:
                    // The second argument is the fallback for a key with no stored value. An int
                    // reply of 0 can thus mean either a stored 0 or no entry, and a client that
                    // must know the difference asks with has.
                    return Json{{"value", prefs.GetInt(key, 0)}};
                case Kind::Float:
                    return Json{{"value", prefs.GetFloat(key, 0.0f)}};
                case Kind::String:
                    return Json{{"value", prefs.GetString(key, "")}};
            }
        }
        if (action == "set") {
            switch (KindArg(c)) {
                case Kind::Int: {
                    const int64_t v = IntegerArg(c, "value");
                    // IntegerArg delivers 64 bits while the store takes an int, so the range is
                    // checked before the cast. 2147483647 is accepted and 2147483648 is refused;
                    // without the check the cast would store a different number.
                    if (v < INT32_MIN || v > INT32_MAX) throw DriverError("value does not fit a 32-bit int");
                    prefs.SetInt(key, static_cast<int>(v));
                    break;
                }
                case Kind::Float:
                    prefs.SetFloat(key, FloatArg(c, "value"));
                    break;
                case Kind::String:
                    prefs.SetString(key, TextArg(c, "value"));
                    break;
            }
            return Json::object();
        }
        throw DriverError("action must be get, set, has, delete or keys, not " + action);
    });
}

}  // namespace app::driver
