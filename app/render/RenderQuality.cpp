/*
 * Picks one fixed bundle of drawing limits per quality level, keeping no state between calls.
 */
#include "app/render/RenderQuality.h"

namespace app::render {

RenderQuality QualityForLevel(int level) {
    // Negative levels land here too; the empty braces keep RenderQuality's default member values.
    if (level <= kHighQuality) return {};
    if (level == kMediumQuality)
        return {.shadowMapSize = 1024,
                .shadowReach = 70,
                .multisamples = 2,
                .resolutionScale = 1,
                .drawDistance = 600,
                .particleShare = 0.6f,
                .fineDetail = true,
                .drawPatternsApart = true};
    // Anything above medium ends here, so level 7 draws like level 2.
    return {.shadowMapSize = 0,
            .shadowReach = 0,
            .multisamples = 0,
            .resolutionScale = 0.5f,
            .drawDistance = 350,
            .particleShare = 0.3f,
            .fineDetail = false,
            .drawPatternsApart = true};
}

}  // namespace app::render
