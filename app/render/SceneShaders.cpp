/*
 * Holds the GLSL sources of the scene, shadow and sky programs, and assembles the scene's fragment
 * shader from three pieces. Their order matters, since GLSL needs a name declared before its use:
 * the patterns read the head's inputs and uniforms, and the main part calls the patterns. The
 * shadow program writes only depth, which Sunlight later compares against. The sky is a program of
 * its own, compiled without the pattern text, and therefore carries its own Hash and Noise.
 */
#include "app/render/SceneShaders.h"

#include <string>

namespace app::render::shaders {

// A mat4 attribute takes four locations, one per column, so iModel fills 3 to 6 and iColor starts
// at 7. The normal leaves here unnormalised and the fragment shader normalises it. With a scale of
// (2, 1, 1) the cofactor matrix is diag(1, 2, 2), so normal (1, 1, 0) becomes (1, 2, 0) and stays
// perpendicular to the stretched face. The flat outputs are not interpolated: the pattern number
// stays exact, and a whole triangle is patterned along the same pair of axes.
const char* const kSceneVertex = R"glsl(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;
layout(location = 9) in vec4 iPatternTransform;
layout(location = 10) in vec4 iParams;

uniform mat4 uViewProjection;

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec3 vPatternPosition;
flat out vec3 vPatternNormal;
flat out vec4 vColor;
flat out vec4 vEmission;
flat out vec4 vPatternTransform;
flat out vec4 vParams;

void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    mat3 m = mat3(iModel);
    // The cofactor matrix is the inverse transpose times the determinant: it
    // carries normals through any scale, and its sign undoes mirroring.
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float det = dot(m[0], cofactor[0]);
    vNormal = cofactor * aNormal * (det < 0.0 ? -1.0 : 1.0);
    vWorldPosition = world.xyz;
    vUv = aUv;
    // Patterns live on the object in metres, so they neither swim on moving
    // objects nor stretch with scale.
    vPatternPosition = aPosition * vec3(length(m[0]), length(m[1]), length(m[2]));
    vPatternNormal = aNormal;
    vColor = iColor;
    vEmission = iEmission;
    vPatternTransform = iPatternTransform;
    vParams = iParams;
    gl_Position = uViewProjection * world;
}
)glsl";

// Inputs must agree in name, type and flatness with the vertex shader's outputs. The patterns and
// main read vParams as follows: x is the pattern number, y above 0.5 means the surface is lit, z
// shifts the pattern so that instances differ, and w is a size hint whose sign can choose the long
// axis. The light direction must have unit length, because it enters the dot products without
// being normalised here.
const char* const kSceneFragmentHead = R"glsl(#version 330 core
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec3 vPatternPosition;
flat in vec3 vPatternNormal;
flat in vec4 vColor;
flat in vec4 vEmission;
flat in vec4 vPatternTransform;
flat in vec4 vParams;

uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;  // the way the light travels
uniform vec3 uLightColor;      // colour times intensity; black without a light
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uFog;             // start, end, 1 when on
uniform vec3 uFogColor;
uniform float uTime;           // seconds, for moving water
uniform float uNight;          // 0 in daylight, 1 at night: lit windows
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;    // world to the shadow map's texture space and depth
uniform vec4 uShadow;          // 1 when on, texel size, reach (metres from the eye), normal offset
uniform float uDetail;         // 1 for every octave of the patterns, 0 for the cheap ones

out vec4 fragColor;
)glsl";

// Sunlight pushes the lookup along the normal, by half the offset face-on and up to 1.5 times at
// grazing angles, so a surface does not shadow itself. Points outside the map or beyond the reach
// count as lit; with a reach of 110, shadows fade from 88 metres on. The unbent normal decides
// whether a face can catch sun at all, so ripples cannot light a face turned away. Glow and
// emission are added before the fog, so they fade with distance too: with fog from 180 to 650,
// visibility at 415 metres is 0.5.
const char* const kSceneFragmentMain = R"glsl(
// How much of the sun reaches this point: 1 in the open, 0 in full shadow.
float Sunlight(vec3 n, float facing) {
    if (uShadow.x < 0.5 || facing <= 0.0) return 1.0;
    float distanceToEye = distance(uCameraPosition, vWorldPosition);
    if (distanceToEye > uShadow.z) return 1.0;
    vec3 world = vWorldPosition + n * uShadow.w * (1.5 - facing);
    vec4 c = uShadowMatrix * vec4(world, 1.0);
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    float t = uShadow.y;
    float lit = 0.25 * (texture(uShadowMap, c.xyz + vec3(-0.5 * t, -0.5 * t, 0)) +
                        texture(uShadowMap, c.xyz + vec3(0.5 * t, -0.5 * t, 0)) +
                        texture(uShadowMap, c.xyz + vec3(-0.5 * t, 0.5 * t, 0)) +
                        texture(uShadowMap, c.xyz + vec3(0.5 * t, 0.5 * t, 0)));
    // Shadows thin out toward the end of their reach instead of stopping at a line.
    return mix(lit, 1.0, smoothstep(uShadow.z * 0.8, uShadow.z, distanceToEye));
}

