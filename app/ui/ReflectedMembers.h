#pragma once
// The inspector's view of reflected members: which fields and parameterless
// operations a type shows (a class's bases first, as the registrations read),
// values in a few words, and writing a field or running an operation with
// what went wrong reported: the reflection's own refusal, or the errors the
// game's code logged while doing it (they still reach the world's log).

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Value.h"

namespace app::ui {

void CollectFields(const engine::TypeInfo& type, std::vector<const engine::TypeInfo::Field*>& out);
void CollectActions(const engine::TypeInfo& type, std::vector<const engine::TypeInfo::Operation*>& out);

std::string FormatValue(const engine::Value& value);

struct Outcome {
    bool ok = true;
    std::string message;  // the error; after a call, what it returned
};

class MemberAccess {
public:
    MemberAccess();
    MemberAccess(const MemberAccess&) = delete;
    MemberAccess& operator=(const MemberAccess&) = delete;

    Outcome Write(engine::Object& target, const engine::TypeInfo::Field& field, const engine::Value& value);
    Outcome Run(engine::Object& target, const engine::TypeInfo::Operation& operation);

private:
    // Runs `action` with the log going through `probe_`, passes every line on,
    // and returns the error lines joined.
    template <class Action>
    std::string LoggedErrors(Action&& action);

    // Lives as long as this, so a line another thread writes just as the
    // capture ends still lands somewhere alive.
    engine::LogSink probe_;
};

}  // namespace app::ui
