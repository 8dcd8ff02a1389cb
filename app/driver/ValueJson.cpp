/*
 * Converts engine values to JSON and back. Encoding follows the type held in the value, and object
 * references pass through ObjectReference, which adds UI state from the session's functions.
 * Decoding follows the JSON's own type, with the type name mattering only for callbacks and whole
 * numbers, and uses the target resolvers to find objects. The directions are not exact mirrors: a
 * reference is written with its path under "object", while decoding looks for "path", "tag" or
 * "component".
 */
#include "app/driver/ValueJson.h"

#include <cmath>
#include <limits>

#include "app/driver/CommandTable.h"
#include "app/driver/DriverError.h"
#include "app/driver/Targets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace app::driver {

Json ObjectReference(Session& session, const engine::Object& object) {
    const auto* go = dynamic_cast<const engine::GameObject*>(&object);
    const auto* component = dynamic_cast<const engine::Component*>(&object);
    // A component is described by the object it sits on, so its reference carries that object's
    // path and name. An object that is neither kind encodes as null.
    if (!go && component) go = &component->gameObject();
    if (!go) return nullptr;
    Json ref = {{"object", go->path()},
                {"name", go->name()},
                {"active", go->activeInHierarchy()},
                {"activeSelf", go->activeSelf()}};
    // A UI element's state: the referenced component's, or every UI element's of
    // the object (a button object's image and button together).
    auto addState = [&](const engine::Component& c) {
        // State is written straight into ref, and the first function that accepts the component
        // ends the search. For a button object with an Image this gives fill, color, enabled and
        // interactable side by side; where two components write the same key, the later one stays.
        for (const auto& state : session.uiState)
            if (state(c, ref)) return true;
        return false;
    };
    if (component) {
        addState(*component);
    } else {
        for (const auto& c : go->components()) addState(*c);
    }
    return ref;
}

Json EncodeValue(Session& session, const engine::Value& value) {
    using engine::Value;
    // The branches return different types, so the lambda states Json as its result; std::visit
    // needs one type for all alternatives.
    return std::visit(
        [&](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, engine::Vector3>) {
                return Json::array({v.x, v.y, v.z});
            } else if constexpr (std::is_same_v<T, engine::Quaternion>) {
                // Wrapped in an object so that a rotation cannot be mistaken for a Vector3, which
                // is also three numbers.
                const engine::Vector3 e = engine::math::EulerAngles(v);
                return Json{{"euler", Json::array({e.x, e.y, e.z})}};
            } else if constexpr (std::is_same_v<T, engine::Color>) {
                return Json::array({v.r, v.g, v.b, v.a});
            } else if constexpr (std::is_same_v<T, engine::Ref<engine::Object>>) {
                const engine::Object* o = v.get();
                // A reference that no longer yields an object encodes as null and is not an error.
                return o ? ObjectReference(session, *o) : Json(nullptr);
            } else if constexpr (std::is_same_v<T, Value::List>) {
                Json out = Json::array();
                for (const Value& e : v) out.push_back(EncodeValue(session, e));
                return out;
            } else if constexpr (std::is_same_v<T, engine::Callback>) {
                // A function has no JSON form, so the reply only shows whether one is set.
                return v ? Json("callback") : Json(nullptr);
            } else {
                // Every other alternative must convert to Json by itself. A new value type that
                // cannot will fail to compile here until it has its own branch.
                return Json(v);
            }
        },
        value.storage());
}

engine::Value DecodeValue(Session& session, const Json& json, std::string_view typeName) {
    using engine::Value;
    // Must come before the switch, which would turn null into an empty value and "log" into plain
    // text.
    if (typeName == "callback") {
        if (json.is_null()) return Value(engine::Callback());
        if (json.is_string() && json.get<std::string>() == "log")
            return Value(engine::Callback([] { engine::Debug::Log("driver callback"); }));
        throw DriverError("a callback takes null or \"log\"");
    }
    switch (json.type()) {
        case Json::value_t::null:
            return Value();
        case Json::value_t::boolean:
            return Value(json.get<bool>());
        case Json::value_t::number_integer:
        // The JSON library parses 5 as unsigned and -5 as signed, so both kinds share this path.
        // An unsigned number can exceed int64_t: 9223372036854775808 is one too many.
        case Json::value_t::number_unsigned: {
            int64_t n = 0;
            if (!ToInt64(json, n)) throw DriverError(json.dump() + " is too large for an integer");
            return Value(n);
        }
        case Json::value_t::number_float: {
            // Checked here so that no conversion further on overflows: the engine
            // keeps numbers as float and int.
            const double d = json.get<double>();
            // A client may write whole numbers with a decimal point. For an "int", 3.0 becomes the
            // integer 3, while 3.5 fails the floor test and goes on as a floating-point value.
            if (typeName == "int" && std::floor(d) == d) {
                int64_t n = 0;
                if (!ToInt64(json, n)) throw DriverError(json.dump() + " is too large for an integer");
                return Value(n);
            }
            // The largest float is about 3.4e38, so 1e39 is refused although a double holds it.
            // fabs covers the negative side as well.
            if (std::fabs(d) > std::numeric_limits<float>::max())
                throw DriverError(json.dump() + " is too large for a float");
            return Value(d);
        }
        case Json::value_t::string:
            return Value(json.get<std::string>());
        case Json::value_t::array: {
            Value::List list;
            // Elements are decoded by recursion, so nested arrays become nested lists, and one bad
            // element rejects the whole array.
            for (const Json& e : json) list.push_back(DecodeValue(session, e, ""));
            return Value(std::move(list));
        }
        case Json::value_t::object: {
            // Tested before the target keys, so an object with both is a rotation. {"euler": [0,
            // 90, 0]} is decoded as a list, unpacked into f and passed to Euler; a list that does
            // not give three numbers throws.
            if (json.contains("euler")) {
                const Value e = DecodeValue(session, json["euler"], "");
                float f[3];
                if (!engine::detail::NumberList(e, 3, f)) throw DriverError("euler takes [x, y, z]");
                return Value(engine::math::Euler(f[0], f[1], f[2]));
            }
            if (HasTarget(json)) {
                // A component target refers to the component; path and tag to the object.
                if (json.contains("component"))
                    return Value(engine::Ref<engine::Object>(&ResolveComponent(session, json)));
                return Value(engine::Ref<engine::Object>(&ResolveObject(session, json)));
            }
            throw DriverError("an object value is {\"euler\": [...]} or a target");
        }
        default:
            throw DriverError("unsupported JSON value");
    }
}

}  // namespace app::driver
