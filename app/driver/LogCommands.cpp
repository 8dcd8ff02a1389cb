// log: the lines written since the last `log`.

#include "app/driver/CommandTable.h"

namespace app::driver {

void AddLogCommands(CommandTable& table) {
    table.Add("log", [](Session& s, const Json&) {
        Json lines = Json::array();
        for (const engine::LogLine& line : s.world().log().Take())
            lines.push_back({{"level", engine::ToString(line.level)}, {"text", line.text}});
        return Json{{"lines", lines}};
    });
}

}  // namespace app::driver
