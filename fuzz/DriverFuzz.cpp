// The driver's line decoder and command table on any line: every line gets
// exactly one JSON reply on one line, and the process stays up.

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/driver/Driver.h"
#include "engine/core/DataFile.h"
#include "engine/core/World.h"

namespace {

using Json = nlohmann::json;

// A behaviour with a field and an operation of each kind the driver decodes.
class Probe : public engine::Behaviour {
    PATROL_OBJECT(Probe, engine::Behaviour);
    int count = 0;
    float speed = 1;
    std::string label = "probe";
    engine::Vector3 spot{};
    engine::Quaternion turn{};
    engine::Color tint{};
    engine::Ref<engine::GameObject> target;
    void Add(int n) { count += n; }
    void Aim(engine::Ref<engine::GameObject> t) { target = t; }
    void Later(std::function<void()> done) {
        if (done) done();
    }
};
PATROL_REFLECT(Probe) {
    type.field("count", &Probe::count);
    type.field("speed", &Probe::speed);
    type.field("label", &Probe::label);
    type.field("spot", &Probe::spot);
    type.field("turn", &Probe::turn);
    type.field("tint", &Probe::tint);
    type.field("target", &Probe::target);
    type.method("Add", &Probe::Add);
    type.method("Aim", &Probe::Aim);
    type.method("Later", &Probe::Later);
}

void BuildProbes(engine::World& w) {
    auto& root = w.CreateGameObject("Root");
    root.AddComponent<Probe>();
    auto& child = w.CreateGameObject("Child", &root.transform());
    child.SetTag("Player");
    child.AddComponent<Probe>();
}

app::driver::Driver& TheDriver() {
    static app::driver::Driver driver(app::driver::DriverOptions{},
                                      [](app::driver::Session& s, app::driver::CommandTable&) {
                                          s.world().RegisterScene("Probes", BuildProbes);
                                          s.world().log().SetEcho(nullptr);
                                      });
    static const bool booted = [] {
        driver.session().world().log().SetEcho(nullptr);
        driver.Handle(R"({"op":"boot","scene":"Probes"})");
        return true;
    }();
    (void)booted;
    return driver;
}

// Commands that run frames or end the session have bounds of their own, tested
// elsewhere; here they would only slow the search down or end it.
bool Skipped(const std::string& line) {
    try {
        const Json command = engine::ParseJson(line);
        if (!command.is_object()) return false;
        const auto op = command.find("op");
        if (op == command.end() || !op->is_string()) return false;
        const std::string name = op->get<std::string>();
        return name == "quit" || name == "advance" || name == "frames";
    } catch (const engine::DataError&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    if (line.find('\n') != std::string::npos || Skipped(line)) return 0;
    app::driver::Driver& driver = TheDriver();
    const std::string reply = driver.Handle(line);
    if (reply.find('\n') != std::string::npos) __builtin_trap();
    const Json parsed = Json::parse(reply);
    if (!parsed.is_object() || !parsed.contains("ok") || !parsed["ok"].is_boolean()) __builtin_trap();
    // The log and the events are kept for `log` and `events`; drain them now and then.
    static unsigned runs = 0;
    if (++runs % 256 == 0) {
        driver.Handle(R"({"op":"log"})");
        driver.Handle(R"({"op":"events"})");
    }
    return 0;
}
