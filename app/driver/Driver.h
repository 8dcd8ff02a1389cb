#pragma once
// `patrol --driver`: the game headless on a virtual clock, controlled by one
// JSON command per line on standard input, one JSON reply per line on standard
// output and nothing else there.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/driver/CommandTable.h"

namespace app::driver {

struct DriverOptions {
    std::optional<std::filesystem::path> dataDir;  // none: a fresh temporary folder
    bool keepData = false;                         // keep the temporary folder at exit
    uint32_t seed = 1;
    int memoryMb = 4096;
    std::string network = "lan";
    // Polled between commands and inside long advance and frames runs; true ends
    // the run as end of input does (SIGTERM, Ctrl+C).
    std::function<bool()> stopRequested;
};

class Driver {
public:
    // `setUp` registers the scenes and whatever else the game needs in the world.
    Driver(DriverOptions options, const std::function<void(Session&, CommandTable&)>& setUp);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // One command line in, one reply line out (without the newline).
    std::string Handle(const std::string& line);
    // Reads commands until end of input or quit; commits the store at the end.
    int Run(std::istream& in, std::ostream& out);

    Session& session() { return *session_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    std::filesystem::path dataDir_;
    bool removeDataDir_ = false;
    CommandTable commands_;
    std::unique_ptr<Session> session_;
};

}  // namespace app::driver
