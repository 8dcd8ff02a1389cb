/*
 * Takes one level from the menu to its result and out again, by way of the game's own buttons,
 * keys and registered operations. Play opens the level, then on each frame walks the character to
 * a car or, when not on foot, drives to the nearest target marker, until a result panel shows or
 * time runs out. The world moves on only through the frame_ callback, which has to advance its
 * clock, as the waits here end by time. Leave may start another level from the result panel;
 * pendingNext_ carries that to the next Play, which then skips the menu. In random mode the
 * session also varies adverts, pauses and the way out of a level.
 */
#include "app/autoplay/LevelRun.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/autoplay/RoutePlanner.h"
#include "app/autoplay/StraightWay.h"
#include "content/levels/LevelCatalogue.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/boot/PrefsManager.h"
#include "platform/adsdk/AdsPlatform.h"
#include "platform/character/ThirdPersonCharacter.h"
#include "platform/navigation/MapMarker.h"
#include "platform/traffic/RoadNetwork.h"

namespace autoplay {
namespace {

constexpr const char* kMenuScene = "MenuScene_KT";
constexpr const char* kGameplayScene = "GamePlay_KT";
constexpr double kReplanEvery = 4;  // seconds: a route is planned again, in case the car left it
constexpr const char* kHandleTag = "HandleTrigger";
constexpr float kHandleReach = 3.2f;  // metres from a car's centre where its handle takes the character
constexpr float kRamStraight = 60;
constexpr size_t kRoadPointsTried = 400;  // nearest first, for one in sight
constexpr float kOnPad = 20;              // metres from a drift pad's centre where the drifting starts
constexpr float kDriftEntrySpeed =
    12.5f;  // m/s before the handbrake flick    // metres from a car to ram, where the way to it is straight

// 0 also stands for a level that is not in the catalogue, and Leave relies on this to tell whether
// a next level exists.
int LimitOf(const LevelChoice& choice) {
    for (const content::levels::LevelPlan& plan : content::levels::GameLevels().levels)
        if (plan.levelMode == choice.mode && plan.level == choice.level) return plan.timeLimit;
    return 0;
}

float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Walks each root's tree depth first with a stack of its own, leaving out inactive objects
// together with everything below them. Children are popped last first, so with several matches the
// one returned need not be the first in sibling order. The world keeps ownership of the result.
engine::Component* FirstComponentNamed(engine::World& world, const std::string& type) {
    for (engine::GameObject* root : world.RootObjects()) {
        std::vector<engine::Transform*> open{&root->transform()};
        while (!open.empty()) {
            engine::Transform* t = open.back();
            open.pop_back();
            if (!t->gameObject().activeInHierarchy()) continue;
            for (const auto& component : t->gameObject().components())
                if (component->GetType().name() == type && !component->IsDestroyPending()) return component.get();
            for (engine::Transform* child : t->children()) open.push_back(child);
        }
    }
    return nullptr;
}

// The search starts at the parent, so an object's own name does not count.
bool HasAncestorNamed(const engine::Transform& t, const std::string& name) {
    for (const engine::Transform* at = t.parent(); at; at = at->parent())
        if (at->name() == name) return true;
    return false;
}

}  // namespace

GameSession::GameSession(engine::World& world, std::function<void()> frame) : world_(world), frame_(std::move(frame)) {}

// Both dismissals come before every frame, so an advert or prompt that turns up during any wait
// made through here cannot hold it up for good.
void GameSession::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        DismissAdverts();
        DismissPrompts();
        frame_();
    }
}

// The deadline is in unscaled time, which runs on while the game's time scale is 0. The condition
// is tested first, so one that already holds costs no frame and succeeds even with no time left.
bool GameSession::FramesUntil(const std::function<bool()>& ready, double seconds) {
    const double until = world_.time().unscaledTime + seconds;
    while (!ready()) {
        if (world_.time().unscaledTime >= until) return false;
        Frames(1);
    }
    return true;
}

// The scene's name alone is not enough: OpenFromMenu calls an operation on each of these two
// components, so both must be there and active.
bool GameSession::InMenu() const {
    return world_.activeScene().name == kMenuScene && FirstComponentNamed(world_, "MainMenu_KT") &&
           FirstComponentNamed(world_, "PlayerSelection_KT");
}

