// pause, quit.

#include "app/driver/CommandTable.h"

namespace app::driver {

void AddApplicationCommands(CommandTable& table) {
    table.Add("pause", [](Session& s, const Json& c) {
        s.world().SetApplicationPaused(BoolArg(c, "paused"));
        return Json::object();
    });
    table.Add("quit", [](Session& s, const Json&) {
        // Only a flag is set, so this command still gets its reply before Run asks again whether
        // to stop.
        s.quitRequested = true;
        return Json::object();
    });
}

}  // namespace app::driver
