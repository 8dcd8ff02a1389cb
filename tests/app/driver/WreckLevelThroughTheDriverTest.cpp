// A city level with a getaway car to wreck, played from a fresh store only
// through driver commands, as an outside tool plays it: the character walks
// to the car with the walking stick, gets in, drives the witness from the
// park to the plaza along the roads, then rams the getaway car until it
// explodes, which is the level's last objective.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/driver/Driver.h"
#include "content/Scenes.h"
#include "game/ads/CV_appOpenHandler.h"
#include "game/ads/Corvane_Admob.h"

namespace app_test {
namespace {

using app::driver::Driver;
using app::driver::DriverOptions;
using Json = nlohmann::json;

struct Flat {
    double x = 0, z = 0;
};

double Distance(Flat a, Flat b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The city's roads run north-south and east-west every 80 m.
constexpr double kRoads[] = {-280, -200, -120, -40, 40, 120, 200, 280};

double NearestRoad(double v) {
    return *std::min_element(std::begin(kRoads), std::end(kRoads),
                             [v](double a, double b) { return std::abs(a - v) < std::abs(b - v); });
}

// Corners along the road grid from `from` to `to`, `to` last.
std::vector<Flat> AlongTheRoads(Flat from, Flat to) {
    const bool fromNorthSouth = std::abs(NearestRoad(from.x) - from.x) <= std::abs(NearestRoad(from.z) - from.z);
    const bool toNorthSouth = std::abs(NearestRoad(to.x) - to.x) <= std::abs(NearestRoad(to.z) - to.z);
    const auto via = [](double a, double b) {
        return *std::min_element(std::begin(kRoads), std::end(kRoads), [a, b](double p, double q) {
            return std::abs(p - a) + std::abs(p - b) < std::abs(q - a) + std::abs(q - b);
        });
    };
    if (fromNorthSouth && toNorthSouth) {
        if (NearestRoad(from.x) == NearestRoad(to.x)) return {to};
        const double z = via(from.z, to.z);
        return {{NearestRoad(from.x), z}, {NearestRoad(to.x), z}, to};
    }
    if (!fromNorthSouth && !toNorthSouth) {
        if (NearestRoad(from.z) == NearestRoad(to.z)) return {to};
        const double x = via(from.x, to.x);
        return {{x, NearestRoad(from.z)}, {x, NearestRoad(to.z)}, to};
    }
    if (fromNorthSouth) return {{NearestRoad(from.x), NearestRoad(to.z)}, to};
    return {{NearestRoad(to.x), NearestRoad(from.z)}, to};
}

class WreckLevelThroughTheDriver : public ::testing::Test {
protected:
    static constexpr const char* kLevel = "Levels/Level0-6";
    static constexpr const char* kGetaway = "Levels/Level0-6/Objective2Car";
    // The getaway car's loop (from the level's data), taken the other way round.
    static constexpr Flat kLoopAgainst[] = {{80, -40}, {120, -40}, {120, 40}, {40, 40}, {40, -40}};
    static constexpr int kFramesPerStep = 4;
    static constexpr double kStep = kFramesPerStep / 60.0;

    WreckLevelThroughTheDriver()
        : driver(Seeded(),
                 [](app::driver::Session& s, app::driver::CommandTable&) { content::RegisterScenes(s.world()); }) {
        ResetAdStatics();
    }
    ~WreckLevelThroughTheDriver() override { ResetAdStatics(); }
    // The mediation's shared statics live for the process; this run is one of its own.
    static void ResetAdStatics() {
        Corvane_Mediation::Corvane_Admob::ResetSharedState();
        CV_appOpenHandler::AdShowing = false;
        CV_appOpenHandler::Instance = nullptr;
    }

    static DriverOptions Seeded() {
        DriverOptions options;
        options.seed = 1;  // the traffic's and the getaway car's run
        return options;
    }
    Json Ok(const Json& command) {
        const Json reply = Json::parse(driver.Handle(command.dump()));
        EXPECT_TRUE(reply.value("ok", false)) << command.dump() << " -> " << reply.dump();
        return reply;
    }
    Json Get(Json target, const std::string& component, const std::string& field) {
        target["op"] = "get";
        target["component"] = component;
        target["field"] = field;
        return Ok(target)["value"];
    }
    Flat Position(const Json& target) {
        const Json p = Get(target, "Transform", "position");
        return {p.at(0).get<double>(), p.at(2).get<double>()};
    }
    Flat Forward(const Json& target) {
        const double yaw = Get(target, "Transform", "eulerAngles").at(1).get<double>() * M_PI / 180;
        return {std::sin(yaw), std::cos(yaw)};
    }
    void Axis(const std::string& axis, double value) { Ok({{"op", "input"}, {"axis", axis}, {"value", value}}); }
    void Frames(int count) { Ok({{"op", "frames"}, {"count", count}}); }
    int CurrentObjective() { return Get({{"path", kLevel}}, "LevelProperties_KT", "currentobjective"); }
    double GetawayHealth() { return Get({{"path", kGetaway}}, "DamagManager", "currentHp"); }
    bool Active(const std::string& path) { return Ok({{"op", "find"}, {"path", path}})["active"]; }
    double Now() { return Ok({{"op", "time"}})["time"]; }

    // Steers the player's car with gas and steer along `way` (or, with
    // `chase`, after that car: round its loop against it, straight at it once
    // near) until `done`, for at most `seconds`, backing out when held
    // against something. True when `done` came.
    bool Drive(std::vector<Flat> way, const std::function<bool()>& done, double seconds, const char* chase = nullptr) {
        const Json car = {{"tag", "Player"}};
        Flat last = Position(car);
        size_t next = 0;
        std::deque<Flat> trail;  // where the car was over the last second and a half
        double backing = 0;
        size_t against = 0;
        for (double t = 0; t < seconds; t += kStep) {
            if (done()) return true;
            const Flat at = Position(car), forward = Forward(car);
            const double speed = Distance(at, last) / kStep;
            last = at;
            if (chase) {
                // Far off, it drives the getaway car's loop the other way round
                // to meet it head-on; near, straight at it.
                const Flat target = Position({{"path", chase}});
                if (Distance(kLoopAgainst[against], at) < 10) against = (against + 1) % std::size(kLoopAgainst);
                way = Distance(target, at) < 35 ? std::vector<Flat>{target} : AlongTheRoads(at, kLoopAgainst[against]);
                next = 0;
            }
            while (next + 1 < way.size() && Distance(way[next], at) < 8) ++next;
            const Flat aim{way[next].x - at.x, way[next].z - at.z};
            const double angle =
                std::atan2(forward.z * aim.x - forward.x * aim.z, forward.x * aim.x + forward.z * aim.z) * 180 /
                M_PI;  // positive to the right
            const bool ramming = chase && way.size() == 1;
            const bool arriving = !chase && next + 1 == way.size() && Distance(way[next], at) < 20;
            const bool cornering = (next + 1 < way.size() && Distance(way[next], at) < 25) || std::abs(angle) > 40;
            const double wanted = ramming ? 30 : cornering || arriving ? 9 : chase ? 24 : 18;
            // Held against something with the gas down, it backs out, the wheel turned the other way.
            if (backing <= 0) trail.push_back(at);
            if (trail.size() > 1.5 / kStep) trail.pop_front();
            if (backing <= 0 && trail.size() > 1.4 / kStep && Distance(trail.front(), at) < 1.5) {
                backing = 1.2;
                trail.clear();
            }
            if (backing > 0) {
                backing -= kStep;
                Axis("Horizontal", angle > 0 ? -1 : 1);
                Axis("Vertical", -1);
            } else {
                Axis("Horizontal", std::clamp(angle / 25, -1.0, 1.0));
                Axis("Vertical", speed < wanted ? 1 : speed > wanted + 3 ? -1 : 0);
            }
            Frames(kFramesPerStep);
        }
        return done();
    }

    Driver driver;
};

TEST_F(WreckLevelThroughTheDriver, WalkInDeliverTheWitnessAndRamTheGetawayCarToTheLevelsEnd) {
    for (const auto& [key, type, value] :
         std::vector<std::tuple<std::string, std::string, Json>>{{"GameMode", "string", "challange"},
                                                                 {"selectMode", "int", 0},
                                                                 {"CURRENT_LEVEL", "int", 6},
                                                                 {"SELECTEDPlayer", "int", 0},
                                                                 {"ProfileFill", "int", 1}})
        Ok({{"op", "prefs"}, {"action", "set"}, {"key", key}, {"type", type}, {"value", value}});
    Ok({{"op", "boot"}, {"scene", "GamePlay_KT"}});
    Ok({{"op", "advance"}, {"seconds", 1}});
    ASSERT_EQ(Get({{"component", "GameManager"}}, "GameManager", "TpsStatus"), 0) << "the level starts on foot";

    // The walking stick moves the character relative to the camera's heading.
    const Json walker = {{"path", "TPSPlayer"}}, camera = {{"path", "TPSCamera"}};
    const Json handle = {{"path", "Policecar1/HandleTrigger"}};
    const Flat start = Position(walker);
    for (int step = 0; step < 300 && Get({{"component", "GameManager"}}, "GameManager", "CurrentCar").is_null();
         ++step) {
        const Flat at = Position(walker), to = Position(handle), forward = Forward(camera);
        const double dx = to.x - at.x, dz = to.z - at.z, length = std::max(std::hypot(dx, dz), 1e-3);
        Axis("Vertical", (dx * forward.x + dz * forward.z) / length);
        Axis("Horizontal", (dx * forward.z - dz * forward.x) / length);
        Frames(2);
    }
    Axis("Vertical", 0);
    Axis("Horizontal", 0);
    ASSERT_FALSE(Get({{"component", "GameManager"}}, "GameManager", "CurrentCar").is_null())
        << "the character never reached the car's handle";
    EXPECT_GT(Distance(Position(walker), start), 2) << "the character walked there";

    Ok({{"op", "call"}, {"component", "GameManager"}, {"method", "GetInVehicle"}});
    Ok({{"op", "advance"}, {"seconds", 1.5}});
    ASSERT_EQ(Get({{"component", "GameManager"}}, "GameManager", "TpsStatus"), 1) << "CarDriving";

    const Json car = {{"tag", "Player"}};
    // The witness waits in the park south of the road, the plaza is north of
    // it: along the road, then to the markers.
    ASSERT_EQ(CurrentObjective(), 0);
    const Flat pickup = Position({{"path", "Levels/Level0-6/Objective1Pickup"}});
    const Flat drop = Position({{"path", "Levels/Level0-6/Objective1Drop"}});
    ASSERT_TRUE(Drive(
        {{-40, -40}, {pickup.x, -40}, pickup}, [&] { return CurrentObjective() == 1; }, 40))
        << "the witness was not picked up";
    ASSERT_TRUE(Drive(
        {{pickup.x, -40}, {drop.x, -40}, drop}, [&] { return CurrentObjective() == 2; }, 40))
        << "the witness was not dropped at the plaza";

    // Back out of the plaza onto the road, where the getaway car drives its loop.
    // Brake to a standstill, let go (a brake held since the car was moving
    // keeps it stopped), then back out.
    Axis("Horizontal", 0);
    Axis("Vertical", -1);
    for (Flat before{1e9, 0}, now = Position(car); Distance(before, now) > 0.02; now = Position(car)) {
        before = now;
        Frames(kFramesPerStep);
    }
    Axis("Vertical", 0);
    Frames(2);
    Axis("Vertical", -1);
    for (int step = 0; step < 120 && Position(car).z > -37; ++step) Frames(kFramesPerStep);
    Axis("Vertical", 0);
    ASSERT_LE(Position(car).z, -37) << "the car did not back out onto the road";
    ASSERT_TRUE(Active(kGetaway)) << "the getaway car comes into play";
    ASSERT_EQ(GetawayHealth(), 100);
    const bool wrecked = Drive(
        {}, [&] { return GetawayHealth() <= 0; }, 60, kGetaway);
    ASSERT_TRUE(wrecked) << "health left " << GetawayHealth() << " at " << Now() << " s";
    EXPECT_EQ(CurrentObjective(), 3) << "the wreck is the last objective";

    Axis("Vertical", 0);
    Axis("Horizontal", 0);
    Ok({{"op", "advance"}, {"seconds", 3}});
    EXPECT_TRUE(Active("PanelCanvas/Complete")) << "the level complete panel";
    EXPECT_TRUE(Active("Levels/Level0-6/Objective2Wreck")) << "the burning wreck is left in its place";
    EXPECT_FALSE(Active("PanelCanvas/Fail"));
    const Json log = Ok({{"op", "log"}});
    for (const Json& line : log["lines"]) EXPECT_NE(line["level"], "error") << line["text"];
}

}  // namespace
}  // namespace app_test