// Next and Restart lead from one gameplay scene to another of the same name. Only a handle other
// than the one Play recorded shows that the new level has replaced the old.
bool GameSession::InLevel() const {
    return world_.activeScene().name == kGameplayScene && world_.activeScene().handle != levelHandle_ &&
           world_.FindWithTag("Player");
}

// Finds the operation by its registered name and a single argument. A missing component, a missing
// operation and a call that did not succeed all give false.
bool GameSession::Call(const std::string& type, const std::string& operation, int argument) {
    engine::Component* self = FirstComponentNamed(world_, type);
    if (!self) return false;
    const engine::TypeInfo::Operation* op = self->GetType().FindOperation(operation, 1);
    if (!op) return false;
    const engine::Value args[] = {engine::Value(argument)};
    return op->call(self, args).ok;
}

bool GameSession::OpenFromMenu(const LevelChoice& choice) {
    if (!FramesUntil([this] { return InMenu(); }, 30)) return false;
    Frames(2);  // the menu's first frame publishes its screens
    // As the mode and level buttons do: the mode, then the level on the level screen.
    Call("MainMenu_KT", "ModeSelected", choice.mode);
    Frames(2);
    // Only this call's outcome is returned; whether the level really starts is for Play to find
    // out through InLevel.
    return Call("PlayerSelection_KT", "SetLevelValue", choice.level);
}

// Besides seeding the draws, this switches DismissAdverts, MaybePauseTheApplication and Leave to
// their random behaviour.
void GameSession::PlayAtRandom(uint32_t seed) {
    random_ = true;
    rng_.seed(seed);
}

// The draw covers 0 to 3600 inclusive, a chance of 1 in 3601 per call. Play calls this once a
// frame, and 3600 frames are a minute at 60 a second.
void GameSession::MaybePauseTheApplication() {
    // About once a minute of play the phone goes to the background for a
    // moment, or the player pauses the game and resumes it.
    if (!random_ || std::uniform_int_distribution<int>(0, 3600)(rng_) != 0) return;
    const int frames = std::uniform_int_distribution<int>(1, 120)(rng_);
    if (std::bernoulli_distribution(0.5)(rng_)) {
        world_.SetApplicationPaused(true);
        // Runs frame_ directly rather than Frames, so no advert or prompt is answered during the
        // pause.
        for (int i = 0; i < frames; ++i) frame_();
        world_.SetApplicationPaused(false);
        return;
    }
    ClickButtonNamed("PauseButton");
    for (int i = 0; i < frames; ++i) frame_();
    ClickButtonIn("Pause", "Resume");
}

void GameSession::ClickButtonNamed(const std::string& name) {
    for (engine::Button* button : world_.FindObjectsOfType<engine::Button>())
        if (button->name() == name) {
            engine::EventSystem::Of(world_).Click(button->gameObject());
            return;
        }
}

// An empty string from ActOnFullScreen is taken to mean that the action went through.
void GameSession::DismissAdverts() {
    adsdk::AdsPlatform& ads = adsdk::AdsPlatform::Of(world_);
    if (!ads.FullScreen()) return;
    if (random_) {
        const adsdk::PlayerAction actions[] = {adsdk::PlayerAction::Close, adsdk::PlayerAction::Complete,
                                               adsdk::PlayerAction::Skip};
        ads.ActOnFullScreen(actions[std::uniform_int_distribution<size_t>(0, 2)(rng_)]);
        return;
    }
    // A rewarded advert is watched to its end; any other is closed as soon as it lets itself be.
    if (ads.ActOnFullScreen(adsdk::PlayerAction::Complete).empty()) return;
    // Reached when Complete was turned down. If Close is turned down too, the next frame tries
    // again, since Frames calls this before each one.
    ads.ActOnFullScreen(adsdk::PlayerAction::Close);
}

void GameSession::DismissPrompts() {
    // A prompt that stops the game (the rate-us panel, an offer) is put off as
    // a player in a hurry would; the result panels are left to Play.
    if (world_.time().timeScale > 0 || !ResultShown().empty()) return;
    // Only the first match is clicked in a call; a further prompt gets its turn before the next
    // frame.
    for (engine::Button* button : world_.FindObjectsOfType<engine::Button>())
        if (button->name() == "Later" || button->name() == "Close" || button->name() == "No") {
            engine::EventSystem::Of(world_).Click(button->gameObject());
            return;
        }
}

