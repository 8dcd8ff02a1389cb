/*
 * Turns the keys of a command into a reference to an engine object, or throws a DriverError that
 * names what was not found. A path or tag is tried first through one shared helper, and only when
 * neither key is present does a component name search the whole world by index. ResolveObject and
 * ResolveMemberOwner both fall back on ResolveComponent. The references returned are borrowed from
 * the world.
 */
#include "app/driver/Targets.h"

#include "app/driver/CommandTable.h"

namespace app::driver {

// Tests only that a key is present, not that it resolves. DecodeValue uses it to recognise an
// object reference; "index" alone is not a target.
bool HasTarget(const Json& command) {
    return command.contains("path") || command.contains("tag") || command.contains("component");
}

const engine::TypeInfo& ResolveType(const std::string& name) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find(name);
    if (!type) throw DriverError("unknown type " + name);
    return *type;
}

namespace {

size_t IndexOf(const Json& command) {
    if (!command.contains("index")) return 0;
    const int64_t index = IntegerArg(command, "index");
    // Refused before the cast, since -1 would become a huge size_t.
    if (index < 0) throw DriverError("index must not be negative");
    return static_cast<size_t>(index);
}

// Path wins over tag when both are given. A null result means that neither key was present; a key
// that matches nothing throws instead.
engine::GameObject* ObjectByPathOrTag(Session& session, const Json& command) {
    engine::World& world = session.world();
    if (command.contains("path")) {
        const std::string path = TextArg(command, "path");
        engine::GameObject* go = world.FindByPath(path, true);
        if (!go) throw DriverError("no object at path " + path);
        return go;
    }
    if (command.contains("tag")) {
        const std::string tag = TextArg(command, "tag");
        engine::GameObject* found = nullptr;
        world.ForEachObject([&](engine::GameObject& go) {
            // The walk is not stopped at a match, so the test on found keeps the first object
            // instead of the last.
            if (!found && go.CompareTag(tag)) found = &go;
        });
        if (!found) throw DriverError("no object with tag " + tag);
        return found;
    }
    return nullptr;
}

}  // namespace

engine::GameObject& ResolveObject(Session& session, const Json& command) {
    // With a path or tag, any "component" in the command is neither looked up nor checked here.
    if (engine::GameObject* go = ObjectByPathOrTag(session, command)) return *go;
    if (command.contains("component")) return ResolveComponent(session, command).gameObject();
    throw DriverError("no target: give component, path or tag");
}

engine::Object& ResolveMemberOwner(Session& session, const Json& command) {
    // GameObject is an object type but not a component, so it must be caught before
    // ResolveComponent looks for it among the components.
    if (command.contains("component") && command["component"] == "GameObject") {
        if (engine::GameObject* go = ObjectByPathOrTag(session, command)) return *go;
        throw DriverError("component GameObject needs a path or tag target");
    }
    return ResolveComponent(session, command);
}

engine::Component& ResolveComponent(Session& session, const Json& command) {
    const std::string typeName = TextArg(command, "component");
    const engine::TypeInfo& type = ResolveType(typeName);
    // On a named object "index" is not read; it only counts matches across the world.
    if (engine::GameObject* go = ObjectByPathOrTag(session, command)) {
        engine::Component* c = go->GetComponent(type);
        if (!c) throw DriverError(go->path() + " has no component " + typeName);
        return *c;
    }
    const size_t index = IndexOf(command);
    engine::Component* c = session.world().FindComponent(type, index, true);
    if (!c) throw DriverError("no live component " + typeName + (index ? " at index " + std::to_string(index) : ""));
    return *c;
}

}  // namespace app::driver
