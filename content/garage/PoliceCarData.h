#pragma once
// The police cars of the garage, in browsing order (index = vehicle number),
// from content/data/police_cars.json: name, price, the four stat values and
// what the procedural model looks like.
//
//   { "stats": ["SPEED", ...four labels],
//     "cars": [ { "key": "Policecar1", "name": "...", "style": "saloon",
//                 "price": 0, "stats": {"speed": 45, "acceleration": 40,
//                 "handling": 55, "armour": 40},
//                 "colours": {"body": "#12203F", "livery": "#EEF0F4", "stripe": "#2F6BFF"},
//                 "size": {"length": 4.6, "width": 1.86, "height": 0.58,
//                          "cabin": 0.5, "wheel": 0.36} }, ... ] }
//
// Vehicle 0 is always owned, so its price must be 0.

#include <array>
#include <string>
#include <vector>

#include "engine/core/DataFile.h"
#include "engine/core/Math.h"

namespace content::garage {

enum class BodyStyle { Saloon, Hatchback, Suv, Pickup, Muscle, Van, Interceptor };

inline constexpr size_t kStatCount = 4;  // speed, acceleration, handling, armour

struct CarColours {
    engine::Color body;
    engine::Color livery;  // door panels, bonnet and roof
    engine::Color stripe;  // the band along the flanks
};

// Metres. `height` is the lower body's, `cabin` the glasshouse's above it.
struct CarSize {
    float length = 4.5f;
    float width = 1.9f;
    float height = 0.6f;
    float cabin = 0.5f;
    float wheel = 0.36f;  // radius
};

struct PoliceCarSpec {
    std::string key;   // the scene object's name, "Policecar1"...
    std::string name;  // shown in the garage
    BodyStyle style = BodyStyle::Saloon;
    int price = 0;
    std::array<int, kStatCount> stats{};  // 0..100 each
    CarColours colours;
    CarSize size;
};

struct PoliceCarCatalogue {
    std::array<std::string, kStatCount> statLabels;
    std::vector<PoliceCarSpec> cars;
};

// Throws engine::DataError naming the file and the field.
PoliceCarCatalogue ParsePoliceCars(const engine::DataFile& file);
// The catalogue compiled into the game.
PoliceCarCatalogue LoadPoliceCars();

// "#RRGGBB" as an opaque colour; a DataError on `node`'s field otherwise.
engine::Color ParseColour(const engine::DataNode& node, const std::string& field);

}  // namespace content::garage