// Recognises a result by a Restart button under one of the two panels and passes over a Restart
// found elsewhere. The string returned is also the panel's name, which Leave hands on to
// ClickButtonIn.
std::string GameSession::ResultShown() const {
    for (engine::Button* button : world_.FindObjectsOfType<engine::Button>()) {
        if (button->name() != "Restart") continue;
        if (HasAncestorNamed(button->transform(), "Complete")) return "Complete";
        if (HasAncestorNamed(button->transform(), "Fail")) return "Fail";
    }
    return {};
}

// The first button that matches settles the answer: true only if its click was accepted, with no
// other candidate tried after a refusal.
bool GameSession::ClickButtonIn(const std::string& panel, const std::string& name) {
    for (engine::Button* button : world_.FindObjectsOfType<engine::Button>())
        if (button->name() == name && HasAncestorNamed(button->transform(), panel))
            return engine::EventSystem::Of(world_).Click(button->gameObject()).empty();
    return false;
}

// Returns true when it has set this frame's controls, which keeps Play from calling DriveOneFrame
// as well.
bool GameSession::WalkOneFrame() {
    character::ThirdPersonCharacter* walker = world_.FindObjectOfType<character::ThirdPersonCharacter>();
    if (!walker || !walker->readPlayerInput) return false;  // not on foot: the keys drive the car
    const engine::Vector3 at = walker->transform().position();
    // The nearest car with a handle to take; the player's own car is one.
    const engine::GameObject* car = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (engine::GameObject* handle : world_.FindGameObjectsWithTag(kHandleTag)) {
        const engine::Transform* body = handle->transform().parent();
        if (!body || !handle->activeInHierarchy()) continue;
        if (const float d = FlatDistance(body->position(), at); d < nearest) nearest = d, car = &body->gameObject();
    }
    PilotControls c;
    if (car) {
        engine::Vector3 to = car->transform().position() - at;
        to.y = 0;
        // The stick moves the character relative to the camera's heading.
        engine::Vector3 forward = walker->cameraTransform ? walker->cameraTransform->forward() : engine::math::kForward;
        forward.y = 0;
        // A camera looking straight down leaves almost nothing once y is dropped, and normalising
        // that would give unusable numbers, so a fixed heading takes over.
        forward = glm::length(forward) > 1e-3f ? glm::normalize(forward) : engine::math::kForward;
        const engine::Vector3 right = glm::cross(engine::math::kUp, forward);
        if (glm::length(to) > 1e-3f) to = glm::normalize(to);
        // The direction to the car is split along the camera's axes. With the camera facing +z and
        // the car due +x, right is (1, 0, 0), so horizontal is 1 and vertical is 0.
        c.horizontal = glm::dot(to, right);
        c.vertical = glm::dot(to, forward);
        c.nitro = nearest > 6;  // run
        // Beside it, E gets in: pressed, then let go, as a key is.
        getInKey_ = nearest < kHandleReach && !getInKey_;
    }
    ApplyControls(world_, c);
    engine::InputSystem::Of(world_).SetKey(engine::KeyCode::E, getInKey_);
    return true;
}

void GameSession::DriveOneFrame() {
    // Once the character is in the car WalkOneFrame returns before it reaches its own key
    // handling, so an E still held is let go here.
    if (getInKey_) engine::InputSystem::Of(world_).SetKey(engine::KeyCode::E, getInKey_ = false);
    engine::GameObject* car = world_.FindWithTag("Player");
    // Neutral controls are put in, rather than none, so that the last frame's gas and steering do
    // not stay in place.
    if (!car) return ApplyControls(world_, {});
    const engine::Vector3 position = car->transform().position();

    // The current objective is the target marker the minimap shows; the nearest one when several show.
    navigation::MapMarker* target = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    for (navigation::MapMarker* marker : world_.FindObjectsOfType<navigation::MapMarker>()) {
        if (marker->kind != navigation::MarkerKind::Target) continue;
        if (const float d = FlatDistance(marker->transform().position(), position); d < nearest)
            nearest = d, target = marker;
    }
    if (!target) return ApplyControls(world_, {});
    const engine::Vector3 at = target->transform().position();
    // A criminal's car is rammed: straight at it once near, the way replanned as it moves.
    const bool ram = target->gameObject().CompareTag("AiCar");
    const double now = world_.time().unscaledTime;
    if (ram && nearest < kRamStraight) {
        pilot_.SetRoute({at}, true);
        // Forgetting the target forces a new plan through WayTo as soon as the car to ram is 60 m
        // away or more again.
        hasTarget_ = false;
    } else if (!hasTarget_ || now >= replanAt_ || (!ram && FlatDistance(at, target_) > 1)) {
        // A fixed target is planned for again when it moves by more than a metre or after 4
        // seconds. One to be rammed moves all the time, so only the timer counts for it, set to 1
        // second.
        pilot_.SetRoute(WayTo(position, at), ram);
        target_ = at;
        hasTarget_ = true;
        replanAt_ = now + (ram ? 1.0 : kReplanEvery);
    }
    // Called even when Drift overrides its controls, because Steer is what measures the speed that
    // Drift reads.
    const PilotControls pc = pilot_.Steer(position, car->transform().forward(), world_.time().deltaTime);
    // Being within 20 m matters only for starting: once past the run-up, the sequence carries on
    // to its end even if the car slides further out.
    if (IsDriftPad(*target) && (nearest < kOnPad || driftPhase_ != DriftPhase::RunUp))
        return ApplyControls(world_, Drift(position, car->transform().forward(), at));
    driftPhase_ = DriftPhase::RunUp;
    driftSeconds_ = 0;
    ApplyControls(world_, pc);
}

