// Round trips of the automation protocol in-process: one command line in, one
// reply line out, on the sandbox scene (a street of ~50 renderers and a UI).
// What a test script pays per command, before any pipe.

#include <benchmark/benchmark.h>

#include <string>

#include "app/driver/Driver.h"
#include "content/sandbox/Sandbox.h"

namespace {

std::unique_ptr<app::driver::Driver> BootedSandbox() {
    auto driver = std::make_unique<app::driver::Driver>(app::driver::DriverOptions{},
                                                        [](app::driver::Session& s, app::driver::CommandTable&) {
                                                            s.world().log().SetEcho(nullptr);
                                                            s.world().RegisterScene("Sandbox", content::BuildSandbox);
                                                        });
    driver->Handle(R"({"op":"boot"})");
    return driver;
}

void BM_DriverAdvanceOneFrame(benchmark::State& state) {
    auto driver = BootedSandbox();
    const std::string command = R"({"op":"advance","seconds":0.016666666666666666})";
    for (auto _ : state) benchmark::DoNotOptimize(driver->Handle(command));
}
BENCHMARK(BM_DriverAdvanceOneFrame);

void BM_DriverGetField(benchmark::State& state) {
    auto driver = BootedSandbox();
    const std::string command = R"({"op":"get","path":"Main Camera","component":"Transform","field":"position"})";
    if (driver->Handle(command).find(R"("ok":true)") == std::string::npos) state.SkipWithError("get failed");
    for (auto _ : state) benchmark::DoNotOptimize(driver->Handle(command));
}
BENCHMARK(BM_DriverGetField);

}  // namespace
