#pragma once
// Values to and from the driver's JSON, in its encoding: scalars as scalars,
// enumerations as integers, vectors [x, y, z], rotations {"euler": [x, y, z]},
// colours [r, g, b, a], lists as arrays, object references as
// {"object": path, "name", "active", "activeSelf"} (plus UI state).

#include <string_view>

#include "app/driver/Session.h"
#include "engine/core/Value.h"

namespace app::driver {

Json EncodeValue(Session& session, const engine::Value& value);
Json ObjectReference(Session& session, const engine::Object& object);

// `typeName` is the reflected type the value is for ("callback", "object", ...):
// a callback takes null or "log"; an object takes a target ({"path": ...}).
// Throws DriverError when the JSON cannot be a value.
engine::Value DecodeValue(Session& session, const Json& json, std::string_view typeName);

}  // namespace app::driver
