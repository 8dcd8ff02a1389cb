// static, setstatic, callstatic.

#include "app/driver/CommandTable.h"
#include "app/driver/Targets.h"
#include "app/driver/ValueJson.h"

namespace app::driver {

// The definition is in ObjectCommands.cpp, outside its unnamed namespace so that it can be linked
// from here. No header declares it, so a changed signature there must be repeated on this line or
// the link fails.
Json CallOperation(Session& s, engine::Object* self, const engine::TypeInfo& type, const Json& c, bool isStatic);

namespace {
// Returns a reference to the type's own field entry, so callers need no null check: an unknown
// name has already thrown.
const engine::TypeInfo::StaticField& StaticFieldOf(const Json& c, const engine::TypeInfo& type) {
    const std::string name = TextArg(c, "field");
    const engine::TypeInfo::StaticField* field = type.FindStaticField(name);
    if (!field) throw DriverError(type.name() + " has no static field " + name);
    return *field;
}
}  // namespace

void AddStaticCommands(CommandTable& table) {
    table.Add("static", [](Session& s, const Json& c) {
        const engine::TypeInfo& type = ResolveType(TextArg(c, "class"));
        return Json{{"value", EncodeValue(s, StaticFieldOf(c, type).get())}};
    });
    table.Add("setstatic", [](Session& s, const Json& c) {
        const engine::TypeInfo& type = ResolveType(TextArg(c, "class"));
        const auto& field = StaticFieldOf(c, type);
        // The value is decoded for the field's declared type before set runs, so JSON that cannot
        // be decoded leaves the field untouched.
        const std::string error = field.set(DecodeValue(s, Required(c, "value"), field.typeName));
        if (!error.empty()) throw DriverError(error);
        return Json::object();
    });
    table.Add("callstatic", [](Session& s, const Json& c) {
        const engine::TypeInfo& type = ResolveType(TextArg(c, "class"));
        // There is no instance, so self is null, and true selects the static lookup to match.
        return CallOperation(s, nullptr, type, c, true);
    });
}

}  // namespace app::driver
