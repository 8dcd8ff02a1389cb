#include "app/render/SceneShaders.h"

namespace app::render::shaders {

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

const char* const kSceneFragment = R"glsl(#version 330 core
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

out vec4 fragColor;

const int kPlain = 0, kAsphalt = 1, kChecker = 2, kStripes = 3, kGrid = 4, kGround = 5, kBlob = 6, kDisc = 7;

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

float Checker(vec2 p) { return mod(floor(p.x) + floor(p.y), 2.0); }

// The two object axes a face is patterned in: those across its normal.
vec2 PatternCoordinates() {
    vec3 n = abs(vPatternNormal);
    vec3 p = vPatternPosition;
    vec2 q = n.y >= n.x && n.y >= n.z ? p.xz : (n.x >= n.z ? p.zy : p.xy);
    return q * vPatternTransform.xy + vPatternTransform.zw + vParams.z * 97.0;
}

// `detail` of features `size` metres across, faded out where a pixel spans
// a good part of one, so distant patterns turn smooth instead of shimmering.
float Detail(float detail, float size, vec2 p) {
    float blur = length(fwidth(p)) / size;
    return detail * (1.0 - smoothstep(0.25, 1.0, blur));
}

// Brightness factor of the pattern at this point.
float PatternShade(int pattern) {
    if (pattern == kPlain) return 1.0;
    vec2 p = PatternCoordinates();
    if (pattern == kAsphalt)
        return 0.98 + Detail(0.04 * (Checker(p * 0.25) - 0.5), 4.0, p) + Detail(0.12 * (Noise(p * 7.0) - 0.5), 0.15, p);
    if (pattern == kChecker) return 1.0 + Detail(0.10 * (Checker(p) - 0.5), 1.0, p);
    if (pattern == kStripes) return 1.0 + Detail(0.16 * (step(0.5, fract(p.x * 2.0)) - 0.5), 0.5, p);
    if (pattern == kGrid) {
        vec2 brick = vec2(p.x / 0.6 + 0.5 * mod(floor(p.y / 0.3), 2.0), p.y / 0.3);
        vec2 edge = min(fract(brick), 1.0 - fract(brick));
        float mortar = step(min(edge.x * 0.6, edge.y * 0.3), 0.02);
        float face = 0.08 * (Hash(floor(brick)) - 0.5) - 0.22 * (mortar - 0.13);
        return 0.97 + Detail(face, 0.3, p);
    }
    if (pattern == kGround)
        return 1.0 + Detail(0.14 * (Noise(p * 0.5) - 0.5), 2.0, p) + Detail(0.10 * (Noise(p * 3.0) - 0.5), 0.33, p);
    return 1.0;
}

void main() {
    int pattern = int(vParams.x + 0.5);
    vec4 base = vColor;
    if (pattern == kBlob) {
        float r = length(vUv - 0.5) * 2.0;
        base.a *= 1.0 - smoothstep(0.5, 1.0, r);  // dark to near the rim, then soft
    } else if (pattern == kDisc) {
        if (length(vUv - 0.5) > 0.5) discard;
    } else {
        base.rgb *= PatternShade(pattern);
    }

    vec3 rgb = base.rgb;
    if (vParams.y > 0.5) {
        vec3 n = normalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0);
        vec3 toLight = -uLightDirection;
        vec3 toEye = normalize(uCameraPosition - vWorldPosition);
        float diffuse = max(dot(n, toLight), 0.0);
        float specular = diffuse > 0.0 ? pow(max(dot(n, normalize(toLight + toEye)), 0.0), 48.0) : 0.0;
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        rgb = base.rgb * (ambient + uLightColor * diffuse) + uLightColor * specular * 0.2;
    }
    rgb += vEmission.rgb;

    float visibility = 1.0;
    if (uFog.z > 0.5) visibility = clamp((uFog.y - distance(uCameraPosition, vWorldPosition)) / (uFog.y - uFog.x), 0.0, 1.0);
    if (pattern == kBlob) base.a *= visibility;  // shadows thin out rather than turn fog-coloured
    else rgb = mix(uFogColor, rgb, visibility);
    fragColor = vec4(rgb, base.a);
}
)glsl";

// A triangle over the whole screen, made from gl_VertexID (no buffers).
const char* const kSkyVertex = R"glsl(#version 330 core
out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 0.0, 1.0);
}
)glsl";

const char* const kSkyFragment = R"glsl(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uZenith;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
    float up = direction.y;
    float height = 1.0 - (1.0 - max(up, 0.0)) * (1.0 - max(up, 0.0));  // a pale band along the horizon
    vec3 sky = up >= 0.0 ? mix(uHorizon, uZenith, height) : uHorizon * mix(1.0, 0.82, min(-up * 4.0, 1.0));
    fragColor = vec4(sky, 1.0);
}
)glsl";

}  // namespace app::render::shaders
