/*
 * Runs the pilot over a list of levels, or over a random soak, and condenses the run into a
 * report. RunAutoplay builds a world on a virtual clock and gives GameSession a callback that
 * advances this clock by a sixtieth of a second and runs one frame, so game time does not depend
 * on how long a frame takes to compute. The same callback records each frame's real duration, from
 * which the percentiles come. The first failure met is the one reported; it stops a soak, while a
 * list of levels carries on. The store's folder is created before the world and outlives it.
 */
#include "app/autoplay/Autoplay.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "app/autoplay/LevelRun.h"
#include "app/window/GameWorld.h"
#include "app/window/GlWindow.h"
#include "app/window/WindowLoop.h"
#include "content/levels/LevelCatalogue.h"
#include "game/boot/PrefsManager.h"
#include "platform/adsdk/AdsPlatform.h"

namespace autoplay {
namespace {

std::vector<LevelChoice> EveryLevel() {
    std::vector<LevelChoice> all;
    for (const content::levels::LevelPlan& plan : content::levels::GameLevels().levels)
        all.push_back({plan.levelMode, plan.level});
    return all;
}

bool Exists(const LevelChoice& choice) {
    for (const content::levels::LevelPlan& plan : content::levels::GameLevels().levels)
        if (plan.levelMode == choice.mode && plan.level == choice.level) return true;
    return false;
}

// Owns one new folder and deletes it with all it holds on destruction. If the folder could not be
// made, path() is empty and nothing is removed.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "patrol-autoplay-XXXXXX").string();
        // mkdtemp writes the name it chose over the X's, so it needs the string's own writable
        // buffer.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TemporaryFolder() {
        // With an error code, a removal that fails does not throw out of the destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Processor time of the whole process, so time spent waiting, on a display for instance, does not
// count.
double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Takes a copy because nth_element reorders it. The rank is rounded down: with 200 values and p =
// 0.99, 0.99 * 199 = 197.01 picks index 197. p must lie between 0 and 1, and no values give 0.
double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    const auto k = static_cast<size_t>(p * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(k), values.end());
    return values[k];
}

// Resident memory now, in kB.
long ResidentKb() {
    // The second field of statm is the resident set in pages; with 4096-byte pages each counts as
    // 4 kB. If the file cannot be read the result is 0, which Soak takes as no measurement.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Each network's full-screen formats fill or not and open or fail to, at random.
void ShuffleAdverts(engine::World& world, std::mt19937& rng) {
    // The two draws are independent, so a format both fills and opens about 0.7 * 0.85, or 60%, of
    // the time.
    std::bernoulli_distribution fills(0.7), failsToOpen(0.15);
    for (const adsdk::Network network : {adsdk::Network::Main, adsdk::Network::Second})
        for (const adsdk::AdFormat format : {adsdk::AdFormat::Interstitial, adsdk::AdFormat::Rewarded,
                                             adsdk::AdFormat::RewardedInterstitial, adsdk::AdFormat::AppOpen}) {
            adsdk::BehaviourChange change;
            change.fill = fills(rng) ? adsdk::FillMode::Fill : adsdk::FillMode::NoFill;
            change.openFails = failsToOpen(rng);
            adsdk::AdsPlatform::Of(world).Configure(network, format, change);
        }
}

// The ad layer writes these error lines for the very failures the soak
// provokes (no fill, failure to open); any other error line is a fault.
bool ProvokedAdvertFailure(const std::string& line) {
    return line.find("failed to load an ad with error") != std::string::npos ||
           line.find("failed to open full screen content with error") != std::string::npos;
}

// Memory may settle over the first levels (caches, pools); after them it must hold.
constexpr int kSettlingLevels = 3;
constexpr long kGrowthAllowanceKb = 16 * 1024;

// Plays random levels until the count is reached or something fails. Both this generator and the
// session's start from options.seed, so a seed repeats the same sequence of draws.
void Soak(const AutoplayOptions& options, engine::World& world, GameSession& session, AutoplayReport& report) {
    std::mt19937 rng(options.seed);
    session.PlayAtRandom(options.seed);
    world.log().SetCapture(true);
    // The result is dropped on purpose: lines logged while the world was starting are not held
    // against the first level.
    world.log().Take();
    const auto& levels = content::levels::GameLevels().levels;
    long settled = 0;
    for (int i = 0; i < options.soakLevels && report.failure.empty(); ++i) {
        ShuffleAdverts(world, rng);
        LevelChoice choice;
        // After Next or Restart on the last result panel a level is already under way and must be
        // the one played; a fresh draw would leave Play waiting for a menu that is not open.
        if (session.started()) {
            choice = *session.started();
        } else {
            const auto& plan = levels[std::uniform_int_distribution<size_t>(0, levels.size() - 1)(rng)];
            choice = {plan.levelMode, plan.level};
        }
        report.levels.push_back(session.Play(choice, std::nullopt));
        // Set before the log is read, so the session's own account of a failure wins over error
        // lines from the same level.
        if (!session.failure().empty()) report.failure = session.failure();
        for (const engine::LogLine& line : world.log().Take())
            if (line.level == engine::LogLevel::Error && !ProvokedAdvertFailure(line.text) && report.failure.empty())
                report.failure = "error line after mode " + std::to_string(choice.mode) + " level " +
                                 std::to_string(choice.level) + ": " + line.text;
        // Taken once, after the third level. A shorter soak leaves settled at 0, which skips the
        // growth check below.
        if (i + 1 == kSettlingLevels) settled = ResidentKb();
    }
    const long now = ResidentKb();
    if (settled > 0 && now > settled + kGrowthAllowanceKb && report.failure.empty())
        report.failure = "resident memory grew from " + std::to_string(settled / 1024) + " MB after the first " +
                         std::to_string(kSettlingLevels) + " levels to " + std::to_string(now / 1024) + " MB";
}

}  // namespace

// Each item is tried against the longest form first. The trailing %c catches leftovers: "1:2-5x"
// converts four fields instead of three, fails the shorter forms too and is rejected. `error` is
// written only on failure, so the caller passes it in empty.
std::vector<LevelChoice> ParseLevelChoices(const std::string& text, std::string& error) {
    std::vector<LevelChoice> choices;
    std::stringstream items(text);
    std::string item;
    while (std::getline(items, item, ',')) {
        int mode = 0, from = 0, to = 0;
        char tail = 0;
        std::vector<LevelChoice> part;
        if (std::sscanf(item.c_str(), "%d:%d-%d%c", &mode, &from, &to, &tail) == 3) {
        } else if (std::sscanf(item.c_str(), "%d:%d%c", &mode, &from, &tail) == 2) {
            to = from;
        } else if (std::sscanf(item.c_str(), "%d%c", &mode, &tail) == 1) {
            // 1000 is an upper bound that also marks a bare mode, for which the check below does
            // not ask that every number in the range exists.
            from = 1, to = 1000;
        } else {
            error = "--levels: '" + item + "' is not MODE:FROM-TO, MODE:LEVEL or MODE";
            return {};
        }
        for (int level = from; level <= to; ++level)
            if (Exists({mode, level})) part.push_back({mode, level});
        // An explicit range must exist in full: "1:3-6" needs four levels, so a mode ending at 5
        // yields three and is refused. A reversed range such as "1:5-3" yields none and is refused
        // as well.
        if (part.empty() || (to != 1000 && static_cast<int>(part.size()) != to - from + 1)) {
            error = "--levels: mode " + std::to_string(mode) + " has no levels " + std::to_string(from) + " to " +
                    std::to_string(to);
            return {};
        }
        // Duplicates are kept, so a level named twice is played twice.
        choices.insert(choices.end(), part.begin(), part.end());
    }
    if (choices.empty()) error = "--levels: no level named";
    return choices;
}

AutoplayReport RunAutoplay(const AutoplayOptions& options) {
    AutoplayReport report;
    TemporaryFolder folder;
    auto clock = std::make_unique<engine::VirtualClock>();
    // Taken before the clock is moved into the world, as the frame callback still has to advance
    // it; it is valid only while the world lives.
    engine::VirtualClock& virtualClock = *clock;
    std::unique_ptr<engine::World> world =
        app::window::MakeGameWorld({folder.path(), options.seed, {}, std::move(clock)});
    if (!world) return report;
    world->log().SetEcho(nullptr);

    std::unique_ptr<app::window::GlWindow> window;
    std::unique_ptr<app::window::WindowLoop> loop;
    if (options.window) {
        std::string why;
        if (app::window::DisplayAvailable(why)) window = app::window::GlWindow::Open({}, why);
        if (!window) {
            report.failure = "no window to watch in: " + why;
            return report;
        }
        loop = std::make_unique<app::window::WindowLoop>(*world, *window);
    }
    bool closed = false;

    std::vector<double> frameTimes;
    const double cpuStart = CpuSeconds();
    GameSession session(*world, [&] {
        // The clock moves before the frame and outside the timed stretch, so each frame sees a new
        // time and only its own work is measured.
        virtualClock.Advance(1.0 / 60.0);
        const auto start = std::chrono::steady_clock::now();
        // A closed window leaves the level to finish undrawn.
        if (loop && !closed)
            closed = !loop->Step();
        else
            world->Frame();
        frameTimes.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    });

    if (options.soakLevels > 0) {
        Soak(options, *world, session, report);
    } else {
        const std::vector<LevelChoice> levels = options.levels.empty() ? EveryLevel() : options.levels;
        // Once the window is closed the inner loop's condition also keeps the remaining runs from
        // starting a level. The last level of a run has no next, so each run begins again from the
        // menu.
        for (int run = 0; run < options.runs; ++run)
            for (size_t i = 0; i < levels.size() && !closed; ++i) {
                const std::optional<LevelChoice> next =
                    i + 1 < levels.size() ? std::optional(levels[i + 1]) : std::nullopt;
                report.levels.push_back(session.Play(levels[i], next));
                if (!session.failure().empty() && report.failure.empty()) report.failure = session.failure();
            }
    }
    // The loop was built on the world and the window, so it goes before the world shuts down.
    loop.reset();
    world->Quit();

    report.cpuSeconds = CpuSeconds() - cpuStart;
    report.frames = frameTimes.size();
    report.frameP50 = Percentile(frameTimes, 0.5);
    report.frameP99 = Percentile(frameTimes, 0.99);
    report.frameMax = frameTimes.empty() ? 0 : *std::max_element(frameTimes.begin(), frameTimes.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is in kB, and it is the peak of the whole process, not of the levels
    // alone.
    report.peakResidentKb = usage.ru_maxrss;
    return report;
}

// Each line is formatted into a fixed buffer, where snprintf cuts off what does not fit. The rate
// is given as 0 when no CPU time was measured, which avoids a division by zero.
void PrintReport(const AutoplayReport& report, std::ostream& out) {
    int won = 0;
    char line[200];
    for (const LevelOutcome& o : report.levels) {
        won += o.won;
        std::snprintf(line, sizeof line, "mode %d level %2d  %-4s  %6.1f s of %3d s  %+6d coins\n", o.choice.mode,
                      o.choice.level, o.won ? "won" : "lost", o.seconds, o.limit, o.coins);
        out << line;
    }
    std::snprintf(line, sizeof line,
                  "won %d of %zu levels; %llu frames in %.1f CPU s (%.0f frames per CPU s); frame p50 %.2f ms, p99 "
                  "%.2f ms, max %.2f ms; peak resident %.0f MB\n",
                  won, report.levels.size(), static_cast<unsigned long long>(report.frames), report.cpuSeconds,
                  report.cpuSeconds > 0 ? static_cast<double>(report.frames) / report.cpuSeconds : 0.0, report.frameP50,
                  report.frameP99, report.frameMax, static_cast<double>(report.peakResidentKb) / 1024.0);
    out << line;
    if (!report.failure.empty()) out << "pilot: " << report.failure << '\n';
}

}  // namespace autoplay
