#pragma once
// Resolving a command's target: "component": TYPE (with "index": K), "path":
// "Root/Child", or "tag": TAG. A target that matches nothing is an error.

#include "app/driver/Session.h"

namespace app::driver {

bool HasTarget(const Json& command);
// The object the target names (for a component target, its object).
engine::GameObject& ResolveObject(Session& session, const Json& command);
// The component named by "component" on the target object, or the index-th live
// component of that type when the target is the component alone.
engine::Component& ResolveComponent(Session& session, const Json& command);
// What get, set and call act on: the component as above, or the target object
// itself when "component" is "GameObject".
engine::Object& ResolveMemberOwner(Session& session, const Json& command);
const engine::TypeInfo& ResolveType(const std::string& name);

}  // namespace app::driver
