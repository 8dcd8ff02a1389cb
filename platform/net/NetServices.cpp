/*
 * Gives each world one holder for the network options and the HTTP fetcher. Install goes through
 * Of and then replaces the options, so it also works on an instance that already exists.
 */
#include "platform/net/NetServices.h"

namespace net {

NetServices::NetServices(engine::World& world, NetOptions options) : world_(world), options_(std::move(options)) {}

NetServices& NetServices::Of(engine::World& world) {
    if (auto* services = world.GetSystem<NetServices>()) return *services;
    return world.AddSystem(std::make_unique<NetServices>(world, NetOptions{}));
}

NetServices& NetServices::Install(engine::World& world, NetOptions options) {
    NetServices& services = Of(world);
    services.options_ = std::move(options);
    return services;
}

HttpFetcher& NetServices::fetcher() {
    // Constructing the fetcher starts its thread, so a world that never asks for it has none.
    if (!fetcher_) fetcher_ = std::make_unique<HttpFetcher>(world_.mainThread());
    return *fetcher_;
}

}  // namespace net
