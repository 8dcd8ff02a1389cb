#pragma once
// One game session of the pilot: the menu, the levels and the result panels
// in one world, driven frame by frame. `frame` runs one frame of the world.

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/CarPilot.h"
#include "engine/core/World.h"

namespace navigation {
class MapMarker;
}

namespace autoplay {

class GameSession {
public:
    GameSession(engine::World& world, std::function<void()> frame);

    // Plays `choice` and leaves its result panel: through Next when `next` is
    // the level that follows it in the same mode and it was won, to the menu otherwise.
    LevelOutcome Play(const LevelChoice& choice, const std::optional<LevelChoice>& next);
    // Soak play from now on: adverts are closed, completed or skipped at
    // random, the application is paused and resumed at random moments, and a
    // result panel is left through a random one of its buttons.
    void PlayAtRandom(uint32_t seed);
    // The level a result button already started (Next, Restart), if any.
    const std::optional<LevelChoice>& started() const { return pendingNext_; }
    // What kept the pilot itself from playing a level; empty while nothing did.
    const std::string& failure() const { return failure_; }

private:
    void Frames(int count);
    // Runs frames until `ready` holds or `seconds` of virtual time have passed.
    bool FramesUntil(const std::function<bool()>& ready, double seconds);
    bool InMenu() const;
    bool InLevel() const;
    // False when the menu does not come (back) or refuses the level.
    bool OpenFromMenu(const LevelChoice& choice);
    bool Call(const std::string& type, const std::string& operation, int argument);
    // A full-screen advert is closed as a player closes it, once it can be.
    void DismissAdverts();
    void DismissPrompts();
    // On foot, walks to the nearest car's handle and gets in; false when not on foot.
    bool WalkOneFrame();
    void DriveOneFrame();
    // Straight at the target when nothing stands between, else along the roads from the nearest road point in sight.
    std::vector<engine::Vector3> WayTo(const engine::Vector3& from, const engine::Vector3& to);
    // A drift pad is known by its look (the objective that shows it); on it, the pilot drifts.
    static bool IsDriftPad(const navigation::MapMarker& marker);
    PilotControls Drift(const engine::Vector3& position, const engine::Vector3& forward, const engine::Vector3& pad);
    // "Complete" or "Fail" when its panel shows, else empty.
    std::string ResultShown() const;
    bool ClickButtonIn(const std::string& panel, const std::string& button);
    void ClickButtonNamed(const std::string& name);
    void Leave(const LevelChoice& choice, const std::string& result, const std::optional<LevelChoice>& next);
    void MaybePauseTheApplication();

    engine::World& world_;
    std::function<void()> frame_;
    CarPilot pilot_;
    engine::Vector3 target_{0};
    bool hasTarget_ = false;
    double replanAt_ = 0;
    int levelHandle_ = 0;                     // the gameplay scene's load that was last played
    std::optional<LevelChoice> pendingNext_;  // Next was pressed for this level
    std::string failure_;
    bool getInKey_ = false;
    enum class DriftPhase { RunUp, Flick, CounterSteer, Straighten };
    DriftPhase driftPhase_ = DriftPhase::RunUp;
    float driftSeconds_ = 0;
    bool random_ = false;
    std::mt19937 rng_;
};

}  // namespace autoplay