// Tries the cheapest way first: straight to the target if nothing is in between, then the planned
// route, then a route from a road point that can be reached in a straight line.
std::vector<engine::Vector3> GameSession::WayTo(const engine::Vector3& from, const engine::Vector3& to) {
    if (StraightWayIsClear(world_, from, to)) return {to};
    const traffic::RoadNetwork* roads = world_.FindObjectOfType<traffic::RoadNetwork>();
    std::vector<engine::Vector3> way = PlanRoute(roads, from, to);
    if (!roads || way.size() < 2 || StraightWayIsClear(world_, from, way.front())) return way;
    // The nearest road lies beyond a wall: the way joins the nearest road point in sight instead.
    std::vector<std::pair<float, uint32_t>> near;
    for (uint32_t i = 0; i < roads->pointCount(); ++i) near.push_back({FlatDistance(from, roads->point(i)), i});
    // Pairs sort by distance first, so the loop below meets the nearest points first and stops at
    // the first one in sight. The cap of 400 bounds the number of sight checks.
    std::sort(near.begin(), near.end());
    for (size_t k = 0; k < near.size() && k < kRoadPointsTried; ++k)
        if (StraightWayIsClear(world_, from, roads->point(near[k].second))) {
            std::vector<engine::Vector3> joined{roads->point(near[k].second)};
            for (const engine::Vector3& p : PlanRoute(roads, roads->point(near[k].second), to)) joined.push_back(p);
            return joined;
        }
    // No point tried was in sight, so the first plan stands, even though its start is blocked.
    return way;
}

bool GameSession::IsDriftPad(const navigation::MapMarker& marker) {
    for (const auto& component : marker.gameObject().components())
        if (component->GetType().name() == "DriftObjective") return true;
    return false;
}

// One step of a cycle that driftPhase_ and driftSeconds_ carry from frame to frame; each change of
// phase sets the timer back to zero. After the run-up a round takes roughly 0.5 + 2 + 1.5 = 4
// seconds.
PilotControls GameSession::Drift(const engine::Vector3& position, const engine::Vector3& forward,
                                 const engine::Vector3& pad) {
    // Round and round on the pad: a run-up, a handbrake flick into the turn,
    // counter-steer through the slide, then a moment to straighten.
    engine::Vector3 to = pad - position;
    to.y = 0;
    const float cross = forward.z * to.x - forward.x * to.z;
    // Cross over length is the sine of the angle to the pad for a level heading. Times 3, a pad 10
    // degrees to the right gives about 0.52, and full lock comes from about 19.5 degrees on.
    const float towards = glm::length(to) > 1e-3f ? std::clamp(cross / glm::length(to) * 3, -1.0f, 1.0f) : 0.0f;
    const float dt = world_.time().deltaTime;
    driftSeconds_ += dt;
    PilotControls c;
    switch (driftPhase_) {
        case DriftPhase::RunUp:
            c = {1, towards, false, false};
            // The 3-second limit lets a car that cannot reach the entry speed go on to the flick
            // anyway.
            if (pilot_.speed() >= kDriftEntrySpeed || driftSeconds_ > 3)
                driftPhase_ = DriftPhase::Flick, driftSeconds_ = 0;
            break;
        case DriftPhase::Flick:
            c = {0.6f, 1, true, false};
            if (driftSeconds_ > 0.5f) driftPhase_ = DriftPhase::CounterSteer, driftSeconds_ = 0;
            break;
        case DriftPhase::CounterSteer:
            c = {0.8f, -0.5f, false, false};
            if (driftSeconds_ > 2) driftPhase_ = DriftPhase::Straighten, driftSeconds_ = 0;
            break;
        case DriftPhase::Straighten:
            // The controls keep their defaults in this phase: no gas, no brake and the wheel
            // straight.
            if (driftSeconds_ > 1.5f) driftPhase_ = DriftPhase::RunUp, driftSeconds_ = 0;
            break;
    }
    return c;
}

