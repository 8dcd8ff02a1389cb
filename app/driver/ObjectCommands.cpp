// find, get, set, call, count, ui.

#include "app/driver/CommandTable.h"
#include "app/driver/Targets.h"
#include "app/driver/ValueJson.h"

namespace app::driver {
namespace {

// Missing args gives an empty list. Otherwise args must be an array of exactly op.arity entries,
// and entry i is decoded for parameterTypes[i], so the size check also keeps that index in range.
std::vector<engine::Value> DecodeArguments(Session& s, const Json& c, const engine::TypeInfo::Operation& op) {
    std::vector<engine::Value> args;
    if (!c.contains("args")) return args;
    const Json& list = c["args"];
    if (!list.is_array()) throw DriverError("args must be an array");
    if (list.size() != op.arity)
        throw DriverError(op.name + " takes " + std::to_string(op.arity) + " argument" + (op.arity == 1 ? "" : "s") +
                          ", got " + std::to_string(list.size()));
    for (size_t i = 0; i < list.size(); ++i) {
        try {
            args.push_back(DecodeValue(s, list[i], op.parameterTypes[i]));
        } catch (const DriverError& e) {
            // DecodeValue does not know which argument it was given, so its error is thrown again
            // with the operation and a position counted from 1: a failure at i = 1 reads "argument
            // 2: ...".
            throw DriverError(op.name + " argument " + std::to_string(i + 1) + ": " + e.what());
        }
    }
    return args;
}

// An args that is not an array counts as 0 here instead of failing. If the lookup in CallOperation
// still finds an operation, DecodeArguments then reports the wrong type.
size_t ArgumentCount(const Json& c) {
    return c.contains("args") && c["args"].is_array() ? c["args"].size() : 0;
}

// A failed call becomes a DriverError. A call without a result replies {} with no "value" key,
// which a client can tell from a result that encodes as null.
Json CallReply(Session& s, const engine::CallResult& result) {
    if (!result.ok) throw DriverError(result.error);
    Json reply = Json::object();
    if (result.value) reply["value"] = EncodeValue(s, *result.value);
    return reply;
}

}  // namespace

// Shared by call and callstatic. The operation is looked up by name and argument count first,
// because its parameter types are needed to decode the arguments. For a static call self is null,
// so isStatic must be true whenever no object is passed.
Json CallOperation(Session& s, engine::Object* self, const engine::TypeInfo& type, const Json& c, bool isStatic) {
    const std::string method = TextArg(c, "method");
    const size_t argc = ArgumentCount(c);
    const engine::TypeInfo::Operation* op =
        isStatic ? type.FindStaticOperation(method, argc) : type.FindOperation(method, argc);
    if (!op) throw DriverError(type.name() + " has no " + (isStatic ? "static operation " : "operation ") + method);
    const std::vector<engine::Value> args = DecodeArguments(s, c, *op);
    return CallReply(s, op->call(self, args));
}

void AddObjectCommands(CommandTable& table) {
    table.Add("find", [](Session& s, const Json& c) {
        engine::GameObject& go = ResolveObject(s, c);
        Json reply = ObjectReference(s, go);
        Json components = Json::array();
        for (const auto& comp : go.components())
            if (!comp->IsDestroyPending()) components.push_back(comp->GetType().name());
        Json children = Json::array();
        for (const engine::Transform* child : go.transform().children()) children.push_back(child->name());
        reply["components"] = components;
        reply["children"] = children;
        return reply;
    });
    table.Add("get", [](Session& s, const Json& c) {
        engine::Object& owner = ResolveMemberOwner(s, c);
        const std::string name = TextArg(c, "field");
        const engine::TypeInfo::Field* field = owner.GetType().FindField(name);
        if (!field) throw DriverError(owner.GetType().name() + " has no field " + name);
        return Json{{"value", EncodeValue(s, field->get(owner))}};
    });
    table.Add("set", [](Session& s, const Json& c) {
        engine::Object& owner = ResolveMemberOwner(s, c);
        const std::string name = TextArg(c, "field");
        const engine::TypeInfo::Field* field = owner.GetType().FindField(name);
        if (!field) throw DriverError(owner.GetType().name() + " has no field " + name);
        // The field's own type name steers the decoding: 3.0 sent to an "int" field arrives as the
        // integer 3.
        const engine::Value value = DecodeValue(s, Required(c, "value"), field->typeName);
        // The setter reports refusal as text, and an empty string means the value was accepted.
        const std::string error = field->set(owner, value);
        if (!error.empty()) throw DriverError(error);
        return Json::object();
    });
    table.Add("call", [](Session& s, const Json& c) {
        engine::Object& owner = ResolveMemberOwner(s, c);
        return CallOperation(s, &owner, owner.GetType(), c, false);
    });
    table.Add("count", [](Session& s, const Json& c) {
        // A misspelled type throws in ResolveType, so a count of 0 means that the type is known.
        const engine::TypeInfo& type = ResolveType(TextArg(c, "component"));
        return Json{{"count", s.world().CountComponents(type)}};
    });
    table.Add("ui", [](Session& s, const Json& c) {
        engine::GameObject& go = ResolveObject(s, c);
        Json elements = Json::array();
        for (const auto& comp : go.components()) {
            // Each component gets its own state object, unlike in ObjectReference, where the
            // states of one object are merged. An object with an Image and a Button therefore
            // yields two elements, and equal keys cannot overwrite each other.
            Json state = {{"type", comp->GetType().name()}};
            for (const auto& fill : s.uiState)
                if (fill(*comp, state)) {
                    elements.push_back(state);
                    break;
                }
        }
        Json reply = ObjectReference(s, go);
        reply["elements"] = elements;
        return reply;
    });
}

}  // namespace app::driver
