#pragma once
// What the device's quality level (0 high, 1 medium, 2 low) buys on screen:
// sun shadows and their sharpness, multisampling, the share of the window's
// pixels drawn, how far the scene reaches and how many particles an effect
// shows. Low is tuned to stay fast on a software rasteriser.

namespace app::render {

struct RenderQuality {
    int shadowMapSize = 2048;   // texels per side of the sun's shadow map; 0: no sun shadows
    float shadowReach = 110;    // metres from the eye that sun shadows cover
    int multisamples = 4;       // 0: none
    float resolutionScale = 1;  // of the window's size in each direction, drawn and then stretched
    float drawDistance = 1000;  // nothing farther is drawn, and fog closes in before it
    float particleShare = 1;    // of each effect's particles
    bool fineDetail = true;     // every octave of the surface patterns and clouds
    // One draw per surface pattern of a geometry instead of one per geometry:
    // more draw calls, far less shading work on a software rasteriser.
    bool drawPatternsApart = false;
    bool operator==(const RenderQuality&) const = default;
};

inline constexpr int kHighQuality = 0;
inline constexpr int kMediumQuality = 1;
inline constexpr int kLowQuality = 2;

// Levels beyond the three are taken as the nearest of them.
RenderQuality QualityForLevel(int level);

}  // namespace app::render
