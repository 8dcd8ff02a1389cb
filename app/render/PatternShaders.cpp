#include "app/render/SceneShaders.h"

namespace app::render::shaders {

// The procedural surfaces. Each pattern turns the material's colour into the
// surface's albedo, gloss and glow at this point; the coordinates are metres
// on the object, so patterns keep their size on scaled boxes.
const char* const kSurfacePatterns = R"glsl(
const int kPlain = 0, kAsphalt = 1, kChecker = 2, kStripes = 3, kGrid = 4, kGround = 5, kBlob = 6, kDisc = 7;
const int kRoadMarkings = 8, kKerb = 9, kPavement = 10, kBuildingWindows = 11, kRoof = 12, kGrass = 13;
const int kSnow = 14, kIce = 15, kSand = 16, kDune = 17, kCanyonRock = 18, kConcrete = 19, kRamp = 20;
const int kBarrier = 21, kCone = 22, kWater = 23, kTreeLeaves = 24, kBark = 25, kLampPost = 26, kMetal = 27;
const int kGlass = 28, kTyre = 29, kParticle = 30;

struct Surface {
    vec3 albedo;
    vec3 glow;       // added after lighting
    float gloss;     // strength of the sun's highlight
    float shininess;
    vec2 bend;       // tilt of the normal along the face's two axes (ripples)
    float mirror;    // how much of the sky it reflects (glass, water)
};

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

// Three octaves, or one where the quality asks for speed.
float Fbm(vec2 p) {
    if (uDetail < 0.5) return Noise(p);
    return 0.6 * Noise(p) + 0.3 * Noise(p * 2.03 + 17.0) + 0.1 * Noise(p * 4.1 + 5.0);
}

float Checker(vec2 p) { return mod(floor(p.x) + floor(p.y), 2.0); }

bool OnTop() {
    vec3 n = abs(vPatternNormal);
    return n.y >= n.x && n.y >= n.z;
}

// The two object axes a face is patterned in: those across its normal.
vec2 FaceCoordinates() {
    vec3 n = abs(vPatternNormal);
    vec3 p = vPatternPosition;
    return n.y >= n.x && n.y >= n.z ? p.xz : (n.x >= n.z ? p.zy : p.xy);
}

vec2 PatternCoordinates() { return FaceCoordinates() * vPatternTransform.xy + vPatternTransform.zw + vParams.z * 97.0; }

// `detail` of features `size` metres across, faded out where a pixel spans
// a good part of one, so distant patterns turn smooth instead of shimmering.
float Fade(float size, vec2 p) { return 1.0 - smoothstep(0.25, 1.0, length(fwidth(p)) / size); }
float Detail(float detail, float size, vec2 p) { return detail * Fade(size, p); }

// 1 on a line of half width `w` around every multiple of `period`.
float Lines(float x, float period, float w) {
    float d = abs(fract(x / period + 0.5) - 0.5) * period;
    return 1.0 - smoothstep(w * 0.5, w, d);
}

// Along and across the long horizontal axis of objects whose pattern has a
// direction: the size hint is their width, its sign the axis (+ along Z).
vec2 AlongAcross() {
    vec3 p = vPatternPosition;
    return vParams.w >= 0.0 ? vec2(p.z, p.x) : vec2(p.x, p.z);
}

Surface Make(vec3 albedo) { return Surface(albedo, vec3(0), 0.2, 48.0, vec2(0), 0.0); }

Surface AsphaltOf(vec3 base, vec2 p) {
    float shade = 0.98 + Detail(0.02 * (Checker(p * 0.25) - 0.5), 4.0, p) + Detail(0.12 * (Noise(p * 7.0) - 0.5), 0.15, p);
    shade += 0.10 * (Fbm(p * 0.08) - 0.5);
    Surface s = Make(base * shade);
    s.gloss = 0.12;
    s.shininess = 24.0;
    return s;
}

Surface RoadMarkingsOf(vec3 base, vec2 p) {
    vec3 paint = vec3(0.92, 0.91, 0.86);
    vec3 road = base;
    // A bright material is the paint of a road drawn in standard asphalt.
    if (dot(base, vec3(0.333)) > 0.5) {
        paint = base;
        road = vec3(0.2, 0.2, 0.22);
    }
    vec2 aa = AlongAcross();
    float half_ = abs(vParams.w) * 0.5;
    float mark = 1.0;
    if (half_ > 0.6 && OnTop()) {
        float centre = (1.0 - smoothstep(0.07, 0.1, abs(aa.y))) * step(0.5, fract(aa.x / 6.0));
        float edges = 1.0 - smoothstep(0.07, 0.1, abs(abs(aa.y) - (half_ - 0.35)));
        mark = max(centre, edges) * Fade(0.12, aa);
    }
    if (!OnTop()) mark = 0.0;
    float worn = 0.85 + 0.15 * Noise(p * 3.0);
    Surface s = AsphaltOf(road, p);
    s.albedo = mix(s.albedo, paint * worn, mark);
    return s;
}

Surface KerbOf(vec3 base) {
    vec2 aa = AlongAcross();
    float block = floor(aa.x);
    float saturation = max(base.r, max(base.g, base.b)) - min(base.r, min(base.g, base.b));
    vec3 light = mix(base * 1.3, vec3(0.92), 0.5 + 0.5 * saturation);
    vec3 c = mod(block, 2.0) < 0.5 ? base : min(light, vec3(1));
    float joint = Lines(aa.x, 1.0, 0.02) * Fade(0.05, aa);
    c *= (1.0 - 0.45 * joint) * (0.95 + 0.1 * Noise(vPatternPosition.xz * 9.0 + vPatternPosition.y));
    return Make(c);
}

Surface PavementOf(vec3 base, vec2 p) {
    if (!OnTop()) return Make(base * (0.95 + 0.1 * Noise(p * 5.0)));
    vec2 slab = p / 0.6;
    vec2 edge = abs(fract(slab) - 0.5);
    float grout = smoothstep(0.46, 0.49, max(edge.x, edge.y)) * Fade(0.05, p);
    float tone = 0.94 + 0.1 * Hash(floor(slab)) + Detail(0.08 * (Noise(p * 11.0) - 0.5), 0.1, p);
    return Make(base * tone * (1.0 - 0.4 * grout));
}

Surface RoofOf(vec3 base, vec2 p) {
    float gravel = Detail(0.16 * (Noise(p * 14.0) - 0.5), 0.08, p);
    float stains = 0.14 * (Fbm(p * 0.3) - 0.5);
    vec2 sheet = p / 4.0;
    float seam = Lines(sheet.x, 1.0, 0.012) * Fade(0.1, p);
    return Make(base * (0.92 + gravel + stains) * (1.0 - 0.25 * seam));
}

Surface BuildingWindowsOf(vec3 base, vec2 p) {
    if (OnTop()) return RoofOf(base * 0.55 + vec3(0.12), p);
    vec2 q = FaceCoordinates();
    float height = vPatternPosition.y - vParams.w;  // above the object's foot
    vec2 cell = vec2(q.x / 2.6, height / 3.2);
    vec2 f = fract(cell);
    vec2 id = floor(cell) + vParams.z * 31.0;
    // Whole floors only: the band under a centred box's roof that no floor fills is a parapet.
    float floors = vParams.w < 0.0 ? floor(-2.0 * vParams.w / 3.2) : 1e4;
    float window = step(0.22, f.x) * step(f.x, 0.78) * step(0.28, f.y) * step(f.y, 0.82) * step(cell.y + 0.001, floors);
    float frame = (step(0.17, f.x) * step(f.x, 0.83) * step(0.23, f.y) * step(f.y, 0.87)) * step(cell.y + 0.001, floors) - window;
    float ledge = step(0.12, f.y) * step(f.y, 0.2);
    // Far away the grid averages out instead of shimmering.
    float fade = Fade(1.2, cell * 2.6);
    window = mix(0.31, window, fade);
    frame = mix(0.1, frame, fade);
    ledge = mix(0.08, ledge, fade);
    vec3 wall = base * (0.94 + 0.1 * Noise(q * 0.7)) * (1.0 - 0.12 * ledge);
    vec3 trim = mix(base, vec3(0.9), 0.45);
    vec3 pane = mix(vec3(0.10, 0.13, 0.18), vec3(0.35, 0.45, 0.58), f.y * 0.6 + 0.2 * Hash(id));
    vec3 c = mix(mix(wall, trim, frame), pane, window);
    Surface s = Make(c);
    s.gloss = mix(0.1, 0.9, window);
    s.shininess = mix(24.0, 96.0, window);
    float lit = step(Hash(id + 3.7), 0.12 + 0.45 * uNight) * step(0.5, cell.y);
    vec3 warm = mix(vec3(1.0, 0.78, 0.45), vec3(0.85, 0.9, 1.0), step(0.7, Hash(id + 1.3)));
    s.glow = warm * window * lit * (0.15 + 0.85 * uNight) * fade + warm * 0.31 * 0.3 * uNight * (1.0 - fade);
    return s;
}

Surface GrassOf(vec3 base, vec2 p) {
    float patches = Fbm(p * 0.12);
    float clumps = Noise(p * 1.3);
    vec3 dry = base * vec3(1.2, 1.08, 0.6);
    vec3 c = mix(base, dry, smoothstep(0.55, 0.8, patches) * 0.45);
    c *= 0.9 + Detail(0.16 * (clumps - 0.5), 0.8, p) + Detail(0.12 * (Noise(p * 18.0) - 0.5), 0.06, p);
    Surface s = Make(c);
    s.gloss = 0.05;
    return s;
}

Surface SnowOf(vec3 base, vec2 p) {
    float drift = Fbm(p * 0.15);
    vec3 c = mix(base, base * vec3(0.82, 0.88, 1.0), smoothstep(0.35, 0.7, drift) * 0.7);
    c *= 0.96 + Detail(0.05 * (Noise(p * 6.0) - 0.5), 0.2, p);
    Surface s = Make(c);
    s.gloss = 0.35;
    s.shininess = 32.0;
    float glint = step(0.992, Hash(floor(p * 24.0) + floor(uCameraPosition.xz * 0.7)));
    s.glow = vec3(0.6) * glint * Fade(0.04, p);
    return s;
}

Surface IceOf(vec3 base, vec2 p) {
    float ridge = abs(Noise(p * 0.9) - 0.5) + 0.5 * abs(Noise(p * 2.3 + 4.0) - 0.5);
    float crack = (1.0 - smoothstep(0.0, 0.035, ridge)) * Fade(0.1, p);
    vec3 c = base * (0.9 + 0.12 * Fbm(p * 0.4));
    c = mix(c, vec3(0.95, 0.98, 1.0), crack * 0.8);
    Surface s = Make(c);
    s.gloss = 1.1;
    s.shininess = 110.0;
    s.bend = vec2(Noise(p * 0.5) - 0.5, Noise(p * 0.5 + 9.0) - 0.5) * 0.12;
    return s;
}

Surface SandOf(vec3 base, vec2 p, float rippleScale, float rippleDepth) {
    vec2 wp = p * rippleScale;
    float phase = wp.x * 0.8 + wp.y * 0.35 + 2.5 * Noise(wp * 0.25);
    float ripple = sin(phase * 6.2832);
    vec3 c = base * (0.97 + rippleDepth * ripple * Fade(1.0 / rippleScale, p));
    c *= 0.95 + Detail(0.1 * (Hash(floor(p * 40.0)) - 0.5), 0.03, p);
    c = mix(c, c * vec3(1.05, 0.95, 0.85), smoothstep(0.4, 0.8, Fbm(p * 0.05)) * 0.5);
    Surface s = Make(c);
    s.gloss = 0.05;
    s.bend = vec2(cos(phase * 6.2832) * rippleDepth * 2.0, 0);
    return s;
}

Surface CanyonRockOf(vec3 base, vec2 p) {
    float y = vWorldPosition.y + 1.8 * Noise(p * 0.12) + 0.6 * Noise(p * 0.6);
    float band = floor(y / 1.6);
    vec3 tones[3] = vec3[3](vec3(1.0), vec3(1.12, 0.92, 0.78), vec3(0.82, 0.7, 0.62));
    vec3 c = base * tones[int(mod(band + 3.0 * Hash(vec2(band, 1.0)), 3.0))];
    c *= 0.85 + 0.25 * Fbm(p * 0.9) + Detail(0.12 * (Noise(p * 8.0) - 0.5), 0.12, p);
    if (OnTop()) c = base * (0.88 + 0.2 * Fbm(p * 0.5));
    Surface s = Make(c);
    s.gloss = 0.08;
    s.bend = vec2(Noise(p * 1.7) - 0.5, Noise(p * 1.7 + 3.0) - 0.5) * 0.5;
    return s;
}

Surface ConcreteOf(vec3 base, vec2 p) {
    vec2 q = FaceCoordinates();
    float joints = max(Lines(q.x, 3.0, 0.03), Lines(q.y, 3.0, 0.03)) * Fade(0.08, q);
    float stains = 0.16 * (Fbm(p * 0.35) - 0.5);
    float pores = Detail(0.08 * (Noise(p * 13.0) - 0.5), 0.08, p);
    float tone = 0.96 + 0.06 * Hash(floor(q / 3.0) + vParams.z);
    return Make(base * (tone + stains + pores) * (1.0 - 0.35 * joints));
}

// Diagonal bands of `a` and `b` `width` metres wide.
vec3 Hazard(vec3 a, vec3 b, vec2 q, float width) {
    float s = step(0.5, fract((q.x + q.y) / (2.0 * width)));
    return mix(a, b, mix(0.5, s, Fade(width, q)));
}

Surface RampOf(vec3 base, vec2 p) {
    vec2 q = FaceCoordinates();
    vec3 c;
    if (OnTop()) {
        vec2 aa = AlongAcross();
        float chevron = step(0.5, fract((aa.x + 0.6 * abs(aa.y)) / 2.4));
        c = mix(base, base * 0.35, chevron * 0.6 * Fade(1.0, aa));
    } else {
        c = Hazard(base, vec3(0.06), q, 0.4);
    }
    return Make(c * (0.94 + Detail(0.1 * (Noise(p * 6.0) - 0.5), 0.2, p)));
}

Surface BarrierOf(vec3 base) {
    vec2 aa = AlongAcross();
    float segment = step(0.5, fract(aa.x / 2.0));
    vec3 c = mix(base, vec3(0.93), segment * Fade(1.0, aa) + 0.5 * (1.0 - Fade(1.0, aa)));
    Surface s = Make(c);
    s.gloss = 0.4;
    return s;
}

Surface ConeOf(vec3 base) {
    float h = max(vParams.w, 0.01);
    float t = vPatternPosition.y / h + 0.5;
    float band = step(0.42, t) * step(t, 0.55) + step(0.66, t) * step(t, 0.76);
    Surface s = Make(mix(base, vec3(0.95), band));
    s.gloss = mix(0.3, 0.9, band);
    s.glow = vec3(0.08) * band;
    return s;
}

Surface WaterOf(vec3 base, vec2 p) {
    float t = uTime;
    vec2 a = p * 0.35 + vec2(t * 0.06, t * 0.03);
    vec2 b = p * 0.9 - vec2(t * 0.05, -t * 0.08);
    vec2 bend = vec2(Noise(a) - Noise(a + vec2(0.3, 0)), Noise(a) - Noise(a + vec2(0, 0.3))) * 1.2 +
                vec2(Noise(b) - Noise(b + vec2(0.2, 0)), Noise(b) - Noise(b + vec2(0, 0.2))) * 0.8;
    Surface s = Make(base * (0.85 + 0.2 * Noise(p * 0.2 + t * 0.02)));
    s.gloss = 1.4;
    s.shininess = 140.0;
    s.bend = bend;
    s.mirror = 0.8;
    return s;
}

Surface TreeLeavesOf(vec3 base, vec2 p) {
    vec2 q = FaceCoordinates() + vPatternPosition.y * 0.37;
    float clumps = Noise(q * 2.2);
    float leaves = Noise(q * 9.0);
    vec3 c = base * (0.55 + 0.7 * clumps) * (0.8 + 0.35 * leaves);
    c = mix(c, c * vec3(1.15, 1.1, 0.6), smoothstep(0.7, 0.95, clumps) * 0.5);
    Surface s = Make(c);
    s.gloss = 0.1;
    s.bend = vec2(leaves - 0.5, clumps - 0.5) * 0.8;
    return s;
}

Surface BarkOf(vec3 base, vec2 p) {
    vec2 q = FaceCoordinates();
    float grooves = Noise(vec2(q.x * 7.0, vPatternPosition.y * 0.7));
    float knots = Noise(q * 1.5 + vPatternPosition.y);
    vec3 c = base * (0.6 + 0.55 * grooves) * (0.9 + 0.2 * knots);
    Surface s = Make(c);
    s.gloss = 0.04;
    s.bend = vec2(grooves - 0.5, 0) * 0.6;
    return s;
}

Surface MetalOf(vec3 base, vec2 p) {
    vec2 q = FaceCoordinates();
    float brushed = Detail(0.08 * (Noise(vec2(q.x * 60.0, q.y * 1.5)) - 0.5), 0.03, q);
    Surface s = Make(base * (0.96 + brushed + 0.05 * (Fbm(p * 0.6) - 0.5)));
    s.gloss = 0.9;
    s.shininess = 72.0;
    return s;
}

Surface LampPostOf(vec3 base, vec2 p) {
    Surface s = MetalOf(base, p);
    float h = max(vParams.w, 0.01);
    float t = vPatternPosition.y / h + 0.5;
    s.albedo *= mix(0.55, 1.0, step(0.08, t)) * (1.0 - 0.3 * Lines(t * h, 1.0, 0.03) * step(t, 0.3));
    return s;
}

Surface GlassOf(vec3 base) {
    Surface s = Make(base);
    s.gloss = 1.6;
    s.shininess = 160.0;
    s.mirror = 0.7;
    return s;
}

Surface TyreOf(vec3 base) {
    vec3 p = vPatternPosition;
    vec3 n = abs(vPatternNormal);
    Surface s = Make(base);
    s.gloss = 0.15;
    s.shininess = 16.0;
    if (n.y > 0.7) {
        // The sidewall: a lighter ring of lettering near the tread.
        float r = length(p.xz) / max(vParams.w, 0.01);
        s.albedo *= 1.0 + 0.8 * step(0.78, r) * step(r, 0.86);
        return s;
    }
    float angle = atan(p.z, p.x);
    float tread = step(0.5, fract(angle * 18.0 / 6.2832 + step(0.0, p.y) * 0.5));
    float groove = 1.0 - step(0.08, abs(p.y));
    s.albedo *= 0.7 + 0.6 * tread * (1.0 - groove);
    return s;
}

Surface PatternSurface(int pattern, vec3 base) {
    if (pattern == kPlain) return Make(base);
    vec2 p = PatternCoordinates();
    if (pattern == kAsphalt) return AsphaltOf(base, p);
    if (pattern == kChecker) return Make(base * (1.0 + Detail(0.10 * (Checker(p) - 0.5), 1.0, p)));
    if (pattern == kStripes) return Make(base * (1.0 + Detail(0.16 * (step(0.5, fract(p.x * 2.0)) - 0.5), 0.5, p)));
    if (pattern == kGrid) {
        vec2 brick = vec2(p.x / 0.6 + 0.5 * mod(floor(p.y / 0.3), 2.0), p.y / 0.3);
        vec2 edge = min(fract(brick), 1.0 - fract(brick));
        float mortar = step(min(edge.x * 0.6, edge.y * 0.3), 0.02);
        float face = 0.08 * (Hash(floor(brick)) - 0.5) - 0.22 * (mortar - 0.13);
        return Make(base * (0.97 + Detail(face, 0.3, p)));
    }
    if (pattern == kGround)
        return Make(base * (1.0 + Detail(0.14 * (Noise(p * 0.5) - 0.5), 2.0, p) + Detail(0.10 * (Noise(p * 3.0) - 0.5), 0.33, p)));
    if (pattern == kRoadMarkings) return RoadMarkingsOf(base, p);
    if (pattern == kKerb) return KerbOf(base);
    if (pattern == kPavement) return PavementOf(base, p);
    if (pattern == kBuildingWindows) return BuildingWindowsOf(base, p);
    if (pattern == kRoof) return RoofOf(base, p);
    if (pattern == kGrass) return GrassOf(base, p);
    if (pattern == kSnow) return SnowOf(base, p);
    if (pattern == kIce) return IceOf(base, p);
    if (pattern == kSand) return SandOf(base, p, 1.4, 0.05);
    if (pattern == kDune) return SandOf(base, p, 0.25, 0.09);
    if (pattern == kCanyonRock) return CanyonRockOf(base, p);
    if (pattern == kConcrete) return ConcreteOf(base, p);
    if (pattern == kRamp) return RampOf(base, p);
    if (pattern == kBarrier) return BarrierOf(base);
    if (pattern == kCone) return ConeOf(base);
    if (pattern == kWater) return WaterOf(base, p);
    if (pattern == kTreeLeaves) return TreeLeavesOf(base, p);
    if (pattern == kBark) return BarkOf(base, p);
    if (pattern == kLampPost) return LampPostOf(base, p);
    if (pattern == kMetal) return MetalOf(base, p);
    if (pattern == kGlass) return GlassOf(base);
    if (pattern == kTyre) return TyreOf(base);
    return Make(base);
}
)glsl";

}  // namespace app::render::shaders
