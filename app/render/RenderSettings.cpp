/*
 * Checks render settings one field at a time, in a fixed order, and words the first problem found
 * with its offending value. Later problems stay unreported until the earlier ones are gone.
 */
#include "app/render/RenderSettings.h"

#include <cmath>

namespace app::render {

namespace {
std::string Number(float value) {
    std::string text = std::to_string(value);
    // "12.500000" reads as "12.5".
    if (text.find('.') != std::string::npos) {
        // Only text with a point is trimmed: "180.000000" becomes "180." and then "180", while
        // "inf" and "nan" pass unchanged.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

bool InUnitRange(const engine::Color& c) {
    // The test is negated so that NaN, which fails every comparison, counts as outside; the checks
    // below use the same form.
    for (float channel : {c.r, c.g, c.b, c.a})
        if (!(channel >= 0 && channel <= 1)) return false;
    return true;
}
}  // namespace

std::string DescribeProblem(const RenderSettings& s) {
    const std::pair<const char*, const engine::Color*> colors[] = {
        {"ambientSky", &s.ambientSky}, {"ambientGround", &s.ambientGround}, {"fogColor", &s.fogColor},
        {"skyZenith", &s.skyZenith},   {"skyHorizon", &s.skyHorizon},
    };
    for (const auto& [name, color] : colors)
        if (!InUnitRange(*color))
            return std::string(name) + " has a channel outside 0..1 (" + Number(color->r) + ", " + Number(color->g) +
                   ", " + Number(color->b) + ", " + Number(color->a) + ")";
    if (!(s.fogStart >= 0)) return "fogStart is " + Number(s.fogStart) + ", it must be 0 or more";
    // Equal distances are refused as well, because the scene shader divides by end minus start.
    if (!(s.fogEnd > s.fogStart))
        return "fogEnd " + Number(s.fogEnd) + " must be beyond fogStart " + Number(s.fogStart);
    if (!(s.cloudCover >= 0 && s.cloudCover <= 1))
        return "cloudCover is " + Number(s.cloudCover) + ", it must lie in 0..1";
    if (!std::isfinite(s.groundHeight)) return "groundHeight is not a finite number";
    if (!(s.shadowOpacity >= 0 && s.shadowOpacity <= 1))
        return "shadowOpacity is " + Number(s.shadowOpacity) + ", it must lie in 0..1";
    if (!(s.shadowFadeHeight > 0)) return "shadowFadeHeight is " + Number(s.shadowFadeHeight) + ", it must be above 0";
    return {};
}

}  // namespace app::render