void GameSession::Leave(const LevelChoice& choice, const std::string& result, const std::optional<LevelChoice>& next) {
    const LevelChoice following{choice.mode, choice.level + 1};
    const bool nextExists = LimitOf(following) > 0;
    if (random_ && !result.empty()) {
        const int pick = std::uniform_int_distribution<int>(0, 2)(rng_);
        // Next needs a win, an existing level and an accepted click. When any of these is lacking,
        // as when pick is 0 after a loss, the choice falls through to Home.
        if (pick == 0 && result == "Complete" && nextExists && ClickButtonIn(result, "Next")) {
            // Set only after the click was accepted; otherwise the next Play would skip the menu
            // and wait for a level that nobody started.
            pendingNext_ = following;
        } else if (pick == 1 && ClickButtonIn(result, "Restart")) {
            pendingNext_ = choice;
        } else {
            ClickButtonIn(result, "Home");
        }
        return;
    }
    if (result == "Complete" && next && next->mode == following.mode && next->level == following.level &&
        ClickButtonIn("Complete", "Next")) {
        pendingNext_ = next;
    } else if (!result.empty()) {
        ClickButtonIn(result, "Home");
    } else {
        // No result in time: the pause menu's way home.
        ClickButtonNamed("PauseButton");
        // The pause menu gets one frame to open before its Home button is looked for.
        frame_();
        ClickButtonIn("Pause", "Home");
    }
}

LevelOutcome GameSession::Play(const LevelChoice& choice, const std::optional<LevelChoice>& next) {
    LevelOutcome outcome;
    outcome.choice = choice;
    outcome.limit = LimitOf(choice);
    const int coinsBefore = PrefsManager::GetCoinsValue();

    // The menu is skipped only if the level that Leave started is the very one asked for.
    if (!(pendingNext_ && pendingNext_->mode == choice.mode && pendingNext_->level == choice.level) &&
        !OpenFromMenu(choice)) {
        failure_ = "the menu did not come back before mode " + std::to_string(choice.mode) + " level " +
                   std::to_string(choice.level);
        return outcome;
    }
    pendingNext_.reset();
    if (!FramesUntil([this] { return InLevel(); }, 30)) {
        failure_ = "mode " + std::to_string(choice.mode) + " level " + std::to_string(choice.level) +
                   " did not start from the menu";
        return outcome;
    }
    // Recorded now so that the next InLevel does not mistake this scene for the level after it.
    levelHandle_ = world_.activeScene().handle;
    hasTarget_ = false;
    // A fresh pilot also forgets the last position, which would otherwise read as a huge jump, and
    // the braking learnt in the level before.
    pilot_ = CarPilot();

    const double start = world_.time().unscaledTime;
    // A minute beyond the limit leaves the game time to show its own result. A level of 120
    // seconds is given up after 180, with an empty result that counts as lost.
    const double giveUp = start + outcome.limit + 60;
    std::string result;
    while (result.empty() && world_.time().unscaledTime < giveUp) {
        if (!WalkOneFrame()) DriveOneFrame();
        MaybePauseTheApplication();
        Frames(1);
        result = ResultShown();
    }
    ApplyControls(world_, {});
    // Read before the wait below, so those frames are not part of the level's time.
    outcome.seconds = world_.time().unscaledTime - start;
    outcome.won = result == "Complete";
    // At 60 frames a second this is 3 seconds; the coins must be read after it, or the reward
    // could be missed.
    Frames(180);  // the money counter credits the reward
    outcome.coins = PrefsManager::GetCoinsValue() - coinsBefore;

    Leave(choice, result, next);
    return outcome;
}

}  // namespace autoplay
