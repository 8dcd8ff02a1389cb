// advance, frames, config, time.

#include <cmath>

#include "app/driver/CommandTable.h"

namespace app::driver {
namespace {

// One command runs at most this many frames, so that every reply comes.
constexpr double kMaxFramesPerCommand = 10'000'000;
// Shorter frames than this make time stand still in float arithmetic.
constexpr double kMinFrameDt = 0.0001;

void RequireBoot(const Session& session) {
    if (!session.booted) throw DriverError("not booted: send {\"op\": \"boot\"} first");
}

Json TimeReply(Session& session) {
    return {{"time", session.world().time().time}};
}

}  // namespace

void AddTimeCommands(CommandTable& table) {
    table.Add("advance", [](Session& s, const Json& c) {
        RequireBoot(s);
        const double seconds = NumberArg(c, "seconds");
        if (seconds < 0) throw DriverError("seconds must not be negative");
        if (seconds > 24 * 3600) throw DriverError("seconds must be at most a day");
        // Frames of frame_dt until that much real time has passed; the last frame
        // may end a fraction of a frame early rather than overshoot.
        const double frames = std::ceil(seconds / s.frameDt);
        if (frames > kMaxFramesPerCommand) {
            throw DriverError("advance of " + std::to_string(seconds) + " s would run " + std::to_string(frames) +
                              " frames, more than 10000000 per command: raise frame_dt or advance in parts");
        }
        const double end = s.world().time().realtimeSinceStartup + seconds;
        // The count bounds the loop should the clock stop moving in floating point.
        for (double i = 0;
             i <= frames && !s.Stopping() && s.world().time().realtimeSinceStartup + s.frameDt * 0.5 < end; ++i)
            s.Frame();
        return TimeReply(s);
    });
    table.Add("frames", [](Session& s, const Json& c) {
        RequireBoot(s);
        const int64_t count = IntegerArg(c, "count");
        if (count < 0) throw DriverError("count must not be negative");
        if (count > 10'000'000) throw DriverError("count must be at most 10000000");
        for (int64_t i = 0; i < count && !s.Stopping(); ++i) s.Frame();
        return TimeReply(s);
    });
    table.Add("config", [](Session& s, const Json& c) {
        const double dt = NumberArg(c, "frame_dt");
        if (!(dt >= kMinFrameDt && dt <= 1)) throw DriverError("frame_dt must be in (0, 1] seconds, at least 0.0001");
        s.frameDt = dt;
        return Json::object();
    });
    table.Add("time", [](Session& s, const Json&) {
        const engine::TimeState& t = s.world().time();
        return Json{{"time", t.time},
                    {"unscaled", t.unscaledTime},
                    {"timeScale", t.timeScale},
                    {"frame", t.frameCount},
                    {"fixedDelta", t.fixedDeltaTime}};
    });
}

}  // namespace app::driver
