// The stunt course: a circuit of concrete decks on pillars 12 m above a lake,
// with kicker ramps over gaps, a climb to an upper deck and back down, and a
// chicane. Falling in ends in the "Fail" zone over the water.

#include <cmath>
#include <vector>

#include "content/maps/MapBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Atmosphere.h"
#include "platform/vehicle/WaypointContainer.h"

namespace content::maps {
namespace {

using engine::Vector3;

constexpr float kDeck = 12;  // height of the circuit's deck
constexpr float kWidth = 14;
// Half extents, so the sides measure 280 m along x and 180 m along z.
constexpr float kHalfX = 140, kHalfZ = 90;  // the circuit's corners
constexpr float kStuntEdge = 200;

// One section of a side. Distances count from the side's start, and `to` must exceed `from`
// because slopes and heights divide by the difference. Kickers and chicanes lie on top of a Deck
// piece covering the same stretch, so they overlap it in the list.
struct Piece {
    enum Kind { Deck, Gap, Kicker, Chicane } kind;
    float from, to;  // along the side
    // Surface heights at `from` and `to`; different values make a slope.
    float y0 = kDeck, y1 = kDeck;
    float side = 0;  // chicane: -1 left, +1 right
};

// One straight run between two corners. `start` has height 0 because the pieces supply the height,
// and `direction` must have length 1 for distances to be in metres.
struct Side {
    Vector3 start, direction;
    float length;
    std::vector<Piece> pieces;
};

// The layout that BuildStuntMap, Jumps and RoutePoints all read, so a moved piece shifts its
// geometry, triggers and route points together. The sides follow one another anticlockwise seen
// from above, each starting where the last one ends. Decks leave out half a width at both ends, 7
// m, which Corners fills. Neighbouring decks must agree on height where they meet.
std::vector<Side> Circuit() {
    const float lx = 2 * kHalfX, lz = 2 * kHalfZ, h = kWidth / 2;
    return {
        {{-kHalfX, 0, -kHalfZ},
         {1, 0, 0},
         lx,
         {{Piece::Deck, h, 110}, {Piece::Kicker, 98, 110}, {Piece::Gap, 110, 122}, {Piece::Deck, 122, lx - h}}},
        {{kHalfX, 0, -kHalfZ},
         {0, 0, 1},
         lz,
         {{Piece::Deck, h, 40},
          {Piece::Deck, 40, 80, kDeck, kDeck + 8},
          {Piece::Deck, 80, 110, kDeck + 8, kDeck + 8},
          {Piece::Deck, 110, 150, kDeck + 8, kDeck},
          {Piece::Deck, 150, lz - h}}},
        {{kHalfX, 0, kHalfZ},
         {-1, 0, 0},
         lx,
         {{Piece::Deck, h, 60},
          {Piece::Kicker, 48, 60},
          {Piece::Gap, 60, 72},
          {Piece::Deck, 72, 150},
          {Piece::Kicker, 138, 150},
          {Piece::Gap, 150, 164},
          {Piece::Deck, 164, lx - h}}},
        {{-kHalfX, 0, kHalfZ},
         {0, 0, -1},
         lz,
         {{Piece::Deck, h, lz - h},
          {Piece::Chicane, 50, 56, kDeck, kDeck, -1},
          {Piece::Chicane, 90, 96, kDeck, kDeck, 1},
          {Piece::Chicane, 130, 136, kDeck, kDeck, -1}}},
    };
}

// Requests the materials once per build, to be shared by the pieces and corners.
struct StuntLook {
    explicit StuntLook(MapKit& kit)
        : deck(kit.Surface("asphalt", {0.30f, 0.30f, 0.34f, 1})),
          concrete(kit.Surface("concrete", {0.66f, 0.66f, 0.68f, 1})),
          barrier(kit.Surface("barrier", {0.90f, 0.20f, 0.18f, 1})),
          kicker(kit.Surface("ramp", {0.98f, 0.78f, 0.10f, 1})) {}
    std::shared_ptr<engine::Material> deck, concrete, barrier, kicker;
};

// Yaw is measured from +z toward +x: +z gives 0, +x gives 90 and -x gives -90. Hence x comes first
// in atan2.
float HeadingDegrees(const Vector3& d) {
    return std::atan2(d.x, d.z) * 57.29578f;
}

void BuildPiece(MapKit& kit, const StuntLook& look, const Side& side, const Piece& piece, engine::Transform& parent) {
    // The direction turned a quarter to the right: heading +z gives +x, heading +x gives -z.
    const Vector3 right{side.direction.z, 0, -side.direction.x};
    const float length = piece.to - piece.from, rise = piece.y1 - piece.y0;
    // Climbing needs a negative pitch, as a positive one tips the front down. Rising 8 m over 40 m
    // gives about -11.3 degrees.
    const float pitch = -std::atan2(rise, length) * 57.29578f;
    // The box must be as long as the incline, not its ground length, to meet its neighbours: 40 m
    // with an 8 m rise needs about 40.8 m.
    const float slope = std::sqrt(length * length + rise * rise);
    const Vector3 mid = side.start + side.direction * ((piece.from + piece.to) / 2);
    const float y = (piece.y0 + piece.y1) / 2;
    const float yaw = HeadingDegrees(side.direction);
    switch (piece.kind) {
        // Builds nothing here; the piece stays in the list so that Jumps can place a trigger and a
        // coin by it.
        case Piece::Gap:
            return;
        case Piece::Kicker: {
            // Over a 12 m kicker this is about 7.6 degrees. The slab's centre line starts at deck
            // level, so its low end is half sunk into the deck.
            const float lift = 1.6f;
            MapKit::DriveOn(kit.Solid("Kicker", look.kicker,
                                      {mid + Vector3{0, y + lift / 2, 0},
                                       {-std::atan2(lift, length) * 57.29578f, yaw, 0},
                                       {kWidth - 2, 0.4f, std::sqrt(length * length + lift * lift)}},
                                      &parent));
            return;
        }
        case Piece::Chicane:
            // Half the deck's width, shifted by a quarter of it, blocks one side from the middle
            // to the rail: 7 m closed, 7 m open. Alternating `side` makes the driver weave.
            kit.Solid("Chicane", look.barrier,
                      {mid + right * (piece.side * kWidth / 4) + Vector3{0, y + 0.6f, 0},
                       {0, yaw, 0},
                       {kWidth / 2, 1.2f, length}},
                      &parent);
            return;
        case Piece::Deck:
            break;
    }
    // Lowered by half its thickness, so the driving surface, not the box's centre, lies at the
    // piece's height.
    MapKit::DriveOn(
        kit.Solid("Deck", look.deck, {mid + Vector3{0, y - 0.5f, 0}, {pitch, yaw, 0}, {kWidth, 1, slope}}, &parent));
    // The 0.3 is half the rail's thickness, which puts its inner face on the deck's edge. Sharing
    // the deck's pitch and length keeps it along slopes.
    for (float s : {-1.0f, 1.0f})
        kit.Solid(
            "Rail", look.barrier,
            {mid + right * (s * (kWidth / 2 + 0.3f)) + Vector3{0, y + 0.5f, 0}, {pitch, yaw, 0}, {0.6f, 1.4f, slope}},
            &parent);
    // Pillars start 10 m in and repeat every 30 m, so a piece of 14 m or less gets none.
    for (float s = piece.from + 10; s < piece.to - 4; s += 30) {
        // Interpolates the surface and takes off the deck's 1 m thickness, so the pillar ends at
        // its underside. On the climb from 40 to 80, s = 50 gives 12 + 2 - 1 = 13 m.
        const float height = piece.y0 + rise * (s - piece.from) / length - 1;
        kit.Visual("Pillar", kit.cylinder(), look.concrete,
                   {side.start + side.direction * s + Vector3{0, height / 2, 0}, {}, {2.2f, height, 2.2f}}, &parent);
    }
}

void Corners(MapKit& kit, const StuntLook& look, engine::Transform& parent) {
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            const Vector3 c{sx * kHalfX, 0, sz * kHalfZ};
            MapKit::DriveOn(kit.Solid("CornerDeck", look.deck,
                                      {c + Vector3{0, kDeck - 0.5f, 0}, {}, {kWidth, 1, kWidth}}, &parent));
            // Rails stand on the two outward edges, picked by the signs; the inward edges stay
            // open to the adjoining sides. The extra 1.2 m makes the rails overlap at the outer
            // corner.
            kit.Solid("CornerRail", look.barrier,
                      {c + Vector3{sx * (kWidth / 2 + 0.3f), kDeck + 0.5f, 0}, {}, {0.6f, 1.4f, kWidth + 1.2f}},
                      &parent);
            kit.Solid("CornerRail", look.barrier,
                      {c + Vector3{0, kDeck + 0.5f, sz * (kWidth / 2 + 0.3f)}, {}, {kWidth + 1.2f, 1.4f, 0.6f}},
                      &parent);
            kit.Visual("Pillar", kit.cylinder(), look.concrete,
                       {c + Vector3{0, (kDeck - 1) / 2, 0}, {}, {3, kDeck - 1, 3}}, &parent);
        }
}

void FailZone(MapKit& kit) {
    // Covers the water from 0 to 4 m, well under the decks. As a trigger it reports a falling car
    // instead of holding it up.
    engine::GameObject& zone = kit.Wall("FailZone", {{0, 2, 0}, {}, {kStuntEdge * 2, 4, kStuntEdge * 2}});
    zone.SetTag("Fail");
    zone.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
}

// Over every gap a "Stunt" trigger, for the effects of a jump; a coin on each
// landing, a speed check on the run-up to each kicker, and coins on the
// corners and the upper deck.
void Jumps(MapKit& kit, MapInfo& info) {
    engine::GameObject& group = kit.Group("Jumps");
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) info.coinSpots.push_back({sx * kHalfX, kDeck, sz * kHalfZ});
    for (const Side& side : Circuit())
        for (const Piece& piece : side.pieces) {
            const auto at = [&](float s, float y) { return side.start + side.direction * s + Vector3{0, y, 0}; };
            if (piece.kind == Piece::Gap) {
                // Fills the gap from deck height to 8 m above it. The yaw turns the box's z along
                // the side, so its last size is the gap's length.
                engine::GameObject& air = kit.Wall("StuntZone",
                                                   {at((piece.from + piece.to) / 2, kDeck + 4),
                                                    {0, HeadingDegrees(side.direction), 0},
                                                    {kWidth, 8, piece.to - piece.from}},
                                                   &group.transform());
                air.SetTag("Stunt");
                air.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
                // 8 m past the gap's end: the first gap ends at 122, so its coin lies at 130 along
                // the side.
                info.coinSpots.push_back(at(piece.to + 8, kDeck));
            }
            if (piece.kind == Piece::Kicker) info.speedCheckSpots.push_back(at(piece.from - 15, kDeck));
            // Picks level decks above the normal height, leaving out the slopes. The upper deck
            // from 80 to 110 gets coins at 86, 95 and 104.
            if (piece.kind == Piece::Deck && piece.y0 == piece.y1 && piece.y0 > kDeck)
                for (float s = piece.from + 6; s < piece.to; s += 9) info.coinSpots.push_back(at(s, piece.y0));
        }
}

