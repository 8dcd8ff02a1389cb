#pragma once
// The driver's commands by op name. Each handler gets the command object and
// returns the fields of its reply besides "ok"; it throws DriverError for an
// error reply.

#include <functional>
#include <map>
#include <string>

#include "app/driver/DriverError.h"
#include "app/driver/Session.h"

namespace app::driver {

using Handler = std::function<Json(Session&, const Json& command)>;

class CommandTable {
public:
    void Add(std::string op, Handler handler) { handlers_[std::move(op)] = std::move(handler); }
    const Handler* Find(const std::string& op) const {
        auto it = handlers_.find(op);
        return it == handlers_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Handler> handlers_;
};

// Typed access to command arguments, with errors that name the argument.
const Json& Required(const Json& command, const char* name);
double NumberArg(const Json& command, const char* name);
int64_t IntegerArg(const Json& command, const char* name);
// A number within float's range (converting a larger double is undefined).
float FloatArg(const Json& command, const char* name);
std::string TextArg(const Json& command, const char* name);
bool BoolArg(const Json& command, const char* name);
// A JSON number that is a whole number within int64's range (1.0 and 1e3 count).
bool ToInt64(const Json& value, int64_t& out);

// The command groups.
void AddTimeCommands(CommandTable& table);
void AddSceneCommands(CommandTable& table);
void AddObjectCommands(CommandTable& table);
void AddStaticCommands(CommandTable& table);
void AddPrefsCommands(CommandTable& table);
void AddLogCommands(CommandTable& table);
void AddApplicationCommands(CommandTable& table);
void AddUiCommands(CommandTable& table, Session& session);
void AddAdsCommands(CommandTable& table);
void AddInputCommands(CommandTable& table, Session& session, int memoryMb, const std::string& network);

}  // namespace app::driver