// The fog brightens toward the sun as the sky's horizon does.
vec3 FogColor() {
    float power = max(uLightColor.r, max(uLightColor.g, uLightColor.b));
    if (power <= 0.0) return uFogColor;
    float towards = max(dot(normalize(vWorldPosition - uCameraPosition), -uLightDirection), 0.0);
    return uFogColor + uLightColor / power * pow(towards, 8.0) * 0.25 * min(power, 1.0);
}

// The tilt of a face's two pattern axes, in world space.
vec3 Bend(vec3 n, vec2 bend) {
    if (bend == vec2(0)) return n;
    vec3 t = normalize(abs(n.y) < 0.9 ? cross(n, vec3(0, 1, 0)) : cross(n, vec3(1, 0, 0)));
    vec3 b = cross(n, t);
    return normalize(n + t * bend.x + b * bend.y);
}

void main() {
#ifdef ONLY_PATTERN
    // A program for one pattern: the compiler drops every other.
    const int pattern = ONLY_PATTERN;
#else
    int pattern = int(vParams.x + 0.5);
#endif
    vec4 base = vColor;
    Surface surface;
    if (pattern == kBlob) {
        float r = length(vUv - 0.5) * 2.0;
        base.a *= 1.0 - smoothstep(0.5, 1.0, r);  // dark to near the rim, then soft
        surface = Make(base.rgb);
    } else if (pattern == kDisc) {
        if (length(vUv - 0.5) > 0.5) discard;
        surface = Make(base.rgb);
    } else if (pattern == kParticle) {
        float r = length(vUv - 0.5) * 2.0;
        if (r > 1.0) discard;
        base.a *= 1.0 - smoothstep(0.25, 1.0, r);
        surface = Make(base.rgb);
    } else {
        surface = PatternSurface(pattern, base.rgb);
    }

    vec3 rgb = surface.albedo;
    if (vParams.y > 0.5) {
        vec3 n = normalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0);
        vec3 toLight = -uLightDirection;
        vec3 toEye = normalize(uCameraPosition - vWorldPosition);
        float facing = dot(n, toLight);
        float sun = Sunlight(n, facing);
        vec3 shaded = Bend(n, surface.bend);
        float diffuse = max(dot(shaded, toLight), 0.0) * step(0.0, facing);
        float specular = diffuse > 0.0 ? pow(max(dot(shaded, normalize(toLight + toEye)), 0.0), surface.shininess) : 0.0;
        vec3 ambient = mix(uAmbientGround, uAmbientSky, shaded.y * 0.5 + 0.5);
        rgb = surface.albedo * (ambient + uLightColor * diffuse * sun) + uLightColor * specular * surface.gloss * sun;
        if (surface.mirror > 0.0) {
            // Glass and water show the sky, more of it at grazing angles.
            vec3 mirrored = reflect(-toEye, shaded);
            float fresnel = 0.06 + 0.94 * pow(1.0 - max(dot(shaded, toEye), 0.0), 4.0);
            vec3 sky = mix(uAmbientGround * 0.8, mix(uFogColor, uAmbientSky * 1.3, clamp(mirrored.y * 2.0, 0.0, 1.0)),
                           smoothstep(-0.2, 0.1, mirrored.y));
            rgb = mix(rgb, sky, fresnel * surface.mirror);
        }
    }
    rgb += surface.glow + vEmission.rgb;

    float visibility = 1.0;
    if (uFog.z > 0.5) visibility = clamp((uFog.y - distance(uCameraPosition, vWorldPosition)) / (uFog.y - uFog.x), 0.0, 1.0);
    if (pattern == kBlob) base.a *= visibility;  // shadows thin out rather than turn fog-coloured
    else if (visibility < 1.0) rgb = mix(FogColor(), rgb, visibility);
    fragColor = vec4(rgb, base.a);
}
)glsl";

