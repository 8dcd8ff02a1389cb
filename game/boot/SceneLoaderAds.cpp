/*
 * Polls the loader late in each frame, with bannerHidden as a latch. The first frame at or past
 * the threshold acts and sets it; a frame with no load running clears it for the next load.
 */
#include "game/boot/SceneLoaderAds.h"

#include "game/ads/CV_AdsCall.h"
#include "game/boot/PrefsManager.h"
#include "platform/sceneloader/SceneLoader.h"

PATROL_REFLECT(SceneLoaderAds) {
    type.field("bannerHidden", &SceneLoaderAds::bannerHidden);
}

namespace {
constexpr float kHideAt = 0.85f;
}

void SceneLoaderAds::Awake() {
    loader_ = GetComponent<sceneloader::SceneLoader>();
    if (!loader_)
        engine::Debug::LogError("SceneLoaderAds on '" + gameObject().path() + "' has no SceneLoader beside it");
}

// After Update, so the loader's progress of this frame is what is compared.
void SceneLoaderAds::LateUpdate() {
    sceneloader::SceneLoader* loader = loader_.get();
    if (!loader || !loader->isLoading()) {
        bannerHidden = false;
        return;
    }
    if (loader->progress() < kHideAt || bannerHidden) return;
    auto* ads = Corvane_Mediation::CV_AdsCall::FindAds();
    // The latch is still unset here, so the search repeats each frame until an ads object turns up
    // or the load ends.
    if (!ads) return;
    engine::Debug::Log("HideMedium Banner");
    ads->hideBigBanner();
    PrefsManager::SetInterInt(1);
    bannerHidden = true;
}
