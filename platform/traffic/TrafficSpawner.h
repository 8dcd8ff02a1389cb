#pragma once
// Keeps `carCount` traffic cars on the road network around a spawn centre
// (a transform the game moves with the active camera). Cars that fall beyond
// `despawnDistance`, cars stuck for `recycleStuckAfter` seconds (longer
// while in view) and cars that fell below `fallHeight` are
// recycled onto a free lane point between the spawn distances (outside
// junctions, clear of other traffic and of anything else with a body, such
// as the player's car, and out of the cameras' view where there is such a
// point); missing cars (never made, or destroyed) are made by
// `factory`. A car that finds no free lane point waits inactive until one
// frees up.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "platform/traffic/RoadNetwork.h"

namespace engine {
class Transform;
}

namespace traffic {

class TrafficCar;

class TrafficSpawner final : public engine::Behaviour {
    PATROL_OBJECT(TrafficSpawner, engine::Behaviour);

    engine::Ref<engine::Transform> spawnCenter;
    engine::Ref<RoadNetwork> network;
    int carCount = 10;
    float spawnMinDistance = 35;  // metres from the centre
    float spawnMaxDistance = 120;
    float despawnDistance = 160;
    float minimumSpacing = 14;   // metres between a new car and any other
    float checkInterval = 0.5f;  // seconds between passes
    int spawnsPerPass = 4;
    float recycleStuckAfter = 10;  // seconds; three times as long while a camera sees it
    static constexpr float kInViewPatience = 3;
    float fallHeight = -20;  // a car below this height (off the map) is recycled
    // Makes one traffic car (with TrafficCar, TrafficAI and a vehicle
    // controller); the default is BuildTrafficCar.
    std::function<TrafficCar*(engine::World&, int index)> factory;

    size_t liveCount() const;                        // cars on the road (made and active)
    int recycledCount() const { return recycled_; }  // cars taken off the road for being stuck or fallen
    const std::vector<engine::Ref<TrafficCar>>& cars() const { return cars_; }
    // One pass now: recycle what is out of range, make up the count.
    void Refresh();

    void Start() override;
    void Update() override;

private:
    bool PlaceCar(TrafficCar& car, bool outOfView);
    bool InView(const engine::Vector3& at) const;
    bool Occupied(const TrafficCar& car, uint32_t point) const;
    void GatherOtherBodies(const TrafficCar& car);
    bool Stuck(const TrafficCar& car) const;
    TrafficCar* MakeCar(int index);

    // Metres from a lane point (at roof height) within which another body's
    // centre keeps a car from being put there: a car's length and then some.
    static constexpr float kBodyClearance = 6.5f;

    std::vector<engine::Ref<TrafficCar>> cars_;
    std::vector<engine::Vector3> otherBodies_;  // centres of the bodies that are not traffic, for one placement
    float untilCheck_ = 0;
    int made_ = 0;
    int recycled_ = 0;
};

// The default traffic car: a civilian car (CivilianLookFor(index)) on
// vehicle::BuildCar, tagged "TrafficCar", with the three traffic components.
TrafficCar* BuildTrafficCar(engine::World& world, RoadNetwork* network, int index);

}  // namespace traffic