// A negative number gives the general program, which reads the pattern from each instance. From 0
// on, the pattern is a compile-time constant and vParams.x is ignored, so such a program must only
// draw instances of that pattern.
std::string SceneFragmentSource(int onlyPattern) {
    std::string head = kSceneFragmentHead;
    // GLSL wants #version ahead of everything but comments and white space, so the define goes in
    // just after the first newline: pattern 6 puts "#define ONLY_PATTERN 6" on the second line.
    if (onlyPattern >= 0)
        head.insert(head.find('\n') + 1, "#define ONLY_PATTERN " + std::to_string(onlyPattern) + "\n");
    return head + kSurfacePatterns + kSceneFragmentMain;
}

// Depth from the sun: only positions matter.
const char* const kShadowVertex = R"glsl(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * iModel * vec4(aPosition, 1.0); }
)glsl";

// The body is empty because depth is written without it; with no colour output, the program suits
// a target that holds depth alone.
const char* const kShadowFragment = R"glsl(#version 330 core
void main() {}
)glsl";

// A triangle over the whole screen, made from gl_VertexID (no buffers).
const char* const kSkyVertex = R"glsl(#version 330 core
out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 1.0, 1.0);  // on the far plane: drawn only where nothing else is
}
)glsl";

const char* const kSkyFragment = R"glsl(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uSunDirection;  // the way sunlight travels
uniform vec3 uSunColor;      // black without a sun: no disc, no clouds
uniform float uCloudCover;
uniform float uTime;
uniform float uDetail;  // 0: clouds of two octaves
out vec4 fragColor;

float Hash(vec2 p) {
    p = fract(p * vec2(123.34, 456.21));
    p += dot(p, p + 45.32);
    return fract(p.x * p.y);
}
float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1, 0)), u.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), u.x), u.y);
}
float Clouds(vec2 p) {
    float broad = 0.5 * Noise(p) + 0.27 * Noise(p * 2.1 + 3.1);
    if (uDetail < 0.5) return broad / 0.77 * 0.92;
    return broad + 0.15 * Noise(p * 4.3 + 7.7) + 0.08 * Noise(p * 8.9 + 1.3);
}

void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
    float up = direction.y;
    float height = 1.0 - (1.0 - max(up, 0.0)) * (1.0 - max(up, 0.0));  // a pale band along the horizon
    vec3 sky = up >= 0.0 ? mix(uHorizon, uZenith, height) : uHorizon * mix(1.0, 0.82, min(-up * 4.0, 1.0));
    float sunPower = max(uSunColor.r, max(uSunColor.g, uSunColor.b));
    if (sunPower > 0.0) {
        vec3 tint = uSunColor / sunPower;
        vec3 toSun = -uSunDirection;
        float towards = max(dot(direction, toSun), 0.0);
        if (uCloudCover > 0.0 && up > 0.0) {
            // A layer of cloud far overhead, drifting with the wind.
            vec2 p = direction.xz / (up + 0.12) * 1.6 + vec2(uTime * 0.004, uTime * 0.002);
            float density = Clouds(p);
            float cloud = smoothstep(1.0 - uCloudCover - 0.05, 1.0 - uCloudCover + 0.3, density);
            float thick = uDetail < 0.5 ? density : Clouds(p + toSun.xz * 0.06);  // denser toward the sun: darker underneath
            vec3 lit = mix(vec3(1.0), tint, 0.25) * min(0.55 + 0.45 * sunPower, 1.15);
            vec3 shade = mix(uHorizon, lit, 0.55) * 0.82;
            vec3 cloudColor = mix(lit, shade, smoothstep(0.4, 0.8, thick)) + tint * pow(towards, 12.0) * 0.25;
            sky = mix(sky, cloudColor, cloud * smoothstep(0.0, 0.12, up) * 0.92);
        }
        float glare = pow(towards, 8.0) * 0.25 + pow(towards, 96.0) * 0.45;
        float disc = smoothstep(0.99955, 0.9998, towards);
        sky += tint * glare * min(sunPower, 1.0) + tint * disc * 1.5 * step(-0.02, up);
    }
    fragColor = vec4(sky, 1.0);
}
)glsl";

}  // namespace app::render::shaders
