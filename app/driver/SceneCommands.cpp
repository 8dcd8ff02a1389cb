// boot, scene, load.

#include "app/driver/CommandTable.h"

namespace app::driver {

void AddSceneCommands(CommandTable& table) {
    table.Add("boot", [](Session& s, const Json& c) {
        engine::World& world = s.world();
        const std::vector<std::string> names = world.SceneNames();
        // Checked first because names.front() below is undefined on an empty list.
        if (names.empty()) throw DriverError("no scene in the build order");
        const std::string scene = c.contains("scene") ? TextArg(c, "scene") : names.front();
        if (!world.HasScene(scene)) throw DriverError("unknown scene " + scene);
        world.LoadSceneNow(scene);
        // Set only after the load has returned. If it throws, the session does not become booted
        // through this call, and load, advance and frames go on refusing to run.
        s.booted = true;
        return Json{{"scene", world.activeScene().name}};
    });
    table.Add("scene", [](Session& s, const Json&) {
        engine::World& world = s.world();
        Json loaded = Json::array();
        // An active scene with a negative build index is left out of "loaded", though the reply
        // still names it as "active".
        if (world.activeScene().buildIndex >= 0) loaded.push_back(world.activeScene().name);
        bool kept = false;
        // The kept scene counts as loaded only while at least one root object belongs to it, so
        // all roots are scanned for its handle.
        for (engine::GameObject* root : world.RootObjects())
            kept = kept || world.RootSceneHandle(*root) == engine::World::kKeptScene;
        if (kept) loaded.push_back(world.keptScene().name);
        return Json{{"loaded", loaded}, {"active", world.activeScene().name}};
    });
    table.Add("load", [](Session& s, const Json& c) {
        if (!s.booted) throw DriverError("not booted: send {\"op\": \"boot\"} first");
        const std::string scene = TextArg(c, "scene");
        if (!s.world().LoadScene(scene)) throw DriverError("unknown scene " + scene);
        return Json::object();
    });
}

}  // namespace app::driver
