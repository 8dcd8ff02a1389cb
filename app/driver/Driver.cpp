/*
 * Builds a headless game world and serves it one JSON command at a time. The constructor settles
 * the data folder, opens the store, creates the world on a virtual clock, installs the simulated
 * services and then registers the commands. Run feeds each input line to Handle, which looks up
 * the handler by its op and turns its result or exception into one reply line. The destructor
 * closes the world before it removes a temporary folder.
 */
#include "app/driver/Driver.h"

#include <unistd.h>

#include <iostream>
#include <random>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"

#include "platform/adsdk/AdsPlatform.h"
#include "platform/analytics/AnalyticsServices.h"
#include "platform/net/NetServices.h"

namespace app::driver {
namespace {

// The process id and a random number keep runs side by side apart. create_directory returns false
// for a folder that already exists, so a folder left by another run is never reused; after 100
// failed tries the driver gives up with an exception.
std::filesystem::path FreshTemporaryFolder() {
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("patrol-driver-" + std::to_string(::getpid()) + "-" + std::to_string(entropy()));
        std::error_code ec;
        if (std::filesystem::create_directory(dir, ec)) return dir;
    }
    throw std::runtime_error("cannot create a temporary data folder");
}

}  // namespace

Driver::Driver(DriverOptions options, const std::function<void(Session&, CommandTable&)>& setUp) {
    // What is said before the world exists (the store's open) reaches the
    // world's log, so that a script sees it with `log`.
    engine::LogSink early;
    early.SetEcho(nullptr);
    early.SetCapture(true);
    std::unique_ptr<engine::PrefsStore> prefs;
    {
        // While this scope lasts, log lines go to `early`; it must close before the lines are
        // replayed into the world's log.
        const engine::LogSink::Scope scope(early);
        if (options.dataDir) {
            dataDir_ = *options.dataDir;
            std::error_code ec;
            std::filesystem::create_directories(dataDir_, ec);
            // A folder that cannot be made is logged, not thrown, so the session still starts.
            if (ec) {
                engine::Debug::LogError("driver: cannot create the data folder '" + dataDir_.string() + "' (" +
                                        ec.message() + "); nothing will be saved");
            }
        } else {
            dataDir_ = FreshTemporaryFolder();
            // Only a folder made here is ever removed; one named in the options stays whatever
            // keepData says.
            removeDataDir_ = !options.keepData;
        }
        prefs = engine::PrefsStore::Open(dataDir_ / "prefs.sqlite");
    }
    auto clock = std::make_unique<engine::VirtualClock>();
    // Taken before the clock is moved away, so that the session can drive the same clock the world
    // runs on.
    engine::VirtualClock& clockRef = *clock;
    engine::WorldOptions worldOptions;
    worldOptions.clock = std::move(clock);
    worldOptions.prefs = std::move(prefs);
    worldOptions.seed = options.seed;
    auto world = std::make_unique<engine::World>(std::move(worldOptions));
    // Logs never go to standard output: it carries replies only.
    world->log().SetEcho(stderr);
    world->log().SetCapture(true);
    // Replayed after echo and capture are set, so the early lines reach both standard error and
    // the `log` command.
    for (const engine::LogLine& line : early.Take()) world->log().Write(line.level, line.text);
    session_ = std::make_unique<Session>(std::move(world), clockRef);
    session_->stopRequested = std::move(options.stopRequested);
    // The simulated phone's ad networks and analytics keep their files here.
    adsdk::AdsPlatform::Install(session_->world(), {dataDir_, adsdk::Delivery::Pumped});
    analytics::AnalyticsServices::Install(session_->world(),
                                          {.dataDirectory = dataDir_, .delivery = adsdk::Delivery::Pumped});
    net::NetServices::Install(session_->world(), {dataDir_});

    AddTimeCommands(commands_);
    AddSceneCommands(commands_);
    AddObjectCommands(commands_);
    AddStaticCommands(commands_);
    AddPrefsCommands(commands_);
    AddLogCommands(commands_);
    AddApplicationCommands(commands_);
    AddUiCommands(commands_, *session_);
    AddAdsCommands(commands_);
    AddInputCommands(commands_, *session_, options.memoryMb, options.network);
    // Runs last, when the world's services and the built-in commands are there. Adding an op that
    // already exists replaces its handler.
    if (setUp) setUp(*session_, commands_);
}

Driver::~Driver() {
    // Left to the members' own destruction, the session would outlive this body and its store
    // would still be open while the folder is removed.
    session_.reset();  // the world commits its store on the way out
    if (removeDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

// A failing command gives a reply with "ok" false and the error's text instead of ending the run,
// so the script can go on with its next line.
std::string Driver::Handle(const std::string& line) {
    Json reply;
    try {
        // Nesting is limited before anything recurses over the value.
        const Json command = engine::ParseJson(line);
        if (!command.is_object()) throw DriverError("a command is a JSON object");
        const auto op = command.find("op");
        if (op == command.end() || !op->is_string()) throw DriverError("missing op");
        const Handler* handler = commands_.Find(op->get<std::string>());
        if (!handler) throw DriverError("unknown op " + op->get<std::string>());
        reply = (*handler)(*session_, command);
        // A handler may return something other than an object; it is replaced by an empty one, as
        // "ok" needs an object to sit in.
        if (!reply.is_object()) reply = Json::object();
        reply["ok"] = true;
    } catch (const engine::DataError& e) {
        reply = {{"ok", false}, {"error", std::string("malformed JSON: ") + e.what()}};
    } catch (const std::exception& e) {
        reply = {{"ok", false}, {"error", e.what()}};
    }
    // Invalid UTF-8 in a text must not stop the reply.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int Driver::Run(std::istream& in, std::ostream& out) {
    // The stop is tested before the read, so after a quit the loop does not wait for another line.
    // Each reply is flushed because the script may be waiting for it before it sends more.
    std::string line;
    while (!session_->Stopping() && std::getline(in, line)) out << Handle(line) << '\n' << std::flush;
    session_->world().Quit();
    return 0;
}

}  // namespace app::driver
