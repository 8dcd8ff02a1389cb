/*
 * Creates the ads object and attaches its three components inside one Construct call. The callback
 * has to run before Construct returns, because the pointer it fills in is dereferenced straight
 * afterwards.
 */
#include "game/ads/AdsObjectBuilder.h"

#include "game/ads/CV_appOpenHandler.h"
#include "game/ads/Corvane_Admob.h"
#include "game/ads/GDPR.h"

namespace Corvane_Mediation {

engine::GameObject& BuildAdsObject(engine::World& world) {
    engine::GameObject* built = nullptr;
    world.Construct([&] {
        engine::GameObject& go = world.CreateGameObject("AdsManager");
        auto& admob = *go.AddComponent<Corvane_Admob>();
        go.AddComponent<GDPR>();
        go.AddComponent<CV_appOpenHandler>()->handler = &admob;
        built = &go;
    });
    return *built;
}

}  // namespace Corvane_Mediation
