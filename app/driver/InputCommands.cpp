// input, device, and the device settings of the driver's start options.
//
// Pointer positions are in the 1280×720 reference screen with the origin at
// the top-left corner (x right, y down), as a tester reads a screenshot; they
// are scaled to the UI's screen size and turned to the engine's bottom-left
// origin here. The driver's pointer is pointer 0, like the window's mouse.

#include <cmath>
#include <memory>
#include <optional>

#include "app/driver/CommandTable.h"
#include "engine/device/Device.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace app::driver {
namespace {

constexpr float kReferenceWidth = engine::UiSystem::kDefaultScreenWidth;
constexpr float kReferenceHeight = engine::UiSystem::kDefaultScreenHeight;

std::optional<engine::NetworkReachability> ParseNetwork(const std::string& name) {
    if (name == "none") return engine::NetworkReachability::NotReachable;
    if (name == "carrier") return engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    if (name == "lan") return engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    return std::nullopt;
}

engine::NetworkReachability NetworkArg(const std::string& name) {
    if (const auto reachability = ParseNetwork(name)) return *reachability;
    throw DriverError("network must be none, carrier or lan, not " + name);
}

int MemoryArg(int64_t megabytes) {
    if (megabytes < 0 || megabytes > 1024 * 1024)
        throw DriverError("memory_mb must be between 0 and 1048576, not " + std::to_string(megabytes));
    return static_cast<int>(megabytes);
}

void SetAxis(Session& s, const Json& c) {
    const std::string name = TextArg(c, "axis");
    if (name.empty()) throw DriverError("axis must name an axis");
    const float value = FloatArg(c, "value");
    if (!std::isfinite(value)) throw DriverError("value must be a finite number");
    engine::InputSystem::Of(s.world()).SetAxis(name, value);
}

void SetKey(Session& s, const Json& c) {
    const std::string name = TextArg(c, "key");
    const std::optional<engine::KeyCode> key = engine::ParseKeyCode(name);
    if (!key || *key == engine::KeyCode::None)
        throw DriverError("unknown key " + name + " (key names are like A, Alpha1, Space, LeftShift, Return, F1)");
    engine::InputSystem::Of(s.world()).SetKey(*key, BoolArg(c, "down"));
}

// The pointer in the reference screen, top-left origin.
engine::Vector2 PointerArg(const Json& c) {
    const Json& p = Required(c, "pointer");
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
        throw DriverError("pointer must be [x, y], two numbers");
    const double x = p[0].get<double>(), y = p[1].get<double>();
    if (!(x >= 0 && x <= kReferenceWidth && y >= 0 && y <= kReferenceHeight))
        throw DriverError("pointer [" + p[0].dump() + ", " + p[1].dump() +
                          "] is outside the 1280x720 screen (top-left origin)");
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Down, move and up of pointer 0, in the order the commands come: the event
// system only learns of a press at the next frame, so the press is tracked here.
class DriverPointer {
public:
    void Feed(Session& s, const Json& c) {
        const engine::Vector2 reference = PointerArg(c);
        const bool down = BoolArg(c, "down");
        const engine::Vector2 screen = engine::UiSystem::Of(s.world()).screenSize();
        const engine::Vector2 position{reference.x * screen.x / kReferenceWidth,
                                       screen.y - reference.y * screen.y / kReferenceHeight};
        engine::InputSystem::Of(s.world()).SetPointer(position, down);
        engine::EventSystem& events = engine::EventSystem::Of(s.world());
        if (down && !pressed_)
            events.PointerDown(position);
        else if (down)
            events.PointerMove(position);
        else if (pressed_)
            events.PointerUp(position);
        pressed_ = down;
    }

private:
    bool pressed_ = false;
};

}  // namespace

void AddInputCommands(CommandTable& table, Session& session, int memoryMb, const std::string& network) {
    engine::Device& device = engine::Device::Of(session.world());
    device.SetSystemMemorySize(MemoryArg(memoryMb));
    device.SetInternetReachability(NetworkArg(network));

    table.Add("input", [pointer = std::make_shared<DriverPointer>()](Session& s, const Json& c) {
        const int given = static_cast<int>(c.contains("axis")) + static_cast<int>(c.contains("key")) +
                          static_cast<int>(c.contains("pointer"));
        if (given != 1)
            throw DriverError("input takes one of axis (with value), key (with down) or pointer (with down)");
        if (c.contains("axis"))
            SetAxis(s, c);
        else if (c.contains("key"))
            SetKey(s, c);
        else
            pointer->Feed(s, c);
        return Json::object();
    });
    table.Add("device", [](Session& s, const Json& c) {
        if (!c.contains("memory_mb") && !c.contains("network"))
            throw DriverError("device takes memory_mb, network or both");
        // Both are checked before either is applied, so a bad command changes nothing.
        std::optional<int> memory;
        std::optional<engine::NetworkReachability> reachability;
        if (c.contains("memory_mb")) memory = MemoryArg(IntegerArg(c, "memory_mb"));
        if (c.contains("network")) reachability = NetworkArg(TextArg(c, "network"));
        engine::Device& d = engine::Device::Of(s.world());
        if (memory) d.SetSystemMemorySize(*memory);
        if (reachability) d.SetInternetReachability(*reachability);
        return Json::object();
    });
}

}  // namespace app::driver