std::vector<Vector3> RoutePoints() {
    std::vector<Vector3> points;
    for (const Side& side : Circuit()) {
        // Stops short of the side's end, since the next side begins with that corner: 14 points on
        // long sides, 9 on short ones, 46 in all.
        for (float s = 0; s < side.length; s += 20) {
            // Corners and gaps lie outside the deck pieces and keep this height, so the route
            // crosses a gap level.
            float y = kDeck;
            // At a shared end two pieces match and the later one wins, which is harmless while
            // their heights agree. Halfway up the climb, s = 60 gives 16 m.
            for (const Piece& p : side.pieces)
                if (p.kind == Piece::Deck && s >= p.from && s <= p.to)
                    y = p.y0 + (p.y1 - p.y0) * (s - p.from) / (p.to - p.from);
            points.push_back(side.start + side.direction * s + Vector3{0, y, 0});
        }
    }
    return points;
}

}  // namespace

void BuildStuntMap(MapKit& kit, MapInfo& info) {
    FlatGround(kit, kStuntEdge + 80, "water", {0.16f, 0.38f, 0.62f, 1});
    StuntLook look(kit);
    engine::GameObject& course = kit.Group("Course");
    for (const Side& side : Circuit())
        for (const Piece& piece : side.pieces) BuildPiece(kit, look, side, piece, course.transform());
    Corners(kit, look, course.transform());
    FailZone(kit);
    Jumps(kit, info);
    kit.Border({-kStuntEdge, 0, -kStuntEdge}, {kStuntEdge, 0, kStuntEdge}, 3, 2, look.concrete);

    info.aiRoute = kit.Group("AiRoute").AddComponent<vehicle::WaypointContainer>();
    info.aiRoute->points = RoutePoints();
    info.boundsMin = {-kStuntEdge, 0, -kStuntEdge};
    info.boundsMax = {kStuntEdge, 60, kStuntEdge};
    // Between the fail zone's top at 4 and the deck at 12, so normal driving stays above it.
    info.fallHeight = 5;
    info.grip = 1;

    kit.Sun({40, -120, 0}, {1.0f, 0.86f, 0.72f, 1}, 1.15f);
    engine::Atmosphere& air = kit.Atmosphere();
    air.ambientSky = {0.50f, 0.48f, 0.62f, 1};
    air.ambientGround = {0.20f, 0.26f, 0.34f, 1};
    air.fogColor = {0.86f, 0.66f, 0.56f, 1};
    air.fogStart = 150;
    air.fogEnd = 600;
    air.skyZenith = {0.22f, 0.28f, 0.58f, 1};
    air.skyHorizon = {0.96f, 0.66f, 0.48f, 1};
}

}  // namespace content::maps
