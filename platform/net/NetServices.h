#pragma once
// The network side of one world: the HTTP fetcher (its worker thread starts
// with the first request) and the data folder where downloads may be kept. The
// app installs it with its data directory; Of() finds it, or makes one with no
// data folder (nothing is kept between runs then).

#include <filesystem>
#include <memory>

#include "engine/core/World.h"
#include "platform/net/HttpFetcher.h"

namespace net {

struct NetOptions {
    std::filesystem::path dataDirectory{};  // empty: nothing is cached
};

class NetServices final : public engine::System {
public:
    NetServices(engine::World& world, NetOptions options);
    NetServices(const NetServices&) = delete;
    NetServices& operator=(const NetServices&) = delete;

    static NetServices& Of(engine::World& world);
    // Adds the world's one instance, or gives it the options if it exists.
    static NetServices& Install(engine::World& world, NetOptions options);

    HttpFetcher& fetcher();
    const std::filesystem::path& dataDirectory() const { return options_.dataDirectory; }

private:
    engine::World& world_;
    NetOptions options_;
    std::unique_ptr<HttpFetcher> fetcher_;
};

}  // namespace net
