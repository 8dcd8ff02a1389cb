/*
 * Keeps a pool of traffic cars around a moving centre by reusing them rather than destroying and
 * rebuilding them. A timer in Update runs Refresh, which first drops dead references, then moves
 * or parks the existing cars, then makes new ones up to the count and finally destroys any
 * surplus. Both reused and new cars go through PlaceCar, which gathers the other bodies once and
 * then tests lane points against them and against the pool. A car for which no point is found is
 * set inactive and tried again on later passes.
 */
#include "platform/traffic/TrafficSpawner.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "platform/traffic/CivilianCarModel.h"
#include "platform/traffic/TrafficAI.h"
#include "platform/traffic/TrafficCar.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleController.h"

namespace traffic {

PATROL_REFLECT(TrafficSpawner) {
    type.field("spawnCenter", &TrafficSpawner::spawnCenter);
    type.field("network", &TrafficSpawner::network);
    type.field("minimumSpacing", &TrafficSpawner::minimumSpacing);
    type.field("carCount", &TrafficSpawner::carCount);
    type.field("spawnMinDistance", &TrafficSpawner::spawnMinDistance);
    type.field("spawnMaxDistance", &TrafficSpawner::spawnMaxDistance);
    type.field("despawnDistance", &TrafficSpawner::despawnDistance);
    type.field("recycleStuckAfter", &TrafficSpawner::recycleStuckAfter);
    type.field("fallHeight", &TrafficSpawner::fallHeight);
    type.readonly("liveCount", &TrafficSpawner::liveCount);
    type.readonly("recycledCount", &TrafficSpawner::recycledCount);
    type.method("Refresh", &TrafficSpawner::Refresh);
}

namespace {
using engine::Vector3;

// Walks the car's hierarchy in place: collecting its renderers would
// allocate on every pass.
bool AnyRendererVisible(const engine::RenderSystem& render, const engine::GameObject& go) {
    // An inactive object ends the walk for its whole subtree, since nothing below it can be active
    // in the hierarchy either.
    if (!go.activeInHierarchy()) return false;
    for (const auto& component : go.components())
        if (const auto* renderer = dynamic_cast<const engine::Renderer*>(component.get());
            renderer && !component->IsDestroyPending() && render.IsVisible(*renderer))
            return true;
    for (const engine::Transform* child : go.transform().children())
        if (AnyRendererVisible(render, child->gameObject())) return true;
    return false;
}
}  // namespace

// The car is built far below the map at y = -1000, so the caller must place it or deactivate it
// before it counts as traffic. The returned pointer is filled in by the callback passed to
// BuildCar.
TrafficCar* BuildTrafficCar(engine::World& world, RoadNetwork* network, int index) {
    TrafficCar* traffic = nullptr;
    const CivilianLook look = CivilianLookFor(index);
    const vehicle::CarDesign design = CivilianCarDesign(look.style);
    vehicle::BuildCar(world, "TrafficCar" + std::to_string(index), Vector3{0, -1000, 0}, engine::Quaternion{1, 0, 0, 0},
                      design, [&](vehicle::BuiltCar& car) {
                          car.root->SetTag("TrafficCar");
                          BuildCivilianCarBody(world, look, car.chassis->transform());
                          for (auto* wheel : car.wheels)
                              BuildCivilianCarWheel(world, design, *wheel->transform().GetChild(0));
                          car.controller->externalController = true;
                          car.controller->engineRunning = true;
                          car.controller->useNOS = false;
                          traffic = car.root->AddComponent<TrafficCar>();
                          traffic->network = engine::Ref<RoadNetwork>(network);
                          car.root->AddComponent<TrafficAI>();
                          car.root->AddComponent<TrafficAntiRoll>();
                      });
    return traffic;
}

size_t TrafficSpawner::liveCount() const {
    return static_cast<size_t>(
        std::count_if(cars_.begin(), cars_.end(), [](const auto& c) { return c && c->gameObject().activeSelf(); }));
}

void TrafficSpawner::Start() {
    Refresh();
}

void TrafficSpawner::Update() {
    untilCheck_ -= world().time().deltaTime;
    if (untilCheck_ > 0) return;
    // The timer restarts at the full interval, so after a long frame there is one pass, not
    // several to catch up.
    untilCheck_ = checkInterval;
    Refresh();
}

TrafficCar* TrafficSpawner::MakeCar(int index) {
    if (factory) return factory(world(), index);
    return BuildTrafficCar(world(), network.get(), index);
}

// Applies two tests: the flat distance to the other active cars in the pool, then the distance of
// the gathered bodies from the lane ahead. The car's own position is left out, so it may be put
// back near where it stands. Relies on GatherOtherBodies having run for this placement.
bool TrafficSpawner::Occupied(const TrafficCar& car, uint32_t point) const {
    const Vector3 at = network->point(point);
    for (const auto& other : cars_)
        if (other && other.get() != &car && other->gameObject().activeSelf() &&
            FlatDistance(other->transform().position(), at) < minimumSpacing)
            return true;
    // Anything else with a body there or just down the lane (the player's
    // car, someone on foot): a car put behind it would only wait.
    uint32_t p = point;
    // Checks the point itself and up to two after it, following the first lane at a fork and
    // stopping early at a dead end.
    for (int ahead = 0; ahead < 3 && p != RoadNetwork::kNone; ++ahead) {
        const Vector3 probe = network->point(p) + Vector3{0, 1.2f, 0};
        for (const Vector3& body : otherBodies_)
            if (glm::length(body - probe) < kBodyClearance) return true;
        const auto& lanes = network->lanesFrom(p);
        p = lanes.empty() ? RoadNetwork::kNone : lanes.front();
    }
    return false;
}

// With recycleStuckAfter at 10, a car stuck for 12 seconds is taken only when none of its
// renderers is visible, and one stuck for more than 30 seconds is taken even in plain sight.
bool TrafficSpawner::Stuck(const TrafficCar& car) const {
    const float stuck = car.stuckSeconds();
    if (stuck <= recycleStuckAfter) return false;
    if (stuck > recycleStuckAfter * kInViewPatience) return true;
    // Not from under the player's eyes, unless it is hopeless.
    return !AnyRendererVisible(engine::RenderSystem::Of(world()), car.gameObject());
}

bool TrafficSpawner::InView(const Vector3& at) const {
    const engine::RenderSystem& render = engine::RenderSystem::Of(world());
    const engine::Bounds box{at + Vector3{0, 1, 0}, Vector3{2.5f, 1, 2.5f}};
    // Cameras that do not draw the vehicle layer are ignored, and the frustum ends at that layer's
    // own far clip, so a point too far off for cars to be drawn counts as out of view.
    for (const engine::Camera* camera : render.cameras())
        if (camera->Draws(vehicle::kVehicleLayer) &&
            camera->FrustumFor(render.screenAspect()).Intersects(box, camera->FarClipFor(vehicle::kVehicleLayer)))
            return true;
    return false;
}

void TrafficSpawner::GatherOtherBodies(const TrafficCar& car) {
    // Positions only, into a kept buffer: a physics overlap query per lane
    // point would allocate its result on every placement.
    otherBodies_.clear();
    world().ForEachObject([&](engine::GameObject& go) {
        if (&go == &car.gameObject() || !go.activeInHierarchy()) return;
        const engine::Rigidbody* body = go.GetComponent<engine::Rigidbody>();
        // Objects with a TrafficCar are left out because Occupied measures the pool's cars by
        // minimumSpacing instead.
        if (body && body->enabled() && !go.GetComponent<TrafficCar>())
            otherBodies_.push_back(body->transform().position());
    });
}

// Returns false without moving the car when no point qualifies; the caller then decides what
// becomes of it. The early test for an empty network also keeps pointCount - 1 from wrapping round
// below.
bool TrafficSpawner::PlaceCar(TrafficCar& car, bool outOfView) {
    if (!network || network->pointCount() == 0 || !spawnCenter) return false;
    GatherOtherBodies(car);
    const Vector3 centre = spawnCenter->position();
    const auto pointCount = static_cast<uint32_t>(network->pointCount());
    // Every point once, from a random start, so a free one is always found;
    // one out of every camera's view first, when asked (no car pops up in
    // sight), then any.
    std::uniform_int_distribution<uint32_t> pick(0, pointCount - 1);
    const uint32_t start = pick(world().random());
    for (int pass = outOfView ? 0 : 1; pass < 2; ++pass)
        for (uint32_t step = 0; step < pointCount; ++step) {
            // Wraps round the list: with 10 points and a start of 7 the order is 7, 8, 9, 0 and on
            // to 6.
            const uint32_t p = (start + step) % pointCount;
            const Vector3 at = network->point(p);
            const float distance = FlatDistance(at, centre);
            if (distance < spawnMinDistance || distance > spawnMaxDistance) continue;
            if (network->JunctionOf(p) != RoadNetwork::kNone || Occupied(car, p)) continue;
            if (pass == 0 && InView(at)) continue;
            // PlaceAt looks the point up in the car's own network, so this has to be set first.
            car.network = network;
            car.PlaceAt(p);
            return true;
        }
    return false;
}

void TrafficSpawner::Refresh() {
    if (!spawnCenter || !network) return;
    // Destroyed cars leave the list here, which makes the loops below free to dereference each
    // entry and lets the count be made up again.
    std::erase_if(cars_, [](const auto& c) { return !c; });
    const Vector3 centre = spawnCenter->position();
    for (const auto& car : cars_) {
        engine::GameObject& go = car->gameObject();
        if (!car->enabled()) continue;  // handed to the player: not traffic's to move
        // A car with nowhere free to go waits out of sight until there is room.
        if (!go.activeSelf()) {
            // Placed before it is activated, so it does not come back to life at its old spot.
            if (PlaceCar(*car, true)) go.SetActive(true);
        } else {
            const bool lost = car->transform().position().y < fallHeight || Stuck(*car);
            if (!lost && FlatDistance(car->transform().position(), centre) <= despawnDistance) continue;
            // Counts stuck and fallen cars, not those merely out of range. A car parked for lack
            // of room is counted once, as later passes take the inactive branch above.
            if (lost) ++recycled_;
            if (!PlaceCar(*car, true)) go.SetActive(false);
        }
    }
    // Spreads the building work over passes: 10 cars at 4 per pass arrive as 4, 4 and 2. made_
    // keeps rising, so a replacement gets a fresh index rather than that of the car it replaces.
    for (int made = 0; made < spawnsPerPass && static_cast<int>(cars_.size()) < carCount; ++made) {
        TrafficCar* car = MakeCar(made_++);
        if (!car) {
            engine::Debug::LogError("TrafficSpawner '" + name() + "': the car factory made no TrafficCar");
            return;
        }
        cars_.emplace_back(car);
        // A new car takes the first free point, in view or not; the out-of-view pass is skipped
        // here.
        if (!PlaceCar(*car, false)) car->gameObject().SetActive(false);
    }
    // Beyond the count (it was lowered): let the extra cars go.
    while (static_cast<int>(cars_.size()) > std::max(0, carCount)) {
        // The most recently made cars go first. A negative carCount is treated as zero, so the
        // loop ends at an empty list before back() could be called on it.
        world().Destroy(&cars_.back()->gameObject());
        cars_.pop_back();
    }
}

}  // namespace traffic
